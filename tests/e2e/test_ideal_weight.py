"""The ideal-weight window in the real program: a computation, a bad height, state kept."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, answer_of, check, check_equal, descendants, edit_text, find, focus,
                     keys, press, run_tests, text_of, type_text, wait_for)

WEIGHT = "What is your ideal weight ?"


def result_label(window):
    # The result is a notification, so that screen readers speak it as it changes.
    labels = [label for label in descendants(window, "notification")
              if label.name.endswith(("kg", "Kg"))]
    check_equal(len(labels), 1, "result labels")
    return labels[0]


def open_window(program):
    program.activate(MAIN)
    keys("alt+m")
    return program.window(WEIGHT)


def enter_height(program, text):
    height = find(program.window(WEIGHT), "text")
    focus(height)
    keys("ctrl+a", "BackSpace")
    if text:
        type_text(text)
    wait_for(f"height {text!r}", lambda: edit_text(find(program.window(WEIGHT), "text")) == text)


def test_computes_reports_and_keeps_its_state(program):
    program.ready()
    window = open_window(program)
    check_equal(text_of(result_label(window)), "000.00 Kg", "result before computing")
    check_equal(edit_text(find(window, "text")), "151", "height at start")

    enter_height(program, "170")
    press(find(program.window(WEIGHT), "push button", "The ideal weight"))
    wait_for("65 kg", lambda: text_of(result_label(program.window(WEIGHT))) == "65 kg")

    # The up arrow steps the height from the typed value.
    arrows = find(program.window(WEIGHT), "spin button", "Height")
    actions = arrows.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Increase"))
    wait_for("height 171", lambda: edit_text(find(program.window(WEIGHT), "text")) == "171")

    enter_height(program, "abc")
    press(find(program.window(WEIGHT), "push button", "The ideal weight"))
    box, texts = program.alert()
    check_equal(box.name, "Pulsora", "message box title")
    # The typed text is quoted in Unicode isolates.
    check("'\u2068abc\u2069' is not a valid floating point value." in texts,
          f"message box texts: {texts}")
    press(find(box, "push button", "OK"))
    wait_for("the message box to close", lambda: not any(
        w.getRoleName() == "alert" and program.is_showing(w) for w in program.windows()))
    check_equal(text_of(result_label(program.window(WEIGHT))), "65 kg", "result kept")

    press(find(program.window(WEIGHT), "push button", "Close"))
    program.wait_closed(WEIGHT)

    window = open_window(program)
    check_equal(edit_text(find(window, "text")), "abc", "height kept")
    check_equal(text_of(result_label(window)), "65 kg", "result kept after reopening")
    check_equal(answer_of(find(window, "combo box")), "male", "gender kept")

    press(find(window, "push button", "Close"))
    program.wait_closed(WEIGHT)
    program.exit_through_menu()


if __name__ == "__main__":
    run_tests(globals())
