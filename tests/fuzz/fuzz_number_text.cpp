// Reads the fuzzer's text as a height in one of a few locales and holds the conversions to a
// second account of them (DecimalReference): every text of the grammar reads as the C library
// reads its C form, everything else is refused with the conversion error, and the ideal-weight
// window's "###.##" picture shows exactly what rounding half away from zero gives. Beside the
// value read, every input checks a halfway point of the third decimal and both sides of the
// switch to the general form, built from the value's digits.
// Input: the first byte picks the locale, the rest is the text in UTF-8.

#include "DecimalReference.h"
#include "text/Exceptions.h"
#include "text/TextConversion.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const QString& text, const QString& detail)
{
    std::fprintf(stderr, "%s: '%s' -> '%s'\n", what, qPrintable(text), qPrintable(detail));
    std::abort();
}

void checkPicture(long double value, const QLocale& locale, const QString& expected,
                  const QString& text)
{
    const QString shown = FormatFloat(u"###.##", value, locale);
    if (shown != expected)
        fail("formatted otherwise than the reference", text,
             shown + QStringLiteral(" instead of ") + expected);
}

// A value read from a text of our own, in the locale's form.
long double readOwn(const QString& text, const QLocale& locale)
{
    const auto value = textToFloat(text, locale);
    if (!value)
        fail("refused a number", text, QString());
    return *value;
}

void checkReading(const QString& text, const QLocale& locale, const std::string& cForm)
{
    const long double expected = std::strtold(cForm.c_str(), nullptr);
    const auto value = textToFloat(text, locale);
    if (std::isinf(expected)) {
        if (value)
            fail("accepted a value too large for a long double", text, QString());
        return;
    }
    if (!value)
        fail("refused a number", text, QString::fromStdString(cForm));
    if (*value != expected)
        fail("read another value than the C form", text, QString::fromStdString(cForm));
}

void checkRefusal(const QString& text, const QLocale& locale)
{
    if (textToFloat(text, locale))
        fail("accepted a text outside the grammar", text, QString());
    try {
        StrToFloat(text, locale);
    } catch (const EConvertError& error) {
        // The text as typed, set in isolates unless it is empty.
        const QString quoted = text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
        if (error.message() !=
            QStringLiteral("'%1' is not a valid floating point value").arg(quoted))
            fail("named the text otherwise", text, error.message());
        return;
    }
    fail("raised no conversion error", text, QString());
}

// The halfway point above the value's truncated hundredths rounds away from zero.
void checkHalfway(const reference::Digits18& digits, const QLocale& locale)
{
    if (digits.mantissa != 0 && digits.exponent >= 15)
        return; // the halfway text would need more than 18 digits
    const std::uint64_t below = reference::truncatedHundredths(digits);
    const QString text = (digits.negative ? QStringLiteral("-") : QString()) +
                         QString::number(below / 100) + locale.decimalPoint() +
                         QStringLiteral("%1").arg(below % 100, 2, 10, QLatin1Char('0')) +
                         QLatin1Char('5');
    checkPicture(readOwn(text, locale), locale,
                 reference::hundredthsText(digits.negative, below + 1, locale.decimalPoint()),
                 text);
}

// The value's 18 digits with 17 integer digits (the fixed form's last) and with 18 (the general
// form's first).
void checkFormSwitch(const reference::Digits18& digits, const QLocale& locale)
{
    if (digits.mantissa == 0)
        return;
    const QString sign = digits.negative ? QStringLiteral("-") : QString();
    for (const QString& text : {sign + QString::number(digits.mantissa) + QStringLiteral("e-1"),
                                sign + QString::number(digits.mantissa)}) {
        const long double value = readOwn(text, locale);
        checkPicture(value, locale, reference::pictureOf(value, locale.decimalPoint()), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    const QLocale& locale = locales[data[0] % std::size(locales)];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const auto cForm = reference::cFormOf(text, locale.decimalPoint());
    if (!cForm) {
        checkRefusal(text, locale);
        return 0;
    }
    checkReading(text, locale, *cForm);
    const auto value = textToFloat(text, locale);
    if (!value)
        return 0; // too large, and refused as it should be
    checkPicture(*value, locale, reference::pictureOf(*value, locale.decimalPoint()), text);
    const reference::Digits18 digits = reference::digitsOf(*value);
    checkHalfway(digits, locale);
    checkFormSwitch(digits, locale);
    return 0;
}
