#!/usr/bin/env python3
"""Runs Pulsora's benchmarks and prints their tables.

    run.py [--pin CPUS] BUILD_DIR [PAIRS]
    run.py [--pin CPUS] --compare BUILD_DIR OTHER_BUILD_DIR [PAIRS]

Start-up: the program's start-up (in English), a minimal Qt Widgets program (the floor), the
same floor with a one-item menu bar, the toolkit's floor for the program's windows (the seven
windows of the start built by uic from Qt's widgets alone: startup_windows.cpp), and the
program's start-up in French and in German,
alternated PAIRS times (24 by default, at least 20 for figures worth showing): one round starts
each of them once, the next round in the opposite order, and the rounds are spread over three
private Xvfb servers without a window manager, one after the other. Each start is measured from
process start to its first window's expose: the wall time, the CPU time of all its threads up to
then and its resident memory then. Each round gives one pair of Pulsora's start and the floor's,
and so one ratio for each measure; the table shows the median of each side and the minimum,
median and maximum of the pairs' ratios, with the interval that holds the median with 95 %
(from the order statistics alone), which says whether a goal is met or the noise hides it. The
languages are weighed the same way, against the English start of the same round.

Xvfb runs with -noreset: without it the server resets whenever its last client leaves, and the
next program may connect during the reset.

Idle: the CPU time the real program uses over 10 s once its splash has closed and it has had a
second to finish closing it (that second is shown on its own). Steady: resident
memory before and after 1,000 open-and-close cycles of the result and ideal-weight windows.
Micro: Google Benchmark.

With --compare, only the two builds' start-ups in English, alternated as above, and the second
build against the first: to weigh what one change costs or saves.

With --pin, every process of the bench (the servers and the programs) runs on the CPUs listed
(as taskset takes them, "2,3" or "4-7"); see README.md for why it is not the default.
"""

import argparse
import glob
import json
import math
import os
import statistics
import subprocess
import tempfile
import time

IDLE_SECONDS = 10
SETTLE_SECONDS = 1
SESSIONS = 3
DEFAULT_PAIRS = 24
ENOUGH_PAIRS = 20

