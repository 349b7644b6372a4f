"""The real program on a desktop in French, or in German with English numbers (TEST_LANGUAGE):
its texts read through AT-SPI, a score and an ideal weight computed."""

import os
import subprocess
import sys

import pyatspi
from pyatspi import (ROLE_COMBO_BOX, ROLE_LABEL, ROLE_MENU_ITEM, ROLE_NOTIFICATION,
                     ROLE_PUSH_BUTTON, ROLE_TEXT)

sys.path.insert(0, os.path.dirname(__file__))
from harness import (answer_of, check, check_equal, descendants, edit_text, find, keys,
                     labelled_by, press, run_tests, text_of, type_text, wait_for)

NBSP = "\u00a0"
DESKTOPS = {
    # A French desktop: its texts and its numbers.
    "fr": {
        "environment": {"LANGUAGE": "fr", "LANG": "fr_FR.UTF-8", "LC_ALL": ""},
        "main": "   Pulsora" + " " * 21 + "*** par les développeurs de Pulsora ***",
        "questions": ["Informations générales sur vous", f"Votre âge{NBSP}?", "Antécédents"],
        "answers": ["homme", "de 21 à 30 ans", "aucun antécédent cardiovasculaire familial connu",
                    "14", "non-fumeur", "non"],
        "calculate": "Évaluer le risque",
        "result": "Résultat du test...",
        "scored": [f"Votre score{NBSP}: 33 / 63 points", "Les risques sont élevés."],
        "close": "Fermer",
        "weight close": "Fermer",
        "weight": f"Quel est votre poids idéal{NBSP}?",
        "compute": "Le poids idéal",
        "height": "170,5",
        "ideal": "65,38 kg",
        "exit": ("alt+p", "q", "Quitter"),
    },
    # A German desktop whose numbers are written the English way.
    "de": {
        "environment": {"LANGUAGE": "de", "LANG": "de_DE.UTF-8", "LC_NUMERIC": "en_US.UTF-8",
                        "LC_ALL": ""},
        "main": "   Pulsora" + " " * 21 + "*** von den Pulsora-Entwicklern ***",
        "questions": ["Allgemeine Angaben zu Ihrer Person", "Ihr Alter", "Vorbelastung"],
        "answers": ["Mann", "21 bis 30 Jahre", "Keine familiäre Vorbelastung bekannt",
                    "14", "Nichtraucher", "Nein"],
        "calculate": "Risiko berechnen",
        "result": "Testergebnis ...",
        "scored": ["Sie haben 33 / 63 Punkte erreicht", "Das Risiko ist hoch."],
        "close": "Schließen",
        "weight close": "Schließen",
        "weight": "Was ist Ihr Idealgewicht?",
        "compute": "Berechnen",
        "height": "170.5",
        "ideal": "65.38 kg",
        "exit": ("alt+p", "b", "Beenden"),
    },
}
DESKTOP = DESKTOPS[os.environ.get("TEST_LANGUAGE", "fr")]


def activate(program, title):
    subprocess.run(["wmctrl", "-a", title], check=False)
    wait_for(f"window {title!r} to be active", lambda: program.window(title).getState().contains(
        pyatspi.STATE_ACTIVE))


def lists(program):
    return descendants(program.window(DESKTOP["main"]), ROLE_COMBO_BOX)


def test_speaks_the_desktops_language_and_computes(program):
    program.window(DESKTOP["main"])
    wait_for("the splash window", program.splash, timeout=10)
    wait_for("the splash window to close", lambda: program.splash() is None, timeout=15)
    activate(program, DESKTOP["main"])

    check_equal([labelled_by(combo) for combo in lists(program)[:3]],
                [[question] for question in DESKTOP["questions"]], "the first three questions")
    # man, from 21 to 30 years old, no known heredity, 14, not a smoker, no: 5 + 2 + 1 + 3 + 0 +
    # 0, and 7 + 7 + 8 for the three left open.
    for index, row in enumerate([3, 1, 0, 2, 0, 1]):
        check(lists(program)[index][0].querySelection().selectChild(row), f"answer {index + 1}")
    wait_for("the answers", lambda: [answer_of(combo) for combo in lists(program)[:6]]
             == DESKTOP["answers"])

    press(find(program.window(DESKTOP["main"]), ROLE_PUSH_BUTTON, DESKTOP["calculate"]))
    result = program.window(DESKTOP["result"])
    check_equal([text_of(label) for label in descendants(result, ROLE_LABEL)], DESKTOP["scored"],
                "the score line and the verdict")
    press(find(result, ROLE_PUSH_BUTTON, DESKTOP["close"]))
    program.wait_closed(DESKTOP["result"])

    activate(program, DESKTOP["main"])
    keys("alt+m")
    weight = program.window(DESKTOP["weight"])
    height = find(weight, ROLE_TEXT)
    height.queryComponent().grabFocus()
    wait_for("the focus in the height", lambda: find(program.window(DESKTOP["weight"]), ROLE_TEXT)
             .getState().contains(pyatspi.STATE_FOCUSED))
    keys("ctrl+a", "BackSpace")
    type_text(DESKTOP["height"])
    wait_for("the height typed",
             lambda: edit_text(find(program.window(DESKTOP["weight"]), ROLE_TEXT))
             == DESKTOP["height"])
    press(find(program.window(DESKTOP["weight"]), ROLE_PUSH_BUTTON, DESKTOP["compute"]))
    wait_for(f"the ideal weight {DESKTOP['ideal']}", lambda: [n for n in descendants(
        program.window(DESKTOP["weight"]), ROLE_NOTIFICATION) if n.name == DESKTOP["ideal"]])
    press(find(program.window(DESKTOP["weight"]), ROLE_PUSH_BUTTON, DESKTOP["weight close"]))
    program.wait_closed(DESKTOP["weight"])

    menu_key, item_key, item = DESKTOP["exit"]
    activate(program, DESKTOP["main"])
    keys(menu_key)
    wait_for("the program menu", lambda: descendants(program.app, ROLE_MENU_ITEM, item))
    keys(item_key)
    check_equal(program.wait_exit(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals(), DESKTOP["environment"])
