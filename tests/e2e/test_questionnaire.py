"""The risk test in the real program: answering, the result window, reset and exit."""

import os
import sys

from pyatspi import ROLE_COMBO_BOX, ROLE_LABEL, ROLE_PROGRESS_BAR, ROLE_PUSH_BUTTON, STATE_FOCUSED

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, answer_of, check_equal, descendants, find, keys, labelled_by,
                     option_text, press, run_tests, scenario, text_of, value_of, wait_for)

RESULT = "Result of the test..."
QUESTIONS = [question["label"] for question in ORACLE["questions"]]
SIX_ANSWERED = scenario("six answered, the last three left open")
NOTHING_ANSWERED = scenario("nothing answered")


def question_lists(main):
    return descendants(main, ROLE_COMBO_BOX)


def read_result(program):
    dialog = program.window(RESULT)
    labels = [text_of(label) for label in descendants(dialog, ROLE_LABEL)]
    bar = value_of(find(dialog, ROLE_PROGRESS_BAR))
    return dialog, labels, bar


def test_answers_with_the_keyboard_and_reads_the_result(program):
    program.ready()
    main = program.window(MAIN)
    lists = question_lists(main)
    check_equal(len(lists), 9, "number of question lists")
    check_equal([labelled_by(lst) for lst in lists], [[q] for q in QUESTIONS],
                "the label of each list")

    # Focus starts on the first list; Down picks the next option of the focused list, Tab goes to
    # the next list.
    wait_for("focus on the first list",
             lambda: question_lists(program.window(MAIN))[0].getState().contains(STATE_FOCUSED))
    answers = SIX_ANSWERED["answers"]
    last = max(index for index, answer in enumerate(answers) if answer >= 0)
    for index, answer in enumerate(answers[:last + 1]):
        keys(*(["Tab"] if index else []), *["Down"] * (answer + 1))
    wait_for("the last answer", lambda: answer_of(question_lists(program.window(MAIN))[last])
             == option_text(last, answers[last]))

    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))
    dialog, labels, bar = read_result(program)
    check_equal(labels, [SIX_ANSWERED["scoreLine"], SIX_ANSWERED["verdict"]], "result texts")
    check_equal(bar, float(SIX_ANSWERED["totalScore"]), "score bar")

    press(find(dialog, ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)
    check_equal([answer_of(lst) for lst in question_lists(program.window(MAIN))],
                [option_text(question, answer) for question, answer in enumerate(answers)],
                "answers kept")

    program.activate(MAIN)
    keys("alt+r")
    wait_for("every list cleared",
             lambda: all(answer_of(lst) == "" for lst in question_lists(program.window(MAIN))))
    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))
    _, labels, bar = read_result(program)
    check_equal(labels[0], NOTHING_ANSWERED["scoreLine"], "score after reset")
    check_equal(bar, float(NOTHING_ANSWERED["totalScore"]), "score bar after reset")
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)

    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
