#pragma once

#include <QStringList>

// Puts the program's texts, and Qt's own (its dialogs and buttons), in the first of the
// desktop's interface languages, in order of preference ("fr-FR", "de"...), that the program
// speaks. English is the texts' own language: when it comes first (or the C locale does),
// nothing is translated, even if a language the program speaks comes after it. The numbers keep
// following the number locale.
void installTranslations(const QStringList& interfaceLanguages);
