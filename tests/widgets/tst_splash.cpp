/*
 * Follows one showing of the splash window from the main window's timer to its own closing.
 * Showing the main window and running the event loop brings the splash up as a modal window. The
 * ModalDriver callback then samples both timers and tries to dismiss the splash, and the checks
 * run once it has ended with mrOk.
 */
#include "IntroFormControls.h"
#include "MainFormControls.h"
#include "ModalDriver.h"
#include "app/WindowSet.h"
#include "forms/IntroUnit.h"
#include "forms/MainUnit.h"

#include <QTest>

class TestSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowOnceFromTheTimerAndCloseItself();
};

void TestSplash::shouldShowOnceFromTheTimerAndCloseItself()
{
    const WindowSet windows;
    TMainForm& main = *windows.forms().MainForm;
    TIntroForm& splash = *windows.forms().IntroForm;
    QTimer* showTimer = MainFormControls(main).splashTimer;
    QTimer* waitingTimer = IntroFormControls(splash).waitingTimer;
    QVERIFY(showTimer->isActive());
    QVERIFY(!waitingTimer->isActive());
    QVERIFY(!splash.isVisible());

    // The waiting timer runs only while the splash is up, so its state has to be caught inside the
    // callback and compared afterwards.
    struct Seen {
        QString modal;
        bool mainTimerStopped = false;
        bool waitingTimerRunning = false;
        bool stillShownAfterEscapeAndClose = false;
    } seen;
    ModalDriver driver(
        [&](QWidget* modal) {
            seen.modal = modal->objectName();
            seen.mainTimerStopped = !showTimer->isActive();
            seen.waitingTimerRunning = waitingTimer->isActive();
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            seen.stillShownAfterEscapeAndClose = modal->isVisible();
            return true; // left to close itself
        },
        15000);
    main.show();
    // Waiting runs the event loop, which lets the timers fire.
    QVERIFY(QTest::qWaitFor([&] { return splash.result() == mrOk; }, 15000));

    QCOMPARE(seen.modal, "IntroForm");
    QVERIFY(seen.mainTimerStopped);
    QVERIFY(seen.waitingTimerRunning);
    QVERIFY(seen.stillShownAfterEscapeAndClose);
    QVERIFY(!splash.isVisible());
    QVERIFY(!waitingTimer->isActive());
    QVERIFY(!showTimer->isActive());
    QVERIFY(!driver.timedOut());
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
