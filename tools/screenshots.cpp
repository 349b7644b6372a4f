// Renders every window of the program to PNG files in the folder given as the only argument,
// at the device pixel ratio given by QT_SCALE_FACTOR. Runs on any platform plugin, offscreen too.

#include "app/WindowSet.h"
#include "forms/FormRefs.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "platform/Application.h"
#include "risk/Evaluation.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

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
    FormRefs forms;
    Application app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: pulsora-screenshots FOLDER" << Qt::endl;
        return 2;
    }
    const QString& folder = arguments.at(1);
    QDir().mkpath(folder);
    createWindowSet(app, forms);
    forms.MainForm->ShowIntroFormTimer.stop(); // the splash is rendered on its own below

    const risk::Answers answers{3, 2, 0, 2, 0, 1, 2, 1, 2};
    const auto& lists = forms.MainForm->questionLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentIndex(answers[i]);
    forms.VerdictForm->fill(risk::evaluate(answers));
    forms.LorentzForm->findChild<QLineEdit*>(QStringLiteral("Edit1"))
        ->setText(QStringLiteral("172"));
    forms.LorentzForm->BitBtn2Click();

    bool allSaved = true;
    for (QWidget* form : app.forms())
        allSaved = save(form, folder, form->objectName()) && allSaved;
    return allSaved ? 0 : 1;
}
