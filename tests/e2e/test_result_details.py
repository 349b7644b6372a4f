"""The result window's details in the real program: the unanswered count, the breakdown read
through AT-SPI, a report saved as PDF through the file dialog, the print dialog, and a trial of
another answer on the page of the score in context."""

import datetime
import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib
from pyatspi import (ROLE_ALERT, ROLE_CHECK_BOX, ROLE_COMBO_BOX, ROLE_IMAGE, ROLE_LABEL,
                     ROLE_PROGRESS_BAR, ROLE_PUSH_BUTTON, ROLE_TABLE, ROLE_TEXT, STATE_FOCUSED,
                     STATE_SHOWING)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, answer_of, check, check_equal, descendants, edit_text, find,
                     focus, keys, labelled_by, option_text, press, run_tests, scenario, type_text,
                     wait_for)

RESULT = "Result of the test..."
SAVE = "Save the report as PDF"
PRINT = "Print"

# A home of the test's own, with a documents folder where the file dialog starts.
HOME = tempfile.mkdtemp(prefix="pulsora-home-")
DOCUMENTS = os.path.join(HOME, "Documents")
os.mkdir(DOCUMENTS)
ENVIRONMENT = {"HOME": HOME, "XDG_CONFIG_HOME": os.path.join(HOME, ".config")}

# Six answers, two questions skipped (food and work), one more answered.
EXPECTED = scenario("food and work and sport left open")


def points_of(count):
    """A count of points, in English's singular or plural."""
    return "1 point" if count == 1 else f"{count} points"


def row_of(question, answer, points):
    """A row of the table as the program must show it: question, answer with its units, points,
    the most an answer counts, and the sentence a screen reader reads for it."""
    asked = ORACLE["questions"][question]
    most = asked["worstAnswerPoints"]
    if answer < 0 and points > most:
        # Counted at more than any answer: the row says both in words.
        shown = f"not answered: counted at {points}; an answer counts at most {most}"
        said = f"{asked['label']}: {shown}."
    elif answer < 0:
        shown = f"not answered: counted at {points_of(points)}"
        said = f"{asked['label']}: {shown}; an answer counts at most {points_of(most)}."
    else:
        option = asked["options"][answer]
        shown = option.get("textWithUnits", option["text"])
        said = f"{asked['label']}: {shown}, {points} of {points_of(most)}."
    return asked["label"], shown, points, most, said


ROWS = [row_of(question, answer, points) for question, (answer, points)
        in enumerate(zip(EXPECTED["answers"], EXPECTED["points"]))]
INCOMPLETE = (f"Incomplete: {EXPECTED['unanswered']} of the {len(ORACLE['questions'])} questions "
              "not answered, each counted at its highest points.")
SCORE_LINE = EXPECTED["scoreLine"]
VERDICT = EXPECTED["verdict"]
LOWEST = ("Lowest score within reach by changing only those six answers: "
          f"{EXPECTED['lowestReachableScore']} / {ORACLE['maximumScore']} points")
FIXED = ORACLE["fixedFactorCount"]
OPEN_MODIFIABLE = sum(1 for answer in EXPECTED["counted"][FIXED:] if answer < 0)
LOWEST_LINE = (f"{LOWEST}. It assumes the best answer to the one left unanswered."
               if OPEN_MODIFIABLE == 1 else
               f"{LOWEST}. It assumes the best answer to each of the {OPEN_MODIFIABLE} left "
               "unanswered.")


def band_of(score):
    """The verdict band a score lies in, from 0, with its range and verdict."""
    for band, verdict in enumerate(ORACLE["verdicts"]):
        if verdict["lowest"] <= score <= verdict["highest"]:
            return band, f"{verdict['lowest']} to {verdict['highest']}", verdict["text"]
    raise KeyError(score)


def place_of(score):
    band, scores, _ = band_of(score)
    return f"{score} lies in band {band + 1} of {len(ORACLE['verdicts'])} ({scores})."


PLACE = place_of(EXPECTED["totalScore"])
MOST_FIXED = sum(q["mostPoints"] for q in ORACLE["questions"][:FIXED])
MOST_MODIFIABLE = sum(q["mostPoints"] for q in ORACLE["questions"][FIXED:])


