#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The rules that turn a hyperlink label's caption into an address the desktop may open.
namespace links {

// The kind of address a label holds; it supplies the scheme when the caption lacks it.
enum class Kind { Web, Ftp, Mail };

// The scheme prefix of a kind: "http://", "ftp://" or "mailto:".
QLatin1String prefixOf(Kind kind);

// The address a caption stands for: the caption itself when it holds its kind's prefix (in any
// letter case, anywhere; a web caption may hold "https://" instead), else the prefix followed by
// the caption. The caption keeps its own letter case.
QString addressFor(const QString& caption, Kind kind);

// The address as a URL when it is one the program may hand to the desktop: an absolute http,
// https, ftp or mailto URL, strictly formed. The first three need a host, no user information
// and no second "scheme://" before the query (one in the query or the fragment is data); mailto
// needs a plain "user@domain" with no query, fragment or percent-encoded character. Anything
// else (paths, commands, other schemes) is refused.
std::optional<QUrl> openableAddress(const QString& address);

} // namespace links
