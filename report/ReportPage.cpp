#include "report/ReportPage.h"

#include "report/BreakdownText.h"
#include "report/ReportFonts.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace {

// The report's own texts, translated in their own context.
class ReportPage {
    Q_DECLARE_TR_FUNCTIONS(ReportPage)
};

constexpr qreal MillimetresPerInch = 25.4;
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
    PageWriter(QPagedPaintDevice& device, QPainter& painter, const QRectF& area)
        : m_device(device)
        , m_painter(painter)
        , m_area(area)
        , m_top(area.top())
    {}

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
        const QFont headingFont = reportFont(9.5, true);
        const QFont bodyFont = reportFont(9.5);
        const QFont unansweredFont = reportFont(9.5, false, true);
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
                skip(1.2);
        }
    }

private:
    static constexpr qreal RuleSpaceMm = 1.5;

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

QString reminder()
{
    return ReportPage::tr("This score is only an indicative estimate, not a diagnosis. "
                          "Whatever it says, regular visits to your doctor matter.");
}

QString bullet()
{
    return QStringLiteral("\u2022 ");
}

} // namespace

QString reportTexts(const BreakdownText& text, const QDate& date)
{
    QStringList pieces{QStringLiteral("Pulsora"),
                       subtitle(),
                       dateLine(date),
                       text.incompleteLine(),
                       text.scoreLine(),
                       text.verdict(),
                       text.fixedSubtotal(),
                       text.modifiableSubtotal(),
                       text.lowestScore(),
                       text.lowestVerdict(),
                       text.unansweredHeading(),
                       text.savingsHeading(),
                       bullet(),
                       reminder()};
    pieces += text.unanswered();
    pieces += text.savings();
    for (int column = 0; column < BreakdownText::ColumnCount; ++column) {
        const auto which = static_cast<BreakdownText::Column>(column);
        pieces.append(BreakdownText::columnHeading(which));
        for (std::size_t question = 0; question < risk::QuestionCount; ++question)
            pieces.append(text.cell(question, which));
    }
    return pieces.join(QString());
}

bool paintReport(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date)
{
    requireReportFont(reportTexts(text, date));
    device.setPageMargins(QMarginsF(20, 16, 20, 16), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Paper is white whatever the desktop's colours: the report is black on white.
    painter.setPen(Qt::black);
    const QRectF area(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    PageWriter page(device, painter, area);

    page.paragraph(QStringLiteral("Pulsora"), reportFont(22, true));
    page.paragraph(subtitle(), reportFont(12));
    page.skip(1);
    page.paragraph(dateLine(date), reportFont(10));
    page.rule(0.5);
    page.skip(2);
    // A score with questions left open is no full picture: the doctor reads so first.
    if (const QString incomplete = text.incompleteLine(); !incomplete.isEmpty()) {
        page.paragraph(incomplete, reportFont(11, true));
        page.skip(2);
    }
    page.paragraph(text.scoreLine(), reportFont(14, true));
    page.skip(1);
    page.paragraph(text.verdict(), reportFont(12));
    page.skip(6);

    page.table(text);
    page.skip(1);
    page.paragraph(text.fixedSubtotal(), reportFont(10));
    page.skip(1);
    page.paragraph(text.modifiableSubtotal(), reportFont(10));
    page.skip(5);

    page.paragraph(text.lowestScore(), reportFont(10, true));
    page.skip(1);
    page.paragraph(text.lowestVerdict(), reportFont(10));
    page.skip(3);
    if (const QString heading = text.unansweredHeading(); !heading.isEmpty()) {
        page.paragraph(heading, reportFont(10, true));
        for (const QString& line : text.unanswered()) {
            page.skip(0.8);
            page.paragraph(bullet() + line, reportFont(10));
        }
        page.skip(3);
    }
    page.paragraph(text.savingsHeading(), reportFont(10));
    for (const QString& saving : text.savings()) {
        page.skip(0.8);
        page.paragraph(bullet() + saving, reportFont(10));
    }
    page.skip(8);
    page.ruledParagraph(reminder(), reportFont(10, false, true));
    const bool ended = painter.end();
    return ended && page.succeeded();
}
