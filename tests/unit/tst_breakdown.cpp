#include "risk/Breakdown.h"

#include <QTest>

using namespace risk;

Q_DECLARE_METATYPE(Answers)

namespace {

constexpr int _ = NoAnswer;

// A saving as "list name: points by answer N", so that a failure shows which one differs.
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
};

void TestBreakdown::shouldExplainTheScore_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QString>("lowestVerdict");
    QTest::addColumn<QStringList>("savings");

    // Unanswered, tobacco counts 10 and "not smoker" nothing: the largest saving. Inhaling
    // saves by its second answer, the only question whose best answer is not the first.
    QTest::newRow("nothing answered")
        << Answers{_, _, _, _, _, _, _, _, _} << 9 << 25
        << "should pay attention to you. The risks are rather clear."
        << QStringList{"tabacco: 10 by answer 0", "TA: 7 by answer 0",
                       "Poids: 7 by answer 0",    "Exercice: 7 by answer 0",
                       "Regime: 6 by answer 0",   "AspireSmoke: 1 by answer 1"};
    QTest::newRow("everything at its best") << Answers{0, 0, 0, 0, 0, 1, 0, 0, 0} << 0 << 6
                                            << "the risks are very weak" << QStringList{};
    QTest::newRow("everything at its worst")
        << Answers{5, 5, 5, 5, 5, 0, 5, 5, 4} << 0 << 25
        << "should pay attention to you. The risks are rather clear."
        << QStringList{"tabacco: 10 by answer 0", "TA: 7 by answer 0",
                       "Poids: 7 by answer 0",    "Regime: 6 by answer 0",
                       "Exercice: 5 by answer 0", "AspireSmoke: 1 by answer 1"};
    // Skipped, work and sport counts 8: two more than its worst answer.
    QTest::newRow("only work and sport skipped")
        << Answers{0, 0, 0, 0, 0, 1, 0, 0, _} << 1 << 6 << "the risks are very weak"
        << QStringList{"Exercice: 7 by answer 0"};
    // A skipped fixed factor stays in the lowest score: no change of answer can take it off.
    QTest::newRow("only the first question skipped")
        << Answers{_, 0, 0, 0, 0, 1, 0, 0, 0} << 1 << 12 << "the risks are weak" << QStringList{};
    QTest::newRow("an index that names no option")
        << Answers{0, 0, 0, 0, 0, 1, 0, 0, 5} << 1 << 6 << "the risks are very weak"
        << QStringList{"Exercice: 7 by answer 0"};
    // Equal savings keep the order of the questions.
    QTest::newRow("a middle profile")
        << Answers{3, 3, 0, 2, 1, 1, 2, 2, 2} << 0 << 13 << "the risks are weak"
        << QStringList{"TA: 2 by answer 0", "Regime: 2 by answer 0", "Poids: 2 by answer 0",
                       "Exercice: 2 by answer 0", "tabacco: 1 by answer 0"};
}

void TestBreakdown::shouldExplainTheScore()
{
    QFETCH(Answers, answers);
    QFETCH(int, unanswered);
    QFETCH(int, lowest);
    QFETCH(QString, lowestVerdict);
    QFETCH(QStringList, savings);

    const Evaluation evaluation = evaluate(answers);
    const Breakdown breakdown = breakdownOf(evaluation);

    for (std::size_t i = 0; i < QuestionCount; ++i) {
        QCOMPARE(breakdown.shares[i].answer, evaluation.CountedAnswers[i]);
        QCOMPARE(breakdown.shares[i].points, evaluation.QuestionPoints[i]);
    }
    QCOMPARE(breakdown.unansweredCount, unanswered);
    QCOMPARE(breakdown.lowestReachableScore, lowest);
    QCOMPARE(QString::fromUtf8(breakdown.lowestReachableVerdict), lowestVerdict);
    QCOMPARE(describe(breakdown.savings), savings);

    int saved = 0;
    for (const Saving& saving : breakdown.savings)
        saved += saving.points;
    QCOMPARE(evaluation.TotalScore - saved, lowest);
}

void TestBreakdown::shouldMeasureEveryQuestionAgainstWhatItCountsUnanswered()
{
    const Breakdown breakdown = breakdownOf(evaluate({0, 0, 0, 0, 0, 1, 0, 0, 0}));

    QList<int> most;
    for (const QuestionShare& share : breakdown.shares)
        most.append(share.mostPoints);
    QCOMPARE(most, (QList<int>{7, 8, 7, 8, 10, 1, 7, 7, 8}));
    QCOMPARE(breakdown.fixedMost, 22);
    QCOMPARE(breakdown.modifiableMost, 41);
    QCOMPARE(breakdown.fixedMost + breakdown.modifiableMost, MaximumScore);
}

QTEST_GUILESS_MAIN(TestBreakdown)
#include "tst_breakdown.moc"
