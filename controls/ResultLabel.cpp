#include "controls/ResultLabel.h"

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

QAccessibleInterface* createResultLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ResultLabel"))
        return new ResultLabelAccessible(static_cast<ResultLabel*>(object));
    return nullptr;
}

} // namespace

ResultLabel::ResultLabel(QWidget* parent)
    : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(createResultLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void ResultLabel::setResult(const QString& result)
{
    setText(result);
    // Shown anew, as far as assistive tools can tell: that is what makes them speak it.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
