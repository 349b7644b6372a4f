#include "forms/MainUnit.h"

#include "controls/Announcement.h"
#include "controls/DropDownList.h"
#include "forms/InfoUnit.h"
#include "forms/IntroUnit.h"
#include "forms/LorentzUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/ResultUnit.h"
#include "forms/RuleUnit.h"
#include "report/RiskText.h"
#include "risk/BodyWeight.h"
#include "risk/Evaluation.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "ui_MainUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

namespace {

QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Said and shown once Reset fields has cleared the questionnaire.
QString resetMessage()
{
    //: Shown for a few seconds beside the button, and told to a screen reader, once Reset fields
    //: has cleared the questionnaire
    return TMainForm::tr("Every answer is cleared.");
}

// Long enough to be read, short enough not to stand for the state of later answers.
constexpr int ResetNoteMs = 4000;

// A label with a buddy reads a single ampersand as an access-key marker.
QString asLabelText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

TMainForm::TMainForm(const FormRefs& forms, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TMainForm>())
    , m_forms(forms)
    , m_resetNoteTimer(new QTimer(this))
    , ShowIntroFormTimer(new QTimer(this))
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    fillQuestionnaire();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    bindHandler(ui->Calculate, &QPushButton::clicked, this, &TMainForm::CalculateClick);
    bindHandler(ui->Resetfields1, &QAction::triggered, this, &TMainForm::Resetfields1Click);
    bindHandler(ui->Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
    bindHandler(ui->Forawelldonetest1, &QAction::triggered, this,
                &TMainForm::Forawelldonetest1Click);
    bindHandler(ui->Options1, &QAction::triggered, this, &TMainForm::Options1Click);
    bindHandler(ui->ifyoulikethisprogram1, &QAction::triggered, this,
                &TMainForm::ifyoulikethisprogram1Click);
    bindHandler(ui->About1, &QAction::triggered, this, &TMainForm::About1Click);

    m_resetNoteTimer->setObjectName(QStringLiteral("ResetNoteTimer"));
    m_resetNoteTimer->setSingleShot(true);
    m_resetNoteTimer->setInterval(ResetNoteMs);
    bindHandler(m_resetNoteTimer, &QTimer::timeout, this, &TMainForm::hideResetNote);
    // The note is about answers that are no longer all blank once one is chosen.
    for (DropDownList* list : m_lists)
        bindHandler(list, &QComboBox::currentIndexChanged, this, &TMainForm::hideResetNote);

    ShowIntroFormTimer->setObjectName(QStringLiteral("ShowIntroFormTimer"));
    ShowIntroFormTimer->setInterval(500);
    bindHandler(ShowIntroFormTimer, &QTimer::timeout, this, &TMainForm::ShowIntroFormTimerTimer);

    ui->General->setFocus();
    offerTheMenuToTheKeyboard();
    FormCreate();
}

// The window closes as it is destroyed, which moves the focus: what takes a reset's message back
// would then run on members already gone.
TMainForm::~TMainForm()
{
    disconnect(m_resetToldUntilFocusMoves);
}

// The splash window does not exist yet: it is created after this one, so it is shown from the
// timer, once the main loop runs.
void TMainForm::FormCreate()
{
    ShowIntroFormTimer->start();
}

void TMainForm::ShowIntroFormTimerTimer()
{
    // Stopped first, so that it cannot fire again inside the splash's modal loop.
    ShowIntroFormTimer->stop();
    m_forms.IntroForm->present();
}

void TMainForm::skipSplash()
{
    ShowIntroFormTimer->stop();
}

// The lists in the questionnaire's order. The layout names each list as the table does; a list
// that stands elsewhere in the table than in this order would score the wrong question, so a
// mismatch ends the program at once, in every build.
void TMainForm::fillQuestionnaire()
{
    m_lists = {ui->General,     ui->years,  ui->Heredity, ui->TA,      ui->tabacco,
               ui->AspireSmoke, ui->Regime, ui->Poids,    ui->Exercice};
    const auto& questions = risk::questionnaire();
    const QList<QLabel*> labels = ui->ClientArea->findChildren<QLabel*>();
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const risk::Question& question = questions[i];
        DropDownList* list = m_lists[i];
        if (list->objectName() != fromTable(question.listName))
            qFatal("The questionnaire's list %zu is %s in the window and %s in the table", i + 1,
                   qPrintable(list->objectName()), qPrintable(fromTable(question.listName)));
        QStringList options;
        for (const risk::Option& option : question.options)
            options.append(risktext::option(option));
        list->fillUnanswered(options);
        // The items keep their short texts; the unit they leave out is given on demand.
        if (const QString unit = risktext::unitNote(question); !unit.isEmpty()) {
            list->setToolTip(unit);
            list->setAccessibleDescription(unit);
        }
        for (QLabel* label : labels) {
            if (label->buddy() == list) {
                label->setText(asLabelText(risktext::question(question)));
                label->adjustSize();
            }
        }
    }
}

