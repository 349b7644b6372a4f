// Puts the fuzzer's text in a hyperlink label's caption and checks what a click would open: the
// address rule may produce anything, but only an allowed, well-formed URL may pass the safety
// check, and it must be what the rule produced.
// Input: the first byte picks the kind of address, the rest is the caption in UTF-8.

#include "text/LinkAddress.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& caption, const QUrl& url)
{
    std::fprintf(stderr, "%s: '%s' -> '%s'\n", what, qPrintable(caption),
                 qPrintable(url.toString()));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = static_cast<links::Kind>(data[0] % 3);
    const QString caption = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                              static_cast<qsizetype>(size - 1));

    const QString address = links::addressFor(caption, kind);
    if (!address.endsWith(caption))
        fail("the address lost the caption", caption, QUrl());
    const auto url = links::openableAddress(address);
    if (!url)
        return 0;

    const QString scheme = url->scheme();
    if (!url->isValid() || url->isRelative())
        fail("passed an invalid address", caption, *url);
    if (scheme == QLatin1String("mailto")) {
        const QString to = url->path();
        if (!to.contains(QLatin1Char('@')) || to.contains(QLatin1Char(':')) ||
            to.contains(QLatin1Char(' ')))
            fail("passed a mail address that is not plain", caption, *url);
    } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
               scheme == QLatin1String("ftp")) {
        if (url->host().isEmpty())
            fail("passed a web address without a host", caption, *url);
    } else {
        fail("passed a scheme that is not allowed", caption, *url);
    }
    return 0;
}
