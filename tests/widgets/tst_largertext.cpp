// Every window with larger text on a 1280 x 1024 screen. The screen's font resolution comes from
// SCREEN_DPI (144 and 192 stand for Xft.dpi on X11: Qt scales a window by logicalDpi / 96), and
// ctest runs the test again with QT_SCALE_FACTOR at 1.5 and 2. In every language each text must
// fit its control, no focus ring may cover a letter, and each window, with its frame and its
// extensions open, stay on the screen.

#include "FilledWindows.h"
#include "LorentzFormControls.h"
#include "OffscreenScreens.h"
#include "RectText.h"
#include "ResultFormControls.h"
#include "RingClearOfText.h"
#include "TextFit.h"
#include "WindowsIn.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/ResultUnit.h"
#include "shell/Application.h"
#include "shell/ModalForm.h"
#include "translations/Language.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// What of a shown window is cut or off the screen, each entry named after the view.
QStringList faultsOf(QWidget* window, const QString& view)
{
    QStringList found;
    for (const QString& text : textfit::overflowing(window))
        found.append(view + QStringLiteral(": ") + text);
    found += ringfit::ringsOverText(window, view);
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
        found.append(QStringLiteral("%1: the frame %2 leaves the screen %3")
                         .arg(view, describe(window->frameGeometry()), describe(area)));
    return found;
}

// Shows a window where the program opens it: a modal window in the middle of the screen, as
// ModalForm::showModal() puts it, the others where they stand.
void showOnScreen(QWidget* window)
{
    if (qobject_cast<ModalForm*>(window)) {
        const QRect area = window->screen()->availableGeometry();
        window->move(area.center() - window->rect().center());
    }
    window->show();
}

} // namespace

class TestLargerText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepEveryTextWholeAndEveryWindowOnTheScreen_data();
    void shouldKeepEveryTextWholeAndEveryWindowOnTheScreen();
};

void TestLargerText::shouldKeepEveryTextWholeAndEveryWindowOnTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
    QTest::newRow("German") << "de";
}

void TestLargerText::shouldKeepEveryTextWholeAndEveryWindowOnTheScreen()
{
    QFETCH(QString, language);
    const WindowsIn in({language});
    const FormRefs& forms = in.windows->forms();
    QVERIFY2(QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0,
             "run with SCREEN_DPI above 96 or QT_SCALE_FACTOR above 1, as ctest does");

    QStringList found;
    for (QWidget* window : in.windows->windows()) {
        showOnScreen(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString name = window->objectName();
        found += faultsOf(window, name);
        if (window == forms.VerdictForm) {
            ResultFormControls(*window).details->setChecked(true);
            const ResultDetailsControls details(*window);
            for (int page = 0; page < details.tabs->count(); ++page) {
                details.tabs->setCurrentIndex(page);
                found +=
                    faultsOf(window, QStringLiteral("%1, details page %2").arg(name).arg(page + 1));
            }
            ResultFormControls(*window).details->setChecked(false);
        } else if (window == forms.LorentzForm) {
            LorentzFormControls(*window).more->click();
            // A current weight, for the lines worked out from it and the button that uses them.
            LorentzDetailsControls(*window).currentWeight->setText(QStringLiteral("85"));
            found += faultsOf(window, name + QStringLiteral(", More"));
            LorentzFormControls(*window).more->click();
        }
        window->hide();
    }

    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    const int logicalDpi = qEnvironmentVariableIntValue("SCREEN_DPI");
    if (!useOffscreenScreens(folder, {offscreenScreen(QStringLiteral("1280x1024"), 0, 1280, 1024,
                                                      logicalDpi > 0 ? logicalDpi : 96)}))
        return 1;
    // The application object installs the style that draws the focus.
    Application app(argc, argv);
    TestLargerText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_largertext.moc"
