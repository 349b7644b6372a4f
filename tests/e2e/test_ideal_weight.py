"""The ideal-weight window in the real program: a computation, a bad height, state kept."""

import os
import sys

from pyatspi import (ROLE_ALERT, ROLE_COMBO_BOX, ROLE_NOTIFICATION, ROLE_PUSH_BUTTON,
                     ROLE_SPIN_BUTTON, ROLE_TEXT)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, answer_of, check, check_equal, descendants, edit_text, find, focus,
                     keys, press, run_tests, text_of, type_text, wait_for)

WEIGHT = "What is your ideal weight ?"


def result_label(window):
    # The result is a notification, so that screen readers speak it as it changes.
    labels = [label for label in descendants(window, ROLE_NOTIFICATION)
              if label.name.endswith(("kg", "Kg"))]
    check_equal(len(labels), 1, "result labels")
    return labels[0]


def open_window(program):
    program.activate(MAIN)
    keys("alt+m")
    return program.window(WEIGHT)


def enter_height(program, text):
    height = find(program.window(WEIGHT), ROLE_TEXT)
    focus(height)
    keys("ctrl+a", "BackSpace")
    if text:
        type_text(text)
    wait_for(f"height {text!r}", lambda: edit_text(find(program.window(WEIGHT), ROLE_TEXT)) == text)


def test_computes_reports_and_keeps_its_state(program):
    program.ready()
    window = open_window(program)
    check_equal(text_of(result_label(window)), "000.00 Kg", "result before computing")
    check_equal(edit_text(find(window, ROLE_TEXT)), "151", "height at start")

    enter_height(program, "170")
    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "The ideal weight"))
    wait_for("65 kg", lambda: text_of(result_label(program.window(WEIGHT))) == "65 kg")

    # The up arrow steps the height from the typed value.
    arrows = find(program.window(WEIGHT), ROLE_SPIN_BUTTON, "Height")
    actions = arrows.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Increase"))
    wait_for("height 171", lambda: edit_text(find(program.window(WEIGHT), ROLE_TEXT)) == "171")

    enter_height(program, "abc")
    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "The ideal weight"))
    box, texts = program.alert()
    check_equal(box.name, "Pulsora", "message box title")
    # The typed text is quoted in Unicode isolates.
    check("'\u2068abc\u2069' is not a valid floating point value." in texts,
          f"message box texts: {texts}")
    press(find(box, ROLE_PUSH_BUTTON, "OK"))
    wait_for("the message box to close", lambda: not any(
        w.getRole() == ROLE_ALERT and program.is_showing(w) for w in program.windows()))
    check_equal(text_of(result_label(program.window(WEIGHT))), "65 kg", "result kept")

    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(WEIGHT)

    window = open_window(program)
    check_equal(edit_text(find(window, ROLE_TEXT)), "abc", "height kept")
    check_equal(text_of(result_label(window)), "65 kg", "result kept after reopening")
    check_equal(answer_of(find(window, ROLE_COMBO_BOX)), "male", "gender kept")

    press(find(window, ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(WEIGHT)
    program.exit_through_menu()


if __name__ == "__main__":
    run_tests(globals())
