#pragma once

#include <QString>

// Hands an address to the desktop's handler, which opens it in the browser or mail program.
// Returns false, and opens nothing, for an address links::openableAddress() refuses or the desktop
// cannot open.
bool shellOpen(const QString& address);
