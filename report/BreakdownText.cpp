#include "report/BreakdownText.h"

#include "report/RiskText.h"
#include "report/ScoreScale.h"

BreakdownText::BreakdownText(const risk::Evaluation& evaluation)
    : m_evaluation(evaluation)
    , m_breakdown(risk::breakdownOf(evaluation))
{}

QString BreakdownText::scoreLine() const
{
    return risktext::scoreLine(m_evaluation.TotalScore);
}

QString BreakdownText::verdict() const
{
    return risktext::verdict(m_evaluation.VerdictText);
}

QString BreakdownText::columnHeading(Column column)
{
    switch (column) {
    case QuestionColumn:
        return tr("Question");
    case AnswerColumn:
        return tr("Answer");
    case PointsColumn:
        return tr("Points");
    case MostColumn:
        //: Column heading: the most points an answer to the question counts (the last question
        //: counts more when left unanswered)
        return tr("At most");
    case ColumnCount:
        break;
    }
    return {};
}

QString BreakdownText::cell(std::size_t question, Column column) const
{
    const risk::QuestionShare& share = m_breakdown.shares.at(question);
    switch (column) {
    case QuestionColumn:
        return risktext::question(risk::questionnaire().at(question));
    case AnswerColumn:
        return answer(question);
    case PointsColumn:
        return QString::number(share.points);
    case MostColumn:
        return QString::number(share.worstAnswerPoints);
    case ColumnCount:
        break;
    }
    return {};
}

bool BreakdownText::isAnswered(std::size_t question) const
{
    return m_breakdown.shares.at(question).answer != risk::NoAnswer;
}

QString BreakdownText::answer(std::size_t question) const
{
    const risk::QuestionShare& share = m_breakdown.shares.at(question);
    if (share.answer != risk::NoAnswer) {
        const auto& options = risk::questionnaire().at(question).options;
        return risktext::optionWithUnits(options[static_cast<std::size_t>(share.answer)]);
    }
    // The count is never 0 here: English and the languages to come agree on 1 and the rest.
    return share.points == 1 ? tr("not answered: counted at 1 point")
                             : tr("not answered: counted at %1 points").arg(share.points);
}

QString BreakdownText::row(std::size_t question) const
{
    if (!isAnswered(question)) {
        //: A row of the table as a screen reader reads it, for a question left unanswered: %1
        //: the question, %2 "not answered: counted at ... points", %3 the most an answer counts
        return tr("%1: %2; an answer counts at most %3 points.")
            .arg(cell(question, QuestionColumn), cell(question, AnswerColumn),
                 cell(question, MostColumn));
    }
    //: A row of the table as a screen reader reads it: %1 the question, %2 the answer, %3 the
    //: points it counts, %4 the most it can count
    return tr("%1: %2, %3 of %4 points.")
        .arg(cell(question, QuestionColumn), cell(question, AnswerColumn),
             cell(question, PointsColumn), cell(question, MostColumn));
}

QString BreakdownText::incompleteLine() const
{
    const int count = m_breakdown.unansweredCount;
    if (count == 0)
        return {};
    //: %n: how many questions are not answered (never 0); %1: how many there are
    return tr("Incomplete: %n of the %1 questions not answered, each counted at its highest "
              "points.",
              nullptr, count)
        .arg(risk::QuestionCount);
}

QString BreakdownText::fixedSubtotal() const
{
    //: %1: the points of the first three questions; %2: the most they can count
    return tr("What cannot be changed (the first three questions): %1 of %2 points")
        .arg(m_evaluation.FixedSubtotal)
        .arg(m_breakdown.fixedMost);
}

QString BreakdownText::modifiableSubtotal() const
{
    //: %1: the points of the other six questions; %2: the most they can count
    return tr("What you and your doctor can act on (the other six): %1 of %2 points")
        .arg(m_evaluation.ModifiableSubtotal)
        .arg(m_breakdown.modifiableMost);
}

QString BreakdownText::lowestScore() const
{
    //: %1: the lowest score the six answers can reach; %2: the most any score can be
    QString line =
        tr("Lowest score within reach by changing only those six answers: %1 / %2 points")
            .arg(m_breakdown.lowestReachableScore)
            .arg(risk::MaximumScore);
    const int open = m_breakdown.unansweredModifiableCount;
    if (open == 0)
        return line;
    if (open == 1) {
        //: %1: "Lowest score within reach ...: N / 63 points", when one of the six is unanswered
        return tr("%1. It assumes the best answer to the one left unanswered.").arg(line);
    }
    //: %1: "Lowest score within reach ...: N / 63 points"; %2: how many of the six are unanswered
    return tr("%1. It assumes the best answer to each of the %2 left unanswered.")
        .arg(line)
        .arg(open);
}

