#include "Oracle.h"
#include "risk/Breakdown.h"

#include <QTest>

using namespace risk;

Q_DECLARE_METATYPE(Answers)

namespace {

// A saving as "list name: points by answer N", so that a failure shows which one differs.
QStringList describe(const QList<oracle::Saving>& savings)
{
    QStringList described;
    for (const oracle::Saving& saving : savings)
        described.append(QStringLiteral("%1: %2 by answer %3")
                             .arg(saving.list)
                             .arg(saving.points)
                             .arg(saving.answer));
    return described;
}

QStringList describe(const std::vector<Saving>& savings)
{
    QStringList described;
    for (const Saving& saving : savings) {
        const std::string_view name = questionnaire()[saving.question].listName;
        described.append(QStringLiteral("%1: %2 by answer %3")
                             .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
                             .arg(saving.points)
                             .arg(saving.bestAnswer));
    }
    return described;
}

} // namespace

class TestBreakdown : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldExplainTheScore_data();
    void shouldExplainTheScore();
    void shouldMeasureEveryQuestionAgainstWhatItCountsUnanswered();
    void shouldMakeUpEachSubtotalsMostFromItsRows_data();
    void shouldMakeUpEachSubtotalsMostFromItsRows();
};

void TestBreakdown::shouldExplainTheScore_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QString>("lowestVerdict");
    QTest::addColumn<QStringList>("savings");
    QTest::addColumn<QStringList>("unansweredChanges");

    // Among them: inhaling saves by its second answer, the only question whose best answer is
    // not the first; a skipped fixed factor stays in the lowest score, since no change of answer
    // can take it off; equal savings keep the order of the questions.
    for (const oracle::Scenario& scenario : oracle::expected().scenarios) {
        QTest::newRow(qPrintable(scenario.name))
            << oracle::toAnswers(scenario.answers) << scenario.unanswered
            << scenario.lowestReachableScore << scenario.lowestReachableVerdict
            << describe(scenario.savings) << describe(scenario.unansweredChanges);
    }
}

void TestBreakdown::shouldExplainTheScore()
{
    QFETCH(Answers, answers);
    QFETCH(int, unanswered);
    QFETCH(int, lowest);
    QFETCH(QString, lowestVerdict);
    QFETCH(QStringList, savings);
    QFETCH(QStringList, unansweredChanges);

    const Evaluation evaluation = evaluate(answers);
    const Breakdown breakdown = breakdownOf(evaluation);

    for (std::size_t i = 0; i < QuestionCount; ++i) {
        QCOMPARE(breakdown.shares[i].answer, evaluation.CountedAnswers[i]);
        QCOMPARE(breakdown.shares[i].points, evaluation.QuestionPoints[i]);
    }
    QCOMPARE(breakdown.unansweredCount, unanswered);
    QCOMPARE(breakdown.lowestReachableScore, lowest);
    QCOMPARE(QString::fromUtf8(breakdown.lowestReachableVerdict), lowestVerdict);
    // A question left unanswered is never offered as a saving: it is listed apart.
    QCOMPARE(describe(breakdown.savings), savings);
    QCOMPARE(describe(breakdown.unanswered), unansweredChanges);

    // The lowest score takes off every saving and assumes the best answer to each of the six
    // left unanswered; a fixed factor left unanswered stays at its points.
    int saved = 0;
    for (const Saving& saving : breakdown.savings)
        saved += saving.points;
    int assumed = 0;
    int openModifiable = 0;
    for (const Saving& change : breakdown.unanswered) {
        if (change.question >= FixedFactorCount) {
            assumed += change.points;
            ++openModifiable;
        }
    }
    QCOMPARE(breakdown.unansweredModifiableCount, openModifiable);
    QCOMPARE(evaluation.TotalScore - saved - assumed, lowest);
}

void TestBreakdown::shouldMeasureEveryQuestionAgainstWhatItCountsUnanswered()
{
    const Breakdown breakdown = breakdownOf(
        evaluate(oracle::toAnswers(oracle::expected().scenario("lowest answers").answers)));

    QList<int> most;
    QList<int> expected;
    QList<int> worst;
    QList<int> expectedWorst;
    for (const oracle::Question& question : oracle::expected().questions) {
        expected.append(question.mostPoints);
        expectedWorst.append(question.worstAnswerPoints);
    }
    for (const QuestionShare& share : breakdown.shares) {
        most.append(share.mostPoints);
        worst.append(share.worstAnswerPoints);
    }
    QCOMPARE(most, expected);
    // Work and sport counts 8 unanswered, but no answer counts more than 6.
    QCOMPARE(worst, expectedWorst);
    const qsizetype fixedCount = oracle::expected().fixedFactorCount;
    int fixedMost = 0;
    for (qsizetype i = 0; i < fixedCount; ++i)
        fixedMost += expected[i];
    QCOMPARE(breakdown.fixedMost, fixedMost);
    QCOMPARE(breakdown.fixedMost + breakdown.modifiableMost, oracle::expected().maximumScore);
}

// The most a subtotal is measured against is what its rows' worst answers count, plus what each
// question that counts more unanswered adds above its worst answer: the figures on one page add
// up, whatever is answered.
void TestBreakdown::shouldMakeUpEachSubtotalsMostFromItsRows_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("scenario");
    for (const char* scenario :
         {"nothing answered", "lowest answers", "only work and sport skipped"}) {
        QTest::addRow("the first three, %s", scenario) << 0 << QString::fromUtf8(scenario);
        QTest::addRow("the other six, %s", scenario) << 1 << QString::fromUtf8(scenario);
    }
}

void TestBreakdown::shouldMakeUpEachSubtotalsMostFromItsRows()
{
    QFETCH(int, group);
    QFETCH(QString, scenario);
    const oracle::Subtotal& expected = oracle::expected().subtotals.at(group);
    const Breakdown breakdown =
        breakdownOf(evaluate(oracle::toAnswers(oracle::expected().scenario(scenario).answers)));

    QCOMPARE(group == 0 ? breakdown.fixedMost : breakdown.modifiableMost, expected.most);
    int worstAnswers = 0;
    QStringList countedMore;
    for (qsizetype i = expected.first; i < expected.end; ++i) {
        const QuestionShare& share = breakdown.shares.at(std::size_t(i));
        worstAnswers += share.worstAnswerPoints;
        if (share.mostPoints > share.worstAnswerPoints)
            countedMore.append(
                QStringLiteral("%1 %2 %3")
                    .arg(QString::fromUtf8(questionnaire().at(std::size_t(i)).listName))
                    .arg(share.mostPoints)
                    .arg(share.worstAnswerPoints));
    }
    QStringList expectedMore;
    int above = 0;
    for (const oracle::CountedMoreUnanswered& question : expected.countedMoreUnanswered) {
        expectedMore.append(QStringLiteral("%1 %2 %3")
                                .arg(question.list)
                                .arg(question.unansweredPoints)
                                .arg(question.worstAnswerPoints));
        above += question.unansweredPoints - question.worstAnswerPoints;
    }
    QCOMPARE(countedMore, expectedMore);
    QCOMPARE(worstAnswers + above, expected.most);
}

QTEST_GUILESS_MAIN(TestBreakdown)
#include "tst_breakdown.moc"
