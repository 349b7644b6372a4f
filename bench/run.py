#!/usr/bin/env python3
"""Runs Pulsora's benchmarks and prints one table.

    run.py BUILD_DIR [RUNS]
    run.py --compare BUILD_DIR OTHER_BUILD_DIR [RUNS]

With --compare, only the start-up of the two builds' programs, alternated as below, and the
other build's figures against the first's: to measure what one change costs or saves.

Start-up and memory: the program's start-up and a minimal Qt Widgets program, alternated, RUNS
times each (15 by default), each measured from process start to its first window's expose, in a
private Xvfb without a window manager, in each of three server sessions. Per session the medians
of the wall time, the CPU time of all the program's threads up to the expose and the resident
memory then, and their ratios; the table shows the median over the sessions and the sessions'
range. The same minimal program with a menu bar runs beside them, to show what a menu bar alone
costs. Xvfb runs with -noreset: without it the server resets whenever its last client leaves,
and the next program may connect during the reset. Idle: the CPU time the real program uses
over 10 s once its splash has closed. Steady: resident memory before and after 1,000
open-and-close cycles of the result and ideal-weight windows. Micro: Google Benchmark.
"""

import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 10
SESSIONS = 3


def start_xvfb():
    display_file = tempfile.NamedTemporaryFile(delete=False)
    server = subprocess.Popen(["Xvfb", "-displayfd", str(display_file.fileno()), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[display_file.fileno()], stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        with open(display_file.name) as f:
            number = f.read().strip()
        if number:
            os.unlink(display_file.name)
            return server, f":{number}"
        time.sleep(0.05)
    raise SystemExit("bench: Xvfb did not start")


class Startup:
    """One start: milliseconds to the first expose, CPU milliseconds of all threads and of the
    threads still running then, resident KiB."""

    def __init__(self, wall, cpu, live_cpu, resident):
        self.wall, self.cpu, self.live_cpu, self.resident = wall, cpu, live_cpu, resident


def startup_once(program, env):
    started = time.monotonic_ns()
    result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60)
    for line in result.stdout.splitlines():
        if line.startswith("exposed "):
            _, at, resident, cpu, live_cpu = line.split()
            return Startup((int(at) - started) / 1e6, int(cpu) / 1e6, int(live_cpu) / 1e6,
                           int(resident))
    raise SystemExit(f"bench: {program} reported no expose:\n{result.stdout}{result.stderr}")


class Session:
    """The medians of one server session's alternated starts, per program."""

    def __init__(self, samples):
        self.wall = statistics.median(s.wall for s in samples)
        self.cpu = statistics.median(s.cpu for s in samples)
        self.live_cpu = statistics.median(s.live_cpu for s in samples)
        self.resident = statistics.median(s.resident for s in samples)


def startup_session(programs, runs):
    """Alternates the programs RUNS times in a fresh server; returns their Sessions."""
    server, display = start_xvfb()
    env = x_environment(display)
    try:
        for program in programs:
            startup_once(program, env)  # warms the file cache
        samples = [[] for _ in programs]
        for _ in range(runs):
            for program, taken in zip(programs, samples):
                taken.append(startup_once(program, env))
        return [Session(taken) for taken in samples]
    finally:
        server.kill()
        server.wait()


def x_environment(display):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    return env


def cpu_nanoseconds(pid):
    total = 0
    for stat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with open(stat) as f:
            total += int(f.read().split()[0])
    return total


def splash_showing(env, pid):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
                            "^Pulsora$"], env=env, capture_output=True, text=True)
    return bool(found.stdout.split())


def idle_cpu(program, env):
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 20
        seen = False
        while time.monotonic() < deadline:  # the splash comes, then goes
            showing = splash_showing(env, process.pid)
            seen = seen or showing
            if seen and not showing:
                break
            time.sleep(0.05)
        else:
            raise SystemExit("bench: the splash did not come and go")
        before = cpu_nanoseconds(process.pid)
        time.sleep(IDLE_SECONDS)  # the measurement itself: the program left alone
        return (cpu_nanoseconds(process.pid) - before) / 1e6
    finally:
        process.kill()
        process.wait()


