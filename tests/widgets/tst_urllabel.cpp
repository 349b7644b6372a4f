/*
 * Tests the link label through a real window: which captions it opens for each link type, and how
 * it reacts to mouse, keyboard and assistive tools. Each test that triggers an opening creates a
 * UrlRecorder first and then reads the addresses it collected. The remaining tests check the
 * default text, colours, font, cursor and accessible role, some on a bare label and some on one
 * inside a window whose palette or font could leak into it.
 */
#include "BuildSettings.h"
#include "UrlRecorder.h"
#include "controls/URLLabel.h"
#include "shell/CursorTable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

namespace {

// A light window with a link on it, both shown.
struct LinkOnWindow {
    // A null caption leaves the label's own text in place. An empty one is not null and is set,
    // which is what the "an empty caption" row depends on.
    explicit LinkOnWindow(const QString& caption = QString(),
                          TURLLabel::TURLType type = TURLLabel::utHTTP)
        : link(&window)
    {
        window.resize(300, 60);
        if (!caption.isNull())
            link.setText(caption);
        link.setURLType(type);
        link.setGeometry(10, 10, 200, 20);
        window.show();
    }

    // The window comes first because the link takes it as parent. Members are destroyed in
    // reverse, so the link leaves its parent before the window goes; the other way round, the
    // window would delete a child that is not on the heap.
    QWidget window;
    TURLLabel link;
};

// Read from the Active group, so the result does not depend on whether the window has the focus.
QColor textColour(const QWidget& widget)
{
    return widget.palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

class TestURLLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldOpenOnlyWhatIsSafe_data();
    void shouldOpenOnlyWhatIsSafe();
    void shouldRaiseItsClickBeforeOpening();
    void shouldOpenFromTheKeyboardAndForAssistiveTools();
    void shouldShowTheBuiltInAddressUntilToldOtherwise();
    void shouldTurnBlueUnderTheMouseAndBlackAfter();
    void shouldStayReadableOnADarkWindow();
    void shouldKeepTheControlFontUnderlined();
    void shouldPointWithTheHandFromTheCursorTable();
    void shouldBeALinkForScreenReaders();
};

void TestURLLabel::shouldOpenOnlyWhatIsSafe_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TURLLabel::TURLType>("type");
    QTest::addColumn<QString>("opened"); // empty: nothing is opened

    const auto web = TURLLabel::utHTTP;
    const auto ftp = TURLLabel::utFTP;
    const auto mail = TURLLabel::utMailTo;
    QTest::newRow("bare host gains the prefix")
        << "www.pulsora.example" << web << "http://www.pulsora.example";
    QTest::newRow("host and path") << "pulsora.example/other/programs.html" << web
                                   << "http://pulsora.example/other/programs.html";
    // No second prefix is added. Scheme and host are expected in lower case, while the path keeps
    // its capital: "/Other".
    QTest::newRow("prefix in capitals kept as written")
        << "HTTP://Pulsora.example/Other" << web << "http://pulsora.example/Other";
    QTest::newRow("secure address kept")
        << "https://pulsora.example" << web << "https://pulsora.example";
    QTest::newRow("ftp gains its prefix")
        << "ftp.pulsora.example/pub" << ftp << "ftp://ftp.pulsora.example/pub";
    QTest::newRow("bare mail address")
        << "team@pulsora.example" << mail << "mailto:team@pulsora.example";
    QTest::newRow("mail with its prefix")
        << "MAILTO:team@pulsora.example" << mail << "mailto:team@pulsora.example";
    // A prefix counts only at the very start of the caption; the next row shows the same without
    // blanks.
    QTest::newRow("prefix after text with blanks") << "visit http://pulsora.example" << web << "";
    QTest::newRow("prefix after text") << "x-http://pulsora.example" << web << "";
    QTest::newRow("a path") << "/etc/passwd" << web << "";
    QTest::newRow("a command line") << "xdg-open; rm -rf ~" << web << "";
    QTest::newRow("a file address") << "file:///etc/passwd" << web << "";
    QTest::newRow("a script address") << "javascript:alert(1)" << web << "";
    QTest::newRow("a script as mail") << "javascript:alert(1)" << mail << "";
    QTest::newRow("a file as ftp") << "file:///etc/passwd" << ftp << "";
    QTest::newRow("an empty caption") << "" << web << "";
    QTest::newRow("the prefix alone") << "http://" << web << "";
    QTest::newRow("blanks in the host") << "pulsora example" << web << "";
    QTest::newRow("mail without a domain") << "team" << mail << "";
}

