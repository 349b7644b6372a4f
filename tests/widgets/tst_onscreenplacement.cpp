// A window that grows is kept on its screen, whatever the window manager answers first. The
// offscreen platform answers every move and resize a little later, as a window manager does, and
// frames its windows; a test that plays the window manager moves the native window itself, which
// the widget then hears of as the window manager's answer.

#include "OffscreenScreens.h"
#include "RectText.h"
#include "shell/OnScreenPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A window whose layout fixes it to what it holds, as the forms' open details do.
struct GrowingWindow {
    QWidget window;
    QWidget* contents = new QWidget;
    OnScreenPlacement* placement = new OnScreenPlacement(&window, Qt::Horizontal | Qt::Vertical);

    GrowingWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(contents);
        contents->setFixedSize(300, 150);
    }

    QRect area() const { return window.screen()->availableGeometry(); }

    // Shown closed with its frame's top-left at place, once the platform has said so.
    bool showAt(const QPoint& place)
    {
        window.move(place);
        window.show();
        return QTest::qWaitForWindowExposed(&window) &&
               QTest::qWaitFor([&] { return window.pos() == place; });
    }

    // A place low on the screen, where a window 500 pixels high would leave it.
    QPoint low() const { return {100, area().bottom() - window.frameGeometry().height() - 20}; }

    void growTo(int height)
    {
        contents->setFixedHeight(height);
        window.layout()->activate();
    }

    bool onScreen() const { return area().contains(window.frameGeometry()); }

    // The window manager puts the window's frame at place, whatever was asked.
    void windowManagerPlaces(const QPoint& place)
    {
        window.windowHandle()->setFramePosition(place);
    }
};

// Lets the platform answer what was asked, and the window take the answers: each pass of the
// event loop delivers the answers queued before it and what they queue in turn.
void takeAnswers()
{
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
}

QString where(const GrowingWindow& grown)
{
    return describe(grown.window.frameGeometry()) + " on " + describe(grown.area());
}

} // namespace

class TestOnScreenPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShiftAFrameIntoTheArea_data();
    void shouldShiftAFrameIntoTheArea();
    void shouldKeepTheGrownWindowOnTheScreenAndPutItBack();
    void shouldMoveBackWhatTheWindowManagerLeftOffTheScreen();
    void shouldWaitForTheAnswerWithTheSizeAsked();
    void shouldLeaveTheUsersMove_data();
    void shouldLeaveTheUsersMove();
    void shouldPutBackAWindowTheWindowManagerPlacedNearby();
    void shouldKeepTheWindowWhenItGrowsAgainByItself();
    void shouldStopAskingAStubbornWindowManager();
};

void TestOnScreenPlacement::shouldShiftAFrameIntoTheArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Qt::Orientations>("axes");
    QTest::addColumn<QPoint>("shift");

    const QRect screen(0, 0, 1024, 768);
    const Qt::Orientations both = Qt::Horizontal | Qt::Vertical;
    QTest::newRow("within") << QRect(100, 100, 300, 400) << screen << both << QPoint();
    QTest::newRow("touching every edge") << screen << screen << both << QPoint();
    // To the middle, (768 - 400) / 2 = 184, not against the edge.
    QTest::newRow("below the bottom")
        << QRect(100, 500, 300, 400) << screen << both << QPoint(0, 184 - 500);
    QTest::newRow("one pixel below")
        << QRect(100, 369, 300, 400) << screen << both << QPoint(0, 184 - 369);
    QTest::newRow("above the top")
        << QRect(100, -50, 300, 400) << screen << both << QPoint(0, 184 + 50);
    QTest::newRow("past the right")
        << QRect(900, 100, 300, 200) << screen << both << QPoint(362 - 900, 0);
    QTest::newRow("past the left")
        << QRect(-10, 100, 300, 200) << screen << both << QPoint(362 + 10, 0);
    QTest::newRow("past the right and the bottom")
        << QRect(900, 500, 300, 400) << screen << both << QPoint(362 - 900, 184 - 500);
    QTest::newRow("past the right, kept only vertically")
        << QRect(900, 100, 300, 200) << screen << Qt::Orientations(Qt::Vertical) << QPoint();
    QTest::newRow("past the right and the bottom, kept only vertically")
        << QRect(900, 500, 300, 400) << screen << Qt::Orientations(Qt::Vertical)
        << QPoint(0, 184 - 500);
    // Larger than the area: its top edge at the area's.
    QTest::newRow("taller than the area")
        << QRect(100, 100, 300, 900) << screen << both << QPoint(0, -100);
    // A second screen to the right, with a panel 30 pixels high along its top.
    QTest::newRow("below a second screen's bottom")
        << QRect(1100, 900, 300, 200) << QRect(1024, 30, 1280, 994) << both
        << QPoint(0, 30 + 397 - 900);
    QTest::newRow("under a second screen's panel")
        << QRect(1100, 10, 300, 200) << QRect(1024, 30, 1280, 994) << both
        << QPoint(0, 30 + 397 - 10);
}

void TestOnScreenPlacement::shouldShiftAFrameIntoTheArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(Qt::Orientations, axes);
    QFETCH(QPoint, shift);
    QCOMPARE(placement::shiftInto(frame, area, axes), shift);
}

void TestOnScreenPlacement::shouldKeepTheGrownWindowOnTheScreenAndPutItBack()
{
    GrowingWindow grown;
    QVERIFY(grown.showAt(grown.low()));
    const QPoint closed = grown.window.pos();

    grown.growTo(500);
    grown.placement->grew();
    QVERIFY2(grown.onScreen(), qPrintable(where(grown)));
    // Answered by the platform, it stays there.
    takeAnswers();
    QVERIFY2(grown.onScreen(), qPrintable(where(grown)));
    QCOMPARE(grown.window.frameGeometry().center().y(), grown.area().center().y());

    grown.growTo(150);
    grown.placement->shrank();
    QCOMPARE(grown.window.pos(), closed);
}

