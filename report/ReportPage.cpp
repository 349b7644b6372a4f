#include "report/ReportPage.h"

#include "BuildSettings.h"
#include "report/BreakdownText.h"
#include "report/ReportFonts.h"
#include "report/RiskText.h"
#include "report/ScoreScale.h"
#include "risk/Evaluation.h"
#include "text/TextConversion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The report's own texts, translated in their own context.
class ReportPage {
    Q_DECLARE_TR_FUNCTIONS(ReportPage)
};

constexpr qreal MillimetresPerInch = 25.4;
constexpr qreal PointsPerInch = 72;
// The share of the table's width each column takes, in column order, on paper wide enough for
// the number columns' headings.
constexpr qreal ColumnShares[BreakdownText::ColumnCount] = {0.34, 0.44, 0.11, 0.11};

QFont reportFont(qreal points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Lays the report out from the top down: each piece is painted below the one before. A piece
// that does not fit below the others goes to the top of a new page, so that paper smaller than
// A4 or Letter (an A6 card, an envelope picked in the print dialog) cuts nothing off.
class PageWriter {
public:
    // The footer is painted at the bottom of every page, below the area the pieces take.
    PageWriter(QPagedPaintDevice& device, QPainter& painter, const QRectF& area, QString footer,
               const QFont& footerFont)
        : m_device(device)
        , m_painter(painter)
        , m_area(area)
        , m_top(area.top())
        , m_footer(std::move(footer))
        , m_footerFont(footerFont)
    {
        m_painter.setFont(m_footerFont);
        m_footerHeight = textHeight(m_footer, m_area.width(), Qt::AlignLeft);
        m_area.setBottom(m_area.bottom() - m_footerHeight - millimetres(FooterSpaceMm));
    }

    // Paints the footer of the last page; nothing more is painted after.
    void finish()
    {
        if (!m_refused)
            writeFooter();
    }

    // False once the device has refused a new page; nothing more is painted then.
    bool succeeded() const { return !m_refused; }

    qreal millimetres(qreal length) const
    {
        return length * m_painter.device()->logicalDpiY() / MillimetresPerInch;
    }

    void skip(qreal lengthMm) { m_top += millimetres(lengthMm); }

    void paragraph(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        const qreal height = textHeight(text, m_area.width(), Qt::AlignLeft);
        if (makeRoom(height))
            writeText(text, m_area.left(), m_area.width(), Qt::AlignLeft, height);
    }

    // The title on the left and the subtitle on the right of one line, on their common baseline;
    // one under the other where the paper is too narrow for both.
    void titleLine(const QString& title, const QFont& titleFont, const QString& subtitle,
                   const QFont& subtitleFont)
    {
        const QFontMetricsF titleMetrics(titleFont, m_painter.device());
        const QFontMetricsF subtitleMetrics(subtitleFont, m_painter.device());
        const qreal room = m_area.width() - millimetres(4);
        if (titleMetrics.horizontalAdvance(title) + subtitleMetrics.horizontalAdvance(subtitle) >
            room) {
            paragraph(title, titleFont);
            paragraph(subtitle, subtitleFont);
            return;
        }
        const qreal height = titleMetrics.height();
        if (!makeRoom(height))
            return;
        const qreal baseline = m_top + titleMetrics.ascent();
        m_painter.setFont(titleFont);
        m_painter.drawText(QPointF(m_area.left(), baseline), title);
        m_painter.setFont(subtitleFont);
        m_painter.drawText(
            QPointF(m_area.right() - subtitleMetrics.horizontalAdvance(subtitle), baseline),
            subtitle);
        m_top += height;
    }

    // The score on the scale of the verdict bands, as wide as the text. The labels of the bands
    // take a smaller font where the narrowest band would not hold its range in the usual one.
    void scale(int score)
    {
        const qreal narrowest = m_area.width() * narrowestBandShare();
        qreal points = 8;
        QFont font = scaleFont(points);
        while (points > 5 && widestBandLabel(font) + millimetres(1) > narrowest) {
            points -= 0.5;
            font = scaleFont(points);
        }
        const qreal height = ScoreScale::height(font, false);
        if (!makeRoom(height))
            return;
        // Black on white on any desktop, so that the steps of grey survive greyscale print.
        ScoreScale::paint(m_painter, QRectF(m_area.left(), m_top, m_area.width(), height),
                          {Qt::black, Qt::white, font, millimetres(0.2)}, score);
        m_top += height;
    }

    // The lines in two columns side by side, the first half on the left, each line under the
    // one before in its column, all on one page. Each is painted whole before the next, so that
    // the text reads in their order.
    void twoColumns(const QStringList& lines, const QFont& font)
    {
        m_painter.setFont(font);
        const qsizetype leftCount = (lines.size() + 1) / 2;
        const qreal gap = millimetres(4);
        const qreal width = (m_area.width() - gap) / 2;
        QList<qreal> heights;
        qreal columnHeights[2] = {0, 0};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            heights.append(textHeight(lines.at(i), width, Qt::AlignLeft));
            columnHeights[i < leftCount ? 0 : 1] += heights.constLast();
        }
        const qreal height = std::max(columnHeights[0], columnHeights[1]);
        if (!makeRoom(height))
            return;
        const qreal top = m_top;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i == 0 || i == leftCount)
                m_top = top;
            const qreal left = m_area.left() + (i < leftCount ? 0 : width + gap);
            m_painter.drawText(QRectF(left, m_top, width, heights.at(i)), lines.at(i),
                               wrapping(Qt::AlignLeft));
            m_top += heights.at(i);
        }
        m_top = top + height;
    }

    // A rule and the paragraph under it, on one page.
    void ruledParagraph(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        const qreal height = textHeight(text, m_area.width(), Qt::AlignLeft);
        if (!makeRoom(ruleHeight() + height))
            return;
        rule(0.3);
        writeText(text, m_area.left(), m_area.width(), Qt::AlignLeft, height);
    }

    // A rule under what was painted last. A rule that would not fit is left out, and so is one
    // that would open a page: the page's edge parts the pieces as well.
    void rule(qreal widthMm)
    {
        if (m_refused || m_top <= m_area.top() || m_top + ruleHeight() > m_area.bottom())
            return;
        skip(RuleSpaceMm);
        m_painter.setPen(QPen(Qt::black, millimetres(widthMm)));
        m_painter.drawLine(QPointF(m_area.left(), m_top), QPointF(m_area.right(), m_top));
        skip(RuleSpaceMm);
    }

    void table(const BreakdownText& text)
    {
        const QFont headingFont = reportFont(9, true);
        const QFont bodyFont = reportFont(9);
        const QFont unansweredFont = reportFont(9, false, true);
        QStringList headings;
        for (int column = 0; column < BreakdownText::ColumnCount; ++column)
            headings.append(
                BreakdownText::columnHeading(static_cast<BreakdownText::Column>(column)));
        m_painter.setFont(headingFont);
        fitColumns(headings);
        const qreal headingsHeight = rowHeight(headings);

        // Every page the table is on shows the headings above its rows, and never the headings
        // alone.
        int headingsPage = -1;
        for (std::size_t question = 0; question < risk::QuestionCount; ++question) {
            QStringList cells;
            for (int column = 0; column < BreakdownText::ColumnCount; ++column)
                cells.append(text.cell(question, static_cast<BreakdownText::Column>(column)));
            // A question left unanswered stands out from the answers: its row is in italics.
            m_painter.setFont(text.isAnswered(question) ? bodyFont : unansweredFont);
            const qreal height = rowHeight(cells);
            const qreal headingsDue = headingsPage == m_page ? 0 : headingsHeight + ruleHeight();
            if (!makeRoom(headingsDue + height))
                return;
            if (headingsPage != m_page) {
                m_painter.setFont(headingFont);
                writeRow(headings, headingsHeight);
                rule(0.3);
                headingsPage = m_page;
                m_painter.setFont(text.isAnswered(question) ? bodyFont : unansweredFont);
            }
            writeRow(cells, height);
            if (question + 1 == risk::FixedFactorCount || question + 1 == risk::QuestionCount)
                rule(0.3);
            else
                skip(0.5);
        }
    }

