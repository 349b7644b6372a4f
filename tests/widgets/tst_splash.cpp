#include "FormsFixture.h"
#include "ModalDriver.h"

#include <QTest>

class TestSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldShowOnceFromTheTimerAndCloseItself();
};

void TestSplash::shouldShowOnceFromTheTimerAndCloseItself()
{
    FormsFixture forms(FormsFixture::Splash::On);
    TIntroForm& splash = *forms.intro;
    QVERIFY(forms.main->ShowIntroFormTimer.isActive());
    QVERIFY(!splash.WaitingTimer.isActive());
    QVERIFY(!splash.isVisible());

    struct Seen {
        QString modal;
        bool mainTimerStopped = false;
        bool waitingTimerRunning = false;
        bool stillShownAfterEscapeAndClose = false;
    } seen;
    ModalDriver driver(
        [&](QWidget* modal) {
            seen.modal = modal->objectName();
            seen.mainTimerStopped = !forms.main->ShowIntroFormTimer.isActive();
            seen.waitingTimerRunning = splash.WaitingTimer.isActive();
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            seen.stillShownAfterEscapeAndClose = modal->isVisible();
            return true; // left to close itself
        },
        15000);
    forms.main->show();
    QTRY_VERIFY_WITH_TIMEOUT(splash.result() == mrOk, 15000);

    QCOMPARE(seen.modal, "IntroForm");
    QVERIFY(seen.mainTimerStopped);
    QVERIFY(seen.waitingTimerRunning);
    QVERIFY(seen.stillShownAfterEscapeAndClose);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.WaitingTimer.isActive());
    QVERIFY(!forms.main->ShowIntroFormTimer.isActive());
    QVERIFY(!driver.timedOut());
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
