#pragma once

#include <QStringList>

// Puts the program's texts, and Qt's own (its dialogs and buttons), in the first of the
// desktop's interface languages, in order of preference ("fr-FR", "de"...), that the program
// speaks; a name it does not know is passed over. English is the texts' own language: when it
// comes first (or the C locale does), or no language it speaks is listed, the texts are English,
// even if a language the program speaks comes after it; only their counts are translated then,
// to English plural forms. The numbers keep following the number locale.
void installTranslations(const QStringList& interfaceLanguages);
