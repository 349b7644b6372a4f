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
    if (countsMoreUnanswered(question)) {
        //: A question left unanswered that counts more than its worst answer: %1 the points it
        //: counts unanswered, %2 the most an answer counts
        return tr("not answered: counted at %1; an answer counts at most %2")
            .arg(share.points)
            .arg(share.worstAnswerPoints);
    }
    //: %n: the points a question left unanswered counts
    return tr("not answered: counted at %n point(s)", nullptr, share.points);
}

bool BreakdownText::countsMoreUnanswered(std::size_t question) const
{
    const risk::QuestionShare& share = m_breakdown.shares.at(question);
    return share.mostPoints > share.worstAnswerPoints;
}

QString BreakdownText::row(std::size_t question) const
{
    const risk::QuestionShare& share = m_breakdown.shares.at(question);
    if (!isAnswered(question) && countsMoreUnanswered(question)) {
        //: A row of the table as a screen reader reads it, for a question left unanswered that
        //: counts more than its worst answer: %1 the question, %2 "not answered: counted at 8;
        //: an answer counts at most 6"
        return tr("%1: %2.").arg(cell(question, QuestionColumn), cell(question, AnswerColumn));
    }
    if (!isAnswered(question)) {
        //: A row of the table as a screen reader reads it, for a question left unanswered: %1
        //: the question, %2 "not answered: counted at ... points", %n the most an answer counts
        return tr("%1: %2; an answer counts at most %n point(s).", nullptr, share.worstAnswerPoints)
            .arg(cell(question, QuestionColumn), cell(question, AnswerColumn));
    }
    //: A row of the table as a screen reader reads it: %1 the question, %2 the answer, %3 the
    //: points it counts, %n the most it can count
    return tr("%1: %2, %3 of %n point(s).", nullptr, share.worstAnswerPoints)
        .arg(cell(question, QuestionColumn), cell(question, AnswerColumn),
             cell(question, PointsColumn));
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
    //: %1: the points of the first three questions; %n: the most they can count
    const QString subtotal =
        tr("What cannot be changed (the first three questions): %1 of %n point(s)", nullptr,
           m_breakdown.fixedMost)
            .arg(m_evaluation.FixedSubtotal);
    return withMostExplained(subtotal, 0, risk::FixedFactorCount, m_breakdown.fixedMost);
}

QString BreakdownText::modifiableSubtotal() const
{
    //: %1: the points of the other six questions; %n: the most they can count
    const QString subtotal =
        tr("What you and your doctor can act on (the other six): %1 of %n point(s)", nullptr,
           m_breakdown.modifiableMost)
            .arg(m_evaluation.ModifiableSubtotal);
    return withMostExplained(subtotal, risk::FixedFactorCount, risk::QuestionCount,
                             m_breakdown.modifiableMost);
}

// A group's most counts each question at what it counts unanswered. Where that is more than
// any answer counts, the column of the most an answer counts adds up to less: the subtotal
// says which question makes up the difference.
QString BreakdownText::withMostExplained(const QString& subtotal, std::size_t first,
                                         std::size_t end, int most) const
{
    QString line = subtotal;
    for (std::size_t question = first; question < end; ++question) {
        if (!countsMoreUnanswered(question))
            continue;
        //: After a subtotal "... of 41 points": %1 the subtotal, %2 that most, %3 a question
        //: that counts more unanswered than any answer to it, %4 the points it counts so
        line = tr("%1 (the %2 counts \"%3\" at %4, as when not answered)")
                   .arg(line)
                   .arg(most)
                   .arg(risktext::question(risk::questionnaire().at(question)))
                   .arg(m_breakdown.shares.at(question).mostPoints);
    }
    return line;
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
    //: %1: "Lowest score within reach ...: N / 63 points"; %n: how many of the six are
    //: unanswered (English says "to the one left unanswered" for 1)
    return tr("%1. It assumes the best answer to each of the %n left unanswered.", nullptr, open)
        .arg(line);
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
        //: %1: a question; %2: its answer that counts the fewest points; %n: the points it
        //: would take off
        lines.append(
            tr("%1: \"%2\" would save %n point(s)", nullptr, saving.points).arg(label, best));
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
        //: %1: a question left unanswered; %2: its answer that counts the fewest points; %n: how
        //: many points fewer that answer would count
        lines.append(tr("%1: its lowest answer, \"%2\", would count %n point(s) fewer", nullptr,
                        change.points)
                         .arg(label, best));
    }
    return lines;
}

QString BreakdownText::caution()
{
    //: Under the answers that would lower the score, and in the trial of other answers
    return tr("The test's answers with the fewest points are not targets: a blood pressure or "
              "weight below the healthy range is a risk too. Ask your doctor.");
}

QString BreakdownText::whoTheTestIsFor()
{
    //: The age question's answers stop at "from 61 to 70 years old"
    return tr("This test is for adults. With heart disease, a past stroke, diabetes or kidney "
              "disease, see your doctor rather than rely on it. It was not made for people over "
              "70.");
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
    else
        //: In the summary of the details; %n: how many changes of answer would lower the score
        //: (English says "One change" for 1)
        lines.append(tr("%n change(s) of answer would lower the score.", nullptr, changes));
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
    lines << caution();
    lines << QString() << scorePlace() << ScoreScale::whatTheScoreIsNot();
    lines << QString() << whoTheTestIsFor();
    return lines.join(QLatin1Char('\n'));
}
