/*
 * Checks that exceptions thrown inside Qt event handling end up as message boxes, and that the
 * program carries on afterwards. Handlers bound to a button or timer, or a widget's own event
 * override, throw on purpose, while a modal driver copies what each box shows and presses its OK
 * button. A box blocks the call that raised it, so each test sets up its driver before it clicks
 * or sends the event, and compares the recorded boxes once that call has returned.
 */
#include "ModalDriver.h"
#include "shell/Application.h"
#include "shell/Handlers.h"
#include "text/Exceptions.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// Copied out of a box before it is closed, so that a test can still check it when the box is gone.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Records and closes every message box until none has appeared for a while.
ModalDriver* recordBoxes(QList<ShownBox>& boxes)
{
    // The caller owns the driver. The lambda keeps a reference to the list, so the list must
    // outlive the driver: the tests declare the list first, which destroys it last.
    return new ModalDriver([&boxes](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            box->button(QMessageBox::Ok)->click();
        }
        return false;
    });
}

enum class Thrown { Exception, ConvertError, Abort, StdException };

// A window's handler that fails the way it is told to.
class FailingHandler : public QObject {
public:
    FailingHandler(Thrown thrown, QString message)
        : m_thrown(thrown)
        , m_message(std::move(message))
    {}

    int calls = 0;

    void Click()
    {
        // Counted before the throw, since nothing after the switch would run.
        ++calls;
        switch (m_thrown) {
        case Thrown::Exception:
            throw Exception(m_message);
        case Thrown::ConvertError:
            throw EConvertError(m_message);
        case Thrown::Abort:
            throw EAbort();
        case Thrown::StdException:
            throw std::out_of_range(m_message.toStdString());
        }
    }

private:
    Thrown m_thrown;
    // Carried by every kind of failure except Abort, which is thrown without a message.
    QString m_message;
};

// A control whose own event override fails, outside any bound handler.
class FailingWidget : public QWidget {
public:
    static QEvent::Type failureEvent()
    {
        // registerEventType() hands out a new number on each call; the static keeps one, so that
        // the sender and event() compare the same type.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == failureEvent())
            throw Exception("from an event override");
        return QWidget::event(event);
    }
};

} // namespace

// Lets a test data column hold the enum; the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Thrown)

class TestApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldBeNamedPulsora();
    void shouldShowAnExceptionFromAClickHandler_data();
    void shouldShowAnExceptionFromAClickHandler();
    void shouldGoOnWithTheStateTheHandlerLeft();
    void shouldQueueAnExceptionRaisedWhileAMessageIsShown();
    void shouldCatchAnExceptionThatEscapesAnEventOverride();
};

void TestApplication::shouldBeNamedPulsora()
{
    QCOMPARE(QCoreApplication::applicationName(), "Pulsora");
    QCOMPARE(QGuiApplication::applicationDisplayName(), "Pulsora");
    QVERIFY(!QApplication::windowIcon().isNull());
}

void TestApplication::shouldShowAnExceptionFromAClickHandler_data()
{
    // A full stop is expected after a last character whose code is above that of the full stop
    // itself, 46. So "c" (99) and "?" (63) gain one, while "!" (33), a blank (32) and the full
    // stop do not.
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("a letter last gains a full stop")
        << Thrown::ConvertError << "'abc' is not a valid floating point value"
        << QStringList{"'abc' is not a valid floating point value."};
    QTest::newRow("a full stop last stays alone")
        << Thrown::Exception << "Done." << QStringList{"Done."};
    QTest::newRow("an exclamation mark sorts below the full stop")
        << Thrown::Exception << "Stop!" << QStringList{"Stop!"};
    QTest::newRow("a question mark sorts above it")
        << Thrown::Exception << "Why?" << QStringList{"Why?."};
    QTest::newRow("a blank last is kept") << Thrown::Exception << "Gap " << QStringList{"Gap "};
    // One box with an empty text, unlike the abort row below, whose empty list means no box at
    // all.
    QTest::newRow("an empty message stays empty") << Thrown::Exception << "" << QStringList{""};
    QTest::newRow("a standard exception")
        << Thrown::StdException << "out of range" << QStringList{"out of range."};
    QTest::newRow("the silent abort shows nothing") << Thrown::Abort << "" << QStringList{};
}

