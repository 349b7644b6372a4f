#include "shell/Contrast.h"

#include <QList>
#include <QTest>
#include <future>

namespace {

// The shade between one to three neighbours, given as a list.
QColor shadeBetween(const QColor& colour, const QList<QColor>& around, double minimum)
{
    switch (around.size()) {
    case 1:
        return contrast::shadeBetween(colour, {around[0]}, minimum);
    case 2:
        return contrast::shadeBetween(colour, {around[0], around[1]}, minimum);
    case 3:
        return contrast::shadeBetween(colour, {around[0], around[1], around[2]}, minimum);
    default:
        qFatal("asked for a shade between %lld colours", static_cast<long long>(around.size()));
    }
}

// The same, found on a thread that has asked for nothing before.
QColor shadeFoundAnew(const QColor& colour, const QList<QColor>& around, double minimum)
{
    return std::async(std::launch::async, [&] { return shadeBetween(colour, around, minimum); })
        .get();
}

} // namespace

class TestShades : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldStandOutFromEveryNeighbour_data();
    void shouldStandOutFromEveryNeighbour();
    void shouldAnswerEachQuestionForItself_data();
    void shouldAnswerEachQuestionForItself();
};

void TestShades::shouldStandOutFromEveryNeighbour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<QColor>>("around");
    QTest::addColumn<double>("minimum");

    QTest::newRow("a frame on white")
        << QColor(0xa0, 0xa0, 0xa0) << QList{QColor(Qt::white)} << 3.0;
    QTest::newRow("a frame between white and a dark box")
        << QColor(0xa0, 0xa0, 0xa0) << QList{QColor(Qt::white), QColor(0x30, 0x30, 0x40)} << 3.0;
    QTest::newRow("a ring on a dark theme's fill and its shades")
        << QColor(0x30, 0x8c, 0xc6)
        << QList{QColor(0x35, 0x35, 0x35), QColor(0x4f, 0x4f, 0x4f), QColor(0x30, 0x30, 0x30)}
        << 3.0;
    QTest::newRow("text on a mid grey")
        << QColor(0x80, 0x80, 0x80) << QList{QColor(0xc0, 0xc0, 0xc0)} << 4.5;
}

// The shade found stands out by the minimum from each colour it is drawn between, and keeps the
// colour's hue.
void TestShades::shouldStandOutFromEveryNeighbour()
{
    QFETCH(QColor, colour);
    QFETCH(QList<QColor>, around);
    QFETCH(double, minimum);

    const QColor shade = shadeBetween(colour, around, minimum);
    for (const QColor& neighbour : around)
        QVERIFY2(contrast::ratio(shade, neighbour) >= minimum,
                 qPrintable(QStringLiteral("%1 against %2: %3")
                                .arg(shade.name(), neighbour.name())
                                .arg(contrast::ratio(shade, neighbour))));
    QCOMPARE(shade.toHsl().hslHue(), colour.toHsl().hslHue());
}

// Asked again after a question that differs in one thing, the shade is the one a first search
// finds: what was found answers only the question it was found for.
void TestShades::shouldAnswerEachQuestionForItself_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<QColor>>("around");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QColor>("otherColour");
    QTest::addColumn<QList<QColor>>("otherAround");
    QTest::addColumn<double>("otherMinimum");
    QTest::addColumn<int>("askedBetween");

    const QColor mid(0xa0, 0xa0, 0xa0);
    const QColor white(Qt::white);
    const QColor fill(0x30, 0x30, 0x40);
    QTest::newRow("other neighbours")
        << mid << QList{white} << 3.0 << mid << QList{fill, QColor(0x20, 0x20, 0x20)} << 3.0 << 0;
    QTest::newRow("one more neighbour")
        << mid << QList{white} << 3.0 << mid << QList{white, QColor(0x70, 0x70, 0x70)} << 3.0 << 0;
    QTest::newRow("another minimum")
        << mid << QList{white} << 3.0 << mid << QList{white} << 4.5 << 0;
    QTest::newRow("another colour")
        << mid << QList{white} << 3.0 << QColor(0x30, 0x8c, 0xc6) << QList{white} << 3.0 << 0;
    QTest::newRow("many others asked in between")
        << mid << QList{white} << 3.0 << mid << QList{white} << 3.0 << 100;
}

void TestShades::shouldAnswerEachQuestionForItself()
{
    QFETCH(QColor, colour);
    QFETCH(QList<QColor>, around);
    QFETCH(double, minimum);
    QFETCH(QColor, otherColour);
    QFETCH(QList<QColor>, otherAround);
    QFETCH(double, otherMinimum);
    QFETCH(int, askedBetween);

    const QColor first = shadeBetween(colour, around, minimum);
    for (int i = 0; i < askedBetween; ++i)
        shadeBetween(QColor::fromHsl(i * 3, 200, 120), {QColor(Qt::white)}, 3.0);
    QCOMPARE(shadeBetween(otherColour, otherAround, otherMinimum),
             shadeFoundAnew(otherColour, otherAround, otherMinimum));
    QCOMPARE(shadeBetween(colour, around, minimum), first);
    QCOMPARE(first, shadeFoundAnew(colour, around, minimum));
}

QTEST_GUILESS_MAIN(TestShades)
#include "tst_shades.moc"
