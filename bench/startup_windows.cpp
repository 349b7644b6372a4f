// The toolkit's floor for the program's windows: the seven windows that exist from the start,
// built by uic from the program's own layouts with each of the program's controls declared as
// the Qt class it extends (PlainForms.cmake), their fonts at the layouts' pixel sizes, the
// questionnaire's lists filled with their answers, and the window icon; none of the program's
// own code. Set beside the plain floor, it shows what the windows the program must create cost
// the toolkit alone, and set beside the program, what the program adds to them.

#include "StartupProbe.h"
#include "risk/Questionnaire.h"
#include "ui_InfoUnit.h"
#include "ui_IntroUnit.h"
#include "ui_LorentzUnit.h"
#include "ui_MainUnit.h"
#include "ui_OtherSoftUnit.h"
#include "ui_ResultUnit.h"
#include "ui_RuleUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <initializer_list>
#include <string_view>

namespace {

template <class Ui, class Window> struct Form {
    Window window;
    Ui ui;
    Form() { ui.setupUi(&window); }
};

// The layouts give their fonts in pixels, which Designer cannot store.
void applyPixelSizes(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (const int pixels = widget->property("fontPixelSize").toInt(); pixels > 0) {
            QFont font = widget->font();
            font.setPixelSize(pixels);
            widget->setFont(font);
        }
    }
}

QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The questions and their answers, which the program takes from its table too.
void fillQuestionnaire(QWidget& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (const risk::Question& question : risk::questionnaire()) {
        auto* list = window.findChild<QComboBox*>(fromTable(question.listName));
        if (!list)
            qFatal("bench: the questionnaire has no list %s",
                   qPrintable(fromTable(question.listName)));
        // A blank first row, as in the program: the list starts unanswered, and Qt 6.8 would
        // build its pop-up if its first answer were chosen as rows are added.
        QStringList answers{QString()};
        for (const risk::Option& option : question.options)
            answers.append(fromTable(option.text));
        list->addItems(answers);
        for (QLabel* label : labels) {
            if (label->buddy() == list) {
                label->setText(fromTable(question.label).replace(u'&', QStringLiteral("&&")));
                label->adjustSize();
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartupProbe probe;
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/MAINICON-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // In the order the program creates them.
    Form<Ui::TMainForm, QMainWindow> questionnaire;
    Form<Ui::TIntroForm, QDialog> intro;
    Form<Ui::TVerdictForm, QDialog> verdict;
    Form<Ui::TLorentzForm, QDialog> lorentz;
    Form<Ui::TInfoForm, QDialog> info;
    Form<Ui::TOtherSoftForm, QDialog> otherSoft;
    Form<Ui::TWellDoForm, QDialog> wellDo;
    fillQuestionnaire(questionnaire.window);
    for (QWidget* window : std::initializer_list<QWidget*>{
             &questionnaire.window, &intro.window, &verdict.window, &lorentz.window, &info.window,
             &otherSoft.window, &wellDo.window})
        applyPixelSizes(*window);
    questionnaire.window.show();
    return app.exec();
}
