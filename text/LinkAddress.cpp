#include "text/LinkAddress.h"

#include <QRegularExpression>
#include <algorithm>

namespace links {
namespace {

// A bare "user@domain": no query, fragment or encoded character, which would let the address
// carry mail headers ("?attach=/etc/passwd") or characters it does not show.
bool isPlainMailAddress(QStringView address)
{
    static const QRegularExpression plain(
        QStringLiteral("^[^@\\s:/?#%]+@[^@\\s:/?#%]+\\.[^@\\s:/?#%]+$"));
    // A string, not the view: Qt 6.5 renamed the view's overload, and both versions take this.
    return plain.match(address.toString()).hasMatch();
}

// "//AUTHORITY/PATH?QUERY#FRAGMENT" with a host the desktop may open as shown. User information
// ("www.bank.example@evil.example") opens another host than the one a reader sees. A second
// "://" before the query is another address inside this one: "http://file:///etc/passwd" would
// parse as the host "file" with an empty port. In the query or the fragment it is only data.
bool isPlainHierarchy(QStringView hierarchy)
{
    if (!hierarchy.startsWith(QLatin1String("//")))
        return false;
    const QStringView afterSlashes = hierarchy.sliced(2);
    const auto dataAt = std::find_if(afterSlashes.begin(), afterSlashes.end(), [](QChar c) {
        return c == QLatin1Char('?') || c == QLatin1Char('#');
    });
    const QStringView authorityAndPath = afterSlashes.first(dataAt - afterSlashes.begin());
    const qsizetype pathAt = authorityAndPath.indexOf(QLatin1Char('/'));
    const QStringView authority = pathAt < 0 ? authorityAndPath : authorityAndPath.first(pathAt);
    return !authority.contains(QLatin1Char('@')) &&
           !authorityAndPath.contains(QLatin1String("://"));
}

} // namespace

QLatin1String prefixOf(Kind kind)
{
    switch (kind) {
    case Kind::Ftp:
        return QLatin1String("ftp://");
    case Kind::Mail:
        return QLatin1String("mailto:");
    case Kind::Web:
        break;
    }
    return QLatin1String("http://");
}

QString addressFor(const QString& caption, Kind kind)
{
    const QString lowered = caption.toLower();
    const bool hasPrefix = lowered.contains(prefixOf(kind)) ||
                           (kind == Kind::Web && lowered.contains(QLatin1String("https://")));
    return hasPrefix ? caption : prefixOf(kind) + caption;
}

std::optional<QUrl> openableAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    const QString scheme = url.scheme();
    // The checks read the address as written after "SCHEME:" (the strict parser takes the scheme
    // from the text itself), since the parser decodes or drops what they look for: "%61" becomes
    // "a", an empty user goes.
    const QStringView written = QStringView(address).sliced(scheme.size() + 1);
    if (scheme == QLatin1String("mailto")) {
        if (!isPlainMailAddress(written))
            return std::nullopt;
        return url;
    }
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("ftp"))
        return std::nullopt;
    if (url.host().isEmpty() || !isPlainHierarchy(written))
        return std::nullopt;
    return url;
}

} // namespace links
