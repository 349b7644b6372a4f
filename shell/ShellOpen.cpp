/*
 * Turns an address into a checked URL before the desktop opens it.
 */
#include "shell/ShellOpen.h"

#include "text/LinkAddress.h"

#include <QDesktopServices>

bool shellOpen(const QString& address)
{
    const auto url = links::openableAddress(address);
    // Testing url first keeps a refused address from being dereferenced.
    return url && QDesktopServices::openUrl(*url);
}
