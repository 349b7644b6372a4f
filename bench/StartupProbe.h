#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

// Reports, when the first window is exposed, one line on standard output and ends the program:
//   exposed NANOSECONDS RESIDENT_KIB CPU_NANOSECONDS LIVE_THREADS_CPU_NANOSECONDS TITLE
// the moment on CLOCK_MONOTONIC, the resident memory, the CPU time of all the process's threads
// so far (CLOCK_PROCESS_CPUTIME_ID, which keeps the time of threads that have ended), the CPU
// time of the threads still running then (their /proc/self/task/*/schedstat), which misses a
// thread joined before the expose, and the exposed window's title (the rest of the line), by
// which a start in another language shows that its translation was loaded.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(QObject* parent = nullptr)
        : QObject(parent)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_reported) {
            m_reported = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            const long resident = residentKib();
            const long long liveCpu = liveThreadsCpu();
            // Read after the figures, so that it costs none of them.
            const auto* window = qobject_cast<const QWindow*>(watched);
            const QByteArray title = window ? window->title().toUtf8() : QByteArray();
            std::printf("exposed %lld %ld %lld %lld %s\n", nanoseconds(now), resident,
                        nanoseconds(cpu), liveCpu, title.constData());
            std::fflush(stdout);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long nanoseconds(const timespec& time)
    {
        return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
    }

    static long long liveThreadsCpu()
    {
        long long total = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            long long onCpu = 0;
            std::ifstream(task.path() / "schedstat") >> onCpu;
            total += onCpu;
        }
        return total;
    }

    static long residentKib()
    {
        long pages = 0;
        long resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    bool m_reported = false;
};
