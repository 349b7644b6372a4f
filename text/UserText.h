#pragma once

#include <QString>

// Text the user typed, ready to be quoted in a message: wrapped in Unicode isolates (FIRST STRONG
// ISOLATE U+2068 ... POP DIRECTIONAL ISOLATE U+2069), so that right-to-left letters or override
// characters in it cannot reorder the message around it. Empty text stays empty.
QString isolated(const QString& typed);
