"""The risk test in the real program: answering, the result window, reset and exit."""

import os
import sys

from pyatspi import ROLE_COMBO_BOX, ROLE_LABEL, ROLE_PROGRESS_BAR, ROLE_PUSH_BUTTON, STATE_FOCUSED

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, answer_of, check_equal, descendants, find, keys, labelled_by, press,
                     run_tests, text_of, value_of, wait_for)

RESULT = "Result of the test..."
QUESTIONS = ["General informations about you", "Your age ?", "Heredity",
             "Blood pressure ( systolic )", "Tobacco",
             "do you aspire the smoke of your cigarette or do smoke it until the end?",
             "Food & fat content", "Your weight ?", "Work & sport"]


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

    # Focus starts on the first list; Down picks the next option of the focused list.
    wait_for("focus on the first list",
             lambda: question_lists(program.window(MAIN))[0].getState().contains(STATE_FOCUSED))
    keys("Down", "Down", "Down", "Down")          # man: 5
    keys("Tab", "Down", "Down")                   # from 21 to 30 years old: 2
    keys("Tab", "Down")                           # no known cardiac heredity: 1
    keys("Tab", "Down", "Down", "Down")           # 14: 3
    keys("Tab", "Down")                           # not smoker: 0
    keys("Tab", "Down", "Down")                   # no: 0
    wait_for("the sixth answer", lambda: answer_of(question_lists(program.window(MAIN))[5]) == "no")

    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))
    dialog, labels, bar = read_result(program)
    # 5 + 2 + 1 + 3 + 0 + 0 answered, then 7 + 7 + 8 for the three left open.
    check_equal(labels, ["You have scored 33 / 63 points", "the risks are great."],
                "result texts")
    check_equal(bar, 33.0, "score bar")

    press(find(dialog, ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)
    check_equal([answer_of(lst) for lst in question_lists(program.window(MAIN))][:6],
                ["man", "from 21 to 30 years old", "no known cardiac heredity", "14", "not smoker",
                 "no"], "answers kept")

    program.activate(MAIN)
    keys("alt+r")
    wait_for("every list cleared",
             lambda: all(answer_of(lst) == "" for lst in question_lists(program.window(MAIN))))
    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))
    _, labels, bar = read_result(program)
    check_equal(labels[0], "You have scored 63 / 63 points", "score after reset")
    check_equal(bar, 63.0, "score bar after reset")
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)

    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