private:
    static constexpr qreal RuleSpaceMm = 1.2;
    static constexpr qreal FooterSpaceMm = 3;

    // The scale measures its rows with the font's own metrics, which for a size in points are
    // the screen's: sized in the device's pixels, the font measures the same on the screen as
    // it paints on the page.
    QFont scaleFont(qreal points) const
    {
        QFont font = reportFont(points);
        font.setPixelSize(qRound(points * m_painter.device()->logicalDpiY() / PointsPerInch));
        return font;
    }

    // The narrowest band's share of the scale, and the widest label a band carries.
    static qreal narrowestBandShare()
    {
        const auto& bands = risk::scoreBands();
        const auto narrowest = std::min_element(
            bands.begin(), bands.end(), [](const risk::ScoreBand& a, const risk::ScoreBand& b) {
                return a.highest - a.lowest < b.highest - b.lowest;
            });
        const int steps = risk::MaximumScore - bands.front().lowest + 1;
        return static_cast<qreal>(narrowest->highest - narrowest->lowest + 1) / steps;
    }
    static qreal widestBandLabel(const QFont& font)
    {
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (int band = 0; band < static_cast<int>(risk::BandCount); ++band)
            widest = std::max(widest, metrics.horizontalAdvance(ScoreScale::bandLabel(band)));
        return widest;
    }

    void writeFooter()
    {
        m_painter.setFont(m_footerFont);
        m_painter.drawText(QRectF(m_area.left(), m_area.bottom() + millimetres(FooterSpaceMm),
                                  m_area.width(), m_footerHeight),
                           m_footer, wrapping(Qt::AlignLeft));
    }

    qreal ruleHeight() const { return millimetres(2 * RuleSpaceMm); }
    qreal padding() const { return millimetres(1.5); }
    qreal columnWidth(int column) const { return m_columnWidths[column]; }

    static Qt::Alignment cellAlignment(int column)
    {
        return column >= BreakdownText::PointsColumn ? Qt::AlignRight : Qt::AlignLeft;
    }

    // Lines break between words, and inside a word only when it is wider than the column.
    static QTextOption wrapping(Qt::Alignment alignment)
    {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    // On narrow paper the columns widen to their headings' width, taken from the others' share:
    // the number columns as far as the two text columns keep room for their own headings, then
    // the text columns, which share the rest in their proportion. The headings' font is the
    // painter's.
    void fitColumns(const QStringList& headings)
    {
        const QFontMetricsF metrics(m_painter.font(), m_painter.device());
        const auto share = [this](int column) { return m_area.width() * ColumnShares[column]; };
        const auto headingWidth = [&](int column) {
            return metrics.horizontalAdvance(headings.at(column)) + padding();
        };
        const auto wanted = [&](int column) {
            return std::max(share(column), headingWidth(column));
        };
        constexpr int Points = BreakdownText::PointsColumn;
        constexpr int Most = BreakdownText::MostColumn;
        constexpr int Question = BreakdownText::QuestionColumn;
        constexpr int Answer = BreakdownText::AnswerColumn;

        const qreal numbersShare = share(Points) + share(Most);
        const qreal numbersWanted = wanted(Points) + wanted(Most);
        const qreal textAtLeast = headingWidth(Question) + headingWidth(Answer);
        const qreal numbersWidth =
            std::clamp(m_area.width() - textAtLeast, numbersShare, numbersWanted);
        const qreal widened = numbersWanted > numbersShare
                                  ? (numbersWidth - numbersShare) / (numbersWanted - numbersShare)
                                  : 0;
        for (const int column : {Points, Most})
            m_columnWidths[column] = share(column) + (wanted(column) - share(column)) * widened;

        const qreal rest = m_area.width() - numbersWidth;
        qreal question =
            rest * ColumnShares[Question] / (ColumnShares[Question] + ColumnShares[Answer]);
        if (rest >= textAtLeast)
            question = std::clamp(question, headingWidth(Question), rest - headingWidth(Answer));
        m_columnWidths[Question] = question;
        m_columnWidths[Answer] = rest - question;
    }

    // The height the text takes in the painter's font, wrapped to the width.
    qreal textHeight(const QString& text, qreal width, Qt::Alignment alignment) const
    {
        const QRectF unbounded(0, 0, width, std::numeric_limits<int>::max());
        return m_painter.boundingRect(unbounded, text, wrapping(alignment)).height();
    }

    qreal rowHeight(const QStringList& cells) const
    {
        qreal height = 0;
        for (int column = 0; column < cells.size(); ++column)
            height = std::max(height, textHeight(cells.at(column), columnWidth(column) - padding(),
                                                 cellAlignment(column)));
        return height;
    }

    // Makes sure a piece of this height fits below the last, on a new page if need be. A page
    // that is still empty takes the piece however tall it is: a new one would not help. False
    // when the device refuses the new page.
    bool makeRoom(qreal height)
    {
        if (m_refused)
            return false;
        if (m_top + height <= m_area.bottom() || m_top <= m_area.top())
            return true;
        writeFooter();
        if (!m_device.newPage()) {
            m_refused = true;
            return false;
        }
        ++m_page;
        m_top = m_area.top();
        return true;
    }

    void writeText(const QString& text, qreal left, qreal width, Qt::Alignment alignment,
                   qreal height)
    {
        m_painter.drawText(QRectF(left, m_top, width, height), text, wrapping(alignment));
        m_top += height;
    }

    void writeRow(const QStringList& cells, qreal height)
    {
        qreal left = m_area.left();
        for (int column = 0; column < cells.size(); ++column) {
            m_painter.drawText(QRectF(left, m_top, columnWidth(column) - padding(), height),
                               cells.at(column), wrapping(cellAlignment(column)));
            left += columnWidth(column);
        }
        m_top += height;
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    QRectF m_area;
    qreal m_top;
    int m_page = 0;
    qreal m_columnWidths[BreakdownText::ColumnCount] = {};
    bool m_refused = false;
    QString m_footer;
    QFont m_footerFont;
    qreal m_footerHeight = 0;
};

QString subtitle()
{
    //: The report's subtitle, under the program's name
    return ReportPage::tr("Self-assessment of cardiovascular risk");
}

QString dateLine(const QDate& date)
{
    //: %1: the day the report was made, in the locale's long date format
    return ReportPage::tr("Date: %1").arg(QLocale().toString(date, QLocale::LongFormat));
}

// Empty for no name: the report then has no name line.
QString nameLine(const QString& name)
{
    const QString trimmed = name.trimmed().left(LongestReportName);
    if (trimmed.isEmpty())
        return {};
    //: %1: the name the user typed for the report, as typed
    return ReportPage::tr("Name: %1").arg(trimmed);
}

QString reminder()
{
    return ReportPage::tr("This score is only an indicative estimate, not a diagnosis. "
                          "Whatever it says, regular visits to your doctor matter.");
}

QString footer()
{
    //: The report's footer. %1: the program's version
    return ReportPage::tr("Pulsora %1").arg(QString::fromLatin1(build::Version));
}

QString bullet()
{
    return QStringLiteral("\u2022 ");
}

// Written as the ideal-weight window writes them: a weight to the hundredth it was worked to, an
// index and a range with one decimal, a height without one when it is whole.
QString weight(double value)
{
    return FormatFloat(u"0.##", value);
}
QString decimal(double value)
{
    return FormatFloat(u"0.0", value);
}
QString centimetres(double value)
{
    return QLocale().toString(value, 'f', value == std::round(value) ? 0 : 1);
}

// The weight figures of this run, one line each; nothing when there are none. The index and its
// category only where a current weight was typed.
QStringList weightLines(const std::optional<risk::WeightFigures>& figures)
{
    if (!figures)
        return {};
    //: %1: the height in cm, %2: the ideal weight for it in kg
    QStringList lines{ReportPage::tr("Height: %1 cm. Ideal weight by the Lorentz formula: %2 kg.")
                          .arg(centimetres(figures->heightCm), weight(figures->idealKg))};
    if (figures->currentKg) {
        const double index = risk::bodyMassIndex(*figures->currentKg, figures->heightCm);
        //: %1: the weight in kg, %2: the body mass index, %3: its category ("overweight")
        lines.append(ReportPage::tr("Current weight: %1 kg. Body mass index: %2 (%3).")
                         .arg(weight(*figures->currentKg), decimal(risk::shownIndex(index)),
                              risktext::bmiCategory(risk::bmiCategory(index))));
    }
    const risk::WeightRange healthy = risk::healthyRange(figures->heightCm);
    //: %1 and %2: the lowest and highest healthy body mass index; %3 and %4: the weights in kg
    //: they give for this height
    lines.append(ReportPage::tr("A healthy body mass index, %1 to %2, is a weight of %3 to %4 kg "
                                "at this height.")
                     .arg(decimal(risk::LowestHealthyIndex), decimal(risk::HighestHealthyIndex),
                          decimal(healthy.lowestKg), decimal(healthy.highestKg)));
    return lines;
}

QString weightHeading()
{
    //: The heading of the weight figures on the report
    return ReportPage::tr("Weight");
}

QStringList keyLines()
{
    QStringList lines;
    for (int band = 0; band < static_cast<int>(risk::BandCount); ++band)
        lines.append(ScoreScale::keyLine(band));
    return lines;
}

QStringList scaleLabels(int score)
{
    QStringList labels{QString::number(score)};
    for (int band = 0; band < static_cast<int>(risk::BandCount); ++band)
        labels.append(ScoreScale::bandLabel(band));
    return labels;
}

} // namespace

