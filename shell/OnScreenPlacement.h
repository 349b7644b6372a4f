#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace placement {

// How far a window's frame must move to lie within the area on the axes given: on each axis
// where it leaves the area it goes to the middle, not just against the edge. The frame Qt
// reports can lag the window manager's by a few pixels while a resize is under way (under openbox
// its bottom edge came out 0 or 5 pixels high for 1), and the middle leaves room for that. A frame
// larger than the area goes to its top or left edge. Null where the frame lies within, or stands
// as well as it can.
QPoint shiftInto(const QRect& frame, const QRect& area, Qt::Orientations axes);

// The area a window may take on the screen it is on, or on the primary screen before it has one;
// an empty rectangle without a screen.
QRect availableArea(const QWidget& window);

} // namespace placement

// Keeps a window that grows on the screen it is on, and puts it back where it stood when it
// shrinks again, unless the user has moved it since.
//
// The window manager answers a move or a resize later, and may answer with another place: an
// answer given before it had the last request, or a place of its own. Until it has answered with
// the size asked and a place on the screen, a window it leaves off the screen is moved back, a few
// times at most. Once it has, or a moment later, a place is the user's and is left alone.
class OnScreenPlacement : public QObject {
public:
    OnScreenPlacement(QWidget* window, Qt::Orientations axes);

    // After the window grew: moves it where its frame would leave the screen. Until shrank(), it
    // is kept on the screen again each time it grows.
    void grew();
    // After the window shrank back: back to where it stood before it first moved, unless it has
    // been moved from where it was put.
    void shrank();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How far the window must move to stand on its screen; null where it does, or is not shown.
    QPoint shiftOntoScreen() const;
    // Moves the window within the screen's area where it leaves it, and awaits the answer when
    // that or a new size asked the window manager for something; true when it did.
    bool keep();
    // The window manager answered: a place off the screen is corrected, one on it ends the wait.
    void checkAnswer();

    QWidget* m_window;
    Qt::Orientations m_axes;
    bool m_grown = false;
    std::optional<QPoint> m_placeBefore;
    QPoint m_placeGiven;
    // While the window manager's answer is awaited: the size it is to answer with, how many
    // more answers are checked, and until when.
    QSize m_sizeAsked;
    int m_answersLeft = 0;
    QDeadlineTimer m_answerDue;
    bool m_checkQueued = false;
};
