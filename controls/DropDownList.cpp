#include "controls/DropDownList.h"

#include "controls/DropDownListAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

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

} // namespace

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent)
{
    installDropDownListAccessibility();
    atspi::offerSelection(this, this);
    connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::selectInPopup);
}

// A closed list's pop-up keeps its old selection; screen readers, which read the answer there
// while the user chooses with the arrow keys, would call it not selected. Only a built pop-up
// is kept in step: building one is left to its first opening.
void DropDownList::selectInPopup(int index)
{
    if (!popupBuilt())
        return;
    QItemSelectionModel* selection = view()->selectionModel();
    const QModelIndex item = model()->index(index, modelColumn(), rootModelIndex());
    if (item.isValid())
        selection->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

void DropDownList::setItemHeight(int pixels)
{
    m_itemHeight = pixels;
}

void DropDownList::showPopup()
{
    if (m_itemHeight > 0 && m_heightInPopup != m_itemHeight) {
        QAbstractItemDelegate* replaced = itemDelegate();
        setItemDelegate(new FixedHeightDelegate(m_itemHeight, this));
        if (m_heightInPopup > 0)
            delete replaced;
        m_heightInPopup = m_itemHeight;
    }
    QComboBox::showPopup();
}

// A pop-up takes the list's font whenever it is built; QComboBox builds it on a font change only
// to pass the font on. Until the list is first shown, and while it has no pop-up, that is left
// out, so a window's declared fonts cost nothing here.
void DropDownList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !m_shownOnce && !popupBuilt()) {
        // Skipping QComboBox's handling is the point.
        QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDownList::showEvent(QShowEvent* event)
{
    m_shownOnce = true;
    QComboBox::showEvent(event);
}

// The pop-up is the list's only child frame.
bool DropDownList::popupBuilt() const
{
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

int DropDownList::selectedRow() const
{
    return currentIndex();
}

bool DropDownList::selectRow(int row)
{
    if (row < 0 || row >= count())
        return false;
    setCurrentIndex(row);
    return true;
}

QAccessibleInterface* DropDownList::selectionHolder() const
{
    return QAccessible::queryAccessibleInterface(const_cast<DropDownList*>(this));
}

// The pop-up list is built here, if it is not yet: only assistive tools ask for it.
QAccessibleInterface* DropDownList::rows() const
{
    return QAccessible::queryAccessibleInterface(view());
}
