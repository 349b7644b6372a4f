/*
 * Parses an address strictly, filters it by scheme, and hands the desktop only what passes.
 */
#include "platform/OpenAddress.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace {

bool isPlainMailAddress(const QString& address)
{
    static const QRegularExpression plain(
        QStringLiteral("^[^@\\s:/?#]+@[^@\\s:/?#]+\\.[^@\\s:/?#]+$"));
    return plain.match(address).hasMatch();
}

} // namespace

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

bool openAddress(const QString& address)
{
    const auto url = openableAddress(address);
    return url && QDesktopServices::openUrl(*url);
}
