#include "risk/Evaluation.h"

#include <QTest>
#include <algorithm>
#include <climits>

using namespace risk;

Q_DECLARE_METATYPE(Answers)

namespace {

constexpr int _ = NoAnswer;

QList<int> toList(const std::array<int, QuestionCount>& values)
{
    return {values.begin(), values.end()};
}

} // namespace

class TestEvaluation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldScoreAnswers_data();
    void shouldScoreAnswers();
    void shouldCountIndicesNamingNoOptionAsUnanswered_data();
    void shouldCountIndicesNamingNoOptionAsUnanswered();
    void shouldPickVerdictByBand_data();
    void shouldPickVerdictByBand();
    void shouldKeepNothingBetweenEvaluations();
    void shouldNeverLetASkippedQuestionScoreBelowItsWorstAnswer();
};

void TestEvaluation::shouldScoreAnswers_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<int>("modifiable");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("scoreLine");

    QTest::newRow("nothing answered")
        << Answers{_, _, _, _, _, _, _, _, _} << QList<int>{7, 8, 7, 8, 10, 1, 7, 7, 8} << 22 << 41
        << 63 << "the risks are very great.  See your doctor."
        << "You have scored 63 / 63 points";
    QTest::newRow("first option everywhere")
        << Answers{0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 0, 1, 1, 0, 1} << 3 << 4
        << 7 << "the risks are very weak"
        << "You have scored 7 / 63 points";
    QTest::newRow("lowest answers")
        << Answers{0, 0, 0, 0, 0, 1, 0, 0, 0} << QList<int>{1, 1, 1, 1, 0, 0, 1, 0, 1} << 3 << 3
        << 6 << "the risks are very weak"
        << "You have scored 6 / 63 points";
    QTest::newRow("highest answers")
        << Answers{5, 5, 5, 5, 5, 0, 5, 5, 4} << QList<int>{7, 8, 7, 8, 10, 1, 7, 7, 6} << 22 << 39
        << 61 << "the risks are very great.  See your doctor."
        << "You have scored 61 / 63 points";
    QTest::newRow("only work and sport skipped")
        << Answers{0, 0, 0, 0, 0, 1, 0, 0, _} << QList<int>{1, 1, 1, 1, 0, 0, 1, 0, 8} << 3 << 10
        << 13 << "the risks are weak"
        << "You have scored 13 / 63 points";
    QTest::newRow("only the fixed factors answered")
        << Answers{3, 2, 1, _, _, _, _, _, _} << QList<int>{5, 3, 2, 8, 10, 1, 7, 7, 8} << 10 << 41
        << 51 << "the risks are very great.  See your doctor."
        << "You have scored 51 / 63 points";
    QTest::newRow("a middle profile")
        << Answers{3, 3, 0, 2, 1, 1, 2, 2, 2} << QList<int>{5, 4, 1, 3, 1, 0, 3, 2, 3} << 10 << 12
        << 22 << "the risks are real but still not very worrying"
        << "You have scored 22 / 63 points";
}

void TestEvaluation::shouldScoreAnswers()
{
    QFETCH(Answers, answers);
    QFETCH(QList<int>, points);
    QFETCH(int, fixed);
    QFETCH(int, modifiable);
    QFETCH(int, total);
    QFETCH(QString, verdict);
    QFETCH(QString, scoreLine);

    const Evaluation result = evaluate(answers);

    QCOMPARE(toList(result.CountedAnswers), toList(answers));
    QCOMPARE(toList(result.QuestionPoints), points);
    QCOMPARE(result.FixedSubtotal, fixed);
    QCOMPARE(result.ModifiableSubtotal, modifiable);
    QCOMPARE(result.TotalScore, total);
    QCOMPARE(QString::fromStdString(result.VerdictText), verdict);
    QCOMPARE(QString::fromStdString(result.ScoreLine), scoreLine);
}

void TestEvaluation::shouldCountIndicesNamingNoOptionAsUnanswered_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("index");

    QTest::newRow("work and sport has no sixth option") << 8 << 5;
    QTest::newRow("inhaling has no third option") << 5 << 2;
    QTest::newRow("one past the last option") << 0 << 6;
    QTest::newRow("a negative index other than -1") << 3 << -2;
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

    const auto& asked = questionnaire()[static_cast<std::size_t>(question)];
    QCOMPARE(result.QuestionPoints[static_cast<std::size_t>(question)], asked.UnansweredPoints);
    QCOMPARE(result.CountedAnswers[static_cast<std::size_t>(question)], NoAnswer);
}

void TestEvaluation::shouldPickVerdictByBand_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("verdict");

    const QString veryWeak = "the risks are very weak";
    const QString weak = "the risks are weak";
    const QString real = "the risks are real but still not very worrying";
    const QString clear = "should pay attention to you. The risks are rather clear.";
    const QString great = "the risks are great.";
    const QString veryGreat = "the risks are very great.  See your doctor.";

    QTest::newRow("5 is below every band") << 5 << QString();
    QTest::newRow("6") << 6 << veryWeak;
    QTest::newRow("11") << 11 << veryWeak;
    QTest::newRow("12") << 12 << weak;
    QTest::newRow("17") << 17 << weak;
    QTest::newRow("18") << 18 << real;
    QTest::newRow("24") << 24 << real;
    QTest::newRow("25") << 25 << clear;
    QTest::newRow("31") << 31 << clear;
    QTest::newRow("32") << 32 << great;
    QTest::newRow("40") << 40 << great;
    QTest::newRow("41") << 41 << veryGreat;
    QTest::newRow("63") << 63 << veryGreat;
    QTest::newRow("64 is above every band") << 64 << QString();
}

void TestEvaluation::shouldPickVerdictByBand()
{
    QFETCH(int, total);
    QFETCH(QString, verdict);

    QCOMPARE(QString::fromUtf8(verdictFor(total)), verdict);
}

void TestEvaluation::shouldKeepNothingBetweenEvaluations()
{
    const Evaluation high = evaluate({5, 5, 5, 5, 5, 0, 5, 5, 4});
    const Evaluation low = evaluate({0, 0, 0, 0, 0, 1, 0, 0, 0});
    const Evaluation highAgain = evaluate({5, 5, 5, 5, 5, 0, 5, 5, 4});

    QCOMPARE(low.TotalScore, 6);
    QCOMPARE(highAgain.QuestionPoints, high.QuestionPoints);
    QCOMPARE(highAgain.VerdictText, high.VerdictText);
}

void TestEvaluation::shouldNeverLetASkippedQuestionScoreBelowItsWorstAnswer()
{
    int unansweredSum = 0;
    for (const Question& question : questionnaire()) {
        const auto worst =
            std::max_element(question.options.begin(), question.options.end(),
                             [](const Option& a, const Option& b) { return a.points < b.points; });
        QVERIFY2(question.UnansweredPoints >= worst->points, question.label.data());
        unansweredSum += question.UnansweredPoints;
    }
    QCOMPARE(unansweredSum, MaximumScore);
}

QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
