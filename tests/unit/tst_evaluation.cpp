/*
 * Checks the questionnaire's tables and the scoring built on them against the oracle. Scenarios
 * run whole answer sets through evaluate and compare each result from counted answers to score
 * line; narrower tests then take single options, invalid indices, verdict limits and line
 * templates one at a time. Rows that carry only a question or option number look up their expected
 * values in the oracle inside the test. The last two tests cover rules across calls and questions:
 * no leftovers between evaluations, and no gain from skipping a question.
 */
#include "Oracle.h"
#include "risk/Evaluation.h"

#include <QTest>
#include <algorithm>
#include <climits>

using namespace risk;

// Lets a whole set of answers be stored in one test data column.
Q_DECLARE_METATYPE(Answers)

namespace {

// The oracle keeps its numbers in a QList, and QCOMPARE on two lists reports the first position
// that differs.
QList<int> toList(const std::array<int, QuestionCount>& values)
{
    return {values.begin(), values.end()};
}

// The length is passed along because a string_view need not end in a null character.
QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The slots with a _data partner run once per row of it; the last two run once.
class TestEvaluation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldScoreAnswers_data();
    void shouldScoreAnswers();
    void shouldHoldEveryQuestionAsAsked_data();
    void shouldHoldEveryQuestionAsAsked();
    void shouldCountEveryOptionItsPoints_data();
    void shouldCountEveryOptionItsPoints();
    void shouldCountIndicesNamingNoOptionAsUnanswered_data();
    void shouldCountIndicesNamingNoOptionAsUnanswered();
    void shouldPickVerdictByBand_data();
    void shouldPickVerdictByBand();
    void shouldPutTheNumbersWhereTheLineSays_data();
    void shouldPutTheNumbersWhereTheLineSays();
    void shouldKeepNothingBetweenEvaluations();
    void shouldNeverLetASkippedQuestionScoreBelowItsWorstAnswer();
};

void TestEvaluation::shouldScoreAnswers_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QList<int>>("counted");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<int>("modifiable");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("scoreLine");

    // The values must be streamed in the order of the columns above. QFETCH later finds them by
    // column name, so a renamed column has to change in both slots.
    for (const oracle::Scenario& scenario : oracle::expected().scenarios) {
        QTest::newRow(qPrintable(scenario.name))
            << oracle::toAnswers(scenario.answers) << scenario.counted << scenario.points
            << scenario.fixedSubtotal << scenario.modifiableSubtotal << scenario.totalScore
            << scenario.verdict << scenario.scoreLine;
    }
}

void TestEvaluation::shouldScoreAnswers()
{
    QFETCH(Answers, answers);
    QFETCH(QList<int>, counted);
    QFETCH(QList<int>, points);
    QFETCH(int, fixed);
    QFETCH(int, modifiable);
    QFETCH(int, total);
    QFETCH(QString, verdict);
    QFETCH(QString, scoreLine);

    const Evaluation result = evaluate(answers);

    // The comparisons follow the calculation from answers to points, subtotals, total and texts.
    // The first failure ends the row, so the message names the earliest stage that went wrong.
    QCOMPARE(toList(result.CountedAnswers), counted);
    QCOMPARE(toList(result.QuestionPoints), points);
    QCOMPARE(result.FixedSubtotal, fixed);
    QCOMPARE(result.ModifiableSubtotal, modifiable);
    QCOMPARE(result.TotalScore, total);
    QCOMPARE(QString::fromStdString(result.VerdictText), verdict);
    QCOMPARE(QString::fromStdString(result.ScoreLine), scoreLine);
}

void TestEvaluation::shouldHoldEveryQuestionAsAsked_data()
{
    QTest::addColumn<int>("question");
    const auto& questions = oracle::expected().questions;
    // The row name counts questions from 1, while the value passed on is the index from 0.
    for (qsizetype i = 0; i < questions.size(); ++i)
        QTest::addRow("%lld %s", i + 1, qPrintable(questions[i].list)) << int(i);
}

