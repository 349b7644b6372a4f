#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The address as a URL when it is one the program may hand to the desktop: an absolute http,
// https, ftp or mailto URL, strictly formed, with a host for the first three and a plain
// "user@domain" for mailto. Anything else (paths, commands, other schemes) is refused.
std::optional<QUrl> openableAddress(const QString& address);

// Hands an address to the desktop's handler, which opens it in the browser or mail program.
// Returns false, and opens nothing, for an address openableAddress() refuses or the desktop
// cannot open.
bool openAddress(const QString& address);
