#include "controls/ResultLabel.h"

#include "controls/AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

ResultLabel::ResultLabel(QWidget* parent)
    : QLabel(parent)
{
    installAccessibleFactory<ResultLabel, ResultLabelAccessible>();
}

void ResultLabel::setResult(const QString& result)
{
    setText(result);
    // Shown anew, as far as assistive tools can tell: that is what makes them speak it.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
