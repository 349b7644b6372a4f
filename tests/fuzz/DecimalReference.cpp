/*
 * Turns a text into the form strtold reads, and a long double into the text its picture should
 * show. The value is rounded to 18 decimal digits once, by snprintf; from there pictureOf works on
 * integers alone and hands over to generalText or hundredthsText, so binary fractions can't
 * disturb a halfway case. Apart from the grammars cached in cFormOf, no state outlives a call.
 */
#include "DecimalReference.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace reference {
namespace {

constexpr int PowersOfTen = 20; // 10^19 is the largest that fits 64 bits

// The exponent must stay below PowersOfTen, or the product wraps round.
std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// number / 10^places, rounded half away from zero.
std::uint64_t dividedRounded(std::uint64_t number, int places)
{
    if (places >= PowersOfTen)
        return 0; // an 18-digit mantissa is below half of 10^places
    const std::uint64_t divisor = powerOfTen(places);
    const std::uint64_t rest = number % divisor;
    // Comparing with divisor - rest tests for half without doubling rest, which could overflow.
    // With 12345 and one place, rest 5 meets 5 and 1234 becomes 1235.
    return number / divisor + (rest >= divisor - rest ? 1 : 0);
}

QString generalText(const Digits18& digits, const QString& decimalPoint)
{
    std::uint64_t mantissa = dividedRounded(digits.mantissa, 3); // 15 digits
    int exponent = digits.exponent;
    // Rounding can carry into a sixteenth digit: 999999999999999500 becomes 10^15, which is cut to
    // 10^14 with the exponent one higher.
    if (mantissa == powerOfTen(15)) {
        mantissa /= 10;
        ++exponent;
    }
    QString shown = QString::number(mantissa);
    while (shown.endsWith(QLatin1Char('0')))
        shown.chop(1);
    QString text = shown.left(1);
    if (shown.size() > 1)
        text += decimalPoint + shown.mid(1);
    return (digits.negative ? QStringLiteral("-") : QString()) + text + QLatin1Char('E') +
           QString::number(exponent);
}

} // namespace

std::optional<std::string> cFormOf(const QString& text, const QString& decimalPoint)
{
    static QHash<QString, QRegularExpression> grammars; // one per decimal separator
    auto grammar = grammars.find(decimalPoint);
    if (grammar == grammars.end()) {
        const QString pattern =
            QStringLiteral("([+-]?)([0-9]*)(?:%1([0-9]*))?(?:[eE]([+-]?[0-9]+))?")
                .arg(QRegularExpression::escape(decimalPoint));
        grammar = grammars.insert(decimalPoint,
                                  QRegularExpression(QRegularExpression::anchoredPattern(
                                      QStringLiteral(" *") + pattern + QStringLiteral(" *"))));
    }
    const QRegularExpressionMatch match = grammar->match(text);
    // Both digit groups may be empty in the pattern, so a lone sign or separator matches and is
    // refused here.
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0))
        return std::nullopt;
    QString cForm = match.captured(1) + match.captured(2) + QLatin1Char('.') + match.captured(3);
    if (match.hasCaptured(4))
        cForm += QLatin1Char('e') + match.captured(4);
    return cForm.toStdString();
}

Digits18 digitsOf(long double value)
{
    Digits18 digits;
    digits.negative = std::signbit(value);
    char text[64];
    // fabs keeps a sign out of the text, so the offsets below hold for a finite value: 12.5 prints
    // as 1.25000000000000000e+01, giving mantissa 125000000000000000 and, from offset 20, exponent
    // 1.
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(value)); // d.ddddddddddddddddde+xx
    std::string mantissa(text, 1);
    mantissa.append(text + 2, 17);
    digits.mantissa = std::strtoull(mantissa.c_str(), nullptr, 10);
    digits.exponent = digits.mantissa == 0 ? 0 : std::atoi(text + 20);
    return digits;
}

QString hundredthsText(bool negative, std::uint64_t hundredths, const QString& decimalPoint)
{
    // A zero integer part is left out: 5 gives ".05", 1250 gives "12.5".
    QString text = hundredths >= 100 ? QString::number(hundredths / 100) : QString();
    if (const std::uint64_t cents = hundredths % 100; cents != 0) {
        QString fraction = QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
        if (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += decimalPoint + fraction;
    }
    // Zero hundredths show as "0" without a sign, even for a negative value.
    if (text.isEmpty())
        return QStringLiteral("0");
    return (negative ? QStringLiteral("-") : QString()) + text;
}

QString pictureOf(long double value, const QString& decimalPoint)
{
    // Mantissa 123450000000000000 with exponent 1 is divided by 10^14: 1234.5 rounds to 1235
    // hundredths, shown as "12.35".
    const Digits18 digits = digitsOf(value);
    if (digits.mantissa != 0 && digits.exponent >= 17)
        return generalText(digits, decimalPoint);
    // hundredths = mantissa * 10^(exponent - 15), an integer below 10^19 when exponent <= 16
    const std::uint64_t hundredths = digits.exponent >= 15
                                         ? digits.mantissa * powerOfTen(digits.exponent - 15)
                                         : dividedRounded(digits.mantissa, 15 - digits.exponent);
    return hundredthsText(digits.negative, hundredths, decimalPoint);
}

std::uint64_t truncatedHundredths(const Digits18& digits)
{
    const int places = 15 - digits.exponent;
    return places >= PowersOfTen ? 0 : digits.mantissa / powerOfTen(places);
}

} // namespace reference
