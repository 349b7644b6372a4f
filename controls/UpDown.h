#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of arrows that step a whole number in an edit box, its buddy, between a minimum and a
// maximum without wrapping around. The Up and Down keys step it too, in the buddy or on the
// arrows. The buddy stays a free edit box: the user may type any text into it. Assistive tools
// see a spin button with the number as its value.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit UpDown(QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum) { m_minimum = minimum; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    int position() const { return m_position; }
    void setPosition(int position);

    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const;

    // The number a step starts from: the buddy's text when it holds a whole number, brought
    // into the range, else the position.
    int value() const;
    // Sets the number, brought into the range, and writes it in the buddy, as a step does.
    void setValue(int value);

public Q_SLOTS:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);
    bool stepForKey(int key);
    void placeArrows();

    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QLineEdit> m_buddy;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};
