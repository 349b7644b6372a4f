"""What a screen reader learns from the real program, read through AT-SPI as it reads it: the
answers of the lists, the relations, the roles and values, and the events that announce a
change."""

import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, answer_of, check, check_equal, descendants, find, keys, labelled_by,
                     press, run_tests, wait_for)

WEIGHT = "What is your ideal weight ?"
ABOUT = "Info..."
GUIDANCE = "For a better comprehension ..."
ADDRESS = "www.pulsora.example"


class Events:
    """The accessibility events of some kinds, as the program sends them."""

    def __init__(self, *kinds):
        self.seen = []
        self._kinds = kinds
        pyatspi.Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name,
                              event.detail1, event.any_data))
        except Exception:  # the source may be gone already
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.seen

    def wait(self, what, matches):
        return wait_for(what, lambda: [e for e in self.pump() if matches(e)])

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self._kinds)


def action(accessible, name):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(name in names, f"{accessible.name!r} offers {name}: {names}")
    actions.doAction(names.index(name))


def selected_answer(accessible):
    """The name of the selected item, as a screen reader asks for it, or None."""
    selection = accessible.querySelection()
    if selection.nSelectedChildren == 0:
        return None
    return selection.getSelectedChild(0).name


def lists(program):
    return descendants(program.window(MAIN), "combo box")


def test_lists_give_their_answer_as_the_selected_item(program):
    # Qt's bridge sends a combo box's change only to those who listen for changes of value too,
    # as screen readers do.
    events = Events("object:selection-changed", "object:property-change:accessible-value")
    program.ready()
    for combo in lists(program):
        check_equal(selected_answer(combo), None, f"answer of {labelled_by(combo)}")
        check_equal(selected_answer(combo[0]), None, f"list answer of {labelled_by(combo)}")

    # Chosen with the keyboard: the answer is the selected item of the list, at its place.
    keys("Down", "Down")
    wait_for("the second answer", lambda: answer_of(lists(program)[0]) == "woman from 40 to 50 years")
    first = lists(program)[0]
    item = first[0].querySelection().getSelectedChild(0)
    check_equal((item.name, item.getIndexInParent(), first[0].childCount),
                ("woman from 40 to 50 years", 1, 6), "selected item, its place and the count")
    check(item.getState().contains(pyatspi.STATE_SELECTED), "the item says it is selected")
    check_equal(selected_answer(first), "woman from 40 to 50 years", "the combo box's answer")
    events.wait("the change announced",
                lambda e: e[0] == "object:selection-changed" and e[1] == "combo box")

    # Chosen by an assistive tool.
    check(lists(program)[4][0].querySelection().selectChild(3), "the list takes a choice")
    wait_for("the chosen answer", lambda: answer_of(lists(program)[4]) == "20 cigarettes per day")
    check(not lists(program)[4][0].querySelection().clearSelection(),
          "an answer cannot be cleared")
    events.close()
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_lists_take_the_focus_an_assistive_tool_asks_for(program):
    program.ready()
    lists(program)[3].queryComponent().grabFocus()
    wait_for("the focus on the fourth list",
             lambda: lists(program)[3].getState().contains(pyatspi.STATE_FOCUSED))
    check_equal(labelled_by(lists(program)[3]), ["Blood pressure ( systolic )"], "its question")
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_ideal_weight_speaks_its_gender_height_and_result(program):
    events = Events("object:property-change:accessible-value", "object:state-changed:showing")
    program.ready()
    keys("alt+m")
    window = program.window(WEIGHT)
    gender = find(window, "combo box")
    check_equal(labelled_by(gender), ["Gender :"], "the gender list's label")
    check_equal(selected_answer(gender), "male", "the gender")

    height = find(window, "spin button", "Height")
    check_equal(height.childCount, 0, "arrows that are not objects of their own")
    value = height.queryValue()
    check_equal((value.currentValue, value.minimumValue, value.maximumValue),
                (151.0, 151.0, 300.0), "height, least and most")
    action(height, "Increase")
    wait_for("the height stepped", lambda: find(program.window(WEIGHT), "spin button",
                                                "Height").queryValue().currentValue == 152.0)
    events.wait("the new height announced", lambda e: e[1] == "spin button")
    height.queryValue().currentValue = 170.0
    wait_for("the height set", lambda: find(program.window(WEIGHT), "text").queryText()
             .getText(0, -1) == "170")

    compute = find(program.window(WEIGHT), "push button", "The ideal weight")
    press(compute)
    # A notification: screen readers speak one as it appears.
    result = wait_for("the weight", lambda: [label for label in descendants(
        program.window(WEIGHT), "notification") if label.name == "65 kg"])[0]
    check_equal(result.description, "Ideal weight", "what the result is")
    events.wait("the new result announced", lambda e: e[0] == "object:state-changed:showing"
                and e[1] == "notification" and e[2] == "65 kg" and e[3] == 1)
    events.close()
    press(find(program.window(WEIGHT), "push button", "Close"))
    program.wait_closed(WEIGHT)
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_about_speaks_its_whole_notice_and_its_ok_button(program):
    events = Events("window:activate", "object:state-changed:focused")
    program.ready()
    keys("alt+i")
    wait_for("the Informations menu", lambda: descendants(program.app, "menu item", "About..."))
    keys("a")
    window = program.window(ABOUT)
    notices = [label.name for label in descendants(window, "label") if "web site" in label.name]
    check(len(notices) == 1 and notices[0].endswith(ADDRESS), f"the notice: {notices}")
    focused = events.wait("OK focused once the window is active",
                          lambda e: e[0] == "object:state-changed:focused" and e[3] == 1
                          and e[2] == "OK")
    activated = [i for i, e in enumerate(events.seen)
                 if e[0] == "window:activate" and e[2] == ABOUT]
    check(activated and events.seen.index(focused[-1]) > activated[0],
          f"the focus comes after the window: {events.seen}")
    events.close()
    press(find(program.window(ABOUT), "push button", "OK"))
    program.wait_closed(ABOUT)
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_guidance_text_can_be_read_by_moving_through_it(program):
    events = Events("object:state-changed:focused")
    program.ready()
    keys("alt+w")
    window = program.window(GUIDANCE)
    first = events.wait("a guidance text with the focus",
                        lambda e: e[1] == "label" and e[3] == 1)[0]
    check(first[2].startswith("This test enables you"), f"the first text: {first[2]}")
    for _ in range(5):
        keys("Tab")
    last = events.wait("the last guidance text reached", lambda e: e[1] == "label" and e[3] == 1
                       and e[2].startswith("Remember that regular visits"))
    check(last, "the texts are reached one by one")
    events.close()
    subprocess.run(["wmctrl", "-c", GUIDANCE], check=True)
    program.wait_closed(GUIDANCE)
    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
