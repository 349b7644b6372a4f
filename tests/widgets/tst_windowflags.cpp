#include "InfoFormControls.h"
#include "ModalDriver.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/InfoUnit.h"
#include "forms/ResultUnit.h"
#include "shell/Application.h"

#include <QLayout>
#include <QTest>
#include <QWindow>

namespace {

QWidget* windowNamed(const WindowSet& windows, const QString& name)
{
    for (QWidget* window : windows.windows()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

// How the About window's OK button is pressed.
enum class Press { Click, Return, Space };

} // namespace

Q_DECLARE_METATYPE(Qt::WindowType)
Q_DECLARE_METATYPE(Press)

// What each window asks of the title bar that the window manager, or Qt on Wayland, draws.
class TestWindowFlags : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldAskForTheTitleBarEachWindowDeclares_data();
    void shouldAskForTheTitleBarEachWindowDeclares();
    void shouldCloseTheAboutWindowByEachWayOfPressingOk_data();
    void shouldCloseTheAboutWindowByEachWayOfPressingOk();
    void shouldSpanTheResultWindowAsItIsResized_data();
    void shouldSpanTheResultWindowAsItIsResized();
};

void TestWindowFlags::shouldAskForTheTitleBarEachWindowDeclares_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("sizeable");

    QTest::newRow("questionnaire") << "MainForm" << Qt::Window << true << true << true << false;
    QTest::newRow("splash") << "IntroForm" << Qt::Dialog << false << false << false << false;
    QTest::newRow("result") << "VerdictForm" << Qt::Dialog << true << false << false << true;
    QTest::newRow("ideal weight") << "LorentzForm" << Qt::Tool << true << false << false << false;
    QTest::newRow("About") << "InfoForm" << Qt::Dialog << true << false << false << false;
    QTest::newRow("other programs")
        << "OtherSoftForm" << Qt::Tool << true << true << false << false;
    QTest::newRow("guidance") << "WellDoForm" << Qt::Tool << true << true << false << false;
}

void TestWindowFlags::shouldAskForTheTitleBarEachWindowDeclares()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowType, type);
    QFETCH(bool, titleBar);
    QFETCH(bool, closeBox);
    QFETCH(bool, minimise);
    QFETCH(bool, sizeable);
    const WindowSet windows(WindowSet::Splash::Skipped);
    QWidget* form = windowNamed(windows, window);
    QVERIFY(form);
    if (form->layout())
        form->layout()->activate();

    const Qt::WindowFlags flags = form->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, type);
    // Without it, Qt and the window manager add the buttons of the window's type.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(flags.testFlag(Qt::WindowTitleHint), titleBar);
    QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), !titleBar);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    // The window menu offers closing too: it comes with the close box only.
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
    QCOMPARE(form->minimumSize() != form->maximumSize(), sizeable);

    // The window system is handed the same.
    form->winId();
    QCOMPARE(form->windowHandle()->flags(), flags);
}

void TestWindowFlags::shouldCloseTheAboutWindowByEachWayOfPressingOk_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("a click") << Press::Click;
    QTest::newRow("Return") << Press::Return;
    QTest::newRow("Space") << Press::Space;
}

// Escape and close requests leave it open: tst_infoforms.
void TestWindowFlags::shouldCloseTheAboutWindowByEachWayOfPressingOk()
{
    QFETCH(Press, press);
    const WindowSet windows(WindowSet::Splash::Skipped);
    TInfoForm& about = *windows.forms().InfoForm;
    bool closedByPress = false;
    ModalDriver driver([&](QWidget* modal) {
        QPushButton* ok = InfoFormControls(*modal).ok;
        if (press == Press::Click)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(ok, press == Press::Return ? Qt::Key_Return : Qt::Key_Space);
        closedByPress = !modal->isVisible();
        if (!closedByPress)
            modal->hide();
        return true;
    });

    const int result = about.showModal();

    QVERIFY(!driver.timedOut());
    QVERIFY(closedByPress);
    QCOMPARE(result, int(mrOk));
}

void TestWindowFlags::shouldSpanTheResultWindowAsItIsResized_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wider") << QSize(700, 146);
    QTest::newRow("taller") << QSize(366, 400);
    QTest::newRow("both") << QSize(1000, 700);
    QTest::newRow("maximised") << QSize();
}

// A window left at its declared size shows its controls as declared (tst_resultform); resized,
// or maximised by a window manager that offers it whatever the window asks, the frame fills it,
// the line and the bar span it and the buttons stay side by side in the middle.
void TestWindowFlags::shouldSpanTheResultWindowAsItIsResized()
{
    QFETCH(QSize, size);
    TVerdictForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (size.isValid())
        form.resize(size);
    else
        form.showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return form.width() > 366 || form.height() > 146; }));
    const ResultFormControls controls(form);

    QCOMPARE(controls.frame->geometry(), form.rect());
    QCOMPARE(controls.line->geometry(), QRect(10, 5, form.width() - 20, 66));
    QCOMPARE(controls.bar->geometry(), QRect(10, 75, form.width() - 20, 21));
    QCOMPARE(controls.close->y(), 110);
    QCOMPARE(controls.details->y(), 110);
    QVERIFY(controls.close->geometry().right() < controls.details->x());
    const int leftMargin = controls.close->x();
    const int rightMargin = form.width() - 1 - controls.details->geometry().right();
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
             qPrintable(QStringLiteral("%1 left, %2 right").arg(leftMargin).arg(rightMargin)));
}

// The windows need the application object.
int main(int argc, char* argv[])
{
    Application app(argc, argv);
    TestWindowFlags test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowflags.moc"
