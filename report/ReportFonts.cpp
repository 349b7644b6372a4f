#include "report/ReportFonts.h"

#include "text/Exceptions.h"
#include "text/UserText.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

namespace {

// The texts of the report's font, translated in their own context.
class ReportFonts {
    Q_DECLARE_TR_FUNCTIONS(ReportFonts)
};

// The family the report's pages ask for; fontconfig answers with whatever stands in for it.
QFont reportFont()
{
    return {QStringLiteral("Arial")};
}

// Whether the character comes out as a glyph of some font: of the font itself or of one Qt
// falls back on for it; a missing glyph is 0. The font must have resolved to a face: the runs of
// the boxes Qt draws without one look valid, but their font has no family to ask for.
bool drawable(const QFont& font, const QString& character)
{
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun& run : runs) {
        if (!run.rawFont().isValid() || run.glyphIndexes().contains(0))
            return false;
    }
    return true;
}

// Blanks and invisible marks have no glyph to draw.
bool visible(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return false;
    default:
        return true;
    }
}

QString noFontAtAll()
{
    //: Why the report could not be saved or drawn: every letter would be a black box
    return ReportFonts::tr("no font is installed that can draw its text");
}

} // namespace

QString reportFontFailure(const QString& painted)
{
    const QFont font = reportFont();
    // With no face at all (no font installed, or none fontconfig offers), Qt draws boxes.
    if (QFontInfo(font).family().isEmpty())
        return noFontAtAll();
    QSet<char32_t> checked;
    QString missing;
    qsizetype visibleCount = 0;
    qsizetype missingCount = 0;
    for (const char32_t character : painted.toUcs4()) {
        if (!visible(character) || checked.contains(character))
            continue;
        checked.insert(character);
        ++visibleCount;
        const QString single = QString::fromUcs4(&character, 1);
        if (!drawable(font, single)) {
            missing += single;
            ++missingCount;
        }
    }
    if (missing.isEmpty())
        return {};
    if (missingCount == visibleCount)
        return noFontAtAll();
    //: %1: the characters no font can draw, side by side
    return ReportFonts::tr("no font is installed that can draw the characters %1")
        .arg(isolated(missing));
}

void requireReportFont(const QString& painted)
{
    const QString failure = reportFontFailure(painted);
    if (!failure.isEmpty())
        //: %1: why, after "The report could not be drawn:"
        throw Exception(ReportFonts::tr("The report could not be drawn: %1").arg(failure));
}
