#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// A second account of the number conversions, written another way, for the fuzz target to hold
// them to: the reading grammar as a regular expression, values read by the C library, and the
// "###.##" picture worked out in integer arithmetic on the C library's decimal digits.
namespace reference {

// The text in the C form ("-12.5e3") when it is a number by the reading grammar: blanks around
// it, an optional sign, ASCII digits with at most one decimal separator, at least one digit,
// and an optional exponent with digits.
std::optional<std::string> cFormOf(const QString& text, const QString& decimalPoint);

// A value's first 18 significant decimal digits, rounded by the C library:
// |value| = mantissa * 10^(exponent - 17), the mantissa 18 digits long, or zero.
struct Digits18 {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};
Digits18 digitsOf(long double value);

// What the "###.##" picture shows for a value: half away from zero on its 18 digits, or the
// general form with 15 digits from 18 integer digits on.
QString pictureOf(long double value, const QString& decimalPoint);

// What the picture shows for a count of hundredths.
QString hundredthsText(bool negative, std::uint64_t hundredths, const QString& decimalPoint);

// The value's hundredths, truncated; only for |value| below 10^15.
std::uint64_t truncatedHundredths(const Digits18& digits);

} // namespace reference
