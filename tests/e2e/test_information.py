"""The splash, the About, other-programs and guidance windows, and the links they carry."""

import os
import stat
import subprocess
import sys

from pyatspi import (ROLE_COMBO_BOX, ROLE_IMAGE, ROLE_LABEL, ROLE_LINK, ROLE_MENU_ITEM,
                     ROLE_PUSH_BUTTON)
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, check, check_equal, descendants, find, keys, press, run_tests,
                     wait_for)

ABOUT = "Info..."
OTHERS = "Other Softwares . . ."
GUIDANCE = "For a better comprehension ..."
ADDRESS = "www.pulsora.example"

# A stand-in for the desktop's opener: records what the program hands it.
OPENER_DIR = tempfile.mkdtemp(prefix="pulsora-opener-")
OPENED_LOG = os.path.join(OPENER_DIR, "opened")
with open(os.path.join(OPENER_DIR, "xdg-open"), "w") as opener:
    opener.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{OPENED_LOG}"\n')
os.chmod(os.path.join(OPENER_DIR, "xdg-open"), stat.S_IRWXU)
ENVIRONMENT = {"PATH": OPENER_DIR + os.pathsep + os.environ["PATH"]}


def opened():
    try:
        with open(OPENED_LOG) as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def test_splash_shows_half_a_second_after_start_for_five_seconds(program):
    program.window(MAIN)
    wait_for("the splash window", program.splash, timeout=10)
    shown_at = time.monotonic() - program.started
    wait_for("the splash window to close", lambda: program.splash() is None, timeout=15)
    shown_for = time.monotonic() - program.started - shown_at
    check(0.4 <= shown_at <= 4.0, f"the splash came up {shown_at:.2f}s after start")
    check(4.5 <= shown_for <= 7.5, f"the splash stayed {shown_for:.2f}s")
    check(descendants(program.window(MAIN), ROLE_COMBO_BOX), "the questionnaire is there")
    program.close_through_close_box()


def test_about_window_opens_its_link_and_closes_with_ok(program):
    program.ready()
    keys("alt+i")
    wait_for("the Informations menu", lambda: descendants(program.app, ROLE_MENU_ITEM, "About..."))
    keys("a")
    window = program.window(ABOUT)
    link = find(window, ROLE_LINK, ADDRESS)
    check(descendants(window, ROLE_IMAGE), "the logo is shown")

    press(link)
    wait_for("the address to be opened", lambda: opened() == [f"http://{ADDRESS}"])
    check(program.is_showing(program.window(ABOUT)), "the About window stays open")

    subprocess.run(["wmctrl", "-c", ABOUT], check=False)  # no close box: ignored
    press(find(program.window(ABOUT), ROLE_PUSH_BUTTON, "OK"))
    program.wait_closed(ABOUT)
    program.exit_through_menu()


def test_other_programs_and_guidance_open_from_the_menu(program):
    program.ready()
    before = len(opened())
    keys("alt+i")
    wait_for("the Informations menu",
             lambda: descendants(program.app, ROLE_MENU_ITEM, "Programs from the same author..."))
    keys("p")
    window = program.window(OTHERS)
    texts = [label.name for label in descendants(window, ROLE_LABEL)]
    check("Here are the softwares (Some are Sharewares, the others are Freewares) : " in texts,
          f"the heading is shown: {texts}")
    press(find(window, ROLE_LINK, ADDRESS))
    wait_for("the address to be opened", lambda: opened()[before:] == [f"http://{ADDRESS}"])
    subprocess.run(["wmctrl", "-c", OTHERS], check=True)
    program.wait_closed(OTHERS)

    program.activate(MAIN)
    keys("alt+w")
    window = program.window(GUIDANCE)
    texts = [label.name for label in descendants(window, ROLE_LABEL)]
    check_equal(texts[-1], "Remember that regular visits to your doctor is imperative.",
                "the last guidance line")
    subprocess.run(["wmctrl", "-c", GUIDANCE], check=True)
    program.wait_closed(GUIDANCE)
    program.exit_through_menu()


if __name__ == "__main__":
    run_tests(globals(), ENVIRONMENT)
