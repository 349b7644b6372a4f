// Renders every window of the program to PNG files in a folder, at the device pixel ratio given
// by QT_SCALE_FACTOR: pulsora-screenshots FOLDER [--dark] [--language CODE]. With --dark the
// windows are shown in the colours of a dark desktop theme (KDE's Breeze Dark), with --language
// in that language. Runs on any platform plugin, offscreen too.

#include "DarkPalette.h"
#include "FilledWindows.h"
#include "LorentzFormControls.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"
#include "translations/Language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <QTextStream>

namespace {

bool save(QWidget* window, const QString& folder, const QString& name)
{
    window->show();
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    window->hide();
    QTextStream(stdout) << (saved ? "wrote " : "FAILED ") << path << Qt::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("A dark theme."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The language, as fr or de."),
                                      QStringLiteral("code"));
    options.addOptions({dark, language});
    options.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where to write."));
    options.process(app);
    if (options.positionalArguments().size() != 1) {
        QTextStream(stderr) << "usage: pulsora-screenshots FOLDER [--dark] [--language CODE]"
                            << Qt::endl;
        return 2;
    }
    if (options.isSet(dark))
        QApplication::setPalette(breezeDarkPalette());
    // English too: its counts take their forms from a translation.
    const QString shownLanguage =
        options.isSet(language) ? options.value(language) : QStringLiteral("en");
    if (options.isSet(language)) {
        // The numbers too, as on a desktop in that language.
        QLocale::setDefault(QLocale(shownLanguage));
    }
    installTranslations({shownLanguage});
    const QString folder = options.positionalArguments().constFirst();
    QDir().mkpath(folder);
    // The splash is rendered on its own below.
    const WindowSet windows(WindowSet::Splash::Skipped);
    const FormRefs& forms = windows.forms();

    fillEveryText(forms);

    bool allSaved = true;
    for (QWidget* form : windows.windows())
        allSaved = save(form, folder, form->objectName()) && allSaved;

    // The result window once more, with its details open.
    const ResultFormControls result(*forms.VerdictForm);
    result.details->click();
    allSaved = save(forms.VerdictForm, folder, QStringLiteral("VerdictFormDetails")) && allSaved;
    result.details->click();
    // And with two questions left open, which the details list apart.
    forms.VerdictForm->fill(risk::evaluate({3, 1, 0, 2, 0, 1, risk::NoAnswer, 2, risk::NoAnswer}));
    result.details->click();
    allSaved = save(forms.VerdictForm, folder, QStringLiteral("VerdictFormUnanswered")) && allSaved;
    // Their second page, the score in context, with a trial of a better answer to the food.
    const ResultDetailsControls details(*forms.VerdictForm);
    details.tabs->setCurrentIndex(1);
    details.trialLists.at(3)->setCurrentIndex(1);
    allSaved = save(forms.VerdictForm, folder, QStringLiteral("VerdictFormContext")) && allSaved;
    details.tabs->setCurrentIndex(0);
    result.details->click();

    // The ideal weight with its extension open and a current weight typed.
    const LorentzFormControls lorentz(*forms.LorentzForm);
    lorentz.height->setText(QStringLiteral("172"));
    lorentz.compute->click();
    lorentz.more->click();
    LorentzDetailsControls(*forms.LorentzForm).currentWeight->setText(QStringLiteral("82"));
    allSaved = save(forms.LorentzForm, folder, QStringLiteral("LorentzFormMore")) && allSaved;
    lorentz.more->click();
    return allSaved ? 0 : 1;
}