# The desktops the program is started on: its language comes from the locale (LANGUAGE first,
# then LANG), as on a user's desktop. The floors run on the English one.
DESKTOPS = {
    "en": {"LANG": "en_US.UTF-8", "LANGUAGE": "en"},
    "fr": {"LANG": "fr_FR.UTF-8", "LANGUAGE": "fr"},
    "de": {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"},
}
LANGUAGE_NAMES = {"en": "English", "fr": "French", "de": "German"}

# The measures of one start: (label, field, unit, scale from the field's unit).
MEASURES = [
    ("start-up to first expose, wall time", "wall", "ms", 1.0),
    ("CPU time of all threads up to then", "cpu", "ms", 1.0),
    # What the schedstat of the threads alive at the expose alone shows: it misses the
    # font-configuration thread, which has ended by then.
    ("CPU time of the threads left then", "live_cpu", "ms", 1.0),
    ("resident memory then", "resident", "MiB", 1024.0),
]
# The most Pulsora may cost against the plain floor, as the median of the pairs' ratios.
FLOOR_GOALS = {"wall": 1.10, "cpu": 1.10, "resident": 1.07}
RATIO_HEADER = "ratio min / median (95 %) / max"
# How far a translated start may be from the English one, as the median of the pairs' ratios.
LANGUAGE_TOLERANCE = 0.02


class Startup:
    """One start: milliseconds to the first expose, CPU milliseconds of all threads and of the
    threads still running then, resident KiB, and the exposed window's title."""

    def __init__(self, wall, cpu, live_cpu, resident, title=""):
        self.wall, self.cpu, self.live_cpu, self.resident = wall, cpu, live_cpu, resident
        self.title = title


class Start:
    """A program to start, on one desktop."""

    def __init__(self, program, desktop="en"):
        self.program, self.desktop = program, desktop


# --- pure helpers: the order of the rounds and the statistics ---------------------------------

def round_order(count, index):
    """The order in which round `index` starts `count` programs: forwards in even rounds,
    backwards in odd ones, so that each program comes as often before another as after it."""
    order = list(range(count))
    return order if index % 2 == 0 else order[::-1]


def rounds_per_session(pairs, sessions=SESSIONS):
    """`pairs` rounds spread as evenly as they go over the server sessions."""
    return [pairs // sessions + (1 if i < pairs % sessions else 0) for i in range(sessions)]


def pair_ratios(ours, other, field):
    """The ratio of each pair, ours over the other's, for one measure."""
    return [getattr(a, field) / getattr(b, field) for a, b in zip(ours, other, strict=True)]


def spread(values):
    """Minimum, median and maximum."""
    return min(values), statistics.median(values), max(values)


def median_interval(values, confidence=0.95):
    """The interval that holds the true median of the ratios with at least `confidence`, from
    the order statistics alone (the sign test's interval: it assumes nothing of their shape);
    None when there are too few values for one."""
    ordered = sorted(values)
    count = len(ordered)
    tail = (1 - confidence) / 2
    # The largest k with P(fewer than k of the values below the median) <= tail.
    below, k = 0.0, 0
    while below + math.comb(count, k) / 2**count <= tail:
        below += math.comb(count, k) / 2**count
        k += 1
    if k == 0:
        return None
    return ordered[k - 1], ordered[count - k]


def verdict(values, low, high):
    """'yes' when the interval of the median lies within [low, high], 'no' when it lies wholly
    outside, 'open' when the noise does not tell."""
    interval = median_interval(values)
    if interval is None:
        return "open"
    first, last = interval
    if low <= first and last <= high:
        return "yes"
    if last < low or first > high:
        return "no"
    return "open"


def median_of(samples, field, scale=1.0):
    return statistics.median(getattr(s, field) for s in samples) / scale


def self_check():
    """The helpers above on figures worked out by hand."""
    assert round_order(3, 0) == [0, 1, 2] and round_order(3, 1) == [2, 1, 0]
    assert rounds_per_session(20) == [7, 7, 6] and sum(rounds_per_session(24)) == 24
    assert rounds_per_session(2) == [1, 1, 0]
    ours = [Startup(60, 30, 20, 2048), Startup(55, 33, 21, 2048), Startup(90, 36, 22, 3072)]
    floor = [Startup(50, 30, 20, 2048), Startup(50, 30, 20, 2048), Startup(100, 30, 20, 2048)]
    assert pair_ratios(ours, floor, "wall") == [1.2, 1.1, 0.9]
    assert spread(pair_ratios(ours, floor, "wall")) == (0.9, 1.1, 1.2)
    assert spread(pair_ratios(ours, floor, "resident")) == (1.0, 1.0, 1.5)
    assert median_of(ours, "resident", 1024) == 2.0
    # Of 24 values, the 7th and the 18th bound the median with 97.7 % (the 6th and 19th would
    # with 99.3 %, the 8th and 17th only with 93.6 %).
    values = [1 + i / 100 for i in range(24)]
    assert median_interval(values) == (values[6], values[17])
    assert median_interval([1.0, 1.1, 1.2]) is None  # three values bound nothing at 95 %
    assert verdict(values, 0.0, 1.10) == "open"  # 1.06 to 1.17
    assert verdict(values, 0.0, 1.20) == "yes" and verdict(values, 0.0, 1.05) == "no"
    narrow = [1 + (i - 12) / 1000 for i in range(24)]  # 0.994 to 1.005
    assert verdict(narrow, 0.98, 1.02) == "yes" and verdict(values, 0.98, 1.02) == "no"
    assert verdict([v - 0.12 for v in values], 0.98, 1.02) == "open"  # 0.94 to 1.05
    try:
        pair_ratios(ours, floor[:2], "wall")
    except ValueError:
        pass
    else:
        raise AssertionError("pairs of unequal sides were accepted")
    print("run.py: self-check passed")


# --- the servers and the starts ----------------------------------------------------------------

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
        if server.poll() is not None:
            break
        time.sleep(0.05)
    os.unlink(display_file.name)
    raise SystemExit("bench: Xvfb did not start")


def x_environment(display, desktop="en"):
    env = {name: value for name, value in os.environ.items()
           if not name.startswith("LC_") and name not in ("LANG", "LANGUAGE", "WAYLAND_DISPLAY")}
    env.update(DESKTOPS[desktop], DISPLAY=display, QT_QPA_PLATFORM="xcb")
    return env


def startup_once(start, display):
    env = x_environment(display, start.desktop)
    started = time.monotonic_ns()
    result = subprocess.run([start.program], env=env, capture_output=True, text=True, timeout=60)
    for line in result.stdout.splitlines():
        if line.startswith("exposed "):
            fields = line.split(maxsplit=5)
            at, resident, cpu, live_cpu = (int(field) for field in fields[1:5])
            return Startup((at - started) / 1e6, cpu / 1e6, live_cpu / 1e6, resident,
                           fields[5] if len(fields) > 5 else "")
    raise SystemExit(f"bench: {start.program} reported no expose:\n{result.stdout}{result.stderr}")


def alternate(starts, pairs):
    """Runs `pairs` rounds of the starts over the server sessions; returns each start's samples,
    the round's samples at the same index in every list."""
    samples = [[] for _ in starts]
    done = 0
    for rounds in rounds_per_session(pairs):
        if rounds == 0:
            continue
        server, display = start_xvfb()
        try:
            for start in starts:
                startup_once(start, display)  # warms the file cache and the server
            for index in range(done, done + rounds):
                taken = [None] * len(starts)
                for position in round_order(len(starts), index):
                    taken[position] = startup_once(starts[position], display)
                for position, startup in enumerate(taken):
                    samples[position].append(startup)
            done += rounds
        finally:
            server.kill()
            server.wait()
    return samples


def check_locales():
    """The translated starts need their locales: without them the C library stays in the C
    locale, and the start is not what a French or German desktop gets."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    missing = [desktop["LANG"] for desktop in DESKTOPS.values()
               if desktop["LANG"].lower().replace("utf-8", "utf8") not in have]
    if missing:
        raise SystemExit(f"bench: the locales {', '.join(missing)} are missing: `make locales` "
                         "generates them")


def check_translated(language, samples, english):
    """A translated start that shows the English title has not loaded its translation."""
    titles = {s.title for s in samples}
    if titles & {s.title for s in english}:
        raise SystemExit(f"bench: the {LANGUAGE_NAMES[language]} start showed the English window "
                         f"({sorted(titles)!r}): its translation was not loaded")


# --- idle, steady state, micro -----------------------------------------------------------------

def cpu_nanoseconds(pid):
    total = 0
    for stat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with open(stat) as f:
            total += int(f.read().split()[0])
    return total


def splash_showing(env, pid):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", "^Pulsora$"], env=env, capture_output=True, text=True)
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
        # The splash is gone from the screen before the program has finished closing it and
        # painting the questionnaire in its place: that tail is shown on its own, so that the
        # idle figure holds only what the program does when nothing happens.
        gone = cpu_nanoseconds(process.pid)
        time.sleep(SETTLE_SECONDS)
        settled = cpu_nanoseconds(process.pid)
        time.sleep(IDLE_SECONDS)  # the measurement itself: the program left alone
        return (settled - gone) / 1e6, (cpu_nanoseconds(process.pid) - settled) / 1e6
    finally:
        process.kill()
        process.wait()


def idle_steady_micro(build):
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
    return idle, steady, micro


# --- the tables --------------------------------------------------------------------------------

def ratio_cell(ours, other, field):
    ratios = pair_ratios(ours, other, field)
    low, middle, high = spread(ratios)
    interval = median_interval(ratios)
    around = f" ({interval[0]:.2f}-{interval[1]:.2f})" if interval else ""
    return f"{low:.2f} / {middle:.2f}{around} / {high:.2f}"


def value_cell(samples, field, unit, scale):
    return f"{median_of(samples, field, scale):.1f} {unit}"


def print_table(rows):
    widths = [max(len(str(row[i])) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    print()


def goal_cell(ours, other, field, goal):
    if goal is None:
        return "", ""
    return f"<= {goal:.2f}", verdict(pair_ratios(ours, other, field), 0.0, goal)


def floor_table(ours, floor, with_menu):
    rows = [("measure", "Pulsora", "floor", RATIO_HEADER, "menu-bar floor",
             RATIO_HEADER, "goal", "met")]
    for label, field, unit, scale in MEASURES:
        rows.append((label, value_cell(ours, field, unit, scale),
                     value_cell(floor, field, unit, scale), ratio_cell(ours, floor, field),
                     value_cell(with_menu, field, unit, scale),
                     ratio_cell(ours, with_menu, field),
                     *goal_cell(ours, floor, field, FLOOR_GOALS.get(field))))
    print_table(rows)


def windows_floor_table(ours, floor, windows):
    rows = [("measure", "Pulsora", "windows floor", f"Pulsora/windows {RATIO_HEADER[6:]}",
             "floor", f"windows/floor {RATIO_HEADER[6:]}")]
    for label, field, unit, scale in MEASURES:
        rows.append((label, value_cell(ours, field, unit, scale),
                     value_cell(windows, field, unit, scale), ratio_cell(ours, windows, field),
                     value_cell(floor, field, unit, scale), ratio_cell(windows, floor, field)))
    print_table(rows)


def language_table(english, translated):
    header = ["measure", "English"]
    for language in translated:
        header += [LANGUAGE_NAMES[language], f"{language}/en {RATIO_HEADER[6:]}"]
    rows = [tuple(header + ["goal", "met"])]
    for label, field, unit, scale in MEASURES:
        if field == "live_cpu":
            continue
        row = [label, value_cell(english, field, unit, scale)]
        verdicts = []
        for samples in translated.values():
            row += [value_cell(samples, field, unit, scale),
                    ratio_cell(samples, english, field)]
            verdicts.append(verdict(pair_ratios(samples, english, field),
                                    1 - LANGUAGE_TOLERANCE, 1 + LANGUAGE_TOLERANCE))
        rows.append(tuple(row + [f"1 ± {LANGUAGE_TOLERANCE:.2f}", " / ".join(verdicts)]))
    print_table(rows)


def note_pairs(pairs, what, goals=True):
    rounds = rounds_per_session(pairs)
    met = (" Met: 'yes' when that interval lies within the goal, 'no' when wholly outside it, "
           "'open' when the noise does not tell.") if goals else ""
    print(f"({pairs} alternated rounds of {what} in {sum(1 for r in rounds if r)} server "
          f"sessions of {'/'.join(str(r) for r in rounds if r)} rounds: each side's median, and "
          "the minimum, median and maximum of the pairs' ratios, with the 95 % interval of the "
          f"median from its order statistics.{met})")
    if pairs < ENOUGH_PAIRS:
        print(f"(fewer than {ENOUGH_PAIRS} pairs: too few for figures worth quoting)")


def bench(build, pairs):
    check_locales()
    program = os.path.join(build, "bench", "bench_startup_pulsora")
    starts = [Start(program), Start(os.path.join(build, "bench", "bench_startup_minimal")),
              Start(os.path.join(build, "bench", "bench_startup_menubar")),
              Start(os.path.join(build, "bench", "bench_startup_windows")),
              Start(program, "fr"), Start(program, "de")]
    missing = sorted({s.program for s in starts if not os.path.exists(s.program)})
    if missing:
        raise SystemExit(f"bench: missing {', '.join(missing)}: build the `benchmarks` target "
                         "(`make bench` does), which leaves out the floor for the program's "
                         "windows where CMake found no Python")
    ours, floor, with_menu, windows, french, german = alternate(starts, pairs)
    translated = {"fr": french, "de": german}
    for language, samples in translated.items():
        check_translated(language, samples, ours)
    idle, steady, micro = idle_steady_micro(build)

    print("Start-up against the floor (a minimal Qt Widgets program), and the floor with a menu "
          "bar:")
    floor_table(ours, floor, with_menu)
    print("Start-up against the toolkit's floor for the program's windows (its seven windows at "
          "start, built by uic from Qt's widgets alone), and that floor against the plain one:")
    windows_floor_table(ours, floor, windows)
    print("Start-up in French and in German against English:")
    language_table(ours, translated)

    cycles, before, after = int(steady[1]), int(steady[2]), int(steady[3])
    rows = [("measure", "Pulsora", "goal", "met"),
            (f"CPU in the {SETTLE_SECONDS} s after the splash has gone", f"{idle[0]:.2f} ms", "",
             ""),
            (f"CPU over {IDLE_SECONDS} s idle after that", f"{idle[1]:.2f} ms", "0 ms",
             "yes" if idle[1] == 0 else "no"),
            (f"resident memory after {cycles} window cycles",
             f"{after / 1024:.1f} MiB ({after - before:+d} KiB)", "<= +1024 KiB",
             "yes" if after - before <= 1024 else "no")]
    rows += [(f"micro: {b['name']}", f"{b['real_time']:.0f} {b['time_unit']}", "", "")
             for b in micro["benchmarks"]]
    print_table(rows)
    note_pairs(pairs, "the six starts")


def compare(build, other, pairs):
    starts = [Start(os.path.join(folder, "bench", "bench_startup_pulsora"))
              for folder in (build, other)]
    first, second = alternate(starts, pairs)
    rows = [("measure", build, other, RATIO_HEADER)]
    for label, field, unit, scale in MEASURES:
        rows.append((label, value_cell(first, field, unit, scale),
                     value_cell(second, field, unit, scale), ratio_cell(second, first, field)))
    print_table(rows)
    note_pairs(pairs, "the two builds' start-ups (the second build against the first)",
               goals=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 2)[2])
    parser.add_argument("--compare", action="store_true",
                        help="alternate two builds' start-ups: BUILD_DIR OTHER_BUILD_DIR")
    parser.add_argument("--pin", metavar="CPUS", help="run the whole bench on these CPUs")
    parser.add_argument("--self-check", action="store_true",
                        help="check the pairing and the statistics, and run nothing")
    parser.add_argument("folders", nargs="*", metavar="BUILD_DIR [OTHER_BUILD_DIR] [PAIRS]")
    arguments = parser.parse_args()
    if arguments.self_check:
        self_check()
        return
    folders = arguments.folders
    pairs = DEFAULT_PAIRS
    if folders and folders[-1].isdigit():
        pairs = int(folders.pop())
    if len(folders) != (2 if arguments.compare else 1) or pairs < 1:
        parser.error("expected BUILD_DIR [PAIRS], or --compare BUILD_DIR OTHER_BUILD_DIR [PAIRS]")
    if arguments.pin:
        # Inherited by every server and program started from here.
        os.sched_setaffinity(0, cpu_list(arguments.pin))
    if arguments.compare:
        compare(folders[0], folders[1], pairs)
    else:
        bench(folders[0], pairs)


def cpu_list(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


if __name__ == "__main__":
    main()
