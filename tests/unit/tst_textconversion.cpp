#include "text/Exceptions.h"
#include "text/TextConversion.h"

#include <QTest>
#include <cmath>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

} // namespace

class TestTextConversion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldReadNumbers_data();
    void shouldReadNumbers();
    void shouldRejectWhatIsNotANumber_data();
    void shouldRejectWhatIsNotANumber();
    void shouldNameTheTextExactlyAsTypedInTheError_data();
    void shouldNameTheTextExactlyAsTypedInTheError();
    void shouldFormatWithAPicture_data();
    void shouldFormatWithAPicture();
    void shouldReadBackWhatItFormats();
};

void TestTextConversion::shouldReadNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("decimals") << English << "170.33" << 170.33;
    QTest::newRow("whole") << English << "151" << 151.0;
    QTest::newRow("blanks around") << English << "  170 " << 170.0;
    QTest::newRow("plus sign") << English << "+5" << 5.0;
    QTest::newRow("minus sign") << English << "-5.5" << -5.5;
    QTest::newRow("no integer digits") << English << ".5" << 0.5;
    QTest::newRow("no decimal digits") << English << "5." << 5.0;
    QTest::newRow("exponent") << English << "1.7e2" << 170.0;
    QTest::newRow("signed capital exponent") << English << "25E-1" << 2.5;
    QTest::newRow("too small to tell from zero") << English << "1e-5000" << 0.0;
    QTest::newRow("far beyond a double") << English << "1e400" << double(INFINITY);
    QTest::newRow("German decimals") << German << "170,33" << 170.33;
    QTest::newRow("German no integer digits") << German << ",5" << 0.5;
}

void TestTextConversion::shouldReadNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, value);

    const auto read = textToFloat(text, locale);
    QVERIFY(read.has_value());
    QVERIFY(std::isfinite(*read));
    if (std::isinf(value))
        QVERIFY(*read > 1e308L); // fits a long double, though not a double
    else
        QCOMPARE(static_cast<double>(*read), value);
}

void TestTextConversion::shouldRejectWhatIsNotANumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << English << "";
    QTest::newRow("blanks only") << English << "   ";
    QTest::newRow("letters") << English << "abc";
    QTest::newRow("digits then letters") << English << "170cm";
    QTest::newRow("blank inside") << English << "17 0";
    QTest::newRow("tab before") << English << "\t170";
    QTest::newRow("group separator") << English << "1,000";
    QTest::newRow("German separator in English") << English << "170,33";
    QTest::newRow("English separator in German") << German << "170.33";
    QTest::newRow("German group separator") << German << "1.000";
    QTest::newRow("two separators") << English << "1.2.3";
    QTest::newRow("separator alone") << English << ".";
    QTest::newRow("sign alone") << English << "-";
    QTest::newRow("two signs") << English << "--5";
    QTest::newRow("sign after") << English << "5-";
    QTest::newRow("exponent without digits") << English << "1e";
    QTest::newRow("exponent with sign only") << English << "1e+";
    QTest::newRow("exponent alone") << English << "e5";
    QTest::newRow("hexadecimal") << English << "0x1A";
    QTest::newRow("inf") << English << "inf";
    QTest::newRow("signed INF") << English << "+INF";
    QTest::newRow("infinity") << English << "-Infinity";
    QTest::newRow("nan") << English << "NaN";
    QTest::newRow("overflow") << English << "1e99999";
    QTest::newRow("Arabic-Indic digits") << English << QString::fromUtf8("\u0661\u0667\u0660");
    QTest::newRow("full-width digits") << English << QString::fromUtf8("\uff11\uff17\uff10");
}

void TestTextConversion::shouldRejectWhatIsNotANumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);

    QVERIFY(!textToFloat(text, locale).has_value());
}