QString reportTexts(const BreakdownText& text, const QDate& date, const ReportExtras& extras)
{
    const int score = text.evaluation().TotalScore;
    QStringList pieces{QStringLiteral("Pulsora"),
                       subtitle(),
                       dateLine(date),
                       nameLine(extras.name),
                       text.incompleteLine(),
                       text.scoreLine(),
                       text.verdict(),
                       ScoreScale::placeOf(score),
                       text.fixedSubtotal(),
                       text.modifiableSubtotal(),
                       text.lowestScore(),
                       text.lowestVerdict(),
                       text.unansweredHeading(),
                       text.savingsHeading(),
                       bullet(),
                       BreakdownText::caution(),
                       ScoreScale::whatTheScoreIsNot(),
                       BreakdownText::whoTheTestIsFor(),
                       reminder(),
                       footer()};
    pieces += scaleLabels(score);
    pieces += keyLines();
    pieces += text.unanswered();
    pieces += text.savings();
    if (extras.weight) {
        pieces.append(weightHeading());
        pieces += weightLines(extras.weight);
    }
    for (int column = 0; column < BreakdownText::ColumnCount; ++column) {
        const auto which = static_cast<BreakdownText::Column>(column);
        pieces.append(BreakdownText::columnHeading(which));
        for (std::size_t question = 0; question < risk::QuestionCount; ++question)
            pieces.append(text.cell(question, which));
    }
    return pieces.join(QString());
}

