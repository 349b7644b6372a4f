/*
 * Turns numbers typed in a locale's notation into long double and formats long double values by a
 * picture string. Reading checks the text character by character while rebuilding it in the C
 * locale's form, and only then lets the C library compute the value. Writing goes through
 * DecimalDigits: the value is expanded to 18 significant digits, rounded in decimal by
 * roundDigits, then laid out digit by digit. Both directions take the decimal point from the
 * locale passed in, and neither reads or writes group separators.
 */
#include "text/TextConversion.h"

#include "text/Exceptions.h"
#include "text/UserText.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The conversions' texts, translated in their own context.
class TextConversion {
    Q_DECLARE_TR_FUNCTIONS(TextConversion)
};

constexpr int SignificantDigits = 18; // what an extended-precision value holds in decimal
constexpr int GeneralDigits = 15;     // the precision of the general scientific form

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Strips spaces only; a tab or a no-break space stays and makes textToFloat refuse the text.
QStringView withoutBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

// A number's decimal digits with the position of its decimal point: value = 0.DIGITS * 10^point.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    int point = 0;
};

DecimalDigits toDecimalDigits(long double value)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0)
        return result;
    char buffer[64];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, SignificantDigits - 1);
    const std::string text(buffer, converted.ptr); // d.ddddde[+-]xx
    const auto e = text.find('e');
    result.digits = text.substr(0, 1) + text.substr(2, e - 2);
    result.point = std::stoi(text.substr(e + 1)) + 1;
    return result;
}

// Rounds half away from zero, keeping the digits in front of position `keep` (counted from the
// first digit; may be zero or negative), and drops the trailing zeros.
void roundDigits(DecimalDigits& number, int keep)
{
    // The first digit lies more than one place beyond the last kept one, so the value is under
    // half a unit and becomes zero.
    if (keep < 0) {
        number.digits.clear();
    } else if (static_cast<std::size_t>(keep) < number.digits.size()) {
        const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
        number.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            // Carries through the nines. With 9.96 and keep 2, 99 becomes 00, a 1 goes in front
            // and point rises from 1 to 2, which reads as 10 once the zeros are dropped. With keep
            // 0 the loop does not run, and rounding up leaves the single digit 1.
            for (; i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9'; --i)
                number.digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++number.digits[static_cast<std::size_t>(i)];
            } else {
                number.digits.insert(number.digits.begin(), '1');
                ++number.point;
            }
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty())
        number.point = 0;
}

// Needs a non-zero value, since zero has no first digit to show. The exponent is point - 1 because
// one digit stands before the decimal point: 10^18 has point 19 and gives 1E18.
QString generalForm(long double value, const QLocale& locale)
{
    DecimalDigits number = toDecimalDigits(value);
    roundDigits(number, GeneralDigits);
    QString mantissa = QString::fromLatin1(number.digits.substr(0, 1));
    if (number.digits.size() > 1)
        mantissa += locale.decimalPoint() + QString::fromLatin1(number.digits.substr(1));
    return (number.negative ? QStringLiteral("-") : QString()) + mantissa + QLatin1Char('E') +
           QString::number(number.point - 1);
}

} // namespace

