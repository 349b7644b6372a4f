// Reads the fuzzer's text as a height in one of a few locales, then formats what it read as the
// ideal-weight window does. What the conversion accepts must be a finite number, and what the
// formatting writes must read back to the same value within its rounding.
// Input: the first byte picks the locale, the rest is the text in UTF-8.

#include "text/TextConversion.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text, const QString& detail)
{
    std::fprintf(stderr, "%s: '%s' -> '%s'\n", what, qPrintable(text), qPrintable(detail));
    std::abort();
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

    const auto value = textToFloat(text, locale);
    if (!value)
        return 0;
    if (!std::isfinite(*value))
        fail("accepted a value that is not finite", text, QString());

    const QString shown = FormatFloat(u"###.##", *value, locale);
    const auto readBack = textToFloat(shown, locale);
    if (!readBack)
        fail("formatted a text it cannot read", text, shown);
    // Half a hundredth from rounding to two decimals, or a few units in the fifteenth digit of
    // the scientific form, plus what binary fractions add to both.
    const long double tolerance = 0.005L + std::fabs(*value) * 1e-14L;
    if (std::fabs(*readBack - *value) > tolerance)
        fail("formatted a different value", text, shown);
    return 0;
}
