#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

// Whether every text of a shown window fits its control, in whatever language and on whatever
// Qt version it is drawn: the one measure of it that the tests share.
namespace textfit {

inline QString name(const QWidget* widget)
{
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

// Whether a label's text, wrapped to its width where it wraps, stays inside its box.
inline bool fitsItsBox(const QLabel* label)
{
    if (!label->wordWrap())
        return label->sizeHint().width() <= label->width();
    return label->heightForWidth(label->width()) <= label->height();
}

// What a label's box must lie within: its window, or the whole of what a scroll area holds it
// in, since the user reaches all of that by scrolling.
inline QWidget* reachableArea(QWidget* label, QWidget* window)
{
    for (QWidget* above = label->parentWidget(); above && above != window;
         above = above->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(above); scroll && scroll->widget())
            return scroll->widget();
    }
    return window;
}

// What does not fit its box in a shown window: each entry names the control and its text.
inline QStringList overflowing(QWidget* window)
{
    QStringList found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        QWidget* area = reachableArea(label, window);
        const QRect box(label->mapTo(area, QPoint(0, 0)), label->size());
        if (!fitsItsBox(label) || !area->rect().contains(box))
            found.append(name(label) + QStringLiteral(": ") + label->text());
        // A question's label ends before its list.
        if (QWidget* buddy = label->buddy(); buddy &&
                                             buddy->parentWidget() == label->parentWidget() &&
                                             label->geometry().right() >= buddy->x())
            found.append(name(label) + QStringLiteral(" runs into its list: ") + label->text());
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (button->fontMetrics().horizontalAdvance(text) + iconWidth > contents.width())
            found.append(name(button) + QStringLiteral(": ") + button->text());
    }
    // The open list is at least as wide as the closed one, and as wide as its widest item
    // needs; a few pixels go to the margins around each item's text.
    constexpr int ItemMargins = 12;
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        list->showPopup();
        QAbstractItemView* items = list->view();
        for (int row = 0; row < list->count(); ++row) {
            const int width = items->fontMetrics().horizontalAdvance(list->itemText(row));
            if (width + ItemMargins > items->viewport()->width())
                found.append(name(list) + QStringLiteral(": ") + list->itemText(row));
        }
        list->hidePopup();
    }
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        if (pages->tabBar()->sizeHint().width() > pages->width())
            found.append(name(pages) + QStringLiteral(": ") + pages->tabText(0));
    }
    if (auto* menus = window->findChild<QMenuBar*>()) {
        if (menus->sizeHint().width() > window->width())
            found.append(name(menus) + QStringLiteral(": wider than the window"));
    }
    return found;
}

} // namespace textfit