def made_up(subtotal):
    """What a subtotal says of the questions that count more unanswered than any answer."""
    said = ""
    for question in subtotal["countedMoreUnanswered"]:
        label = next(q["label"] for q in ORACLE["questions"] if q["list"] == question["list"])
        said += (f' (the {subtotal["most"]} counts "{label}" at {question["unansweredPoints"]}, '
                 'as when not answered)')
    return said


FIXED_MADE_UP, MODIFIABLE_MADE_UP = (made_up(subtotal) for subtotal in ORACLE["subtotals"])
# What a screen reader is told when the details open.
SUMMARY = "\n".join([
    SCORE_LINE, PLACE, INCOMPLETE,
    f"What cannot be changed (the first three questions): {EXPECTED['fixedSubtotal']} of "
    f"{MOST_FIXED} points{FIXED_MADE_UP}",
    f"What you and your doctor can act on (the other six): {EXPECTED['modifiableSubtotal']} of "
    f"{MOST_MODIFIABLE} points{MODIFIABLE_MADE_UP}",
    LOWEST_LINE,
    f"{len(EXPECTED['savings'])} changes of answer would lower the score."])


def answer_all_but_two(program):
    main = program.window(MAIN)
    wait_for("focus on the first list",
             lambda: descendants(program.window(MAIN), ROLE_COMBO_BOX)[0]
             .getState().contains(STATE_FOCUSED))
    # Down picks the next option of the focused list, Tab goes on to the next list.
    answers = EXPECTED["answers"]
    last = max(index for index, answer in enumerate(answers) if answer >= 0)
    for index, answer in enumerate(answers[:last + 1]):
        keys(*(["Tab"] if index else []), *["Down"] * (answer + 1))
    wait_for("the last answer",
             lambda: answer_of(descendants(program.window(MAIN), ROLE_COMBO_BOX)[last])
             == option_text(last, answers[last]))
    press(find(main, ROLE_PUSH_BUTTON, "What is the risk ?"))
    return program.window(RESULT)


def read_table(table):
    """The table's column headers and, per row, its cells and the sentence read for it."""
    cells = table.queryTable()
    headings = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    rows = [([cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)],
             cells.getRowDescription(r)) for r in range(cells.nRows)]
    return headings, rows


class Announcements:
    """What the program announces to screen readers (object:announcement, from Qt 6.8)."""

    def __init__(self):
        self.heard = []
        # The changes of description told with their text: what a screen reader speaks of the
        # focused control (Qt 6.4's own event carries the object instead).
        self.described = []
        pyatspi.Registry.registerEventListener(self._hear, "object:announcement")
        pyatspi.Registry.registerEventListener(
            self._describe, "object:property-change:accessible-description")

    def _hear(self, event):
        self.heard.append(str(event.any_data))

    def _describe(self, event):
        if isinstance(event.any_data, str):
            self.described.append(event.any_data)

    def poll(self):
        while GLib.MainContext.default().iteration(False):
            pass
        return self.heard

    def descriptions(self):
        self.poll()
        return self.described


# How this build tells a screen reader what changed away from the focus (cmake/QtVersions.cmake).
ANNOUNCES = os.environ.get("PULSORA_ACCESSIBLE_ANNOUNCEMENTS") == "ON"


def told(announcements, control, own=""):
    """What a screen reader was told, in the one way this build tells it: every announcement
    (Qt 6.8), with the control's description its own (own); or the description of the control
    with the focus (before), with nothing announced."""
    announced = announcements.poll()
    described = control.description
    if ANNOUNCES:
        check_equal(described, own, f"the description of {control.name!r}")
        return list(announced)
    check_equal(announced, [], "announcements")
    return [described] if described and described != own else []


def showing_alerts(program):
    return [w.name for w in program.windows()
            if w is not None and w.getRole() == ROLE_ALERT and program.is_showing(w)]


def pdf_text(path):
    done = subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, text=True,
                          check=True)
    return " ".join(done.stdout.split())


def showing(accessibles):
    return [a for a in accessibles if a.getState().contains(STATE_SHOWING)]