void TestTextConversion::shouldNameTheTextExactlyAsTypedInTheError_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // The typed text is set in isolates, U+2068 ... U+2069, so that it cannot reorder the
    // message around it.
    QTest::newRow("letters") << "abc"
                             << QStringLiteral(
                                    u"'\u2068abc\u2069' is not a valid floating point value");
    QTest::newRow("empty, with nothing between the apostrophes")
        << ""
        << "'' is not a valid floating point value";
    QTest::newRow("blanks kept") << " x "
                                 << QStringLiteral(
                                        u"'\u2068 x \u2069' is not a valid floating point value");
    QTest::newRow("a percent sign")
        << "%1" << QStringLiteral(u"'\u2068%1\u2069' is not a valid floating point value");
    QTest::newRow("a right-to-left override")
        << QStringLiteral(u"\u202e170")
        << QStringLiteral(u"'\u2068\u202e170\u2069' is not a valid floating point value");
    QTest::newRow("Hebrew letters")
        << QStringLiteral(u"\u05d0\u05d1")
        << QStringLiteral(u"'\u2068\u05d0\u05d1\u2069' is not a valid floating point value");
}

void TestTextConversion::shouldNameTheTextExactlyAsTypedInTheError()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    try {
        StrToFloat(text, English);
        QFAIL("no conversion error");
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(), message);
    }
}

void TestTextConversion::shouldFormatWithAPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<long double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QString weight = "###.##";
    QTest::newRow("two decimals") << weight << 50.75L << English << "50.75";
    QTest::newRow("trailing zero dropped") << weight << 50.5L << English << "50.5";
    QTest::newRow("no separator without decimals") << weight << 50.0L << English << "50";
    QTest::newRow("rounded to two decimals") << weight << 65.2475L << English << "65.25";
    QTest::newRow("halfway in decimal rounds up") << weight << 60.005L << English << "60.01";
    QTest::newRow("below halfway rounds down") << weight << 60.00499L << English << "60";
    QTest::newRow("carry into the integer") << weight << 9.995L << English << "10";
    QTest::newRow("carry into a new digit") << weight << 99.999L << English << "100";
    QTest::newRow("no leading zero") << weight << 0.5L << English << ".5";
    QTest::newRow("smallest shown") << weight << 0.005L << English << ".01";
    QTest::newRow("rounds to zero") << weight << 0.004L << English << "0";
    QTest::newRow("negative") << weight << -25.0L << English << "-25";
    QTest::newRow("negative rounding to zero") << weight << -0.001L << English << "0";
    QTest::newRow("seventeen integer digits") << weight << 1e16L << English << "10000000000000000";
    QTest::newRow("eighteen integer digits") << weight << 1e17L << English << "1E17";
    QTest::newRow("huge") << weight << 7.5e29L << English << "7.5E29";
    QTest::newRow("huge negative") << weight << -7.5e29L << English << "-7.5E29";
    QTest::newRow("huge with many digits")
        << weight << 123456789012345678901.0L << English << "1.23456789012346E20";
    QTest::newRow("German separator") << weight << 50.75L << German << "50,75";
    QTest::newRow("German huge") << weight << 7.5e29L << German << "7,5E29";
    QTest::newRow("forced decimals") << "0.00" << 3.0L << English << "3.00";
    QTest::newRow("forced leading zero") << "0.##" << 0.5L << English << "0.5";
    QTest::newRow("whole picture") << "#" << 2.5L << English << "3";
}

void TestTextConversion::shouldFormatWithAPicture()
{
    QFETCH(QString, picture);
    QFETCH(long double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);

    QCOMPARE(FormatFloat(picture, value, locale), text);
}

void TestTextConversion::shouldReadBackWhatItFormats()
{
    for (const QLocale& locale : {English, German}) {
        for (long double value : {0.25L, 42.5L, 162.5L, 1234.56L, -3.75L}) {
            const QString text = FormatFloat(u"###.##", value, locale);
            const auto read = textToFloat(text, locale);
            QVERIFY2(read.has_value(), qPrintable(text));
            QVERIFY(std::fabs(*read - value) <= 0.005L);
        }
    }
}

QTEST_GUILESS_MAIN(TestTextConversion)
#include "tst_textconversion.moc"
