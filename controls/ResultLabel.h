#pragma once

#include <QLabel>

// A label that shows a result the user asked for, and tells screen readers when it changes: they
// speak a notification as it appears, and stay silent about a label whose text changes.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Shows the result and announces it.
    void setResult(const QString& result);
};