def try_another_answer(program, announcements):
    """On the page of the score in context, the lowest answer to the food question, left open,
    is tried from the keyboard, then the lists go back to the user's answers."""
    food = 6
    asked = ORACLE["questions"][food]
    own = EXPECTED["totalScore"]
    trial = own - EXPECTED["points"][food] + asked["options"][0]["points"]
    band, scores, verdict = band_of(trial)
    program.activate(RESULT)
    keys("alt+t")
    scale = wait_for("the scale", lambda: showing(
        descendants(program.window(RESULT), ROLE_IMAGE, "Score scale")))[0]
    check_equal(scale.description, PLACE, "what the scale says")
    lists = wait_for("the trial list of the food", lambda: [
        c for c in showing(descendants(program.window(RESULT), ROLE_COMBO_BOX))
        if asked["label"] in labelled_by(c)])
    check_equal(lists[0].name, "not answered", "the trial list of a question left open")
    focus(lists[0])
    keys("Down")

    line = (f"Trial: {trial} / {ORACLE['maximumScore']} points (your answers: {own}), band "
            f"{band + 1} of {len(ORACLE['verdicts'])} ({scores}): {verdict}")
    wait_for("the trial line", lambda: line in [
        label.name for label in showing(descendants(program.window(RESULT), ROLE_LABEL))])
    wait_for("the trial marked on the scale",
             lambda: scale.description == f"{PLACE} Trial: {place_of(trial)}")
    food_list = [c for c in descendants(program.window(RESULT), ROLE_COMBO_BOX)
                 if asked["label"] in labelled_by(c)][0]
    check_equal(food_list.name, asked["options"][0]["text"], "the answer tried")
    told_trial = f"Trial: {trial} / {ORACLE['maximumScore']} points: {verdict}"
    wait_for("the trial told", lambda: told_trial in told(announcements, food_list))

    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Back to my answers"))
    wait_for("the trial line gone", lambda: not [
        label for label in showing(descendants(program.window(RESULT), ROLE_LABEL))
        if label.name.startswith("Trial: ")])
    wait_for("the list back at the answer", lambda: [
        c for c in descendants(program.window(RESULT), ROLE_COMBO_BOX)
        if asked["label"] in labelled_by(c)][0].name == "not answered")
    wait_for("the scale without the trial", lambda: scale.description == PLACE)


