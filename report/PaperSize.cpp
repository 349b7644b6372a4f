/*
 * Picks a paper size by looking a locale's territory up in a fixed list, with the locale itself
 * read from the environment where it names one.
 */
#include "report/PaperSize.h"

#include <QtGlobal>
#include <algorithm>

namespace {

// The territories that use Letter, after the Unicode Common Locale Data Repository.
constexpr QLocale::Territory LetterTerritories[] = {
    QLocale::Belize,       QLocale::Canada,     QLocale::Chile,       QLocale::Colombia,
    QLocale::CostaRica,    QLocale::ElSalvador, QLocale::Guatemala,   QLocale::Mexico,
    QLocale::Nicaragua,    QLocale::Panama,     QLocale::Philippines, QLocale::PuertoRico,
    QLocale::UnitedStates, QLocale::Venezuela,
};

} // namespace

QPageSize::PageSizeId paperSizeFor(const QLocale& locale)
{
    // A plain linear search, so the list needs no order; a territory missing from it falls through
    // to A4.
    const bool letter = std::find(std::begin(LetterTerritories), std::end(LetterTerritories),
                                  locale.territory()) != std::end(LetterTerritories);
    return letter ? QPageSize::Letter : QPageSize::A4;
}

QLocale paperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        // A variable set to nothing counts as unset: with LC_ALL empty, LC_PAPER=de_DE.UTF-8 and
        // LANG=en_US.UTF-8, the German locale is returned, which gives A4.
        if (!name.isEmpty())
            return QLocale(name);
    }
    return QLocale::system();
}
