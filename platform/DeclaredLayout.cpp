#include "platform/DeclaredLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QWidget>

namespace {

// Draws a list's items as plain rows of one height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

void applyItemHeight(QWidget* widget)
{
    const int height = widget->property("itemHeight").toInt();
    auto* list = qobject_cast<QComboBox*>(widget);
    if (!list || height <= 0)
        return;
    list->setItemDelegate(new FixedHeightDelegate(height, list));
}

// "MS Sans Serif" is a bitmap face that Linux desktops lack; fontconfig would pick a far wider
// face that overflows the fixed-size labels. Liberation Sans one pixel smaller has the glyph
// widths of its 11-pixel cell. (Arial needs nothing: fontconfig maps it to Liberation Sans,
// which has its metrics.)
struct ClassicFace {
    QLatin1String family;
    QLatin1String substitute;
    int pixelsLess;
};
constexpr ClassicFace ClassicFaces[] = {
    {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans"), 1},
};

void applyPixelFont(QWidget* widget)
{
    int pixelSize = widget->property("fontPixelSize").toInt();
    if (pixelSize <= 0)
        return;
    QFont font = widget->font();
    for (const ClassicFace& face : ClassicFaces) {
        if (font.family() == face.family) {
            font.setFamily(face.substitute);
            pixelSize -= face.pixelsLess;
        }
    }
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void applyAutoSize(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property("autoSize").toBool())
        label->adjustSize();
}

// Sizes a window's auto-size labels when the window is first shown, then goes away.
class AutoSizeOnFirstShow : public QObject {
public:
    explicit AutoSizeOnFirstShow(QWidget* form)
        : QObject(form)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            for (QWidget* child : static_cast<QWidget*>(watched)->findChildren<QWidget*>())
                applyAutoSize(child);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void applyDeclaredLayout(QWidget* form)
{
    // Fonts first, parents before their children, so that every label measures its final font.
    applyPixelFont(form);
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    for (QWidget* child : children)
        applyPixelFont(child);
    for (QWidget* child : children)
        applyItemHeight(child);
    new AutoSizeOnFirstShow(form);
}
