#include "ModalDriver.h"
#include "app/WindowSet.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Every push button of every window answers Return and Enter while it has the focus, as it
// answers Space: users who press Enter on a button expect it to act.
class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldPressTheFocusedButtonWithReturnAndEnter_data();
    void shouldPressTheFocusedButtonWithReturnAndEnter();
};

void TestKeyboard::shouldPressTheFocusedButtonWithReturnAndEnter_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");

    const WindowSet windows(WindowSet::Splash::Skipped);
    const QList<QWidget*> all = windows.windows();
    for (int window = 0; window < all.size(); ++window) {
        for (const QPushButton* button : all[window]->findChildren<QPushButton*>()) {
            for (const auto& [key, name] :
                 {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "Enter"}}) {
                QTest::addRow("%s %s %s", qPrintable(all[window]->objectName()),
                              qPrintable(button->objectName()), name)
                    << window << button->objectName() << int(key);
            }
        }
    }
}

void TestKeyboard::shouldPressTheFocusedButtonWithReturnAndEnter()
{
    QFETCH(int, window);
    QFETCH(QString, button);
    QFETCH(int, key);

    const WindowSet windows(WindowSet::Splash::Skipped);
    QWidget* form = windows.windows().at(window);
    auto* pressed = form->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    pressed->setFocus();
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    // Whatever the button opens is closed again at once.
    ModalDriver closeWhatOpens([](QWidget* modal) {
        modal->hide();
        return false;
    });

    QTest::keyClick(pressed, Qt::Key(key));

    QCOMPARE(clicks.count(), 1);
    form->hide();
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