namespace {

// Paints the report with every length and size times `scale`.
bool paintScaled(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date,
                 const ReportExtras& extras, qreal scale)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Paper is white whatever the desktop's colours: the report is black on white.
    painter.setPen(Qt::black);
    painter.scale(scale, scale);
    const QRectF area(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size() / scale);
    PageWriter page(device, painter, area, footer(), reportFont(8));

    page.titleLine(QStringLiteral("Pulsora"), reportFont(20, true), subtitle(), reportFont(11));
    page.skip(1);
    page.paragraph(dateLine(date), reportFont(9.5));
    if (const QString name = nameLine(extras.name); !name.isEmpty())
        page.paragraph(name, reportFont(9.5, true));
    page.rule(0.5);
    page.skip(1);
    // A score with questions left open is no full picture: the doctor reads so first.
    if (const QString incomplete = text.incompleteLine(); !incomplete.isEmpty()) {
        page.paragraph(incomplete, reportFont(10, true));
        page.skip(1.5);
    }
    page.paragraph(text.scoreLine(), reportFont(13, true));
    page.skip(0.5);
    page.paragraph(text.verdict(), reportFont(11));
    page.skip(1.5);

    const int score = text.evaluation().TotalScore;
    page.scale(score);
    page.skip(1);
    if (const QString place = ScoreScale::placeOf(score); !place.isEmpty())
        page.paragraph(place, reportFont(9.5, true));
    page.skip(0.5);
    page.twoColumns(keyLines(), reportFont(8));
    page.skip(2);

