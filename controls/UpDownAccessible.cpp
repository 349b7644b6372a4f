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

} // namespace

void installUpDownAccessibility()
{
    installAccessibleFactory<UpDown, UpDownAccessible>();
}
