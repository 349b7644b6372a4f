#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <vector>

// Whether the focus ring of every control the Tab key reaches in a shown window keeps off the
// letters, as grabbed pixels show it: the letters are the pixels that change when every text
// colour of the window changes a little, the ring the pixels that take the ring's colour when
// the control takes the focus. Nothing of the style is asked where it draws either.
namespace ringfit {

// Holds back the notice of a palette change while the text colours are changed for a reading:
// some controls answer it by setting their own text colour again.
class PaletteNoticeHeld : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::PaletteChange;
    }
};

// A text colour moved a little, so that the shades the style picks from it stay as they are
// (a selected row's fill is chosen by how well its text stands out).
inline QColor nudged(const QColor& colour)
{
    constexpr int Step = 24;
    const int blue = colour.blue() < 128 ? colour.blue() + Step : colour.blue() - Step;
    return {colour.red(), colour.green(), blue, colour.alpha()};
}

inline QImage grabbed(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window drawn with every text colour nudged, then put back as it was.
inline QImage withTextsRecoloured(QWidget* window)
{
    static constexpr QPalette::ColorRole TextRoles[] = {
        QPalette::WindowText,      QPalette::ButtonText,      QPalette::Text, QPalette::BrightText,
        QPalette::HighlightedText, QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited,
    };
    struct Kept {
        QWidget* widget;
        QPalette palette;
        bool own;
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    PaletteNoticeHeld held;
    std::vector<Kept> kept;
    for (QWidget* widget : std::as_const(widgets)) {
        widget->installEventFilter(&held);
        kept.push_back({widget, widget->palette(), widget->testAttribute(Qt::WA_SetPalette)});
        QPalette recoloured = widget->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role : TextRoles)
                recoloured.setColor(group, role, nudged(recoloured.color(group, role)));
        }
        widget->setPalette(recoloured);
    }
    QImage image = grabbed(window);
    for (const Kept& widget : kept)
        widget.widget->setPalette(widget.own ? widget.palette : QPalette());
    for (QWidget* widget : std::as_const(widgets))
        widget->removeEventFilter(&held);
    return image;
}

// Where a window's letters are: the pixels that differ between its two renderings. A selected
// row's fill is chosen by how well its text stands out from it, so it would change with the
// text: the rows are read unselected, their letters standing where they stand selected.
struct Letters {
    QImage plain;
    QImage recoloured;
};

inline Letters lettersOf(QWidget* window)
{
    std::vector<std::pair<QItemSelectionModel*, QItemSelection>> selections;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (QItemSelectionModel* model = view->selectionModel()) {
            selections.emplace_back(model, model->selection());
            model->clearSelection();
        }
    }
    Letters letters{grabbed(window), withTextsRecoloured(window)};
    for (const auto& [model, selection] : selections)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
    return letters;
}

// Makes a push button the one Return presses for as long as this lives, as the focus does in a
// dialog: the mark it then wears is not the ring.
class DefaultWhileRead {
public:
    explicit DefaultWhileRead(QWidget* control)
    {
        auto* button = qobject_cast<QPushButton*>(control);
        if (!button)
            return;
        for (QPushButton* other : button->window()->findChildren<QPushButton*>()) {
            if (other->isDefault())
                m_default = other;
        }
        m_button = button;
        m_button->setDefault(true);
    }
    ~DefaultWhileRead()
    {
        if (!m_button)
            return;
        m_button->setDefault(false);
        if (m_default)
            m_default->setDefault(true);
    }
    DefaultWhileRead(const DefaultWhileRead&) = delete;
    DefaultWhileRead& operator=(const DefaultWhileRead&) = delete;

private:
    QPointer<QPushButton> m_button;
    QPointer<QPushButton> m_default;
};

// Scrolls what holds a control until the control is in sight, as the Tab key does when it
// moves the focus there. Whether anything moved.
inline bool bringIntoView(QWidget* control)
{
    constexpr int Room = 8; // for the ring outside it
    bool moved = false;
    for (QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(above)) {
            const QPoint before(scroll->horizontalScrollBar()->value(),
                                scroll->verticalScrollBar()->value());
            scroll->ensureWidgetVisible(control, Room, Room);
            moved = moved || before != QPoint(scroll->horizontalScrollBar()->value(),
                                              scroll->verticalScrollBar()->value());
        }
    }
    return moved;
}

