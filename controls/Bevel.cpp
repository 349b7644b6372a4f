/*
 * Paints a two-tone edge from the palette's Dark and Light colours. The setters store the new
 * value and call update(), which only schedules a repaint, so several changes in a row can share
 * one paintEvent. Lowered and Raised differ only in which tone comes first.
 */
#include "controls/Bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

void Bevel::setStyle(Style style)
{
    m_style = style;
    update();
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QColor& first = m_style == Lowered ? dark : light;
    const QColor& second = m_style == Lowered ? light : dark;
    const int right = width() - 1;
    const int bottom = height() - 1;

    switch (m_shape) {
    case Box:
        painter.setPen(first);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        // Drawn last, the second tone takes the top right and bottom left corners, which both
        // pairs of lines reach.
        painter.setPen(second);
        painter.drawLine(0, bottom, right, bottom);
        painter.drawLine(right, 0, right, bottom);
        break;
    case Frame: // an etched groove: two offset rectangles
        painter.setPen(first);
        // A one-pixel outline covers one pixel more than the size given: at width 100, right is
        // 99, this rectangle spans columns 0 to 98 and the next one 1 to 99.
        painter.drawRect(0, 0, right - 1, bottom - 1);
        painter.setPen(second);
        painter.drawRect(1, 1, right - 1, bottom - 1);
        break;
    case TopLine:
        painter.setPen(first);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(second);
        painter.drawLine(0, 1, right, 1);
        break;
    case BottomLine:
        painter.setPen(first);
        painter.drawLine(0, bottom - 1, right, bottom - 1);
        painter.setPen(second);
        painter.drawLine(0, bottom, right, bottom);
        break;
    }
}