    page.table(text);
    page.paragraph(text.fixedSubtotal(), reportFont(9));
    page.paragraph(text.modifiableSubtotal(), reportFont(9));
    page.skip(1.5);

    page.paragraph(text.lowestScore(), reportFont(9, true));
    page.paragraph(text.lowestVerdict(), reportFont(9));
    page.skip(1.5);
    if (const QString heading = text.unansweredHeading(); !heading.isEmpty()) {
        page.paragraph(heading, reportFont(9, true));
        for (const QString& line : text.unanswered())
            page.paragraph(bullet() + line, reportFont(9));
        page.skip(1.5);
    }
    page.paragraph(text.savingsHeading(), reportFont(9));
    for (const QString& saving : text.savings())
        page.paragraph(bullet() + saving, reportFont(9));
    page.skip(0.5);
    page.paragraph(BreakdownText::caution(), reportFont(8, false, true));
    if (extras.weight) {
        page.skip(0.5);
        page.paragraph(weightHeading(), reportFont(9, true));
        for (const QString& line : weightLines(extras.weight))
            page.paragraph(line, reportFont(9));
    }
    page.skip(0.5);
    // What the score is not and whom the test is for, side by side: the page keeps room for
    // both.
    page.rule(0.3);
    page.twoColumns({ScoreScale::whatTheScoreIsNot(), BreakdownText::whoTheTestIsFor()},
                    reportFont(8));
    page.skip(0.5);
    page.paragraph(reminder(), reportFont(8, false, true));
    page.finish();
    const bool ended = painter.end();
    return ended && page.succeeded();
}

