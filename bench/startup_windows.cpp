// The toolkit's floor for the program's windows: the seven windows that exist from the start,
// built by uic from copies of the program's layouts in which each of the program's controls is
// declared as the Qt class it extends (plain_form.py), with the layouts' pixel fonts, the
// questionnaire's questions and answers, the link labels' address in their font, and the window
// icon. Beyond the questionnaire's table and the address, nothing of the program runs. Set beside
// the plain floor, it shows what the windows the program must create cost the toolkit, built as
// uic builds them; set beside the program, what the program adds to them or takes away.

#include "BuildSettings.h"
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
#include <QDynamicPropertyChangeEvent>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <string_view>

namespace {

template <class Ui, class Window> struct Form {
    Window window;
    Ui ui;
    Form() { ui.setupUi(&window); }
};

// The layouts give their fonts in pixels, which Designer cannot store. Each is set the moment
// the layout declares it, before the widget's children exist, as the program does: set after the
// layout, the font change would reach every child, and a list box builds its pop-up for it.
class PixelFontsAsDeclared : public QObject {
public:
    PixelFontsAsDeclared() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType() &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixelSize") {
            auto* widget = static_cast<QWidget*>(watched);
            QFont font = widget->font();
            font.setPixelSize(widget->property("fontPixelSize").toInt());
            widget->setFont(font);
        }
        return false;
    }
};

QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void fillQuestionnaire(QWidget& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (const risk::Question& question : risk::questionnaire()) {
        auto* list = window.findChild<QComboBox*>(fromTable(question.listName));
        if (!list)
            qFatal("bench: the questionnaire has no list %s",
                   qPrintable(fromTable(question.listName)));
        // Unanswered, as in the program: with a text for no answer, Qt chooses no row as rows
        // are added, and Qt 6.8 builds a list's pop-up whenever its row changes.
        list->setPlaceholderText(QStringLiteral(" "));
        QStringList answers;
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

void showAddress(QWidget& window)
{
    auto* link = window.findChild<QLabel*>(QStringLiteral("URLLabel1"));
    if (!link)
        qFatal("bench: %s has no link label", qPrintable(window.objectName()));
    link->setText(QString::fromUtf8(build::WebAddress));
    QFont font = QApplication::font();
    font.setPointSize(8);
    font.setUnderline(true);
    link->setFont(font);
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

    auto pixelFonts = std::make_unique<PixelFontsAsDeclared>();
    // In the order the program creates them.
    Form<Ui::TMainForm, QMainWindow> questionnaire;
    Form<Ui::TIntroForm, QDialog> intro;
    Form<Ui::TVerdictForm, QDialog> verdict;
    Form<Ui::TLorentzForm, QDialog> lorentz;
    Form<Ui::TInfoForm, QDialog> info;
    Form<Ui::TOtherSoftForm, QDialog> otherSoft;
    Form<Ui::TWellDoForm, QDialog> wellDo;
    pixelFonts.reset();
    fillQuestionnaire(questionnaire.window);
    showAddress(info.window);
    showAddress(otherSoft.window);
    questionnaire.window.show();
    return app.exec();
}