def test_details_explain_the_score_and_save_a_report(program):
    program.ready()
    dialog = answer_all_but_two(program)

    bar = find(dialog, ROLE_PROGRESS_BAR, "Score")
    check_equal(bar.description, f"{EXPECTED['totalScore']} of {ORACLE['maximumScore']}",
                "what the score bar says")
    check_equal(descendants(dialog, ROLE_TABLE), [], "the details before they are opened")
    check_equal(dialog.description, INCOMPLETE, "what a screen reader says of the window")
    announcements = Announcements()
    # A checkable button: screen readers see a check box, and toggle it.
    details = find(dialog, ROLE_CHECK_BOX, f"Details ({EXPECTED['unanswered']} unanswered)")
    # Pressed with the focus on it, as a screen reader user presses it.
    program.activate(RESULT)
    focus(details)
    wait_for("the focus on Details", lambda: details.getState().contains(STATE_FOCUSED))
    press(details)

    table = wait_for("the details' table",
                     lambda: [t for t in descendants(program.window(RESULT), ROLE_TABLE)
                              if t.getState().contains(STATE_SHOWING)])[0]
    check_equal(wait_for("the summary", lambda: told(announcements, details)),
                [SUMMARY], "what a screen reader is told when the details open")
    if details.description:
        # Told as a change of the focused button's description, with the text in the event.
        wait_for("the change of description with its text",
                 lambda: SUMMARY in announcements.descriptions())
    check_equal(table.name, "Where the points come from", "the table's name")
    check_equal(table.queryTable().nRows, 9, "the rows")
    headings, rows = read_table(table)
    check_equal(headings, ["Question", "Answer", "Points", "At most"], "column headers")
    check_equal([cells for cells, _ in rows],
                [[q, a, str(p), str(m)] for q, a, p, m, _ in ROWS], "the rows")
    check_equal([said for _, said in rows], [said for *_, said in ROWS],
                "what a screen reader says of each row")
    check_equal([table.queryTable().getAccessibleAt(r, 1).description for r in range(9)],
                [said for *_, said in ROWS], "what each cell tells of its row")

    # From the Details button, Tab goes to the tab of the page, the incomplete line, then into
    # the table, on its first row; Return there leaves the window open, and Down goes on to the
    # second row.
    program.activate(RESULT)
    focus(find(program.window(RESULT), ROLE_CHECK_BOX))
    keys("Tab", "Tab", "Tab")
    wait_for("the focus in the table", lambda: find(program.window(RESULT), ROLE_TABLE)
             .getState().contains(STATE_FOCUSED))
    wait_for("the first row selected", lambda: find(program.window(RESULT), ROLE_TABLE)
             .queryTable().getSelectedRows() == [0])
    keys("Return", "Down")
    wait_for("the second row", lambda: find(program.window(RESULT), ROLE_TABLE)
             .queryTable().getSelectedRows() == [1])
    check(program.is_showing(program.window(RESULT)), "the window still showing after Return")
    labels = [label.name for label in descendants(program.window(RESULT), ROLE_LABEL)]
    check(LOWEST_LINE in labels, f"the lowest score within reach among {labels}")

    # The report, saved through the file dialog by typing its path.
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Save as PDF..."))
    program.window(SAVE)
    today = datetime.date.today().isoformat()
    name_field = wait_for("the file name field",
                          lambda: [f for f in descendants(program.window(SAVE), ROLE_TEXT)
                                   if f.getState().contains(STATE_FOCUSED)])[0]
    check_equal(edit_text(name_field), f"pulsora-{today}.pdf", "the name proposed")
    target = os.path.join(tempfile.mkdtemp(prefix="pulsora-report-"), "for-the-doctor.pdf")
    program.activate(SAVE)
    keys("ctrl+a")
    type_text(target)
    wait_for("the typed path", lambda: edit_text(name_field) == target)
    keys("Return")
    program.wait_closed(SAVE)
    wait_for("the report file", lambda: os.path.exists(target))
    text = wait_for("the report's text", lambda: pdf_text(target))
    for expected in [SCORE_LINE, VERDICT, LOWEST] + [f"{q} {a}" for q, a, *_ in ROWS]:
        check(expected in text, f"{expected!r} in the report")
    check_equal(os.listdir(os.path.dirname(target)), ["for-the-doctor.pdf"],
                "the report's folder")
    saved = f"Saved to {target}"
    wait_for("the status line", lambda: saved in [label.name for label in descendants(
        program.window(RESULT), ROLE_LABEL)])
    save = find(program.window(RESULT), ROLE_PUSH_BUTTON, "Save as PDF...")
    wait_for("the focus back on Save as PDF...", lambda: find(
        program.window(RESULT), ROLE_PUSH_BUTTON, "Save as PDF...").getState().contains(
        STATE_FOCUSED))
    expected_told = [SUMMARY, saved] if ANNOUNCES else [saved]
    check_equal(wait_for("the status told", lambda: told(announcements, save)[-1:] == [saved]
                         and told(announcements, save)),
                expected_told, "what a screen reader is told by the time the save is over")

    # Printing loads its module and shows the system print dialog; cancelled, nothing happens.
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Print..."))
    printer = program.window(PRINT)
    press(find(printer, ROLE_PUSH_BUTTON, "Cancel"))
    program.wait_closed(PRINT)
    check_equal(showing_alerts(program), [], "messages after printing")

    try_another_answer(program, announcements)

    # Closed, the details take back what they told: nothing is left for the focus to read.
    details = find(program.window(RESULT), ROLE_CHECK_BOX)
    press(details)
    wait_for("the details closed", lambda: not [t for t in descendants(
        program.window(RESULT), ROLE_TABLE) if t.getState().contains(STATE_SHOWING)])
    wait_for("the summary taken back", lambda: details.description == "")

    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)
    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals(), ENVIRONMENT)
