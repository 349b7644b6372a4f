#include "report/ReportPage.h"

#include "report/BreakdownText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr qreal MillimetresPerInch = 25.4;
// The share of the table's width each column takes, in column order.
constexpr qreal ColumnShares[BreakdownText::ColumnCount] = {0.34, 0.44, 0.11, 0.11};

QFont reportFont(qreal points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Lays the page out from the top down: each piece is painted below the one before.
class PageWriter {
public:
    PageWriter(QPainter& painter, const QRectF& area)
        : m_painter(painter)
        , m_area(area)
        , m_top(area.top())
    {}

    qreal millimetres(qreal length) const
    {
        return length * m_painter.device()->logicalDpiY() / MillimetresPerInch;
    }

    void skip(qreal lengthMm) { m_top += millimetres(lengthMm); }

    void paragraph(const QString& text, const QFont& font, int alignment = Qt::AlignLeft)
    {
        m_painter.setFont(font);
        const QRectF space(m_area.left(), m_top, m_area.width(), m_area.bottom() - m_top);
        QRectF used;
        m_painter.drawText(space, alignment | Qt::TextWordWrap, text, &used);
        m_top = used.bottom();
    }

    void rule(qreal widthMm = 0.3)
    {
        skip(1.5);
        m_painter.setPen(QPen(Qt::black, millimetres(widthMm)));
        m_painter.drawLine(QPointF(m_area.left(), m_top), QPointF(m_area.right(), m_top));
        skip(1.5);
    }

    void table(const BreakdownText& text)
    {
        const QFont heading = reportFont(9.5, true);
        const QFont body = reportFont(9.5);
        QStringList headings;
        for (int column = 0; column < BreakdownText::ColumnCount; ++column)
            headings.append(
                BreakdownText::columnHeading(static_cast<BreakdownText::Column>(column)));
        tableRow(headings, heading);
        rule(0.3);
        for (std::size_t question = 0; question < risk::QuestionCount; ++question) {
            QStringList cells;
            for (int column = 0; column < BreakdownText::ColumnCount; ++column)
                cells.append(text.cell(question, static_cast<BreakdownText::Column>(column)));
            tableRow(cells, body);
            if (question + 1 == risk::FixedFactorCount || question + 1 == risk::QuestionCount)
                rule(0.3);
            else
                skip(1.2);
        }
    }

private:
    void tableRow(const QStringList& cells, const QFont& font)
    {
        m_painter.setFont(font);
        const qreal padding = millimetres(1.5);
        qreal left = m_area.left();
        qreal bottom = m_top;
        for (int column = 0; column < cells.size(); ++column) {
            const qreal width = m_area.width() * ColumnShares[column];
            const bool isNumber = column >= BreakdownText::PointsColumn;
            const QRectF space(left, m_top, width - padding, m_area.bottom() - m_top);
            QRectF used;
            m_painter.drawText(space,
                               (isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextWordWrap,
                               cells.at(column), &used);
            bottom = std::max(bottom, used.bottom());
            left += width;
        }
        m_top = bottom;
    }

    QPainter& m_painter;
    QRectF m_area;
    qreal m_top;
};

} // namespace

bool paintReport(QPagedPaintDevice& device, const BreakdownText& text, const QDate& date)
{
    device.setPageMargins(QMarginsF(20, 16, 20, 16), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Paper is white whatever the desktop's colours: the report is black on white.
    painter.setPen(Qt::black);
    const QRectF area(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    PageWriter page(painter, area);

    page.paragraph(QStringLiteral("Pulsora"), reportFont(22, true));
    page.paragraph(
        QCoreApplication::translate("ReportPage", "Self-assessment of cardiovascular risk"),
        reportFont(12));
    page.skip(1);
    page.paragraph(QCoreApplication::translate("ReportPage", "Date: %1")
                       .arg(QLocale().toString(date, QLocale::LongFormat)),
                   reportFont(10));
    page.rule(0.5);
    page.skip(2);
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
    page.paragraph(text.savingsHeading(), reportFont(10));
    for (const QString& saving : text.savings()) {
        page.skip(0.8);
        page.paragraph(QStringLiteral("\u2022 ") + saving, reportFont(10));
    }
    page.skip(8);
    page.rule(0.3);
    page.paragraph(QCoreApplication::translate(
                       "ReportPage", "This score is only an indicative estimate, not a diagnosis. "
                                     "Whatever it says, regular visits to your doctor matter."),
                   reportFont(10, false, true));
    return painter.end();
}
