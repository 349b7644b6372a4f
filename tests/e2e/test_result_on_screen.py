"""The result window with its details open stays on a small screen: the longest answers, in
German, on the screen of SCREEN_SIZE (device pixels) at SCREEN_SCALE, on X11 or on Wayland. Every
button is read through AT-SPI and must lie inside the screen.

On X11 the extents are read in desktop coordinates, and the window manager's frame is added from
_NET_FRAME_EXTENTS. A Wayland client does not know where its window is, and Qt reports window
coordinates there: the buttons are checked inside the window, and the window's size against the
screen's."""

import os
import re
import subprocess
import sys

import pyatspi
from pyatspi import (ROLE_CHECK_BOX, ROLE_COMBO_BOX, ROLE_LABEL, ROLE_MENU_ITEM, ROLE_PUSH_BUTTON,
                     ROLE_TABLE)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (ORACLE, Failure, check, check_equal, descendants, find, press, run_tests,
                     scenario, wait_for)
from test_languages import DESKTOPS

GERMAN = DESKTOPS["de"]
LONGEST = scenario("the longest answers")
WAYLAND = "WAYLAND_DISPLAY" in os.environ
WIDTH, HEIGHT = (int(n) for n in os.environ.get("SCREEN_SIZE", "1280x1024").split("x"))
SCALE = float(os.environ.get("SCREEN_SCALE", "1"))
# The screen in the window's own coordinates.
SCREEN = (0, 0, int(WIDTH / SCALE), int(HEIGHT / SCALE))
BUTTONS = [GERMAN["close"], "Als PDF speichern...", "Drucken..."]


def inside(box, area):
    x, y, width, height = box
    left, top, area_width, area_height = area
    return (left <= x and top <= y and x + width <= left + area_width
            and y + height <= top + area_height)


def extents(accessible, coordinates):
    box = accessible.queryComponent().getExtents(coordinates)
    return (box.x, box.y, box.width, box.height)


def frame_extents(title):
    """The window manager's frame around the window (left, right, top, bottom)."""
    window = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    shown = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                           text=True, check=True).stdout
    return tuple(int(n) for n in re.findall(r"\d+", shown.split("=")[-1]))


def out_of_sight(program, seen):
    """What of the result window lies outside the screen, also kept in seen."""
    result = program.window(GERMAN["result"])
    buttons = [find(result, ROLE_PUSH_BUTTON, name) for name in BUTTONS]
    buttons.append(find(result, ROLE_CHECK_BOX))
    outside = []
    if WAYLAND:
        window = extents(result, pyatspi.WINDOW_COORDS)
        if window[2] > SCREEN[2] or window[3] > SCREEN[3]:
            outside.append(f"the window's size {window[2:]}, the screen's {SCREEN[2:]}")
        area = (0, 0, window[2], window[3])
        coordinates = pyatspi.WINDOW_COORDS
    else:
        left, right, top, bottom = frame_extents(GERMAN["result"])
        x, y, width, height = extents(result, pyatspi.DESKTOP_COORDS)
        framed = (x - left, y - top, width + left + right, height + top + bottom)
        if not inside(framed, SCREEN):
            outside.append(f"the framed window {framed}, the screen {SCREEN}")
        area = SCREEN
        coordinates = pyatspi.DESKTOP_COORDS
    for button in buttons:
        box = extents(button, coordinates)
        if box[2] <= 0 or box[3] <= 0 or not inside(box, area):
            outside.append(f"{button.name!r} at {box}, within {area}")
    seen["outside"] = outside
    return outside


def answer(program, answers):
    for index, row in enumerate(answers):
        lists = descendants(program.window(GERMAN["main"]), ROLE_COMBO_BOX)
        check(lists[index][0].querySelection().selectChild(row), f"answer {index + 1} taken")


def test_open_details_stay_on_the_screen(program):
    program.window(GERMAN["main"])
    wait_for("the splash window", program.splash, timeout=10)
    wait_for("the splash window to close", lambda: program.splash() is None, timeout=15)
    answer(program, LONGEST["answers"])
    press(find(program.window(GERMAN["main"]), ROLE_PUSH_BUTTON, GERMAN["calculate"]))
    result = program.window(GERMAN["result"])
    # The score says the longest answers were all taken.
    score = f"{LONGEST['totalScore']} / {ORACLE['maximumScore']}"
    wait_for(f"the score {score}", lambda: any(
        score in label.name for label in descendants(program.window(GERMAN["result"]),
                                                     ROLE_LABEL)))
    press(find(result, ROLE_CHECK_BOX))
    wait_for("the details' table", lambda: [t for t in descendants(
        program.window(GERMAN["result"]), ROLE_TABLE) if program.is_showing(t)])

    # The window manager may still be moving the window when the details have come.
    seen = {}
    try:
        wait_for("every button inside the screen", lambda: out_of_sight(program, seen) == [])
    except Failure:
        raise Failure(f"out of sight: {seen}") from None

    result = program.window(GERMAN["result"])
    press(find(result, ROLE_PUSH_BUTTON, GERMAN["close"]))
    program.wait_closed(GERMAN["result"])
    press(find(program.window(GERMAN["main"]), ROLE_MENU_ITEM, GERMAN["exit"][2]))
    check_equal(program.wait_exit(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals(), GERMAN["environment"])