// The window manager answers the move with the place the window stood in before it grew: an
// answer to the resize that came before the move, or a place of its own.
void TestOnScreenPlacement::shouldMoveBackWhatTheWindowManagerLeftOffTheScreen()
{
    GrowingWindow grown;
    const QPoint low = grown.low();
    QVERIFY(grown.showAt(low));

    grown.growTo(500);
    grown.placement->grew();
    grown.windowManagerPlaces(low);
    takeAnswers();
    QVERIFY2(grown.window.pos() != low && grown.onScreen(), qPrintable(where(grown)));
    // Moved back by the window manager once more, it is the user's place: the wait has ended.
    grown.windowManagerPlaces(low);
    takeAnswers();
    QCOMPARE(grown.window.pos(), low);
}

// The window manager first answers with the size the window had before it grew, on the screen,
// and only then with its new size, where it stood: off the screen.
void TestOnScreenPlacement::shouldWaitForTheAnswerWithTheSizeAsked()
{
    GrowingWindow grown;
    const QPoint low = grown.low();
    QVERIFY(grown.showAt(low));
    const QRect closed = grown.window.windowHandle()->geometry();

    grown.growTo(500);
    grown.placement->grew();
    const QSize asked = grown.window.size();
    grown.window.windowHandle()->setGeometry(closed);
    takeAnswers();
    QCOMPARE(grown.window.size(), closed.size());

    grown.window.windowHandle()->setGeometry(QRect(closed.topLeft(), asked));
    takeAnswers();
    QCOMPARE(grown.window.size(), asked);
    QVERIFY2(grown.onScreen(), qPrintable(where(grown)));
}

// Once the window manager has answered with a place on the screen, a place it answers afterwards
// is the user's, even off the screen, and even just after the window grew. So is the next place
// after a fit again at the size the window has, where it stands, which asks the window manager
// for nothing and gets no answer.
void TestOnScreenPlacement::shouldLeaveTheUsersMove_data()
{
    QTest::addColumn<bool>("fittedAgain");
    QTest::newRow("after the answer") << false;
    QTest::newRow("after a fit that asked nothing") << true;
}

void TestOnScreenPlacement::shouldLeaveTheUsersMove()
{
    QFETCH(bool, fittedAgain);
    GrowingWindow grown;
    QVERIFY(grown.showAt(grown.low()));
    grown.growTo(500);
    grown.placement->grew();
    const QPoint kept = grown.window.pos();
    takeAnswers();
    QCOMPARE(grown.window.pos(), kept);
    if (fittedAgain) {
        grown.placement->grew();
        QCOMPARE(grown.window.pos(), kept);
    }

    const QPoint partlyOff(kept.x(), grown.area().bottom() - 100);
    grown.windowManagerPlaces(partlyOff);
    takeAnswers();
    QCOMPARE(grown.window.pos(), partlyOff);

    // Shrunk, it stays where the user put it.
    grown.growTo(150);
    grown.placement->shrank();
    QCOMPARE(grown.window.pos(), partlyOff);
}

// The window manager puts the window a few pixels from where it was asked: shrunk, it goes back
// from there, as from the place asked.
void TestOnScreenPlacement::shouldPutBackAWindowTheWindowManagerPlacedNearby()
{
    GrowingWindow grown;
    const QPoint low = grown.low();
    QVERIFY(grown.showAt(low));
    grown.growTo(500);
    grown.placement->grew();
    const QPoint nearby = grown.window.pos() + QPoint(0, 5);
    grown.windowManagerPlaces(nearby);
    takeAnswers();
    QCOMPARE(grown.window.pos(), nearby);

    grown.growTo(150);
    grown.placement->shrank();
    QCOMPARE(grown.window.pos(), low);
}

// What it holds grows after the window was kept, with no word to the placement.
void TestOnScreenPlacement::shouldKeepTheWindowWhenItGrowsAgainByItself()
{
    GrowingWindow grown;
    QVERIFY(grown.showAt({100, 100}));
    grown.growTo(300);
    grown.placement->grew();
    QCOMPARE(grown.window.pos(), QPoint(100, 100));
    takeAnswers();

    grown.growTo(700);
    QVERIFY2(grown.onScreen(), qPrintable(where(grown)));
    takeAnswers();
    QVERIFY2(grown.onScreen(), qPrintable(where(grown)));
}

// A window manager that answers every move with the same place off the screen, in place of the
// place asked, is asked a few times, not for ever.
void TestOnScreenPlacement::shouldStopAskingAStubbornWindowManager()
{
    GrowingWindow grown;
    const QPoint low = grown.low();
    QVERIFY(grown.showAt(low));
    grown.growTo(500);
    QWindow* native = grown.window.windowHandle();
    int putBack = 0;
    const QMetaObject::Connection stubborn = connect(native, &QWindow::yChanged, this, [&] {
        if (native->framePosition() != low) {
            ++putBack;
            grown.windowManagerPlaces(low);
        }
    });
    grown.placement->grew();
    for (int pass = 0; pass < 100; ++pass)
        QCoreApplication::processEvents();
    disconnect(stubborn);

    // Its answer to the first move, and to each of the three moves that follow it.
    QCOMPARE(grown.window.pos(), low);
    QCOMPARE(putBack, 4);
}

int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    if (!useOffscreenScreens(folder, {offscreenScreen(QStringLiteral("1024x768"), 0, 1024, 768)}))
        return 1;
    QApplication app(argc, argv);
    TestOnScreenPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onscreenplacement.moc"
