#pragma once

#include <QWidget>

// A decorative frame or line drawn in the light and dark shades of the window's palette, the way
// classic dialog boxes group their controls. It takes no input.
class Bevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Style style READ style WRITE setStyle)

public:
    enum Shape { Box, Frame, TopLine, BottomLine };
    Q_ENUM(Shape)
    enum Style { Lowered, Raised };
    Q_ENUM(Style)

    explicit Bevel(QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    Style style() const { return m_style; }
    void setStyle(Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape = Box;
    Style m_style = Lowered;
};
