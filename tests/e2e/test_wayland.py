"""The program on a native Wayland display, driven through the accessibility bus only: there is
no X server, so no xdotool and no window manager commands."""

import os
import sys

from pyatspi import ROLE_COMBO_BOX, ROLE_LABEL, ROLE_MENU_ITEM, ROLE_PROGRESS_BAR, ROLE_PUSH_BUTTON

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, check, check_equal, descendants, find, option_text, press, run_tests,
                     scenario, text_of, value_of, wait_for)

RESULT = "Result of the test..."


def test_starts_scores_and_exits_on_wayland(program):
    check("DISPLAY" not in os.environ, "no X display in the session")
    program.window(MAIN)
    wait_for("the splash window", program.splash, timeout=10)
    wait_for("the splash window to close", lambda: program.splash() is None, timeout=15)

    # Answered through each list's selection, as an assistive tool chooses.
    expected = scenario("six answered, the last three left open")
    answers = expected["answers"]
    for index, row in enumerate(answers):
        if row >= 0:
            lists = descendants(program.window(MAIN), ROLE_COMBO_BOX)
            check(lists[index][0].querySelection().selectChild(row), f"answer {index + 1} taken")
    last = max(index for index, row in enumerate(answers) if row >= 0)
    wait_for("the last answer", lambda: descendants(program.window(MAIN), ROLE_COMBO_BOX)[last]
             .name == option_text(last, answers[last]))
    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))
    dialog = program.window(RESULT)
    check_equal([text_of(label) for label in descendants(dialog, ROLE_LABEL)],
                [expected["scoreLine"], expected["verdict"]], "result texts")
    check_equal(value_of(find(dialog, ROLE_PROGRESS_BAR)), float(expected["totalScore"]),
                "score bar")
    press(find(dialog, ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)

    press(find(program.window(MAIN), ROLE_MENU_ITEM, "Exit"))
    check_equal(program.wait_exit(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
