// Puts the fuzzer's text in a hyperlink label's caption and holds what a click would open to the
// promises of the address rule: the address keeps the caption; whatever passes is the strictly
// parsed URL of that address, with an allowed scheme; a web or ftp address has a host, no user
// information and no second "scheme://" before its query; a mail address is a plain
// "user@domain" with no query, fragment or percent-encoded character. The checks read the
// address as written, where the parser would decode or drop what they look for.
// Input: the first byte picks the kind of address, the rest is the caption in UTF-8.

#include "text/LinkAddress.h"

#include <QRegularExpression>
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

bool isWebOrFtp(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

void checkWebOrFtp(const QString& address, const QUrl& url, const QString& caption)
{
    if (url.host().isEmpty())
        fail("passed a web address without a host", caption, url);
    // Up to the query or the fragment, "SCHEME://" must be the only one; the authority is what
    // follows it up to the path.
    const QString beforeData = address.section(QRegularExpression(QStringLiteral("[?#]")), 0, 0);
    if (beforeData.count(QLatin1String("://")) != 1 ||
        beforeData.indexOf(QLatin1String("://")) != url.scheme().size())
        fail("passed a second scheme before the query", caption, url);
    const QString authority =
        beforeData.mid(url.scheme().size() + 3).section(QLatin1Char('/'), 0, 0);
    if (authority.contains(QLatin1Char('@')) || !url.userInfo().isEmpty())
        fail("passed user information", caption, url);
}

void checkMail(const QString& address, const QUrl& url, const QString& caption)
{
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("mailto:[^@\\s]+@[^@\\s]+")),
        QRegularExpression::CaseInsensitiveOption);
    if (!plain.match(address).hasMatch())
        fail("passed a mail address that is not plain", caption, url);
    for (const char* sign : {"?", "#", "%", ":", "/"}) {
        if (address.indexOf(QLatin1String(sign), 7) >= 0)
            fail("passed a mail address with a query, fragment or encoding", caption, url);
    }
    if (url.hasQuery() || url.hasFragment())
        fail("passed a mail address with a query or fragment", caption, url);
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

    if (*url != QUrl(address, QUrl::StrictMode) || !url->isValid() || url->isRelative())
        fail("passed another URL than the address", caption, *url);
    const QString scheme = url->scheme();
    if (!address.startsWith(scheme + QLatin1Char(':'), Qt::CaseInsensitive))
        fail("passed an address whose scheme is not written first", caption, *url);
    if (scheme == QLatin1String("mailto"))
        checkMail(address, *url, caption);
    else if (isWebOrFtp(scheme))
        checkWebOrFtp(address, *url, caption);
    else
        fail("passed a scheme that is not allowed", caption, *url);
    return 0;
}
