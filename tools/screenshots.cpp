// Renders every window of the program to PNG files in the folder given as the only argument,
// at the device pixel ratio given by QT_SCALE_FACTOR. Runs on any platform plugin, offscreen too.

#include "LorentzFormControls.h"
#include "MainFormControls.h"
#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"

#include <QDir>
#include <QPixmap>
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
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: pulsora-screenshots FOLDER" << Qt::endl;
        return 2;
    }
    const QString& folder = arguments.at(1);
    QDir().mkpath(folder);
    // The splash is rendered on its own below.
    const WindowSet windows(WindowSet::Splash::Skipped);
    const FormRefs& forms = windows.forms();

    const risk::Answers answers{3, 2, 0, 2, 0, 1, 2, 1, 2};
    const MainFormControls questionnaire(*forms.MainForm);
    for (std::size_t i = 0; i < questionnaire.lists.size(); ++i)
        questionnaire.lists[i]->setCurrentIndex(answers[i]);
    forms.VerdictForm->fill(risk::evaluate(answers));
    LorentzFormControls(*forms.LorentzForm).height->setText(QStringLiteral("172"));
    forms.LorentzForm->BitBtn2Click();

    bool allSaved = true;
    for (QWidget* form : windows.windows())
        allSaved = save(form, folder, form->objectName()) && allSaved;

    // The result window once more, with its details open.
    const ResultFormControls result(*forms.VerdictForm);
    result.details->click();
    allSaved = save(forms.VerdictForm, folder, QStringLiteral("VerdictFormDetails")) && allSaved;
    result.details->click();
    return allSaved ? 0 : 1;
}