void TestApplication::shouldShowAnExceptionFromAClickHandler()
{
    QFETCH(Thrown, thrown);
    QFETCH(QString, message);
    QFETCH(QStringList, shown);

    QPushButton button("Throw");
    FailingHandler handler(thrown, message);
    bindHandler(&button, &QPushButton::clicked, &handler, &FailingHandler::Click);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QList<ShownBox> boxes;
    std::unique_ptr<ModalDriver> driver(recordBoxes(boxes));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(100); // lets a wrongly shown box for the silent abort come up and be recorded

    QStringList texts;
    for (const ShownBox& box : boxes) {
        QCOMPARE(box.title, "Pulsora");
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        texts.append(box.text);
    }
    // Comparing whole lists catches a missing box as well as an extra one; for the abort row the
    // loop above checks nothing, and this line does the work.
    QCOMPARE(texts, shown);
    QVERIFY(!driver->timedOut());
}

void TestApplication::shouldGoOnWithTheStateTheHandlerLeft()
{
    QPushButton button("Count, then fail");
    FailingHandler handler(Thrown::Exception, "failed");
    bindHandler(&button, &QPushButton::clicked, &handler, &FailingHandler::Click);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QList<ShownBox> boxes;
    std::unique_ptr<ModalDriver> driver(recordBoxes(boxes));
    // The second click shows that the first failure left the button working and the handler still
    // bound.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(handler.calls, 2);
    QCOMPARE(boxes.size(), 2);
    QVERIFY(!button.isDown());
}

void TestApplication::shouldQueueAnExceptionRaisedWhileAMessageIsShown()
{
    QTimer lateFailure;
    lateFailure.setSingleShot(true);
    FailingHandler second(Thrown::Exception, "second");
    bindHandler(&lateFailure, &QTimer::timeout, &second, &FailingHandler::Click);

    QPushButton button("Fail twice");
    FailingHandler first(Thrown::Exception, "first");
    // Connected before the failing handler, because slots run in the order of connection: the
    // timer is already started when "first" is thrown. With an interval of 0 it fires once an
    // event loop runs, which is that of the first box.
    connect(&button, &QPushButton::clicked, &lateFailure, [&lateFailure] { lateFailure.start(0); });
    bindHandler(&button, &QPushButton::clicked, &first, &FailingHandler::Click);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    // Leaves the first box up long enough for the timer to fire inside its event loop.
    QList<QString> texts;
    bool closingFirstLater = false;
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        texts.append(box->text());
        if (texts.size() == 1 && !closingFirstLater) {
            closingFirstLater = true;
            // With the box as context, the delayed click is dropped if the box is destroyed
            // sooner.
            QTimer::singleShot(200, box, [box] { box->button(QMessageBox::Ok)->click(); });
            return false;
        }
        box->button(QMessageBox::Ok)->click();
        return texts.size() == 2;
    });
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(texts, (QList<QString>{"first.", "second."}));
    QVERIFY(!driver.timedOut());
}

void TestApplication::shouldCatchAnExceptionThatEscapesAnEventOverride()
{
    FailingWidget widget;
    QList<ShownBox> boxes;
    std::unique_ptr<ModalDriver> driver(recordBoxes(boxes));
    QEvent failure(FailingWidget::failureEvent());

    // The widget need not be shown, as sendEvent() delivers directly. The event must count as
    // handled although the override threw instead of returning a value.
    QVERIFY(QCoreApplication::sendEvent(&widget, &failure));

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, "from an event override.");
}

int main(int argc, char* argv[])
{
    // Made before the test object and in place of a plain QApplication, since its own handling of
    // exceptions is what the tests exercise.
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
