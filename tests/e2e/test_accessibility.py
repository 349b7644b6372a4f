"""What a screen reader learns from the real program, read through AT-SPI as it reads it: the
answers of the lists, the relations, the roles and values, and the events that announce a
change."""

import os
import subprocess
import sys

import pyatspi
from pyatspi import (ROLE_COMBO_BOX, ROLE_LABEL, ROLE_MENU_ITEM, ROLE_NOTIFICATION,
                     ROLE_PUSH_BUTTON, ROLE_SPIN_BUTTON, ROLE_TEXT)
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, Failure, answer_of, check, check_equal, descendants, find,
                     keys, labelled_by, option_text, press, run_tests, wait_for)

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
            self.seen.append((event.type, event.source.getRole(), event.source.name,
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
    return descendants(program.window(MAIN), ROLE_COMBO_BOX)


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
                lambda e: e[0] == "object:selection-changed" and e[1] == ROLE_COMBO_BOX)

    events.close()
    check_equal(program.exit_through_menu(), 0, "exit status")


def name_of(accessible):
    return None if accessible is None else (accessible.name, accessible.getIndexInParent())


# Every request of the Selection interface, in this order, to the tobacco list (the combo box)
# and to its list of rows, with the reply expected and the answer after it (None: unanswered).
# The rows are counted from the list itself: "last", "count" and "count+1" stand for n-1, n and
# n+1. A list has single selection, and its answer can be changed but not taken away: as Qt's own
# lists do, the rows take a request to deselect or to select all or none, and keep the answer.
SELECTION_CASES = [
    ("nothing selected", "rows", "nSelectedChildren", None, 0, None),
    ("nothing selected", "combo", "nSelectedChildren", None, 0, None),
    ("no selected row", "rows", "getSelectedChild", 0, None, None),
    ("no selected answer", "combo", "getSelectedChild", 0, None, None),
    ("a row before the first", "rows", "selectChild", -1, False, None),
    ("the row after the last", "rows", "selectChild", "count", False, None),
    ("two rows after the last", "rows", "selectChild", "count+1", False, None),
    ("the combo box's own child", "combo", "selectChild", 0, False, None),
    ("a row", "rows", "selectChild", 3, True, 3),
    ("one row selected", "rows", "nSelectedChildren", None, 1, 3),
    ("one answer selected", "combo", "nSelectedChildren", None, 1, 3),
    ("the selected row", "rows", "getSelectedChild", 0, 3, 3),
    ("the answer is that row", "combo", "getSelectedChild", 0, 3, 3),
    ("no second selected row", "rows", "getSelectedChild", 1, None, 3),
    ("no second answer", "combo", "getSelectedChild", 1, None, 3),
    ("the selected row is selected", "rows", "isChildSelected", 3, True, 3),
    ("another row is not", "rows", "isChildSelected", 0, False, 3),
    ("no row before the first", "rows", "isChildSelected", -1, False, 3),
    ("no row after the last", "rows", "isChildSelected", "count", False, 3),
    ("nor two after it", "rows", "isChildSelected", "count+1", False, 3),
    ("the combo box's child is no answer", "combo", "isChildSelected", 0, False, 3),
    ("the selected row kept", "rows", "deselectChild", 3, True, 3),
    ("still one row selected", "rows", "nSelectedChildren", None, 1, 3),
    ("and it is the answer's", "rows", "isChildSelected", 3, True, 3),
    ("another row kept", "rows", "deselectChild", 0, True, 3),
    ("no row after the last to deselect", "rows", "deselectChild", "count", False, 3),
    ("no row before the first to deselect", "rows", "deselectChild", -1, False, 3),
    ("the selection kept", "rows", "deselectSelectedChild", 0, True, 3),
    ("no second selection to deselect", "rows", "deselectSelectedChild", 1, False, 3),
    ("the answer kept when cleared", "rows", "clearSelection", None, True, 3),
    ("the row selected again", "rows", "nSelectedChildren", None, 1, 3),
    ("the answer's row again", "rows", "isChildSelected", 3, True, 3),
    ("the answer kept when all are asked for", "rows", "selectAll", None, True, 3),
    ("the combo box keeps its answer", "combo", "deselectSelectedChild", 0, False, 3),
    ("the combo box keeps it when cleared", "combo", "clearSelection", None, False, 3),
    ("the combo box selects no child", "combo", "selectAll", None, False, 3),
    ("the last row", "rows", "selectChild", "last", True, "last"),
    ("the first row", "rows", "selectChild", 0, True, 0),
]


def spoken_answer(combo):
    """What a screen reader says of a list's answer when none of its rows is selected: its
    text."""
    text = combo.queryText()
    return text.getText(0, text.characterCount)


def test_lists_are_named_by_their_question_and_say_when_unanswered(program):
    program.ready()
    questions = [question["label"] for question in ORACLE["questions"]]
    combos = lists(program)
    check_equal([labelled_by(combo) for combo in combos], [[q] for q in questions],
                "the question of each list")
    for combo, question in zip(combos, questions):
        check_equal(combo.name, question, "the name of an unanswered list")
        check_equal(spoken_answer(combo), "not answered", f"what {question!r} says of its answer")

    # Chosen with the keyboard; the others stay unanswered.
    keys("Down")
    wait_for("the first answer", lambda: answer_of(lists(program)[0]) == option_text(0, 0))
    check_equal(spoken_answer(lists(program)[0]), option_text(0, 0), "the answer said")
    check_equal(spoken_answer(lists(program)[1]), "not answered", "the next list")

    # Reset fields, in the menu bar, takes every answer back.
    keys("alt+r")
    wait_for("the answer taken back", lambda: answer_of(lists(program)[0]) == "")
    check_equal(spoken_answer(lists(program)[0]), "not answered", "the list reset")
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_lists_answer_every_selection_request(program):
    program.ready()
    combo = lists(program)[4]
    rows = combo[0]
    count = rows.childCount
    check(count > 4, f"the tobacco list has rows to choose from: {count}")
    names = [rows[i].name for i in range(count)]
    place = {"last": count - 1, "count": count, "count+1": count + 1}
    for what, target, request, argument, expected, answer in SELECTION_CASES:
        case = f"{what}: {target}.{request}({'' if argument is None else argument})"
        selection = (combo if target == "combo" else rows).querySelection()
        if request == "getSelectedChild":
            expected = None if expected is None else (names[expected], expected)

        def ask():
            if request == "nSelectedChildren":
                return selection.nSelectedChildren
            arguments = [] if argument is None else [place.get(argument, argument)]
            reply = getattr(selection, request)(*arguments)
            return name_of(reply) if request == "getSelectedChild" else reply

        if request in ("nSelectedChildren", "getSelectedChild", "isChildSelected"):
            # A question changes nothing: asked again until a request before it has been
            # carried out (a cleared selection comes back once that request is over).
            try:
                wait_for(case, lambda: ask() == expected, timeout=5)
            except Failure:
                check_equal(ask(), expected, case)
        else:
            check_equal(ask(), expected, case)
        row = place.get(answer, answer)
        wait_for(f"the answer after {case}",
                 lambda: answer_of(lists(program)[4]) == ("" if row is None else names[row]))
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
    gender = find(window, ROLE_COMBO_BOX)
    check_equal(labelled_by(gender), ["Gender :"], "the gender list's label")
    check_equal(selected_answer(gender), "male", "the gender")

    height = find(window, ROLE_SPIN_BUTTON, "Height")
    check_equal(height.childCount, 0, "arrows that are not objects of their own")
    value = height.queryValue()
    check_equal((value.currentValue, value.minimumValue, value.maximumValue),
                (151.0, 151.0, 300.0), "height, least and most")
    action(height, "Increase")
    wait_for("the height stepped", lambda: find(program.window(WEIGHT), ROLE_SPIN_BUTTON,
                                                "Height").queryValue().currentValue == 152.0)
    events.wait("the new height announced", lambda e: e[1] == ROLE_SPIN_BUTTON)
    height.queryValue().currentValue = 170.0
    wait_for("the height set", lambda: find(program.window(WEIGHT), ROLE_TEXT).queryText()
             .getText(0, -1) == "170")

    compute = find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "The ideal weight")
    press(compute)
    # A notification: screen readers speak one as it appears.
    result = wait_for("the weight", lambda: [label for label in descendants(
        program.window(WEIGHT), ROLE_NOTIFICATION) if label.name == "65 kg"])[0]
    check_equal(result.description, "Ideal weight", "what the result is")
    events.wait("the new result announced", lambda e: e[0] == "object:state-changed:showing"
                and e[1] == ROLE_NOTIFICATION and e[2] == "65 kg" and e[3] == 1)
    events.close()
    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(WEIGHT)
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_height_steps_are_told_on_the_edit_box_with_the_focus(program):
    # A screen reader speaks a change of value only on the object that has the focus.
    events = Events("object:property-change:accessible-value")
    program.ready()
    keys("alt+m")
    edit = find(program.window(WEIGHT), ROLE_TEXT)
    edit.queryComponent().grabFocus()
    wait_for("the focus in the height", lambda: find(program.window(WEIGHT), ROLE_TEXT)
             .getState().contains(pyatspi.STATE_FOCUSED))
    check_equal(edit.queryValue().currentValue, 151.0, "the height the edit box carries")
    # One run of text: a screen reader speaks the text run by run, and a run cut short at the
    # caret would lose the last digit.
    check_equal(tuple(edit.queryText().getAttributeRun(1, False))[1:], (0, 3),
                "the run of text holding the second digit")

    for key, height in (("Up", 152), ("Up", 153), ("Down", 152)):
        before = len(events.pump())
        keys(key)
        wait_for(f"height {height}", lambda: find(program.window(WEIGHT), ROLE_TEXT)
                 .queryText().getText(0, -1) == str(height))
        wait_for(f"{key} told on the edit box",
                 lambda: [e for e in events.pump()[before:] if e[1] == ROLE_TEXT])
        check_equal(find(program.window(WEIGHT), ROLE_TEXT).queryValue().currentValue,
                    float(height), f"the value after {key}")
    check(find(program.window(WEIGHT), ROLE_TEXT).getState().contains(pyatspi.STATE_FOCUSED),
          "the edit box keeps the focus")

    # A click on the up arrow leaves the focus in the edit box, and is told there too.
    arrows = find(program.window(WEIGHT), ROLE_SPIN_BUTTON, "Height")
    x, y, width, height = arrows.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    before = len(events.pump())
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 4),
                    "click", "1"], check=True)
    wait_for("height 153", lambda: find(program.window(WEIGHT), ROLE_TEXT)
             .queryText().getText(0, -1) == "153")
    wait_for("the click told on the edit box",
             lambda: [e for e in events.pump()[before:] if e[1] == ROLE_TEXT])
    check(find(program.window(WEIGHT), ROLE_TEXT).getState().contains(pyatspi.STATE_FOCUSED),
          "the edit box keeps the focus after the click")
    # The edit box stays an edit box: it takes text typed there.
    check(find(program.window(WEIGHT), ROLE_TEXT).getState().contains(pyatspi.STATE_EDITABLE),
          "the edit box is editable")
    events.close()
    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(WEIGHT)
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_about_speaks_its_whole_notice_and_its_ok_button(program):
    events = Events("window:activate", "object:state-changed:focused")
    program.ready()
    keys("alt+i")
    wait_for("the Informations menu", lambda: descendants(program.app, ROLE_MENU_ITEM, "About..."))
    keys("a")
    window = program.window(ABOUT)
    notices = [label.name for label in descendants(window, ROLE_LABEL) if "web site" in label.name]
    check(len(notices) == 1 and notices[0].endswith(ADDRESS), f"the notice: {notices}")
    focused = events.wait("OK focused once the window is active",
                          lambda e: e[0] == "object:state-changed:focused" and e[3] == 1
                          and e[2] == "OK")
    activated = [i for i, e in enumerate(events.seen)
                 if e[0] == "window:activate" and e[2] == ABOUT]
    check(activated and events.seen.index(focused[-1]) > activated[0],
          f"the focus comes after the window: {events.seen}")
    events.close()
    press(find(program.window(ABOUT), ROLE_PUSH_BUTTON, "OK"))
    program.wait_closed(ABOUT)
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_guidance_text_can_be_read_by_moving_through_it(program):
    events = Events("object:state-changed:focused")
    program.ready()
    keys("alt+w")
    window = program.window(GUIDANCE)
    first = events.wait("a guidance text with the focus",
                        lambda e: e[1] == ROLE_LABEL and e[3] == 1)[0]
    check(first[2].startswith("This test enables you"), f"the first text: {first[2]}")
    for _ in range(5):
        keys("Tab")
    last = events.wait("the last guidance text reached", lambda e: e[1] == ROLE_LABEL and e[3] == 1
                       and e[2].startswith("Remember that regular visits"))
    check(last, "the texts are reached one by one")
    events.close()
    subprocess.run(["wmctrl", "-c", GUIDANCE], check=True)
    program.wait_closed(GUIDANCE)
    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
