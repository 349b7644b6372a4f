#include "forms/LorentzDetails.h"

#include "controls/Announcement.h"
#include "report/RiskText.h"
#include "risk/BodyWeight.h"
#include "risk/Questionnaire.h"
#include "shell/DeclaredLayout.h"
#include "shell/Handlers.h"
#include "text/TextConversion.h"
#include "ui_LorentzDetails.h"

#include <QLocale>
#include <cmath>

namespace {

QString kilograms(double value, QStringView picture = u"0.##")
{
    return FormatFloat(picture, value);
}

} // namespace

LorentzDetails::LorentzDetails(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::LorentzDetails>())
{
    loadDeclaredLayout(this, [this] { ui->setupUi(this); });
    //: Said of the answers of the questionnaire's weight question, which leave gaps between
    //: their ranges (2.5 to 3 kg, 16 to 18 kg) and stop at 32 kg above the ideal weight
    ui->AnswerRule->setText(tr("A difference between two answers' ranges counts with the higher "
                               "one, and more than 32 kg with the last."));
    // Typed text is read as it changes; a bad one only shows the message.
    bindHandler(ui->CurrentWeight, &QLineEdit::textChanged, this,
                &LorentzDetails::CurrentWeightEdited);
    bindHandler(ui->CurrentWeight, &QLineEdit::editingFinished, this,
                &LorentzDetails::CurrentWeightEntered);
    bindHandler(ui->UseAnswer, &QPushButton::clicked, this, &LorentzDetails::UseAnswerClick);
    showFigures();
}

LorentzDetails::~LorentzDetails() = default;

int LorentzDetails::heightFor(int width) const
{
    // The rows' layout keeps the height it worked out for a width, whatever the lines say since.
    ui->WeightRows->invalidate();
    return heightForWidth(width);
}

QWidget* LorentzDetails::firstControl() const
{
    return ui->CurrentWeight;
}

void LorentzDetails::setIdealWeight(double heightCm, double idealKg)
{
    const QString before = ui->WeightMessage->text();
    m_figuresCleared = false;
    m_heightRefused = false;
    m_heightCm = heightCm;
    m_idealKg = idealKg;
    showFigures();
    tellNewMessage(before);
}

void LorentzDetails::refuseHeight()
{
    const QString before = ui->WeightMessage->text();
    m_figuresCleared = false;
    m_heightRefused = true;
    m_heightCm.reset();
    showFigures();
    tellNewMessage(before);
}

void LorentzDetails::startAnew(bool figuresCleared)
{
    m_figuresCleared = figuresCleared;
    m_heightRefused = false;
    m_heightCm.reset();
    m_figuresSaid.clear();
    withdrawAnnouncement(ui->CurrentWeight);
    ui->CurrentWeight->clear();
    showFigures();
}

// A message that comes of the height (none worked out yet, a height no weight is compared
// for) is told as it appears: no typing is under way that would make it stale.
void LorentzDetails::tellNewMessage(const QString& before)
{
    const QString message = ui->WeightMessage->text();
    if (!message.isEmpty() && message != before)
        announce(ui->CurrentWeight, message);
}

void LorentzDetails::CurrentWeightEdited()
{
    // What was said of the last weight entered no longer holds.
    if (!m_figuresSaid.isEmpty() && ui->CurrentWeight->accessibleDescription() == m_figuresSaid)
        withdrawAnnouncement(ui->CurrentWeight);
    m_figuresSaid.clear();
    showFigures();
}

// The figures, or the message of a weight that cannot be used, change as each digit is typed;
// a screen reader hears them once the weight is entered (Return, or the focus moving on), not
// at every digit: "8" on the way to "80" would be told as out of range.
void LorentzDetails::CurrentWeightEntered()
{
    if (const QString message = ui->WeightMessage->text(); !message.isEmpty()) {
        announce(ui->CurrentWeight, message);
        return;
    }
    if (!m_answer)
        return;
    QStringList said;
    for (const QLabel* line : {ui->Difference, ui->BodyMassIndex, ui->WeightAnswer}) {
        if (!line->text().isEmpty())
            said.append(QString(line->text()).replace(QChar::Nbsp, QLatin1Char(' ')));
    }
    m_figuresSaid = said.join(QLatin1String(". "));
    announce(ui->CurrentWeight, m_figuresSaid);
}

void LorentzDetails::UseAnswerClick()
{
    if (!m_answer)
        return;
    Q_EMIT answerChosen(*m_answer);
    const risk::Question& question = risk::questionnaire()[risk::WeightQuestion];
    //: Shown below the button, and told to a screen reader, once the button has set the
    //: questionnaire's weight question; %1: the answer, as the questionnaire's list shows it
    const QString taken = tr("The questionnaire's weight answer is now: %1")
                              .arg(risktext::option(question.options[std::size_t(*m_answer)]));
    // This window covers the questionnaire: the list that changed cannot be seen from here.
    setLine(ui->AnswerTaken, taken);
    Q_EMIT contentsChanged();
    announce(ui->UseAnswer, taken);
}

