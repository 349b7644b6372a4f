#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on modal windows from inside their event loop. A check inside the loop could not stop the
// test, so the action only records what it sees; the test asserts once the modal show returns.
// Whatever happens, every modal window is closed by the deadline so that a failing test ends.
class ModalDriver : public QObject {
public:
    // The action is called with each modal window as it becomes the active one; it returns true
    // when it is done with the driver.
    using Action = std::function<bool(QWidget* modal)>;

    explicit ModalDriver(Action action, int deadlineMs = 5000)
        : m_action(std::move(action))
        , m_deadline(deadlineMs)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start();
    }

    // Whether a modal window was still open at the deadline and had to be closed.
    bool timedOut() const { return m_timedOut; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_deadline.hasExpired()) {
            m_timer.stop();
            for (; modal; modal = QApplication::activeModalWidget()) {
                m_timedOut = true;
                modal->hide(); // ends a dialog's modal loop even if it refuses to close
            }
            return;
        }
        if (!modal || modal == m_lastHandled)
            return;
        m_lastHandled = modal;
        if (m_action(modal))
            m_timer.stop();
        // A window closed by the action may be shown again later and is then new to us.
        if (!modal->isVisible())
            m_lastHandled = nullptr;
    }

    Action m_action;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    QPointer<QWidget> m_lastHandled;
    bool m_timedOut = false;
};