// Accepts an optional sign, digits with at most one decimal point, and an optional exponent, with
// nothing left over. With a comma as the locale's decimal point, "-1,5e2" is rebuilt as "-1.5e2"
// and yields -150. Failure is an empty result, never an exception; StrToFloat adds that.
std::optional<long double> textToFloat(QStringView text, const QLocale& locale)
{
    const QStringView number = withoutBlanks(text);
    const QString decimalPoint = locale.decimalPoint();
    std::string plain; // the number in the C locale's form
    qsizetype i = 0;
    if (i < number.size() && (number[i] == QLatin1Char('+') || number[i] == QLatin1Char('-'))) {
        if (number[i] == QLatin1Char('-'))
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenPoint = false;
    for (; i < number.size(); ++i) {
        if (isAsciiDigit(number[i])) {
            plain += static_cast<char>(number[i].unicode());
            ++mantissaDigits;
        } else if (!seenPoint && number.sliced(i).startsWith(decimalPoint)) {
            plain += '.';
            seenPoint = true;
            // The separator may be longer than one character; the loop's own increment steps over
            // the last.
            i += decimalPoint.size() - 1;
        } else {
            break;
        }
    }
    // Digits on either side of the point suffice, so ".5" and "5." pass but a lone point does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < number.size() && (number[i] == QLatin1Char('e') || number[i] == QLatin1Char('E'))) {
        plain += 'e';
        ++i;
        if (i < number.size() && (number[i] == QLatin1Char('+') || number[i] == QLatin1Char('-')))
            plain += static_cast<char>(number[i++].unicode());
        int exponentDigits = 0;
        for (; i < number.size() && isAsciiDigit(number[i]); ++i, ++exponentDigits)
            plain += static_cast<char>(number[i].unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != number.size())
        return std::nullopt;

    // Read without the user's locale: the text is already in the C form.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // The process locale might expect another decimal point and stop reading at the dot.
    const long double value = strtold_l(plain.c_str(), nullptr, cLocale);
    if (std::isinf(value) || std::isnan(value))
        return std::nullopt; // overflow; a value too small to tell from zero reads as zero
    return value;
}

long double StrToFloat(const QString& text, const QLocale& locale)
{
    if (const auto value = textToFloat(text, locale))
        return *value;
    //: %1: the text as the user typed it
    throw EConvertError(
        TextConversion::tr("'%1' is not a valid floating point value").arg(isolated(text)));
}

// In the picture, each 0 before the point demands an integer digit and each 0 after it a decimal;
// any other character after the point allows an optional decimal. Integer digits beyond the
// picture are still shown. With "0.0#", 172.5 gives 172.5 and 3 gives 3.0.
QString FormatFloat(QStringView picture, long double value, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const qsizetype pointAt = picture.indexOf(QLatin1Char('.'));
    const QStringView integerPart = pointAt < 0 ? picture : picture.first(pointAt);
    const QStringView fractionPart = pointAt < 0 ? QStringView() : picture.sliced(pointAt + 1);
    const int minIntegerDigits = static_cast<int>(integerPart.count(QLatin1Char('0')));
    const int maxDecimals = static_cast<int>(fractionPart.size());
    const int minDecimals = static_cast<int>(fractionPart.count(QLatin1Char('0')));

    DecimalDigits number = toDecimalDigits(value);
    // Reached from 10^17 upwards, where the picture is ignored.
    if (number.point >= SignificantDigits)
        return generalForm(value, locale);
    roundDigits(number, number.point + maxDecimals);

    const int digitCount = static_cast<int>(number.digits.size());
    auto digitAt = [&](int position) { // position 0 is the first digit after the point
        // Positions outside the stored digits read as zero. For 0.05, digits are 5 and point is
        // -1, so position 0 gives 0 and position 1 gives 5.
        const int index = number.point + position;
        return index >= 0 && index < digitCount ? number.digits[static_cast<std::size_t>(index)]
                                                : '0';
    };
    QString integerText;
    for (int position = -std::max(number.point, minIntegerDigits); position < 0; ++position)
        integerText += QLatin1Char(digitAt(position));
    QString fractionText;
    // The difference is negative for a value such as 1700, stored as 17 with point 4, hence the
    // floor at zero.
    const int shownDecimals = std::max(minDecimals, std::max(0, digitCount - number.point));
    for (int position = 0; position < std::min(shownDecimals, maxDecimals); ++position)
        fractionText += QLatin1Char(digitAt(position));

    QString text = integerText;
    if (!fractionText.isEmpty())
        text += locale.decimalPoint() + fractionText;
    if (text.isEmpty())
        text = QStringLiteral("0"); // a zero with only optional places still shows as a digit
    // A negative value rounded to nothing loses its sign: -0.001 with "0.00" shows 0.00.
    const bool showsNonZero = !number.digits.empty();
    return (number.negative && showsNonZero ? QStringLiteral("-") : QString()) + text;
}
