#include "controls/UpDownAccessible.h"

#include "controls/AccessibleFactory.h"
#include "controls/UpDown.h"
#include "text/TextConversion.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The arrows are parts of the one control, not objects of their own: a screen reader's review
// would read them as stray words.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown* upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The value is the number the edit box shows, as the user typed it, within the range or not:
    // the computation takes it so. Without a number there, the arrows' own position.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown() ? upDown()->buddy()->text().trimmed()
                           : QString::number(upDown()->position());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            upDown()->stepUp();
        else if (action == decreaseAction())
            upDown()->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }

    QVariant currentValue() const override
    {
        if (const auto number = shown())
            return static_cast<double>(*number);
        return upDown()->position();
    }

    void setCurrentValue(const QVariant& value) override { upDown()->setValue(value.toInt()); }

    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }

    std::optional<long double> shown() const
    {
        const QLineEdit* buddy = upDown()->buddy();
        return buddy ? textToFloat(buddy->text()) : std::nullopt;
    }
};

// The up-down whose buddy the edit box is, if any: its sibling or another control of its window.
UpDown* upDownOf(const QLineEdit* edit)
{
    const QWidget* window = edit->window();
    for (UpDown* upDown : window->findChildren<UpDown*>()) {
        if (upDown->buddy() == edit)
            return upDown;
    }
    return nullptr;
}

// The buddy has the focus while the user steps the number with Up and Down there, and a screen
// reader speaks a change of value only on the object that has the focus (Orca 43 ignores it on
// any other): the edit box carries the up-down's value, and is told of its change (see
// UpDown::setValue()). Otherwise it is the edit box Qt's own interface makes: its text, caret and
// selection, editable unless read-only. Qt's interface cannot be extended from outside Qt, so
// this one stands in its place for buddies only.
class BuddyAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public QAccessibleValueInterface {
public:
    explicit BuddyAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return upDown() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text;
        if (kind == QAccessible::Value)
            text = edit()->text();
        if (text.isEmpty())
            text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // Text
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // From the caret's rectangle, which the edit box gives, and the advance of the text between.
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAt = edit()->cursorPosition();
        const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(caretAt));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    // The text is one run with no attributes of its own. Given as an empty run at the offset, as
    // Qt's own edit boxes give it, Orca 43 takes the run to end there and speaks the number
    // without its last digit.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        *startOffset = offset < 0 || offset > count ? -1 : 0;
        *endOffset = offset < 0 || offset > count ? -1 : count;
        return {};
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        edit()->setCursorPosition(offset);
        edit()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

    // Value: the up-down's, as the spin button gives it.
    QVariant currentValue() const override
    {
        return QAccessible::queryAccessibleInterface(upDown())->valueInterface()->currentValue();
    }
    void setCurrentValue(const QVariant& value) override { upDown()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    UpDown* upDown() const { return upDownOf(edit()); }
};

} // namespace

void installUpDownAccessibility()
{
    installAccessibleFactory<UpDown, UpDownAccessible>();
    static const bool buddiesInstalled = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className != QLatin1String("QLineEdit"))
                    return nullptr;
                // A hidden or masked text is left to Qt, which knows how to hide it.
                auto* edit = static_cast<QLineEdit*>(object);
                if (edit->echoMode() != QLineEdit::Normal || !upDownOf(edit))
                    return nullptr;
                return new BuddyAccessible(edit);
            });
        return true;
    }();
    Q_UNUSED(buddiesInstalled);
}

void exposeBuddyValue(QLineEdit* buddy)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(buddy);
    if (made && !made->valueInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
