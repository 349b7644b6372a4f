"""The report for the doctor from the real program: a name typed beside the report buttons,
Save as PDF into a folder of the home, the text and the properties of the file read back with
poppler's tools, a print to a file that offers the same name and folder and says the same of
itself, and nothing else left in the home."""

import datetime
import os
import subprocess
import sys
import tempfile

from pyatspi import (ROLE_CHECK_BOX, ROLE_COMBO_BOX, ROLE_LABEL, ROLE_PUSH_BUTTON, ROLE_TEXT,
                     STATE_FOCUSED)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, ORACLE, answer_of, check, check_equal, descendants, edit_text, find,
                     focus, keys, option_text, press, run_tests, scenario, type_text, wait_for)
from test_ideal_weight import WEIGHT, weigh_80_kg_at_170_cm

RESULT = "Result of the test..."
SAVE = "Save the report as PDF"
PRINT = "Print"
NAME = "Ada Lovelace"

# A home of the test's own, with a documents folder and a folder for the reports.
HOME = tempfile.mkdtemp(prefix="pulsora-home-")
os.mkdir(os.path.join(HOME, "Documents"))
REPORTS = os.path.join(HOME, "For the doctor")
os.mkdir(REPORTS)
ENVIRONMENT = {"HOME": HOME, "XDG_CONFIG_HOME": os.path.join(HOME, ".config")}

# 22 points: in the third band, 18 to 24.
EXPECTED = scenario("a middle profile")
PLACE = f"{EXPECTED['totalScore']} lies in band 3 of 6 (18 to 24)."
KEY = [f"Band {i + 1}, {v['lowest']} to {v['highest']}: {' '.join(v['text'].split())}"
       for i, v in enumerate(ORACLE["verdicts"])]
NOT_A_PROBABILITY = ("The score is an indicative total of points, not a probability of a heart "
                     "attack or a stroke.")


def home_files():
    """Every file and folder of the home with its size and time of change."""
    found = {}
    for folder, folders, files in os.walk(HOME):
        for name in folders + files:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            found[os.path.relpath(path, HOME)] = (status.st_size, status.st_mtime_ns)
    return found


# Before the program starts.
BEFORE = home_files()


def pdf_text(path):
    done = subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, text=True,
                          check=True)
    return " ".join(done.stdout.split())


def pdf_info(path):
    done = subprocess.run(["pdfinfo", "-isodates", path], capture_output=True, text=True,
                          check=True)
    info = {}
    for line in done.stdout.splitlines():
        heading, _, value = line.partition(":")
        info[heading] = value.strip()
    return info


def answer(program):
    wait_for("focus on the first list",
             lambda: descendants(program.window(MAIN), ROLE_COMBO_BOX)[0]
             .getState().contains(STATE_FOCUSED))
    answers = EXPECTED["answers"]
    for index, choice in enumerate(answers):
        keys(*(["Tab"] if index else []), *["Down"] * (choice + 1))
    wait_for("the last answer",
             lambda: answer_of(descendants(program.window(MAIN), ROLE_COMBO_BOX)[-1])
             == option_text(len(answers) - 1, answers[-1]))
    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))


def focused_text(window):
    return wait_for("a focused text field", lambda: [
        field for field in descendants(window, ROLE_TEXT)
        if field.getState().contains(STATE_FOCUSED)])[0]


