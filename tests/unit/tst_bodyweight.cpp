/*
 * Checks the body-weight functions against expected values held by the oracle. Each data slot
 * turns oracle records into rows, and the test slot of the same name fetches one row, calls the
 * function and compares. The last test has no rows: it checks that the weight question's index
 * leads to the right entry of the questionnaire. The tests share no state of their own, so they
 * can run in any order.
 */
#include "Oracle.h"
#include "risk/BodyWeight.h"
#include "risk/Questionnaire.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace risk;

// Lets a category be stored in a test data column, which holds its values by meta-type.
Q_DECLARE_METATYPE(risk::BmiCategory)

namespace {

BmiCategory categoryNamed(const QString& name)
{
    if (name == QLatin1String("underweight"))
        return BmiCategory::Underweight;
    if (name == QLatin1String("healthy"))
        return BmiCategory::Healthy;
    if (name == QLatin1String("overweight"))
        return BmiCategory::Overweight;
    if (name == QLatin1String("obese"))
        return BmiCategory::Obese;
    // An unknown name ends the whole run, since any category returned here would make a wrong
    // oracle entry look like a failed comparison.
    qFatal("no index category named '%s' in the oracle", qPrintable(name));
}

// Ten significant digits keep rows near a category limit apart: 24.9499999 stays as it is, where
// the six digits of %g would give 24.95.
QByteArray rowName(double value)
{
    return QByteArray::number(value, 'g', 10);
}

// Close enough for values worked out by hand to a dozen digits.
bool near(double actual, double expected)
{
    // The tolerance is absolute up to 1 and relative above it: an expected 80 allows a difference
    // of 8e-8.
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls its namesake once per row. A renamed
// slot must keep the pair matching, or the test runs without its rows.
class TestBodyWeight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldComputeTheIndex_data();
    void shouldComputeTheIndex();
    void shouldCategoriseTheIndexAsShown_data();
    void shouldCategoriseTheIndexAsShown();
    void shouldGiveTheHealthyRange_data();
    void shouldGiveTheHealthyRange();
    void shouldMatchTheWeightAnswer_data();
    void shouldMatchTheWeightAnswer();
    void shouldFindTheWeightQuestionWhereItSays();
};

void TestBodyWeight::shouldComputeTheIndex_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("index");
    for (const oracle::BodyMassIndex& row : oracle::expected().bodyWeight.indices)
        QTest::addRow("%g kg, %g cm", row.weightKg, row.heightCm)
            << row.weightKg << row.heightCm << row.index;
}

void TestBodyWeight::shouldComputeTheIndex()
{
    QFETCH(double, weight);
    QFETCH(double, height);
    QFETCH(double, index);
    const double computed = bodyMassIndex(weight, height);
    // The message gives 17 digits, enough to show a miss that a shorter form would round away.
    QVERIFY2(std::abs(computed - index) < 1e-9, qPrintable(QString::number(computed, 'g', 17)));
}

void TestBodyWeight::shouldCategoriseTheIndexAsShown_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<double>("shown");
    QTest::addColumn<BmiCategory>("category");
    for (const oracle::IndexCategory& row : oracle::expected().bodyWeight.categories)
        QTest::newRow(rowName(row.index).constData())
            << row.index << row.shown << categoryNamed(row.category);
}

void TestBodyWeight::shouldCategoriseTheIndexAsShown()
{
    QFETCH(double, index);
    QFETCH(double, shown);
    QFETCH(BmiCategory, category);
    // Both calls get the same unrounded index, so a row ties the category to the number displayed
    // beside it. QCOMPARE allows doubles a tiny relative difference.
    QCOMPARE(shownIndex(index), shown);
    QCOMPARE(bmiCategory(index), category);
}

void TestBodyWeight::shouldGiveTheHealthyRange_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    for (const oracle::HealthyRange& row : oracle::expected().bodyWeight.healthyRanges)
        QTest::addRow("%g cm", row.heightCm) << row.heightCm << row.lowestKg << row.highestKg;
}

void TestBodyWeight::shouldGiveTheHealthyRange()
{
    QFETCH(double, height);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const WeightRange range = healthyRange(height);
    QVERIFY2(near(range.lowestKg, lowest), qPrintable(QString::number(range.lowestKg, 'g', 17)));
    QVERIFY2(near(range.highestKg, highest), qPrintable(QString::number(range.highestKg, 'g', 17)));
}

void TestBodyWeight::shouldMatchTheWeightAnswer_data()
{
    QTest::addColumn<double>("difference");
    QTest::addColumn<int>("answer");
    // A record gives either both weights or the difference itself. Subtracting here matters near a
    // limit, because binary results can fall just beside the decimal one: 0.3 - 0.1 gives
    // 0.19999999999999998.
    for (const oracle::WeightAnswer& row : oracle::expected().bodyWeight.answers) {
        // The subtraction is the one the ideal-weight window does, noise and all.
        const double difference =
            row.currentKg && row.idealKg ? *row.currentKg - *row.idealKg : row.differenceKg;
        QTest::newRow(qPrintable(row.name)) << difference << row.answer;
    }
}

void TestBodyWeight::shouldMatchTheWeightAnswer()
{
    QFETCH(double, difference);
    QFETCH(int, answer);
    QCOMPARE(weightAnswerFor(difference), answer);
}

void TestBodyWeight::shouldFindTheWeightQuestionWhereItSays()
{
    // WeightQuestion is a position, so reordering the questionnaire without changing it would
    // attach the weight answer to another question.
    const Question& question = questionnaire()[WeightQuestion];
    QCOMPARE(QString::fromUtf8(question.listName.data(), qsizetype(question.listName.size())),
             "Poids");
    const oracle::Question& expected = oracle::expected().questions.at(qsizetype(WeightQuestion));
    QCOMPARE(expected.list, "Poids");
    QCOMPARE(question.options.size(), std::size_t(6));
    // A failed QCOMPARE leaves the test, so the loop below runs only when both lists have the same
    // length and at() stays in range.
    QCOMPARE(qsizetype(question.options.size()), expected.options.size());
    for (std::size_t i = 0; i < question.options.size(); ++i)
        QCOMPARE(QString::fromUtf8(question.options[i].text.data(),
                                   qsizetype(question.options[i].text.size())),
                 expected.options.at(qsizetype(i)).text);
}

QTEST_GUILESS_MAIN(TestBodyWeight)

#include "tst_bodyweight.moc"
