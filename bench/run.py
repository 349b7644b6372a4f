#!/usr/bin/env python3
"""Runs Pulsora's benchmarks and prints one table.

    run.py BUILD_DIR [RUNS]

Start-up and memory: the program's start-up and a minimal Qt Widgets program, alternated, RUNS
times each (15 by default), each measured from process start to its first window's expose, in a
private Xvfb without a window manager; medians and their ratio. The same minimal program with a
menu bar runs beside them, to show what a menu bar alone costs. Idle: the CPU time the real
program uses over 10 s once its splash has closed. Steady: resident memory before and after 1,000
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


def start_xvfb():
    display_file = tempfile.NamedTemporaryFile(delete=False)
    server = subprocess.Popen(["Xvfb", "-displayfd", str(display_file.fileno()), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"],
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


def startup_once(program, env):
    started = time.monotonic_ns()
    result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60)
    for line in result.stdout.splitlines():
        if line.startswith("exposed "):
            _, at, resident = line.split()
            return (int(at) - started) / 1e6, int(resident)
    raise SystemExit(f"bench: {program} reported no expose:\n{result.stdout}{result.stderr}")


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


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    pulsora_startup = os.path.join(build, "bench", "bench_startup_pulsora")
    minimal_startup = os.path.join(build, "bench", "bench_startup_minimal")
    menubar_startup = os.path.join(build, "bench", "bench_startup_menubar")

    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    try:
        ours, floor, with_menu = [], [], []
        for program in (pulsora_startup, minimal_startup, menubar_startup):
            startup_once(program, env)  # warms the file cache
        for _ in range(runs):
            ours.append(startup_once(pulsora_startup, env))
            floor.append(startup_once(minimal_startup, env))
            with_menu.append(startup_once(menubar_startup, env))
        idle = idle_cpu(os.path.join(build, "pulsora"), env)
        steady = subprocess.run([os.path.join(build, "bench", "bench_steady")], env=env,
                                capture_output=True, text=True, timeout=600).stdout.split()
        micro = json.loads(subprocess.run(
            [os.path.join(build, "bench", "bench_micro"), "--benchmark_format=json",
             "--benchmark_min_time=0.2"], capture_output=True, text=True).stdout)
    finally:
        server.kill()
        server.wait()

    start_ours, rss_ours = medians(ours)
    start_floor, rss_floor = medians(floor)
    start_menu, rss_menu = medians(with_menu)
    steady_growth = int(steady[3]) - int(steady[2])

    rows = [
        ("start-up to first expose", f"{start_ours:.1f} ms", f"{start_floor:.1f} ms",
         f"{start_ours / start_floor:.2f}", "<= 1.10"),
        ("resident memory then", f"{rss_ours / 1024:.1f} MiB", f"{rss_floor / 1024:.1f} MiB",
         f"{rss_ours / rss_floor:.2f}", "<= 1.10"),
        ("  the floor with a menu bar", "", f"{start_menu:.1f} ms, {rss_menu / 1024:.1f} MiB",
         f"{start_ours / start_menu:.2f}, {rss_ours / rss_menu:.2f}", ""),
        (f"CPU over {IDLE_SECONDS} s idle", f"{idle:.2f} ms", "", "", "<= 5 ms"),
        (f"memory after {steady[1]} window cycles", f"{steady_growth:+d} KiB", "", "",
         "<= 1024 KiB"),
    ]
    rows += [(f"micro: {b['name']}", f"{b['real_time']:.0f} {b['time_unit']}", "", "", "")
             for b in micro["benchmarks"]]
    widths = [max(len(str(row[i])) for row in rows + [header()]) for i in range(5)]
    for row in [header()] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    print(f"({runs} alternated start-up runs each; medians)")


def medians(samples):
    return (statistics.median(t for t, _ in samples), statistics.median(r for _, r in samples))


def header():
    return ("measure", "Pulsora", "minimal Qt", "ratio", "goal")


if __name__ == "__main__":
    main()
