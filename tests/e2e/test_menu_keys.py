"""The menu bar reached with the keyboard alone, with the keys X really sends: Alt pressed and
released alone, or F10, highlights the first menu without opening it, the arrow keys move along
the bar, and Escape gives the focus back to the control that had it. A command of the bar that
changes what is away from the focus (Reset fields) is told to a screen reader, and a window one
opens gives the focus back to that control when it closes."""

import os
import sys

import pyatspi
from pyatspi import ROLE_COMBO_BOX, ROLE_MENU_BAR

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, check, check_equal, descendants, focus, keys, run_tests,
                     scenario, wait_for)
from test_accessibility import spoken_answer
from test_result_details import Announcements, told


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def menu_bar_items(program):
    bars = descendants(program.window(MAIN), ROLE_MENU_BAR)
    check(len(bars) == 1, "the questionnaire has one menu bar")
    return [bars[0].getChildAtIndex(i) for i in range(bars[0].childCount)]


def enter_the_menu_bar_and_leave_it(program, key):
    program.ready()
    lists = descendants(program.window(MAIN), ROLE_COMBO_BOX)
    wait_for("a list with the focus", lambda: any(focused(item) for item in lists))
    before = next(item for item in lists if focused(item))
    items = menu_bar_items(program)

    keys(key)
    wait_for(f"{key} to highlight the first menu", lambda: focused(items[0]))
    check(not focused(before), f"the list {before.name!r} gave up the focus")
    exits = descendants(program.app, pyatspi.ROLE_MENU_ITEM, "Exit")
    check(not any(item.getState().contains(pyatspi.STATE_SHOWING) for item in exits),
          "the Program menu stays closed")
    keys("Right")
    wait_for("Right to highlight the second item", lambda: focused(items[1]))

    keys("Escape")
    wait_for(f"the focus back on {before.name!r}", lambda: focused(before))
    check(not any(focused(item) for item in items), "no menu is highlighted any more")
    program.exit_through_menu()


def test_alt_alone_reaches_the_menu_bar_and_escape_leaves_it(program):
    enter_the_menu_bar_and_leave_it(program, "alt")


def test_f10_reaches_the_menu_bar_and_escape_leaves_it(program):
    enter_the_menu_bar_and_leave_it(program, "F10")


def test_windows_opened_from_the_bar_give_the_focus_back(program):
    program.ready()
    lists = descendants(program.window(MAIN), ROLE_COMBO_BOX)
    wait_for("a list with the focus", lambda: any(focused(item) for item in lists))
    before = next(item for item in lists if focused(item))
    names = [item.name for item in menu_bar_items(program)]
    for command, title in (("My ideal weight", "What is your ideal weight ?"),
                           ("For a well-done test", "For a better comprehension ...")):
        keys("F10", *["Right"] * names.index(command))
        wait_for(f"{command!r} highlighted",
                 lambda: focused(menu_bar_items(program)[names.index(command)]))
        keys("Return")
        program.window(title)
        keys("Escape")
        program.wait_closed(title)
        wait_for(f"the focus back on {before.name!r} after {title!r}", lambda: focused(before))
        check(not any(focused(item) for item in menu_bar_items(program)),
              "the menu bar let the focus go")
    program.exit_through_menu()


def test_reset_fields_from_the_keyboard_is_told(program):
    program.ready()
    answers = scenario("six answered, the last three left open")["answers"]
    for index, row in enumerate(answers):
        if row >= 0:
            lists = descendants(program.window(MAIN), ROLE_COMBO_BOX)
            check(lists[index][0].querySelection().selectChild(row), f"answer {index + 1} taken")
    # The blood pressure's list has a description of its own, its unit note, which what it is
    # told of the reset stands in for only until the focus moves on.
    noted = next(i for i, question in enumerate(ORACLE["questions"]) if "unitNote" in question)
    unit_note = ORACLE["questions"][noted]["unitNote"]
    before = descendants(program.window(MAIN), ROLE_COMBO_BOX)[noted]
    focus(before)
    announcements = Announcements()

    items = menu_bar_items(program)
    reset = next(index for index, item in enumerate(items) if item.name == "Reset fields")
    keys("F10", *["Right"] * reset)
    wait_for("Reset fields highlighted", lambda: focused(items[reset]))
    keys("Return")
    wait_for("every answer cleared", lambda: all(
        spoken_answer(item) == "not answered"
        for item in descendants(program.window(MAIN), ROLE_COMBO_BOX)))
    wait_for(f"the focus back on {before.name!r}", lambda: focused(before))
    check_equal(wait_for("the reset told", lambda: told(announcements, before, unit_note)),
                ["Every answer is cleared."], "what a screen reader is told")

    keys("Tab")
    wait_for("the focus on the next list", lambda: not focused(before))
    wait_for("the unit note back", lambda: before.description == unit_note)
    program.exit_through_menu()


if __name__ == "__main__":
    run_tests(globals())
