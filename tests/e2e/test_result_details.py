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
from harness import (MAIN, answer_of, check, check_equal, descendants, edit_text, find, keys,
                     press, run_tests, type_text, wait_for)

RESULT = "Result of the test..."
SAVE = "Save the report as PDF"
PRINT = "Print"

# A home of the test's own, with a documents folder where the file dialog starts.
HOME = tempfile.mkdtemp(prefix="pulsora-home-")
DOCUMENTS = os.path.join(HOME, "Documents")
os.mkdir(DOCUMENTS)
ENVIRONMENT = {"HOME": HOME, "XDG_CONFIG_HOME": os.path.join(HOME, ".config")}

# Six answers, two questions skipped (food and work), one more answered.
ROWS = [
    ("General informations about you", "man", 5, 7),
    ("Your age ?", "from 21 to 30 years old", 2, 8),
    ("Heredity", "no known cardiac heredity", 1, 7),
    ("Blood pressure ( systolic )", "14", 3, 8),
    ("Tobacco", "not smoker", 0, 10),
    ("do you aspire the smoke of your cigarette or do smoke it until the end?", "no", 0, 1),
    ("Food & fat content", "not answered: counted at 7 points", 7, 7),
    ("Your weight ?", "3 to 10 kg above the normal weight", 2, 7),
    ("Work & sport", "not answered: counted at 8 points", 8, 8),
]
SCORE_LINE = "You have scored 28 / 63 points"
VERDICT = "should pay attention to you. The risks are rather clear."
LOWEST = "Lowest score within reach by changing only those six answers: 11 / 63 points"


def answer_all_but_two(program):
    main = program.window(MAIN)
    wait_for("focus on the first list",
             lambda: descendants(program.window(MAIN), ROLE_COMBO_BOX)[0]
             .getState().contains(STATE_FOCUSED))
    keys("Down", "Down", "Down", "Down")          # man
    keys("Tab", "Down", "Down")                   # from 21 to 30 years old
    keys("Tab", "Down")                           # no known cardiac heredity
    keys("Tab", "Down", "Down", "Down")           # 14
    keys("Tab", "Down")                           # not smoker
    keys("Tab", "Down", "Down")                   # no
    keys("Tab", "Tab", "Down", "Down", "Down")    # food skipped; 3 to 10 kg above
    wait_for("the eighth answer",
             lambda: answer_of(descendants(program.window(MAIN), ROLE_COMBO_BOX)[7])
             == "3 to 10 kg above the normal weight")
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
    check_equal(bar.description, "28 of 63", "what the score bar says")
    check_equal(descendants(dialog, ROLE_TABLE), [], "the details before they are opened")
    # A checkable button: screen readers see a check box, and toggle it.
    press(find(dialog, ROLE_CHECK_BOX, "Details (2 unanswered)"))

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