def work_out_the_weight(program):
    """The ideal weight for 170 cm, 65 kg, and a current weight of 80 kg, then back to the
    questionnaire."""
    weigh_80_kg_at_170_cm(program)
    press(find(program.window(WEIGHT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(WEIGHT)
    program.activate(MAIN)


def replace_when_asked(program):
    """Answers Yes to the dialog's question whether to replace the file of that name."""
    box, texts = program.alert()
    check(any("already exists" in text for text in texts), f"a question to replace: {texts!r}")
    press(find(box, ROLE_PUSH_BUTTON, "Yes"))


def test_report_saved_and_printed_the_same(program):
    program.ready()
    # Worked out before the questionnaire, the weight figures of the run reach the report.
    work_out_the_weight(program)
    answer(program)
    press(find(program.window(RESULT), ROLE_CHECK_BOX))
    name = wait_for("the name field", lambda: descendants(
        program.window(RESULT), ROLE_TEXT, "Name on the report:"))[0]
    focus(name)
    type_text(NAME)
    wait_for("the name typed", lambda: edit_text(name) == NAME)

    # Saved into a folder of the home, through Qt's file dialog.
    today = datetime.date.today().isoformat()
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Save as PDF..."))
    field = focused_text(program.window(SAVE))
    check_equal(edit_text(field), f"pulsora-{today}.pdf", "the name the save proposes")
    saved = os.path.join(REPORTS, "report.pdf")
    program.activate(SAVE)
    keys("ctrl+a")
    type_text(saved)
    wait_for("the typed path", lambda: edit_text(field) == saved)
    keys("Return")
    program.wait_closed(SAVE)
    wait_for("the status line", lambda: "Saved to ~/For the doctor/report.pdf" in [
        label.name for label in descendants(program.window(RESULT), ROLE_LABEL)])

    text = pdf_text(saved)
    for expected in [f"Name: {NAME}", EXPECTED["scoreLine"], PLACE, NOT_A_PROBABILITY,
                     "Height: 170 cm. Ideal weight by the Lorentz formula: 65 kg.",
                     # 80 / 1.7² = 27.68
                     "Current weight: 80 kg. Body mass index: 27.7 (overweight).",
                     "Pulsora 1.0.0"] + KEY:
        check(expected in text, f"{expected!r} in the report")
    info = pdf_info(saved)
    check_equal(info.get("Title"), "Pulsora report", "the saved report's title")
    check_equal(info.get("Creator"), "Pulsora 1.0.0", "the saved report's creator")
    check(info.get("CreationDate", "").startswith(today),
          f"the saved report made today, not {info.get('CreationDate')!r}")
    check_equal(info.get("Pages"), "1", "the saved report's pages")

    # The print dialog's print to a file offers the same name, in the folder of the save.
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Print..."))
    printer = program.window(PRINT)
    proposed = os.path.join(REPORTS, f"pulsora-{today}.pdf")
    file_field = wait_for("the print dialog's file", lambda: [
        f for f in descendants(program.window(PRINT), ROLE_TEXT) if edit_text(f) == proposed])[0]
    printed = os.path.join(REPORTS, "printed.pdf")
    focus(file_field)
    keys("ctrl+a")
    type_text(printed)
    wait_for("the typed path", lambda: edit_text(file_field) == printed)
    press(find(printer, ROLE_PUSH_BUTTON, "Print"))
    program.wait_closed(PRINT)
    wait_for("the print's status line", lambda: "Printed to ~/For the doctor/printed.pdf" in [
        label.name for label in descendants(program.window(RESULT), ROLE_LABEL)])
    printed_info = pdf_info(printed)
    for heading in ["Title", "Creator", "Pages", "Page size"]:
        check_equal(printed_info.get(heading), info.get(heading), f"the print's {heading}")
    check(f"Name: {NAME}" in pdf_text(printed), "the name in the print")

    # Saved and printed again over reports that others could read: the new ones are the user's
    # alone, and the status line says so.
    os.chmod(saved, 0o644)
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Save as PDF..."))
    field = focused_text(program.window(SAVE))
    program.activate(SAVE)
    keys("ctrl+a")
    type_text(saved)
    wait_for("the typed path", lambda: edit_text(field) == saved)
    keys("Return")
    replace_when_asked(program)
    program.wait_closed(SAVE)
    wait_for("the status line of a save over a report others read",
             lambda: "Saved to ~/For the doctor/report.pdf (now yours alone)" in [
                 label.name for label in descendants(program.window(RESULT), ROLE_LABEL)])
    os.chmod(printed, 0o644)
    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Print..."))
    printer = program.window(PRINT)
    file_field = wait_for("the print dialog's file", lambda: [
        f for f in descendants(program.window(PRINT), ROLE_TEXT)
        if edit_text(f).endswith(".pdf")])[0]
    focus(file_field)
    keys("ctrl+a")
    type_text(printed)
    wait_for("the typed path", lambda: edit_text(file_field) == printed)
    press(find(printer, ROLE_PUSH_BUTTON, "Print"))
    replace_when_asked(program)
    program.wait_closed(PRINT)
    wait_for("the status line of a print over a report others read",
             lambda: "Printed to ~/For the doctor/printed.pdf (now yours alone)" in [
                 label.name for label in descendants(program.window(RESULT), ROLE_LABEL)])
    check(f"Name: {NAME}" in pdf_text(printed), "the name in the print over the old one")

    press(find(program.window(RESULT), ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)
    check_equal(program.exit_through_menu(), 0, "exit status")

    # Nothing but the two reports was written, and nothing else of the home changed.
    after = home_files()
    reports = {os.path.relpath(path, HOME) for path in (saved, printed)}
    check_equal(sorted(set(after) - set(BEFORE)), sorted(reports), "the files added to the home")
    changed = sorted(path for path in BEFORE if after.get(path) != BEFORE[path]
                     and path != os.path.relpath(REPORTS, HOME))
    check_equal(changed, [], "the files of the home changed or removed")
    for path in reports:
        check_equal(oct(os.stat(os.path.join(HOME, path)).st_mode & 0o777), oct(0o600),
                    f"the mode of {path}")


if __name__ == "__main__":
    run_tests(globals(), ENVIRONMENT)