QString BreakdownText::lowestVerdict() const
{
    //: %1: the verdict sentence of the lowest score within reach
    return tr("At that score: %1").arg(risktext::verdict(m_breakdown.lowestReachableVerdict));
}

QString BreakdownText::savingsHeading() const
{
    const auto modifiableCount = static_cast<int>(risk::QuestionCount - risk::FixedFactorCount);
    if (m_breakdown.unansweredModifiableCount == modifiableCount)
        //: When none of the last six questions is answered, in place of the savings
        return tr("None of those six is answered yet.");
    if (m_breakdown.savings.empty() && m_breakdown.unansweredModifiableCount > 0)
        //: When no answer given to the last six questions can count fewer points, and some of
        //: them are not answered
        return tr("No answer given to those six can count fewer points.");
    if (m_breakdown.savings.empty())
        return tr("Those six answers already count the fewest points they can.");
    return tr("The changes that would lower the score, largest first:");
}

QStringList BreakdownText::savings() const
{
    QStringList lines;
    for (const risk::Saving& saving : m_breakdown.savings) {
        const risk::Question& question = risk::questionnaire().at(saving.question);
        const QString label = risktext::question(question);
        const QString best = risktext::optionWithUnits(
            question.options[static_cast<std::size_t>(saving.bestAnswer)]);
        //: %1: a question; %2: its answer that counts the fewest points
        lines.append(saving.points == 1 ? tr("%1: \"%2\" would save 1 point").arg(label, best)
                                        : tr("%1: \"%2\" would save %3 points")
                                              .arg(label, best, QString::number(saving.points)));
    }
    return lines;
}

QString BreakdownText::unansweredHeading() const
{
    if (m_breakdown.unanswered.empty())
        return {};
    //: Heading of the questions left unanswered, before the savings
    return tr("Answer these first: each counts its highest points until it is answered.");
}

QStringList BreakdownText::unanswered() const
{
    QStringList lines;
    for (const risk::Saving& change : m_breakdown.unanswered) {
        const risk::Question& question = risk::questionnaire().at(change.question);
        const QString best = risktext::optionWithUnits(
            question.options[static_cast<std::size_t>(change.bestAnswer)]);
        const QString label = risktext::question(question);
        //: %1: a question left unanswered; %2: its answer that counts the fewest points; %3: how
        //: many points fewer that answer would count
        lines.append(
            change.points == 1
                ? tr("%1: its lowest answer, \"%2\", would count 1 point fewer").arg(label, best)
                : tr("%1: its lowest answer, \"%2\", would count %3 points fewer")
                      .arg(label, best, QString::number(change.points)));
    }
    return lines;
}

QString BreakdownText::scaleHeading()
{
    //: Heading of the drawn scale of the six verdict bands, with the score marked on it
    return tr("Where the score lies among the verdicts:");
}

QString BreakdownText::scorePlace() const
{
    return ScoreScale::placeOf(m_evaluation.TotalScore);
}

QString BreakdownText::summary() const
{
    QStringList lines{scoreLine(), scorePlace()};
    if (const QString incomplete = incompleteLine(); !incomplete.isEmpty())
        lines.append(incomplete);
    lines << fixedSubtotal() << modifiableSubtotal() << lowestScore();
    const auto changes = static_cast<int>(m_breakdown.savings.size());
    if (changes == 0)
        lines.append(savingsHeading());
    else if (changes == 1)
        lines.append(tr("One change of answer would lower the score."));
    else
        //: In the summary of the details; %1: how many changes of answer would lower the score
        lines.append(tr("%1 changes of answer would lower the score.").arg(changes));
    return lines.join(QLatin1Char('\n'));
}

QString BreakdownText::plainText() const
{
    QStringList lines;
    if (const QString incomplete = incompleteLine(); !incomplete.isEmpty())
        lines << incomplete << QString();
    for (std::size_t i = 0; i < risk::QuestionCount; ++i)
        lines.append(row(i));
    lines << QString() << fixedSubtotal() << modifiableSubtotal() << lowestScore()
          << lowestVerdict();
    if (!m_breakdown.unanswered.empty()) {
        lines << QString() << unansweredHeading();
        for (const QString& line : unanswered())
            lines.append(QStringLiteral("- ") + line);
    }
    lines << QString() << savingsHeading();
    for (const QString& saving : savings())
        lines.append(QStringLiteral("- ") + saving);
    lines << QString() << scorePlace() << ScoreScale::whatTheScoreIsNot();
    return lines.join(QLatin1Char('\n'));
}
