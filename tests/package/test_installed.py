"""The installed program: it starts from /usr/bin, shows its window with its icon, the desktop
finds its entry and icons, and it tells the version it was packaged as."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from harness import check, check_equal, run_tests, wait_for

APP_ID = "org.pulsora.Pulsora"


def window_properties(pid, name):
    """What xprop prints of one property of each visible window of the process."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    return [subprocess.run(["xprop", "-id", window, "-notype", name],
                           capture_output=True, text=True).stdout for window in ids]


def window_icon_sizes(pid):
    """The sizes in the _NET_WM_ICON property of each visible window of the process."""
    # xprop draws each icon of the property under a heading "Icon (W x H):".
    return [(int(w), int(h)) for icon in window_properties(pid, "_NET_WM_ICON")
            for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", icon)]


def window_classes(pid):
    """The class part of WM_CLASS of each visible window of the process."""
    # WM_CLASS = "instance", "class"
    return [name for wm_class in window_properties(pid, "WM_CLASS")
            for name in re.findall(r'"[^"]*", "([^"]*)"', wm_class)]


def test_installed_program_shows_its_window_and_icon(program):
    program.ready()
    sizes = wait_for("a window icon", lambda: window_icon_sizes(program.process.pid))
    check(all(width > 0 and height > 0 for width, height in sizes), f"icon sizes {sizes}")

    entry = f"/usr/share/applications/{APP_ID}.desktop"
    with open(entry) as desktop:
        lines = desktop.read().splitlines()
    check("Exec=pulsora" in lines and f"Icon={APP_ID}" in lines, f"desktop entry {lines}")
    # Docks tie the windows to the entry by their class.
    startup_class = [line.split("=", 1)[1] for line in lines if line.startswith("StartupWMClass=")]
    classes = wait_for("the window class", lambda: window_classes(program.process.pid))
    check(startup_class and all(c == startup_class[0] for c in classes),
          f"window classes {classes} against StartupWMClass {startup_class}")
    for size in (16, 32, 48, 64, 128, 256):
        check(os.path.isfile(f"/usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"),
              f"{size} pixel icon installed")
    check(os.path.isfile(f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg"),
          "scalable icon installed")

    check_equal(program.exit_through_menu(), 0, "exit status")


def test_installed_program_tells_its_packaged_version(program):
    program.ready()
    packaged = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "pulsora"],
                              capture_output=True, text=True, check=True).stdout
    # Beside the running program, and with no display at all: the answer needs none.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    answer = subprocess.run([program.process.args[0], "--version"], capture_output=True,
                            text=True, env=environment, timeout=30)
    check_equal((answer.returncode, answer.stdout, answer.stderr),
                (0, f"Pulsora {packaged}\n", ""), "pulsora --version")
    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
