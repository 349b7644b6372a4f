#include "shell/OnScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// A window manager that keeps answering with a place off the screen is not asked for ever.
constexpr int MostAnswers = 3;
// A window manager may leave a request unanswered; past this, a move is the user's.
constexpr int AnswerWaitMs = 2000;

int centred(int start, int length, int areaStart, int areaLength)
{
    return areaStart + std::max(0, (areaLength - length) / 2) - start;
}

} // namespace

namespace placement {

QPoint shiftInto(const QRect& frame, const QRect& area, Qt::Orientations axes)
{
    QPoint shift;
    if (axes.testFlag(Qt::Horizontal) &&
        (frame.left() < area.left() || frame.right() > area.right()))
        shift.rx() = centred(frame.left(), frame.width(), area.left(), area.width());
    if (axes.testFlag(Qt::Vertical) && (frame.top() < area.top() || frame.bottom() > area.bottom()))
        shift.ry() = centred(frame.top(), frame.height(), area.top(), area.height());
    return shift;
}

QRect availableArea(const QWidget& window)
{
    const QScreen* shown = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect();
}

} // namespace placement

OnScreenPlacement::OnScreenPlacement(QWidget* window, Qt::Orientations axes)
    : QObject(window)
    , m_window(window)
    , m_axes(axes)
{
    window->installEventFilter(this);
}

void OnScreenPlacement::grew()
{
    m_grown = true;
    keep();
}

void OnScreenPlacement::shrank()
{
    m_grown = false;
    m_answersLeft = 0;
    m_sizeAsked = {};
    if (m_window->isVisible() && m_placeBefore && m_window->pos() == m_placeGiven)
        m_window->move(*m_placeBefore);
    m_placeBefore.reset();
}

QPoint OnScreenPlacement::shiftOntoScreen() const
{
    const QRect area = placement::availableArea(*m_window);
    if (!m_window->isVisible() || area.isEmpty())
        return {};
    return placement::shiftInto(m_window->frameGeometry(), area, m_axes);
}

bool OnScreenPlacement::keep()
{
    // A Wayland client neither knows nor chooses where its window stands.
    static const bool placedByCompositor =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!m_window->isVisible() || placedByCompositor)
        return false;
    bool asked = m_window->size() != m_sizeAsked;
    if (const QPoint shift = shiftOntoScreen(); !shift.isNull()) {
        if (!m_placeBefore)
            m_placeBefore = m_window->pos();
        m_window->move(m_window->pos() + shift);
        m_placeGiven = m_window->pos();
        asked = true;
    }
    // Nothing asked, no answer to wait for: the next move is the user's.
    if (!asked)
        return false;
    // Installed again in case the window's native window was made anew; installing twice
    // replaces the first.
    if (QWindow* native = m_window->windowHandle())
        native->installEventFilter(this);
    m_sizeAsked = m_window->size();
    m_answersLeft = MostAnswers;
    m_answerDue.setRemainingTime(AnswerWaitMs);
    return true;
}

void OnScreenPlacement::checkAnswer()
{
    m_checkQueued = false;
    if (m_answersLeft == 0)
        return;
    if (m_answerDue.hasExpired()) {
        m_answersLeft = 0;
        return;
    }
    // An answer to a request made before the window last grew: the last answer is still to come.
    if (m_window->size() != m_sizeAsked)
        return;
    if (shiftOntoScreen().isNull()) {
        m_answersLeft = 0;
        // The window manager may answer a few pixels from the place asked: that is the place the
        // window is put back from.
        if (m_placeBefore)
            m_placeGiven = m_window->pos();
        return;
    }
    const int left = m_answersLeft - 1;
    m_answersLeft = keep() ? left : 0;
}

bool OnScreenPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        // Grown again by what it shows, after it was kept.
        if (type == QEvent::Resize && !event->spontaneous() && m_grown) {
            const auto* resize = static_cast<const QResizeEvent*>(event);
            if (resize->size().width() > resize->oldSize().width() ||
                resize->size().height() > resize->oldSize().height())
                keep();
        }
    } else if (watched == m_window->windowHandle() && event->spontaneous() &&
               (type == QEvent::Move || type == QEvent::Resize) && m_answersLeft > 0 &&
               !m_checkQueued) {
        // The widget takes the answer after its native window: it is read once both have.
        m_checkQueued = true;
        QMetaObject::invokeMethod(this, &OnScreenPlacement::checkAnswer, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
