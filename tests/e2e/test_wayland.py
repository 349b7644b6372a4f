"""The program on a native Wayland display, driven through the accessibility bus only: there is
no X server, so no xdotool and no window manager commands."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, check, check_equal, descendants, find, press, run_tests, text_of,
                     value_of, wait_for)

RESULT = "Result of the test..."


def test_starts_scores_and_exits_on_wayland(program):
    check("DISPLAY" not in os.environ, "no X display in the session")
    program.window(MAIN)
    wait_for("the splash window", program.splash, timeout=10)
    wait_for("the splash window to close", lambda: program.splash() is None, timeout=15)

    press(find(program.window(MAIN), "push button", "What is the risk ?"))
    dialog = program.window(RESULT)
    check_equal([text_of(label) for label in descendants(dialog, "label")],
                ["You have scored 63 / 63 points", "the risks are very great.  See your doctor."],
                "result texts")
    check_equal(value_of(find(dialog, "progress bar")), 63.0, "score bar")
    press(find(dialog, "push button", "Close"))
    program.wait_closed(RESULT)

    press(find(program.window(MAIN), "menu item", "Exit"))
    check_equal(program.wait_exit(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