def compare(build, other, runs):
    programs = [os.path.join(folder, "bench", "bench_startup_pulsora") for folder in (build, other)]
    sessions = [startup_session(programs, runs) for _ in range(SESSIONS)]
    first, second = zip(*sessions)
    rows = [("start-up to first expose, wall time", "wall", "ms", 1.0),
            ("  CPU time of all threads", "cpu", "ms", 1.0),
            ("resident memory then", "resident", "MiB", 1024.0)]
    table = [("measure", build, other, "ratio")]
    for label, field, unit, scale in rows:
        table.append((label,
                      f"{statistics.median(getattr(s, field) for s in first) / scale:.1f} {unit}",
                      f"{statistics.median(getattr(s, field) for s in second) / scale:.1f} {unit}",
                      ratios(second, first, field)))
    widths = [max(len(str(row[i])) for row in table) for i in range(4)]
    for row in table:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    print(f"({SESSIONS} server sessions of {runs} alternated start-up runs each; the second build "
          "against the first, medians over the sessions, ratio ranges in brackets)")


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    if sys.argv[1] == "--compare":
        if len(sys.argv) < 4:
            raise SystemExit(__doc__)
        compare(sys.argv[2], sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 15)
        return
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    programs = [os.path.join(build, "bench", f"bench_startup_{name}")
                for name in ("pulsora", "minimal", "menubar")]

    sessions = [startup_session(programs, runs) for _ in range(SESSIONS)]
    ours, floor, with_menu = zip(*sessions)

    server, display = start_xvfb()
    env = x_environment(display)
    try:
        idle = idle_cpu(os.path.join(build, "pulsora"), env)
        steady = subprocess.run([os.path.join(build, "bench", "bench_steady")], env=env,
                                capture_output=True, text=True, timeout=600).stdout.split()
        micro = json.loads(subprocess.run(
            [os.path.join(build, "bench", "bench_micro"), "--benchmark_format=json",
             "--benchmark_min_time=0.2"], capture_output=True, text=True).stdout)
    finally:
        server.kill()
        server.wait()
    steady_growth = int(steady[3]) - int(steady[2])

    def median(sessions, field, scale):
        return statistics.median(getattr(s, field) for s in sessions) / scale

    def measure(label, field, unit, goal, scale=1.0, against_menu=True):
        rows = [(label, f"{median(ours, field, scale):.1f} {unit}",
                 f"{median(floor, field, scale):.1f} {unit}", ratios(ours, floor, field), goal)]
        if against_menu:
            rows.append(("  the floor with a menu bar", "",
                         f"{median(with_menu, field, scale):.1f} {unit}",
                         ratios(ours, with_menu, field), ""))
        return rows

    rows = (measure("start-up to first expose, wall time", "wall", "ms", "<= 1.10")
            + measure("  CPU time of all threads", "cpu", "ms", "")
            # What the schedstat of the threads alive at the expose alone would show: it misses
            # the font-configuration thread, which has ended by then.
            + measure("  CPU time of the threads left then", "live_cpu", "ms", "",
                      against_menu=False)
            + measure("resident memory then", "resident", "MiB", "<= 1.10", 1024))
    rows += [
        (f"CPU over {IDLE_SECONDS} s idle", f"{idle:.2f} ms", "", "", "<= 5 ms"),
        (f"memory after {steady[1]} window cycles", f"{steady_growth:+d} KiB", "", "",
         "<= 1024 KiB"),
    ]
    rows += [(f"micro: {b['name']}", f"{b['real_time']:.0f} {b['time_unit']}", "", "", "")
             for b in micro["benchmarks"]]
    widths = [max(len(str(row[i])) for row in rows + [header()]) for i in range(5)]
    for row in [header()] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    print(f"({SESSIONS} server sessions of {runs} alternated start-up runs each; medians over the "
          "sessions of each session's median, ratio ranges in brackets)")


def ratios(ours, other, field):
    """The median over the sessions of one session's ratio, with their range."""
    per_session = sorted(getattr(a, field) / getattr(b, field) for a, b in zip(ours, other))
    return (f"{statistics.median(per_session):.2f} "
            f"[{per_session[0]:.2f}-{per_session[-1]:.2f}]")


def header():
    return ("measure", "Pulsora", "minimal Qt", "ratio", "goal")


if __name__ == "__main__":
    main()
