#pragma once

class QLocale;

// Puts the program's texts, and Qt's own (its dialogs and buttons), in the first of the
// language's interface languages that has a translation; English, the texts' own language,
// needs none. The numbers keep following the number locale.
void installTranslations(const QLocale& language);
