// Opens the result window from the questionnaire, as "What is the risk ?" does, and reports the
// time from the call to the window's first expose, for the first opening of the run and as the
// median of the next ones, then the time its details take to open and paint the first time:
// "result FIRST_MS MEDIAN_MS DETAILS_MS".

#include "ResultFormControls.h"
#include "app/WindowSet.h"
#include "forms/MainUnit.h"
#include "forms/ResultUnit.h"
#include "risk/Evaluation.h"
#include "shell/Application.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Closes the window at its first expose and keeps the time it took to get there.
class ExposeTimer : public QObject {
public:
    explicit ExposeTimer(QWidget* window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    double open(const std::function<void()>& show)
    {
        m_exposed = false;
        m_timer.start();
        show();
        return m_elapsedMs;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_exposed && watched == m_window->windowHandle()) {
            m_exposed = true;
            m_elapsedMs = static_cast<double>(m_timer.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, m_window, &QWidget::close);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QElapsedTimer m_timer;
    bool m_exposed = false;
    double m_elapsedMs = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    const WindowSet windows(WindowSet::Splash::Skipped);
    const FormRefs& forms = windows.forms();
    forms.MainForm->show();
    ExposeTimer timer(forms.VerdictForm);
    const risk::Evaluation evaluation = risk::evaluate({3, 1, 0, 2, 0, 1, -1, 2, -1});

    constexpr int Runs = 50;
    const auto open = [&] { forms.VerdictForm->present(evaluation); };
    const double first = timer.open(open);
    std::vector<double> times;
    times.reserve(Runs);
    for (int i = 0; i < Runs; ++i)
        times.push_back(timer.open(open));
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());

    double details = 0;
    QTimer::singleShot(0, forms.VerdictForm, [&forms, &details] {
        QElapsedTimer clock;
        clock.start();
        // Builds the details, lays them out and grows the window; repaint() paints it now.
        ResultFormControls(*forms.VerdictForm).details->click();
        forms.VerdictForm->repaint();
        details = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        forms.VerdictForm->close();
    });
    forms.VerdictForm->present(evaluation);
    std::printf("result %.1f %.1f %.1f\n", first, times[Runs / 2], details);
    return 0;
}
