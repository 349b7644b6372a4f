#include "controls/DropDownList.h"

#include "controls/DropDownListAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWheelEvent>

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
    offerDropDownListSelection(this);
    connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::selectInPopup);
    // A QComboBox takes the focus from the wheel, then steps its answer: a user scrolling the
    // result's details, or the questionnaire, past a list would change the answer unseen. The
    // focus comes from a click or the keyboard only (see wheelEvent()).
    setFocusPolicy(Qt::StrongFocus);
}

// A closed list's pop-up keeps its old selection; screen readers, which read the answer there
// while the user chooses with the arrow keys, would call it not selected. Only a built pop-up
// is kept in step: building one is left to its first opening, or to an assistive tool's asking
// for it (see rows()).
//
// A closed pop-up has no current row. A current row reads as focused and in sight to a screen
// reader, and moving it tells the reader that the focus went there: each answer the program
// sets (a reset, a trial list filled in, "Use this answer") would draw Orca into a list the
// user is not on. Opening the pop-up makes the answer its current row again.
void DropDownList::selectInPopup(int index)
{
    if (!popupBuilt())
        return;
    QItemSelectionModel* selection = view()->selectionModel();
    const QModelIndex item = model()->index(index, modelColumn(), rootModelIndex());
    // An answer set away from the focus (a reset, a trial list filled in) goes in without the
    // events of a change of selection: Orca takes a row selected in a closed list's pop-up for
    // the user moving into that list. An assistive tool reading the selection still finds the
    // answer.
    const bool inUse = hasFocus() || view()->isVisible();
    const QSignalBlocker quietAwayFromTheFocus(inUse ? nullptr : selection);
    if (!view()->isVisible())
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    if (item.isValid())
        selection->select(item, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

// The closed pop-up's selection is the answer. Only an assistive tool changes it there (Qt's
// bridge selects and clears the rows of the list): a row it selects becomes the answer. Anything
// else (a row deselected, the selection cleared) is undone once the request is over, since an
// answer is chosen, never taken away; a request that clears before it selects is then whole.
// While the pop-up is open, its selection follows the user's arrow keys and becomes the answer
// only when chosen.
void DropDownList::followPopupSelection(const QItemSelection& selected)
{
    if (view()->isVisible())
        return;
    const QModelIndexList chosen = selected.indexes();
    if (chosen.size() == 1) {
        if (chosen.first().row() != currentIndex())
            setCurrentIndex(chosen.first().row());
        return;
    }
    returnPopupToTheAnswerLater();
}

// Once the event being handled is over, unless the pop-up has been opened again by then.
void DropDownList::returnPopupToTheAnswerLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!view()->isVisible())
                selectInPopup(currentIndex());
        },
        Qt::QueuedConnection);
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
    keepPopupInStep();
    // A closed pop-up has no current row (see selectInPopup()); it opens on the answer. Qt 6.4
    // sets that row itself as it opens the pop-up; later versions keep the row the list had.
    const QModelIndex answer = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    if (answer.isValid())
        view()->selectionModel()->setCurrentIndex(answer, QItemSelectionModel::NoUpdate);
    QComboBox::showPopup();
}

// A pop-up closed without a choice keeps the row the user last moved to. Once the closing key
// has been handled (it may still choose that row), the pop-up is brought back to the answer.
void DropDownList::hidePopup()
{
    QComboBox::hidePopup();
    returnPopupToTheAnswerLater();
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

// Without the focus, the wheel is left to the widgets that hold the list: the details' scroll
// area scrolls, a window that cannot scroll does nothing.
void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// The pop-up is the list's only child frame.
bool DropDownList::popupBuilt() const
{
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

QString DropDownList::spokenAnswer() const
{
    if (currentIndex() >= 0)
        return currentText();
    //: What a screen reader says of a list whose question has no answer yet
    return tr("not answered");
}

// Qt chooses a list's first row as its rows are added, unless the list has a text to show for no
// answer, and Qt 6.8 builds a list's pop-up whenever its row changes: choosing the first row and
// then none would build the pop-up of every list of the questionnaire at start. A blank text for
// no answer (what a list without one shows anyway) keeps the list unanswered from the first row
// on.
void DropDownList::fillUnanswered(const QStringList& options)
{
    setPlaceholderText(QStringLiteral(" "));
    clear();
    addItems(options);
}

bool DropDownList::chooseRow(int row)
{
    if (row < 0 || row >= count())
        return false;
    setCurrentIndex(row);
    return true;
}

QAccessibleInterface* DropDownList::rows()
{
    keepPopupInStep();
    return QAccessible::queryAccessibleInterface(view());
}

// From the first opening or the first request of an assistive tool, whichever comes first, the
// pop-up's selection and the answer follow each other.
void DropDownList::keepPopupInStep()
{
    if (m_popupInStep)
        return;
    m_popupInStep = true;
    const QAbstractItemView* popup = view(); // builds it
    selectInPopup(currentIndex());
    connect(popup->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DropDownList::followPopupSelection);
}
