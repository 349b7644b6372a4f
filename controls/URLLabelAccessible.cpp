/*
 * Presents the label to assistive tools as a link: its name is the caption, its description the
 * address a click would open, and its press action runs the label's own click().
 */
#include "controls/URLLabelAccessible.h"

#include "controls/AccessibleFactory.h"
#include "controls/URLLabel.h"

#include <QAccessibleWidget>

namespace {

class URLLabelAccessible : public QAccessibleWidget {
public:
    explicit URLLabelAccessible(TURLLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return label()->text();
        if (kind == QAccessible::Description)
            return label()->address();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Queued, so that this call returns to the assistive tool before the slots of clicked()
        // run and the address is opened.
        if (action == pressAction())
            QMetaObject::invokeMethod(label(), &TURLLabel::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The constructor accepts only a TURLLabel, which is what makes this cast valid.
    TURLLabel* label() const { return static_cast<TURLLabel*>(widget()); }
};

} // namespace

void installURLLabelAccessibility()
{
    installAccessibleFactory<TURLLabel, URLLabelAccessible>();
}
