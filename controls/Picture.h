#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture from the program's resources, stretched to the widget. The picture is read
// and scaled when it is first painted, not when the window is created, so windows that are not
// shown cost nothing to draw.
class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit Picture(QWidget* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_source;
    QImage m_scaled;
};
