#include "controls/DropDownListAccessible.h"

#include "controls/AccessibleFactory.h"
#include "controls/DropDownList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#ifdef PULSORA_ATSPI_SELECTION_SHIM
#include "atspi/SelectionBridge.h"
#endif

namespace {

#ifdef PULSORA_ATSPI_SELECTION_SHIM
// Qt 6.4 has no selection interface for its bridge to ask for: atspi/ answers in its place.
struct NoSelectionInterface {};
using SelectionInterface = NoSelectionInterface;
#else
using SelectionInterface = QAccessibleSelectionInterface;
#endif

// Qt's combo box interface as it stands on Linux, with the set-focus action it leaves out: the
// name is the current answer (the question comes through the label's relation), the one child is
// the list of answers, and the actions open and close that list.
//
// Screen readers read a combo box's question from its label and its answer from its selection;
// with nothing selected, Orca reads the combo box's text instead, and a list of ours would say
// nothing of its answer. Its text, and its value, is therefore what it says of its answer
// (DropDownList::spokenAnswer()): the answer, or that there is none. Its name stays Qt's.
//
// Its selection is the answer: the selected row of its list, which is where Qt's own lists keep
// theirs. The list itself (its one child) cannot be selected, and the answer cannot be taken
// away. Qt's bridge serves the selection from Qt 6.5 on; on Qt 6.4, atspi/ does, from the same
// answers (see offerDropDownListSelection()).
class DropDownListAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public SelectionInterface {
public:
    explicit DropDownListAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index != 0)
            return nullptr;
#ifdef PULSORA_ATSPI_SELECTION_SHIM
        atspi::offerRows(list());
#endif
        return list()->rows();
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return list()->spokenAnswer();
        if (kind == QAccessible::Name && !list()->currentText().isEmpty())
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The text is read, never edited: no caret and no selection of text.
    QString text(int startOffset, int endOffset) const override
    {
        return list()->spokenAnswer().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override
    {
        return int(list()->spokenAnswer().size());
    }
    int cursorPosition() const override
    {
        return 0;
    }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override
    {
        return 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The answer is drawn in the box, the words of no answer nowhere: no place is given for a
    // character.
    QRect characterRect(int) const override
    {
        return {};
    }
    int offsetAtPoint(const QPoint&) const override
    {
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
#ifndef PULSORA_ATSPI_SELECTION_SHIM
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

#ifndef PULSORA_ATSPI_SELECTION_SHIM

    int selectedItemCount() const override
    {
        return list()->currentIndex() >= 0 ? 1 : 0;
    }

    QList<QAccessibleInterface*> selectedItems() const override
    {
        QAccessibleInterface* answer = selectedItem(0);
        return answer ? QList<QAccessibleInterface*>{answer} : QList<QAccessibleInterface*>{};
    }

    QAccessibleInterface* selectedItem(int selectionIndex) const override
    {
        const int row = list()->currentIndex();
        if (selectionIndex != 0 || row < 0)
            return nullptr;
        QAccessibleInterface* rows = list()->rows();
        return rows ? rows->child(row) : nullptr;
    }

    bool isSelected(QAccessibleInterface*) const override
    {
        return false;
    }
    bool select(QAccessibleInterface*) override
    {
        return false;
    }
    bool unselect(QAccessibleInterface*) override
    {
        return false;
    }
    bool selectAll() override
    {
        return false;
    }
    bool clear() override
    {
        return false;
    }
#endif

private:
    DropDownList* list() const
    {
        return static_cast<DropDownList*>(widget());
    }
};

#ifdef PULSORA_ATSPI_SELECTION_SHIM
// What the stand-in for Qt 6.4's bridge asks a list, answered as Qt answers from 6.5 on: the
// combo box's selection as above, and its list's as Qt's own lists keep theirs.
class ShimSelection : public QObject, public atspi::SelectionProvider {
public:
    explicit ShimSelection(DropDownList* list)
        : QObject(list)
        , m_list(list)
    {}

    int selectedRow() const override { return m_list->currentIndex(); }
    int rowCount() const override { return m_list->count(); }
    bool selectRow(int row) override { return m_list->chooseRow(row); }

    QAccessibleInterface* selectionHolder() const override
    {
        return QAccessible::queryAccessibleInterface(m_list);
    }

    QAccessibleInterface* rows() const override { return m_list->rows(); }

private:
    DropDownList* m_list;
};
#endif

} // namespace

void installDropDownListAccessibility()
{
    installAccessibleFactory<DropDownList, DropDownListAccessible>();
}

void offerDropDownListSelection([[maybe_unused]] DropDownList* list)
{
#ifdef PULSORA_ATSPI_SELECTION_SHIM
    atspi::offerSelection(list, new ShimSelection(list));
#endif
}