void TestEvaluation::shouldHoldEveryQuestionAsAsked()
{
    QFETCH(int, question);
    const oracle::Question& expected = oracle::expected().questions[question];
    // Checked before the lookup below, so that a questionnaire shorter than the oracle's fails
    // here instead of being read past its end.
    QCOMPARE(questionnaire().size(), std::size_t(oracle::expected().questions.size()));
    const Question& asked = questionnaire()[std::size_t(question)];

    QCOMPARE(fromTable(asked.listName), expected.list);
    QCOMPARE(fromTable(asked.label), expected.label);
    // Only the number of options is compared here; their texts and points have a row each in
    // shouldCountEveryOptionItsPoints.
    QCOMPARE(qsizetype(asked.options.size()), expected.options.size());
    QCOMPARE(asked.UnansweredPoints, expected.unansweredPoints);
    QCOMPARE(fromTable(asked.unitNote), expected.unitNote);
}

void TestEvaluation::shouldCountEveryOptionItsPoints_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("option");
    const auto& questions = oracle::expected().questions;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // Unlike the question, the option is named by its index from 0, so "option 0" is the
        // first.
        for (qsizetype j = 0; j < questions[i].options.size(); ++j)
            QTest::addRow("%lld %s, option %lld \"%s\"", i + 1, qPrintable(questions[i].list), j,
                          qPrintable(questions[i].options[j].text))
                << int(i) << int(j);
    }
}

// Each option alone, among the first options of the other questions.
void TestEvaluation::shouldCountEveryOptionItsPoints()
{
    QFETCH(int, question);
    QFETCH(int, option);
    const oracle::Option& expected = oracle::expected().questions[question].options[option];
    // Zero is the index of the first option, not a skipped question, so the other questions count
    // as answered.
    Answers answers{};
    answers[std::size_t(question)] = option;

    const Evaluation result = evaluate(answers);

    const auto at = std::size_t(question);
    const Option& asked = questionnaire()[at].options[std::size_t(option)];
    QCOMPARE(fromTable(asked.text), expected.text);
    // The details and the report give the units the list leaves out.
    QCOMPARE(asked.textWithUnits.empty() ? expected.text : fromTable(asked.textWithUnits),
             expected.textWithUnits);
    QCOMPARE(result.CountedAnswers[at], option);
    QCOMPARE(result.QuestionPoints[at], expected.points);
}

void TestEvaluation::shouldCountIndicesNamingNoOptionAsUnanswered_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("index");

    // Indices count from 0, so 5 asks for a sixth option. Questions with different numbers of
    // options are used because one limit shared by them all would let some of these through.
    QTest::newRow("work and sport has no sixth option") << 8 << 5;
    QTest::newRow("inhaling has no third option") << 5 << 2;
    QTest::newRow("one past the last option") << 0 << 6;
    QTest::newRow("a negative index other than -1") << 3 << -2;
    // The extreme values would expose a range check that first does arithmetic on the index, where
    // adding or subtracting one could overflow.
    QTest::newRow("the lowest int") << 4 << INT_MIN;
    QTest::newRow("the highest int") << 1 << INT_MAX;
}

void TestEvaluation::shouldCountIndicesNamingNoOptionAsUnanswered()
{
    QFETCH(int, question);
    QFETCH(int, index);

    Answers answers{0, 0, 0, 0, 0, 0, 0, 0, 0};
    answers[static_cast<std::size_t>(question)] = index;
    const Evaluation result = evaluate(answers);

    QCOMPARE(result.QuestionPoints[static_cast<std::size_t>(question)],
             oracle::expected().questions[question].unansweredPoints);
    // The index itself must be replaced as well: keeping 5 or -2 here would make later users of
    // the counted answers look up an option that does not exist.
    QCOMPARE(result.CountedAnswers[static_cast<std::size_t>(question)], NoAnswer);
}

void TestEvaluation::shouldPickVerdictByBand_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("verdict");
    // Counted from 0 in the oracle's order, lowest scores first.
    QTest::addColumn<int>("band");

    const auto& verdicts = oracle::expected().verdicts;
    // One below the first band and, at the end, one above the last must give an empty verdict and
    // NoBand.
    QTest::newRow("below every band") << verdicts.constFirst().lowest - 1 << QString() << NoBand;
    for (int i = 0; i < verdicts.size(); ++i) {
        const oracle::Verdict& band = verdicts[i];
        // Testing both ends of each band pins every limit from two sides: a limit moved by one
        // puts an end of one band into its neighbour or into none.
        QTest::addRow("%d", band.lowest) << band.lowest << band.text << i;
        QTest::addRow("%d", band.highest) << band.highest << band.text << i;
    }
    QTest::newRow("above every band") << verdicts.constLast().highest + 1 << QString() << NoBand;
}

