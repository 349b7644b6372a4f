#include "text/LinkAddress.h"

#include <QRegularExpression>

namespace links {
namespace {

bool isPlainMailAddress(const QString& address)
{
    static const QRegularExpression plain(
        QStringLiteral("^[^@\\s:/?#]+@[^@\\s:/?#]+\\.[^@\\s:/?#]+$"));
    return plain.match(address).hasMatch();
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
    if (scheme == QLatin1String("mailto")) {
        if (!isPlainMailAddress(url.path()) || url.hasFragment())
            return std::nullopt;
        return url;
    }
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("ftp"))
        return std::nullopt;
    // A second "://" is another address inside this one: "http://file:///etc/passwd" would parse
    // as the host "file" with an empty port.
    if (url.host().isEmpty() || address.count(QLatin1String("://")) > 1)
        return std::nullopt;
    return url;
}

} // namespace links
