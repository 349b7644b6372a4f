// Puts the fuzzer's text in a hyperlink label's caption and holds the address rule to what it
// promises, both ways, against a reference written from the promises: the address keeps the
// caption; an address passes exactly when it is a strictly parsed absolute URL with an allowed
// scheme written first, and then passes as that URL; a web or ftp address needs a host, no user
// information and no second "scheme://" before its query; a mail address is a plain
// "user@domain.tld" with no query, fragment or percent-encoded character. The reference reads
// the address as written, where the parser would decode or drop what it looks for.
// Input: the first byte picks the kind of address, the rest is the caption in UTF-8.

#include "text/LinkAddress.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& caption, const QString& address)
{
    std::fprintf(stderr, "%s: '%s' -> '%s'\n", what, qPrintable(caption), qPrintable(address));
    std::abort();
}

bool isWebOrFtp(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

// Why a web or ftp address must be refused, or nullptr.
const char* webRefusal(const QString& address, const QUrl& url)
{
    if (url.host().isEmpty())
        return "a web address without a host";
    // Up to the query or the fragment, "SCHEME://" must be the only one; the authority is what
    // follows it up to the path.
    const QString beforeData = address.section(QRegularExpression(QStringLiteral("[?#]")), 0, 0);
    if (beforeData.count(QLatin1String("://")) != 1 ||
        beforeData.indexOf(QLatin1String("://")) != url.scheme().size())
        return "a second scheme before the query, or none";
    const QString authority =
        beforeData.mid(url.scheme().size() + 3).section(QLatin1Char('/'), 0, 0);
    if (authority.contains(QLatin1Char('@')) || !url.userInfo().isEmpty())
        return "user information";
    return nullptr;
}

// Why a mail address must be refused, or nullptr.
const char* mailRefusal(const QString& address, const QUrl& url)
{
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("mailto:[^@\\s]+@([^@\\s]+)")),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = plain.match(address);
    if (!match.hasMatch())
        return "a mail address that is not plain";
    for (const char* sign : {"?", "#", "%", ":", "/"}) {
        if (address.indexOf(QLatin1String(sign), 7) >= 0)
            return "a mail address with a query, fragment or encoding";
    }
    if (url.hasQuery() || url.hasFragment())
        return "a mail address with a query or fragment";
    // A dot inside the domain, with a name on either side of it.
    const QString domain = match.captured(1);
    if (domain.size() < 3 || !domain.mid(1, domain.size() - 2).contains(QLatin1Char('.')))
        return "a mail domain without a dot inside it";
    return nullptr;
}

// Why the rule must refuse the address, or nullptr when it must pass it.
const char* refusal(const QString& address, const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return "not a valid absolute URL";
    const QString scheme = url.scheme();
    if (!address.startsWith(scheme + QLatin1Char(':'), Qt::CaseInsensitive))
        return "an address whose scheme is not written first";
    if (scheme == QLatin1String("mailto"))
        return mailRefusal(address, url);
    if (isWebOrFtp(scheme))
        return webRefusal(address, url);
    return "a scheme that is not allowed";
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
        fail("the address lost the caption", caption, address);
    const QUrl parsed(address, QUrl::StrictMode);
    const char* mustRefuse = refusal(address, parsed);
    const auto url = links::openableAddress(address);
    if (url && mustRefuse) {
        std::fprintf(stderr, "passed %s\n", mustRefuse);
        fail("passed an address the reference refuses", caption, address);
    }
    if (!url && !mustRefuse)
        fail("refused an address the reference passes", caption, address);
    if (url && *url != parsed)
        fail("passed another URL than the address", caption, address);
    return 0;
}
