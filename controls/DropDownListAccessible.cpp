#include "controls/DropDownListAccessible.h"

#include "atspi/SelectionBridge.h"
#include "controls/AccessibleFactory.h"
#include "controls/DropDownList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// Qt's combo box interface as it stands on Linux, with the set-focus action it leaves out: the
// name is the current answer (the question comes through the label's relation), the one child is
// the list of answers, and the actions open and close that list.
class DropDownListAccessible : public QAccessibleWidget {
public:
    explicit DropDownListAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index != 0)
            return nullptr;
        atspi::offerRows(list());
        return QAccessible::queryAccessibleInterface(list()->view());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name || kind == QAccessible::Value) {
            if (!list()->currentText().isEmpty())
                return list()->currentText();
        }
        return QAccessibleWidget::text(kind);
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

private:
    DropDownList* list() const { return static_cast<DropDownList*>(widget()); }
};

} // namespace

void installDropDownListAccessibility()
{
    installAccessibleFactory<DropDownList, DropDownListAccessible>();
}