// The controls of a window that the Tab key reaches.
inline QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) &&
            widget->isEnabled() && widget->window() == window && !widget->focusProxy())
            controls.append(widget);
    }
    return controls;
}

// The pixels of an image that a rectangle of the window's own coordinates covers, those only
// partly covered at its edges left out.
inline QRect devicePixels(const QRect& area, const QImage& image)
{
    const qreal scale = image.devicePixelRatio();
    const QRect pixels(
        QPoint(int(std::ceil(area.left() * scale)), int(std::ceil(area.top() * scale))),
        QPoint(int((area.right() + 1) * scale) - 1, int((area.bottom() + 1) * scale) - 1));
    return pixels.intersected(image.rect());
}

// Where the ring is looked for around a control, in the window's pixels: its box, with room
// for a ring drawn outside it.
inline QRect searchArea(QWidget* window, QWidget* control, const QImage& image)
{
    constexpr int Room = 6;
    const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
    return devicePixels(box.adjusted(-Room, -Room, Room, Room), image);
}

// The colour that most of the pixels that changed with the focus took: the ring's, which is
// solid. A caret or a row that the focus highlights takes other colours.
inline QRgb ringColour(const QImage& without, const QImage& with, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* before = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        const auto* after = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before[x] != after[x])
                ++counts[after[x]];
        }
    }
    QRgb colour = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    }
    return colour;
}

// Each Tab stop of a shown window whose ring covers letters, or that wears no ring at all.
inline QStringList ringsOverText(QWidget* window, const QString& view)
{
    QStringList found;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {view + QStringLiteral(": the window never became active")};
    const QList<QWidget*> stops = tabStops(window);
    // Reached once before, as the user would have: a table has chosen its row by then.
    for (QWidget* control : stops) {
        control->setFocus(Qt::TabFocusReason);
        control->clearFocus();
    }
    Letters letters = lettersOf(window);
    if (letters.plain == letters.recoloured)
        return {view + QStringLiteral(": no letters found to read")};

    for (QWidget* control : stops) {
        const QString name = view + QLatin1Char(' ') + control->objectName();
        // The letters move with what scrolls.
        if (bringIntoView(control))
            letters = lettersOf(window);
        const DefaultWhileRead marked(control);
        const QImage without = grabbed(window);
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage with = grabbed(window);
        control->clearFocus();
        if (!(control->focusPolicy() & Qt::TabFocus))
            found.append(name + QStringLiteral(": the Tab key no longer reaches it"));
        const QRect area = searchArea(window, control, with);
        const QRgb ring = ringColour(without, with, area);
        int ringPixels = 0;
        int overLetters = 0;
        QPoint first;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* before = reinterpret_cast<const QRgb*>(without.constScanLine(y));
            const auto* after = reinterpret_cast<const QRgb*>(with.constScanLine(y));
            const auto* ink = reinterpret_cast<const QRgb*>(letters.recoloured.constScanLine(y));
            const auto* blank = reinterpret_cast<const QRgb*>(letters.plain.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (before[x] == after[x] || after[x] != ring)
                    continue;
                ++ringPixels;
                if (ink[x] != blank[x] && overLetters++ == 0)
                    first = QPoint(x, y);
            }
        }
        // A text wears its ring outside: the focus changes nothing of what its box shows, not
        // even with a caret.
        int insideText = 0;
        if (qobject_cast<QLabel*>(control)) {
            const QRect box =
                devicePixels(QRect(control->mapTo(window, QPoint(0, 0)), control->size()), with);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const auto* before = reinterpret_cast<const QRgb*>(without.constScanLine(y));
                const auto* after = reinterpret_cast<const QRgb*>(with.constScanLine(y));
                for (int x = box.left(); x <= box.right(); ++x)
                    insideText += before[x] != after[x] ? 1 : 0;
            }
        }
        if (insideText > 0)
            found.append(QStringLiteral("%1: the focus changes %2 pixels inside the text's box")
                             .arg(name)
                             .arg(insideText));
        if (ringPixels == 0)
            found.append(name + QStringLiteral(": no ring"));
        else if (overLetters > 0)
            found.append(QStringLiteral("%1: %2 pixels of the ring on letters, the first at %3,%4")
                             .arg(name)
                             .arg(overLetters)
                             .arg(first.x())
                             .arg(first.y()));
    }
    return found;
}

} // namespace ringfit