// Closed with the window, the extension no longer vouches for the questionnaire's answer, which
// the user may change meanwhile.
void LorentzDetails::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    setLine(ui->AnswerTaken, {});
}

void LorentzDetails::setLine(QLabel* line, const QString& text)
{
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

void LorentzDetails::setMessage(const QString& message)
{
    if (message == ui->WeightMessage->text())
        return;
    setLine(ui->WeightMessage, message);
    withdrawAnnouncement(ui->CurrentWeight);
}

void LorentzDetails::showFigures()
{
    // What the button told and showed is about the answer it set, which may no longer be the one
    // shown.
    withdrawAnnouncement(ui->UseAnswer);
    setLine(ui->AnswerTaken, {});
    m_currentKg.reset();
    m_answer.reset();
    const QString typed = ui->CurrentWeight->text();
    // Blank is a weight not given, not a mistake.
    const bool given = !typed.trimmed().isEmpty();
    std::optional<long double> read;
    if (given)
        read = textToFloat(typed);
    const bool valid = read && *read >= risk::LightestWeightKg && *read <= risk::HeaviestWeightKg;

    QString message;
    if (!m_heightCm && m_heightRefused) {
        //: %1 and %2: the shortest and the tallest height a weight is compared for, in cm
        message = tr("A weight is compared for heights from %1 to %2 cm.")
                      .arg(QLocale().toString(int(risk::ShortestHeightCm)),
                           QLocale().toString(int(risk::TallestHeightCm)));
    } else if (!m_heightCm && m_figuresCleared) {
        //: After Reset fields, while the window still shows the ideal weight worked out before
        message = tr("Reset fields cleared these figures: calculate your ideal weight again.");
    } else if (!m_heightCm) {
        message = tr("Calculate your ideal weight first.");
    } else if (given && !valid) {
        //: %1 and %2: the lightest and the heaviest weight the window takes, in kg
        message = tr("Type your weight in kg, from %1 to %2.")
                      .arg(QLocale().toString(int(risk::LightestWeightKg)),
                           QLocale().toString(int(risk::HeaviestWeightKg)));
    }
    setMessage(message);

    QString range, difference, index, answer;
    if (m_heightCm) {
        const risk::WeightRange healthy = risk::healthyRange(*m_heightCm);
        //: %1 and %2: the lightest and the heaviest healthy weight, in kg with one decimal
        QString weights =
            tr("%1 to %2 kg")
                .arg(kilograms(healthy.lowestKg, u"0.0"), kilograms(healthy.highestKg, u"0.0"));
        // The weights wrap as one piece.
        weights.replace(QLatin1Char(' '), QChar::Nbsp);
        //: %1: the healthy weights, such as "53.5 to 72.0 kg"
        range = tr("Healthy weight for your height: %1").arg(weights);
    }
    if (m_heightCm && valid) {
        m_currentKg = double(*read);
        // To the hundredth, as the answer takes it.
        const double above = std::round((*m_currentKg - m_idealKg) * 100) / 100;
        if (above > 0)
            //: %1: the difference in kg
            difference = tr("%1 kg above the ideal weight").arg(kilograms(above));
        else if (above < 0)
            //: %1: the difference in kg
            difference = tr("%1 kg below the ideal weight").arg(kilograms(-above));
        else
            difference = tr("Exactly the ideal weight");
        const double bmi = risk::bodyMassIndex(*m_currentKg, *m_heightCm);
        //: %1: the body mass index with one decimal; %2: its category, such as "overweight"
        index = tr("Body mass index: %1 (%2)")
                    .arg(FormatFloat(u"0.0", risk::shownIndex(bmi)),
                         risktext::bmiCategory(risk::bmiCategory(bmi))
                             .replace(QLatin1Char(' '), QChar::Nbsp));
        // The weight answer counts a weight far below the ideal one at its fewest points: the
        // line says that too little is a risk as well.
        if (risk::bmiCategory(bmi) == risk::BmiCategory::Underweight)
            //: %1: "Body mass index: 15.8 (underweight)"; %2: the lowest healthy index, 18.5
            index = tr("%1. An index below %2 is a risk too: see a doctor about your weight.")
                        .arg(index, FormatFloat(u"0.0", risk::LowestHealthyIndex));
        m_answer = risk::weightAnswerFor(above);
        const risk::Question& question = risk::questionnaire()[risk::WeightQuestion];
        //: %1: the answer to the questionnaire's weight question, as its list shows it
        answer = tr("Answer to the weight question: %1")
                     .arg(risktext::option(question.options[std::size_t(*m_answer)]));
    }
    setLine(ui->HealthyRange, range);
    setLine(ui->Difference, difference);
    setLine(ui->BodyMassIndex, index);
    setLine(ui->WeightAnswer, answer);
    ui->AnswerRule->setVisible(m_answer.has_value());
    ui->UseAnswer->setEnabled(m_answer.has_value());
    Q_EMIT contentsChanged();
}
