#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// Conversions between text and floating-point numbers in the user's locale, with the rules of the
// classic runtime library the program's texts and formats come from.

// Reads a decimal number: optional blanks around it, an optional sign, digits with at most one
// decimal separator (the locale's), and an optional exponent. Group separators, the other
// decimal separator, hexadecimal, "inf" and "nan" are not numbers, nor is a value too large for
// a long double. Returns nothing when the text is not a number.
std::optional<long double> textToFloat(QStringView text, const QLocale& locale = QLocale());

// Like textToFloat, but a text that is not a number raises EConvertError with the message
// "'TEXT' is not a valid floating point value", the text set in isolates (see isolated()).
long double StrToFloat(const QString& text, const QLocale& locale = QLocale());

// Formats a value with a picture of '#' and '0' digit placeholders and at most one '.', such as
// "###.##" or "0.00": rounded half away from zero to as many decimals as the picture has after
// the '.', on the value's first 18 significant decimal digits; '0' places force a digit, '#'
// places show one only when needed; the locale's decimal separator is used. A value of 18 or
// more integer digits is shown in general scientific form instead ("7.5E29").
QString FormatFloat(QStringView picture, long double value, const QLocale& locale = QLocale());
