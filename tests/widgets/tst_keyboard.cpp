#include "MainFormControls.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Shows a window with all its buttons there: the result window with its details open.
void showWhole(const WindowSet& windows, QWidget* form)
{
    if (form == windows.forms().VerdictForm)
        windows.forms().VerdictForm->fill(risk::evaluate({0, 1, 2, 3, 4, 0, -1, -1, -1}));
    form->show();
    if (form == windows.forms().VerdictForm)
        ResultFormControls(*form).details->setChecked(true);
}

} // namespace

// Every push button of every window answers Return and Enter while it has the focus, as it
// answers Space: users who press Enter on a button expect it to act. The menu bar is reached
// from the keyboard alone.
class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldPressTheFocusedButtonWithReturnAndEnter_data();
    void shouldPressTheFocusedButtonWithReturnAndEnter();
    void shouldEnterTheMenuBarAndGiveTheFocusBack_data();
    void shouldEnterTheMenuBarAndGiveTheFocusBack();
};

void TestKeyboard::shouldPressTheFocusedButtonWithReturnAndEnter_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");

    const WindowSet windows(WindowSet::Splash::Skipped);
    const QList<QWidget*> all = windows.windows();
    for (int window = 0; window < all.size(); ++window) {
        showWhole(windows, all[window]);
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
    showWhole(windows, form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* pressed = form->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    pressed->setFocus();
    // What the button does is not the point: only that the key presses it.
    disconnect(pressed, &QPushButton::clicked, nullptr, nullptr);
    QSignalSpy clicks(pressed, &QPushButton::clicked);

    QTest::keyClick(pressed, Qt::Key(key));

    QCOMPARE(clicks.count(), 1);
    form->hide();
}

void TestKeyboard::shouldEnterTheMenuBarAndGiveTheFocusBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("focusedBefore");

    for (const char* key : {"Alt", "F10"}) {
        for (const char* control : {"General", "Calculate"})
            QTest::addRow("%s from %s", key, control) << key << control;
    }
}

void TestKeyboard::shouldEnterTheMenuBarAndGiveTheFocusBack()
{
    QFETCH(QString, key);
    QFETCH(QString, focusedBefore);

    const WindowSet windows(WindowSet::Splash::Skipped);
    QWidget* form = windows.forms().MainForm;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* before = form->findChild<QWidget*>(focusedBefore);
    QVERIFY(before);
    before->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), before);
    auto* bar = form->findChild<QMenuBar*>();
    QVERIFY(bar);
    const MainFormControls controls(*form);

    if (key == QLatin1String("Alt")) {
        // As X sends it: the press already carries the key's own modifier.
        QTest::keyPress(before, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(before, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(before, Qt::Key_F10);
    }

    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), controls.programMenu->menuAction());
    QVERIFY(!controls.programMenu->isVisible()); // highlighted, not opened

    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), controls.guidance);

    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(!bar->activeAction());
    form->hide();
}

int main(int argc, char* argv[])
{
    // The application object installs the style, which lets Alt alone reach the menu bar.
    Application app(argc, argv);
    TestKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard.moc"