void TestURLLabel::shouldOpenOnlyWhatIsSafe()
{
    QFETCH(QString, caption);
    QFETCH(TURLLabel::TURLType, type);
    QFETCH(QString, opened);

    UrlRecorder recorder;
    LinkOnWindow on(caption, type);
    QVERIFY(QTest::qWaitForWindowExposed(&on.window));
    QTest::mouseClick(&on.link, Qt::LeftButton);

    // Comparing the whole list catches a wrong address as well as a second opening from the same
    // click.
    QCOMPARE(recorder.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void TestURLLabel::shouldRaiseItsClickBeforeOpening()
{
    UrlRecorder recorder;
    LinkOnWindow on("www.pulsora.example");
    QStringList order;
    // The count is taken while the signal is being handled, so "0 opened" shows that the address
    // had not yet gone out. The size of 1 checked at the end shows that it did afterwards.
    connect(&on.link, &TURLLabel::clicked, &on.link,
            [&] { order.append(QString("clicked with %1 opened").arg(recorder.opened.size())); });
    QVERIFY(QTest::qWaitForWindowExposed(&on.window));

    QTest::mouseClick(&on.link, Qt::LeftButton);

    QCOMPARE(order, QStringList{"clicked with 0 opened"});
    QCOMPARE(recorder.opened.size(), 1);
}

void TestURLLabel::shouldOpenFromTheKeyboardAndForAssistiveTools()
{
    UrlRecorder recorder;
    LinkOnWindow on("www.pulsora.example");
    // Tab moves the focus only in an active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&on.window));
    QTest::keyClick(&on.window, Qt::Key_Tab);
    QVERIFY(on.link.hasFocus());
    QTest::keyClick(&on.link, Qt::Key_Return);
    QTest::keyClick(&on.link, Qt::Key_Space);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&on.link);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // One opening each is expected from Return, Space and the press action. The wait allows for
    // one that arrives late, and the exact comparison then refuses any extra one.
    QVERIFY(QTest::qWaitFor([&] { return recorder.opened.size() >= 3; }));
    QCOMPARE(recorder.opened.size(), 3);
}

void TestURLLabel::shouldShowTheBuiltInAddressUntilToldOtherwise()
{
    TURLLabel link;
    QCOMPARE(link.text(), build::WebAddress);
    QCOMPARE(link.URLType(), TURLLabel::utHTTP);
}

void TestURLLabel::shouldTurnBlueUnderTheMouseAndBlackAfter()
{
    LinkOnWindow on("www.pulsora.example");
    QPalette greenText = on.window.palette();
    greenText.setColor(QPalette::WindowText, Qt::darkGreen);
    // The link inherits the window's dark green until the mouse first enters. After the mouse
    // leaves, the text is black and not the inherited green.
    on.window.setPalette(greenText);
    QCOMPARE(textColour(on.link), QColor(Qt::darkGreen));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent directly, the event is handled before the call returns and the real pointer plays no
    // part.
    QApplication::sendEvent(&on.link, &enter);
    QCOMPARE(textColour(on.link), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&on.link, &leave);
    QCOMPARE(textColour(on.link), QColor(Qt::black));
}

void TestURLLabel::shouldStayReadableOnADarkWindow()
{
    LinkOnWindow on("www.pulsora.example");
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    on.window.setPalette(dark);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&on.link, &enter);
    // Pure blue has a lightness of 127, so the hover colour used on a light window would fail
    // here.
    QVERIFY(textColour(on.link).lightness() > 150);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&on.link, &leave);
    // On a dark window the link goes back to the window's own text colour, since black would
    // vanish against it.
    QCOMPARE(textColour(on.link), QColor(220, 220, 220));
}

// The window's font is bold, 20 pixels high and Arial, so a label that inherited it would fail on
// size and weight. The family expected is the application's.
void TestURLLabel::shouldKeepTheControlFontUnderlined()
{
    QWidget window;
    QFont large("Arial");
    large.setPixelSize(20);
    large.setBold(true);
    window.setFont(large);
    TURLLabel link(&window);

    QCOMPARE(link.font().pointSize(), 8);
    QVERIFY(link.font().underline());
    QVERIFY(!link.font().bold());
    QCOMPARE(link.font().family(), QApplication::font().family());
}

void TestURLLabel::shouldPointWithTheHandFromTheCursorTable()
{
    // The table entry is filled with another cursor before the label exists, so finding the hand
    // there afterwards shows that creating a label replaces what was stored.
    CursorTable::set(TURLLabel::CursorNumber, QCursor(Qt::WaitCursor));
    TURLLabel link;

    QVERIFY(CursorTable::contains(TURLLabel::CursorNumber));
    const QCursor stored = CursorTable::cursor(TURLLabel::CursorNumber);
    QCOMPARE(stored.shape(), Qt::BitmapCursor);
    QCOMPARE(stored.hotSpot(), QPoint(5, 0));
    QCOMPARE(stored.bitmap().size(), QSize(32, 32));
    // The fingertip is black, the space beside it transparent.
    const QImage shape = stored.bitmap().toImage();
    const QImage mask = stored.mask().toImage();
    // Pixel (5, 0) is also the hot spot, so the point that clicks is the drawn fingertip.
    QCOMPARE(shape.pixelIndex(5, 0), 1);
    QCOMPARE(mask.pixelIndex(0, 0), 0);
    QCOMPARE(link.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link.cursor().hotSpot(), QPoint(5, 0));
}

void TestURLLabel::shouldBeALinkForScreenReaders()
{
    TURLLabel link;
    link.setText("www.pulsora.example");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&link);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), "www.pulsora.example");
    // Assistive tools can only trigger the link through an action it lists; the keyboard test
    // above carries out this same one.
    QVERIFY(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

QTEST_MAIN(TestURLLabel)
#include "tst_urllabel.moc"
