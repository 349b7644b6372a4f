/*
 * Has the widget's current style draw its focus rectangle, using the widget's own state, palette
 * and rectangle.
 */
#include "controls/FocusFrame.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

void paintFocusFrame(QWidget* widget)
{
    if (!widget->hasFocus())
        return;
    QStylePainter painter(widget);
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