// Counts the pages a painting asks for; what is painted is thrown away.
class PageCounter : public QPdfWriter {
public:
    explicit PageCounter(QIODevice* file)
        : QPdfWriter(file)
    {}
    bool newPage() override
    {
        ++pages;
        return QPdfWriter::newPage();
    }
    int pages = 1;
};

// A long language, many questions left open and the weight figures together can take a few
// lines more than a page of A4 or Letter: the report is then made a little smaller, down to
// nine tenths, rather than spill its last lines onto a second sheet. Smaller paper, which needs
// more than that, keeps the sizes and takes the pages it needs.
qreal scaleForOnePage(const QPagedPaintDevice& device, const BreakdownText& text, const QDate& date,
                      const ReportExtras& extras)
{
    for (const qreal scale : {1.0, 0.97, 0.94, 0.9}) {
        QBuffer scratch;
        scratch.open(QIODevice::WriteOnly);
        PageCounter counter(&scratch);
        counter.setResolution(device.logicalDpiX());
        counter.setPageLayout(device.pageLayout());
        if (!paintScaled(counter, text, date, extras, scale))
            break;
        if (counter.pages == 1)
            return scale;
    }
    return 1;
}

} // namespace

bool paintReport(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date,
                 const ReportExtras& extras)
{
    requireReportFont(reportTexts(text, date, extras));
    device.setPageMargins(QMarginsF(20, 16, 20, 16), QPageLayout::Millimeter);
    return paintScaled(device, text, date, extras, scaleForOnePage(device, text, date, extras));
}
