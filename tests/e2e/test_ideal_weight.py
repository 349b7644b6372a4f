"""The ideal-weight window in the real program: a computation, a bad height, state kept, and
the current weight that answers the questionnaire's weight question."""

import os
import sys

from pyatspi import (ROLE_ALERT, ROLE_CHECK_BOX, ROLE_COMBO_BOX, ROLE_LABEL, ROLE_NOTIFICATION,
                     ROLE_PUSH_BUTTON, ROLE_SPIN_BUTTON, ROLE_TEXT, STATE_ENABLED)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, answer_of, check, check_equal, descendants, edit_text, find,
                     focus, keys, labelled_by, press, run_tests, text_of, type_text, wait_for)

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


WEIGHT_QUESTION = 7


def weight_list(main):
    label = ORACLE["questions"][WEIGHT_QUESTION]["label"]
    lists = [lst for lst in descendants(main, ROLE_COMBO_BOX) if label in labelled_by(lst)]
    check_equal(len(lists), 1, "weight lists")
    return lists[0]


def current_weight(window):
    edits = [edit for edit in descendants(window, ROLE_TEXT)
             if edit.name == "Your current weight (kg):"]
    check_equal(len(edits), 1, "current weight boxes")
    return edits[0]


def label_texts(window):
    return [label.name for label in descendants(window, ROLE_LABEL)]


def weigh_80_kg_at_170_cm(program):
    """Opens the window, works out the ideal weight for 170 cm, 65 kg, and types a current
    weight of 80 kg in the extension; the window stays open."""
    open_window(program)
    enter_height(program, "170")
    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "The ideal weight"))
    wait_for("65 kg", lambda: text_of(result_label(program.window(WEIGHT))) == "65 kg")

    # Qt's bridge shows a checkable button as a check box, like the result window's Details.
    press(find(program.window(WEIGHT), ROLE_CHECK_BOX, "More"))
    wait_for("the current weight box", lambda: any(
        edit.name == "Your current weight (kg):"
        for edit in descendants(program.window(WEIGHT), ROLE_TEXT)))
    focus(current_weight(program.window(WEIGHT)))
    type_text("80")
    wait_for("the difference", lambda: "15 kg above the ideal weight" in label_texts(
        program.window(WEIGHT)))


def test_current_weight_answers_the_weight_question(program):
    program.ready()
    check_equal(answer_of(weight_list(program.window(MAIN))), "", "weight answer at start")
    weigh_80_kg_at_170_cm(program)
    answer = ORACLE["questions"][WEIGHT_QUESTION]["options"][3]["text"]
    check(f"Answer to the weight question: {answer}" in label_texts(program.window(WEIGHT)),
          f"labels: {label_texts(program.window(WEIGHT))}")

    use = find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "Use this answer")
    wait_for("Use this answer enabled", lambda: use.getState().contains(STATE_ENABLED))
    press(use)
    # The window stays open; the questionnaire behind it has the answer.
    wait_for("the weight answer", lambda: answer_of(weight_list(program.window(MAIN))) == answer)
    check(program.is_showing(program.window(WEIGHT)), "the ideal-weight window stays open")

    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(WEIGHT)
    check_equal(answer_of(weight_list(program.window(MAIN))), answer, "weight answer kept")
    program.exit_through_menu()


if __name__ == "__main__":
    run_tests(globals())
