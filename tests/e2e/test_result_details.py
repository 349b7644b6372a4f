"""The result window's details in the real program: the unanswered count, the breakdown read
through AT-SPI, a report saved as PDF through the file dialog, and the print dialog."""

import datetime
import os
import subprocess
import sys
import tempfile

from pyatspi import (ROLE_ALERT, ROLE_CHECK_BOX, ROLE_COMBO_BOX, ROLE_LABEL, ROLE_PROGRESS_BAR,
                     ROLE_PUSH_BUTTON, ROLE_TABLE, ROLE_TEXT, STATE_FOCUSED, STATE_SHOWING)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, answer_of, check, check_equal, descendants, edit_text, find,
                     keys, option_text, press, run_tests, scenario, type_text, wait_for)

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


def row_of(question, answer, points):
    """A row of the table as the program must show it: question, answer, points, at most."""
    asked = ORACLE["questions"][question]
    counted = "1 point" if points == 1 else f"{points} points"
    shown = option_text(question, answer) if answer >= 0 else f"not answered: counted at {counted}"
    return asked["label"], shown, points, asked["mostPoints"]


ROWS = [row_of(question, answer, points) for question, (answer, points)
        in enumerate(zip(EXPECTED["answers"], EXPECTED["points"]))]
SCORE_LINE = EXPECTED["scoreLine"]
VERDICT = EXPECTED["verdict"]
LOWEST = ("Lowest score within reach by changing only those six answers: "
          f"{EXPECTED['lowestReachableScore']} / {ORACLE['maximumScore']} points")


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
    """The table's column headings and, per row, its cells and the sentence read for it."""
    cells = table.queryTable()
    headings = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    rows = [([cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)],
             cells.getRowDescription(r)) for r in range(cells.nRows)]
    return headings, rows


def showing_alerts(program):
    return [w.name for w in program.windows()
            if w is not None and w.getRole() == ROLE_ALERT and program.is_showing(w)]


def pdf_text(path):
    done = subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, text=True,
                          check=True)
    return " ".join(done.stdout.split())


def test_details_explain_the_score_and_save_a_report(program):
    program.ready()
    dialog = answer_all_but_two(program)

    bar = find(dialog, ROLE_PROGRESS_BAR, "Score")
    check_equal(bar.description, f"{EXPECTED['totalScore']} of {ORACLE['maximumScore']}",
                "what the score bar says")
    check_equal(descendants(dialog, ROLE_TABLE), [], "the details before they are opened")
    # A checkable button: screen readers see a check box, and toggle it.
    press(find(dialog, ROLE_CHECK_BOX, f"Details ({EXPECTED['unanswered']} unanswered)"))

    table = wait_for("the details' table",
                     lambda: [t for t in descendants(program.window(RESULT), ROLE_TABLE)
                              if t.getState().contains(STATE_SHOWING)])[0]
    check_equal(table.name, "Where the points come from", "the table's name")
    headings, rows = read_table(table)
    check_equal(headings, ["Question", "Answer", "Points", "At most"], "column headings")
    check_equal([cells for cells, _ in rows],
                [[q, a, str(p), str(m)] for q, a, p, m in ROWS], "the rows")
    check_equal([said for _, said in rows],
                [f"{q}: {a}. Points: {p} of {m}." for q, a, p, m in ROWS],
                "what a screen reader says of each row")
    labels = [label.name for label in descendants(program.window(RESULT), ROLE_LABEL)]
    check(LOWEST in labels, f"the lowest score within reach among {labels}")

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
    for expected in [SCORE_LINE, VERDICT, LOWEST] + [f"{q} {a}" for q, a, _, _ in ROWS]:
        check(expected in text, f"{expected!r} in the report")
    check_equal(os.listdir(os.path.dirname(target)), ["for-the-doctor.pdf"],
                "the report's folder")

    # Printing loads its module and shows the system print dialog; cancelled, nothing happens.
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Print..."))
    printer = program.window(PRINT)
    press(find(printer, ROLE_PUSH_BUTTON, "Cancel"))
    program.wait_closed(PRINT)
    check_equal(showing_alerts(program), [], "messages after printing")

    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)
    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals(), ENVIRONMENT)