void TestEvaluation::shouldPickVerdictByBand()
{
    QFETCH(int, total);
    QFETCH(QString, verdict);
    QFETCH(int, band);

    QCOMPARE(QString::fromUtf8(verdictFor(total)), verdict);
    QCOMPARE(bandOf(total), band);
    // NoBand marks the absence of a band and is no index, so the limits are looked up only for a
    // real one. This also checks that scoreBands has the oracle's order.
    if (band != NoBand) {
        const ScoreBand& range = scoreBands().at(static_cast<std::size_t>(band));
        QCOMPARE(range.lowest, oracle::expected().verdicts[band].lowest);
        QCOMPARE(range.highest, oracle::expected().verdicts[band].highest);
    }
}

// A translated score line may put the total and the maximum in either order.
void TestEvaluation::shouldPutTheNumbersWhereTheLineSays_data()
{
    // In a template %1 is the total and %2 the maximum. The expected lines are filled in
    // separately, and there %1 is the maximum, taken from the oracle so that no row repeats it as
    // a number.
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("line");
    const int most = oracle::expected().maximumScore;
    QTest::newRow("total first") << "You have scored %1 / %2 points" << 34
                                 << QStringLiteral("You have scored 34 / %1 points").arg(most);
    QTest::newRow("maximum first")
        << "Of %2 points you have %1" << 7 << QStringLiteral("Of %1 points you have 7").arg(most);
    // A template may leave out either number or both; what it doesn't mention is simply not shown.
    QTest::newRow("no maximum") << "Score: %1" << 12 << "Score: 12";
    QTest::newRow("no numbers") << "Scored" << 12 << "Scored";
}

void TestEvaluation::shouldPutTheNumbersWhereTheLineSays()
{
    QFETCH(QString, lineTemplate);
    QFETCH(int, total);
    QFETCH(QString, line);
    // The bytes need a name of their own: the string_view below only points at them, and a
    // temporary would be gone before built is compared.
    const QByteArray utf8 = lineTemplate.toUtf8();

    const std::string built =
        scoreLine(total, std::string_view(utf8.constData(), std::size_t(utf8.size())));

    QCOMPARE(QString::fromStdString(built), line);
}

void TestEvaluation::shouldKeepNothingBetweenEvaluations()
{
    const oracle::Scenario& lowest = oracle::expected().scenario(QStringLiteral("lowest answers"));
    const Answers highest =
        oracle::toAnswers(oracle::expected().scenario(QStringLiteral("highest answers")).answers);
    // The low evaluation runs between two equal high ones. Points carried over would raise the low
    // total or change the second high result.
    const Evaluation high = evaluate(highest);
    const Evaluation low = evaluate(oracle::toAnswers(lowest.answers));
    const Evaluation highAgain = evaluate(highest);

    QCOMPARE(low.TotalScore, lowest.totalScore);
    QCOMPARE(highAgain.QuestionPoints, high.QuestionPoints);
    QCOMPARE(highAgain.VerdictText, high.VerdictText);
}

void TestEvaluation::shouldNeverLetASkippedQuestionScoreBelowItsWorstAnswer()
{
    int unansweredSum = 0;
    for (const Question& question : questionnaire()) {
        // The worst answer is the one with the most points, wherever it stands in the list. It is
        // dereferenced below, so each question needs at least one option.
        const auto worst =
            std::max_element(question.options.begin(), question.options.end(),
                             [](const Option& a, const Option& b) { return a.points < b.points; });
        QVERIFY2(question.UnansweredPoints >= worst->points, question.label.data());
        unansweredSum += question.UnansweredPoints;
    }
    // Skipping every question therefore gives exactly the maximum score. The constant is compared
    // as well, since it could drift from the table without changing this sum.
    QCOMPARE(unansweredSum, oracle::expected().maximumScore);
    QCOMPARE(MaximumScore, oracle::expected().maximumScore);
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