void TMainForm::CalculateClick()
{
    risk::Answers answers{};
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        answers[i] = m_lists[i]->currentIndex();
    // The report shows the weight figures of this run, if the ideal weight was worked out.
    m_forms.VerdictForm->setWeightFigures(m_forms.LorentzForm->figures());
    m_forms.VerdictForm->present(risk::evaluate(answers));
}

void TMainForm::Resetfields1Click()
{
    for (QComboBox* list : m_lists)
        list->setCurrentIndex(risk::NoAnswer);
    Q_EMIT startedAnew();
    // The menu closes on a questionnaire that looks as it did when the program started: it says
    // so, for a moment, where no question is.
    ui->ResetNote->setText(resetMessage());
    ui->ResetNote->show();
    m_resetNoteTimer->start();
    // The answers change away from the focus: a screen reader is told, on the control the menu
    // gives the focus back to, and only until the focus moves on. Before Qt 6.8 a screen reader
    // that reads that control as the focus comes back may say it twice; told only with the
    // focus, it could miss it, since the focus may be read before the message is in place.
    afterTheMenuBar(this, [this] {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != this)
            return;
        announce(focused, resetMessage());
        disconnect(m_resetToldUntilFocusMoves);
        m_resetToldUntilFocusMoves =
            connect(qApp, &QApplication::focusChanged, focused, [this, focused] {
                withdrawAnnouncement(focused);
                disconnect(m_resetToldUntilFocusMoves);
            });
    });
}

void TMainForm::hideResetNote()
{
    m_resetNoteTimer->stop();
    ui->ResetNote->hide();
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::Forawelldonetest1Click()
{
    showFromTheMenuBar(m_forms.WellDoForm);
}

void TMainForm::Options1Click()
{
    // The ideal-weight window is created after this one, so its answer to the weight question is
    // bound here, once.
    connect(m_forms.LorentzForm, &TLorentzForm::weightAnswerChosen, m_lists[risk::WeightQuestion],
            &QComboBox::setCurrentIndex, Qt::UniqueConnection);
    showFromTheMenuBar(m_forms.LorentzForm);
}

// A command of the menu bar itself, chosen from the keyboard, runs while the bar still holds the
// focus: a window shown modally then would give the focus back to the bar when it closes, not to
// the control the user left, and a screen reader would say only "menu bar". It is shown once the
// bar has let the focus go.
void TMainForm::showFromTheMenuBar(ModalForm* form)
{
    if (QApplication::focusWidget() != menuBar()) {
        form->showModal();
        return;
    }
    afterTheMenuBar(form, [form] { form->showModal(); });
}

// The menu bar gives the focus back once the command it runs has returned: what needs the focus
// where the user left it runs on the next turn of the event loop, as a handler, unless the
// object it works on has gone by then.
void TMainForm::afterTheMenuBar(QObject* subject, std::function<void()> handler)
{
    QMetaObject::invokeMethod(
        subject, [handler = std::move(handler)] { Application::runHandler(handler); },
        Qt::QueuedConnection);
}

void TMainForm::ifyoulikethisprogram1Click()
{
    m_forms.OtherSoftForm->showModal();
}

void TMainForm::About1Click()
{
    m_forms.InfoForm->showModal();
}

// Alt pressed alone puts the menu bar under the focus with its first menu highlighted (the
// application's style asks the menu bar for it), and Escape gives the focus back to where it
// was. F10, the other key desktops give the menu bar, does the same.
void TMainForm::offerTheMenuToTheKeyboard()
{
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    bindHandler(menuKey, &QShortcut::activated, this, &TMainForm::MenuKeyPress);
}

// The menu bar has no call that enters it from the keyboard: it is handed an Alt pressed and
// released alone, which it watches for on its way up to the window, as the user's would be.
void TMainForm::MenuKeyPress()
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent alt(type, Qt::Key_Alt,
                      type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(target, &alt);
    }
}
