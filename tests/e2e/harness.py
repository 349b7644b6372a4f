"""A small harness for driving Pulsora in a real X session through the accessibility bus.

Run by run-session.sh, which provides the X server, window manager and buses. A test script
defines functions named test_* that take a Program; run_tests() starts a fresh program for each,
reports every test, and ends with the summary line 'N passed, N failed'.

Every test ends the program as a user does, through Program > Exit (exit_through_menu()) or the
main window's close box (close_through_close_box()). run_tests() fails a test that leaves the
program running, or after which it ended with a status other than 0 or wrote a sanitizer report:
each program writes its AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer reports
into a directory of its own (log_path), which must stay empty.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi

DEFAULT_TIMEOUT = 15.0
# How long the program may take to end once a test is over: a test that pressed Exit and returned
# at once is still ending, and the leak check at exit of a sanitizer build takes a moment.
END_TIMEOUT = 10.0
# How UndefinedBehaviorSanitizer begins a report.
UNDEFINED_BEHAVIOUR = ": runtime error: "

# Window titles of the program.
MAIN = "   Pulsora" + " " * 21 + "*** by the Pulsora developers ***"
SPLASH = "Pulsora"


# What the program must make of the questionnaire, written by hand (tests/fixtures/).
with open(os.path.join(os.path.dirname(__file__), "..", "fixtures", "scenarios.json"),
          encoding="utf-8") as oracle_file:
    ORACLE = json.load(oracle_file)


def scenario(name):
    """One answer set of the oracle with everything the program must make of it."""
    for candidate in ORACLE["scenarios"]:
        if candidate["name"] == name:
            return candidate
    raise KeyError(f"no scenario named {name!r} in the oracle")


def option_text(question, answer):
    """The text of a question's option, or '' for no answer (-1)."""
    return "" if answer < 0 else ORACLE["questions"][question]["options"][answer]["text"]


class Failure(AssertionError):
    pass


def wait_for(what, probe, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls probe() until it returns a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree may change under a read; try again
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {timeout:.0f}s waiting for {what}{detail}")
        time.sleep(interval)


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def descendants(root, role=None, name=None):
    """Every descendant of root with the given role and accessible name, in tree order.

    A role is one of pyatspi's ROLE_ values: their names differ between versions of AT-SPI
    ("push button" became "button"), their values do not.
    """
    if isinstance(role, str):
        raise TypeError(f"a role is a pyatspi.ROLE_ value, not the name {role!r}")
    found = []

    def visit(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            if (role is None or child.getRole() == role) and (name is None or child.name == name):
                found.append(child)
            visit(child)

    visit(root)
    return found


def find(root, role, name=None):
    matches = descendants(root, role, name)
    if not matches:
        raise Failure(f"no {role} named {name!r} under {root.name!r}")
    return matches[0]


def text_of(accessible):
    return accessible.name


def edit_text(accessible):
    return accessible.queryText().getText(0, -1)


def focus(accessible):
    accessible.queryComponent().grabFocus()
    wait_for(f"focus on {accessible.name!r}",
             lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED))


def value_of(accessible):
    return accessible.queryValue().currentValue


def press(accessible):
    """Presses a button through its accessible action, as an assistive tool would."""
    accessible.queryAction().doAction(0)


def answer_of(combo):
    """The text of a drop-down list's selected item, or '' when nothing is selected.

    Qt names a combo box after its current text, and after its label while it has none.
    """
    labels = labelled_by(combo)
    return "" if combo.name in labels else combo.name


def labelled_by(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.extend(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return names


def keys(*sequence):
    """Types key names (xdotool syntax, e.g. 'alt+m', 'Tab', 'Down') into the focused window."""
    subprocess.run(["xdotool", "key", "--delay", "30", *sequence], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


class Program:
    """One run of the program under test, found on the accessibility bus by its process id."""

    def __init__(self, command, extra_env=None):
        env = dict(os.environ, **(extra_env or {}))
        self.sanitizer_dir = tempfile.mkdtemp(prefix="pulsora-sanitizer-")
        for variable in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            options = [env[variable]] if env.get(variable) else []
            env[variable] = ":".join(options + [
                f"log_path={os.path.join(self.sanitizer_dir, 'report')}"])
        # The output goes to a file: a pipe nobody reads while the test runs could fill up and
        # stop the program.
        self._output = tempfile.TemporaryFile()
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, stdout=self._output, stderr=subprocess.STDOUT,
                                        env=env)
        self._app = None

    def splash(self):
        """The splash window while it is showing, else None."""
        for window in self.windows():
            if (window is not None and window.getRole() == pyatspi.ROLE_DIALOG
                    and window.name == SPLASH and self.is_showing(window)):
                return window
        return None

    def ready(self):
        """Waits until the splash has come and gone and the main window takes input."""
        self.window(MAIN)
        wait_for("the splash window", self.splash, timeout=10)
        wait_for("the splash window to close", lambda: self.splash() is None, timeout=15)
        self.activate(MAIN)

    @property
    def app(self):
        if self._app is None:
            self._app = wait_for("the program on the accessibility bus", self._find_app)
        self._app.clear_cache()
        return self._app

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        app = self.app
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def window(self, title, timeout=DEFAULT_TIMEOUT):
        """Waits until a window with this title is showing, and returns it."""

        def showing():
            for window in self.windows():
                if window is not None and window.name == title and self.is_showing(window):
                    return window
            return None

        return wait_for(f"window {title!r}", showing, timeout)

    def alert(self, timeout=DEFAULT_TIMEOUT):
        """Waits for a message box and returns it with the texts of its labels."""

        def showing():
            for window in self.windows():
                if (window is not None and window.getRole() == pyatspi.ROLE_ALERT
                        and self.is_showing(window)):
                    return window
            return None

        box = wait_for("a message box", showing, timeout)
        return box, [label.name for label in descendants(box, pyatspi.ROLE_LABEL) if label.name]

    def wait_closed(self, title, timeout=DEFAULT_TIMEOUT):
        wait_for(f"window {title!r} to close",
                 lambda: not any(w is not None and w.name == title and self.is_showing(w)
                                 for w in self.windows()), timeout)

    @staticmethod
    def is_showing(accessible):
        return accessible.getState().contains(pyatspi.STATE_SHOWING)

    def activate(self, title):
        """Gives a window the keyboard, through the window manager, and waits until it has it."""
        subprocess.run(["wmctrl", "-a", title], check=False)
        wait_for(f"window {title!r} to be active",
                 lambda: self.window(title).getState().contains(pyatspi.STATE_ACTIVE))

    def exit_through_menu(self):
        """Chooses Program > Exit with the keyboard and returns the exit status."""
        self.activate(MAIN)
        keys("alt+p")
        wait_for("the Program menu", lambda: descendants(self.app, pyatspi.ROLE_MENU_ITEM, "Exit"))
        keys("x")
        return self.wait_exit()

    def close_through_close_box(self):
        """Closes the main window through the window manager, as its close box does, and returns
        the exit status."""
        self.window(MAIN)
        subprocess.run(["wmctrl", "-c", MAIN], check=True)
        return self.wait_exit()

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout:.0f}s") from None

    def stop(self):
        """Kills the program if it still runs, and returns what it wrote to its output."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        return self.output()

    def output(self):
        """What the program has written to its output so far."""
        self._output.seek(0)
        return self._output.read().decode(errors="replace")

    def sanitizer_reports(self):
        """The sanitizer reports the program wrote, as one text; empty when there are none."""
        reports = []
        for name in sorted(os.listdir(self.sanitizer_dir)):
            with open(os.path.join(self.sanitizer_dir, name), errors="replace") as report:
                reports.append(f"--- {name} ---\n{report.read()}")
        return "\n".join(reports)

    def check_ended_normally(self):
        """Fails unless the program has ended, or ends soon, with status 0 and no sanitizer
        report."""
        try:
            status = self.process.wait(END_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the test left the program running: end it with exit_through_menu() "
                          "or close_through_close_box()") from None
        check_equal(status, 0, "exit status")
        check(not self.sanitizer_reports(), "the program wrote sanitizer reports")
        # GCC's UndefinedBehaviorSanitizer runtime, loaded beside AddressSanitizer's, ignores
        # log_path and reports on the output.
        check(UNDEFINED_BEHAVIOUR not in self.output(), "the program reported undefined behaviour")

    def discard(self):
        """Ends what is left of the run: the program, its output and its report directory."""
        self.stop()
        self._output.close()
        shutil.rmtree(self.sanitizer_dir, ignore_errors=True)


def run_tests(namespace, extra_env=None):
    """Runs every test_* function of a test script, each against a fresh program."""
    command = sys.argv[1:]
    if not command:
        print("usage: TEST.py PROGRAM [ARGS...]", file=sys.stderr)
        sys.exit(2)
    tests = [(name, function) for name, function in namespace.items()
             if name.startswith("test_") and callable(function)]
    passed = failed = 0
    for name, function in tests:
        program = Program(command, extra_env)
        try:
            function(program)
            program.check_ended_normally()
        except Exception:
            failed += 1
            print(f"FAIL {name}")
            traceback.print_exc(file=sys.stdout)
            output = program.stop()
            if output.strip():
                print(f"--- program output ---\n{output}")
            reports = program.sanitizer_reports()
            if reports:
                print(f"--- sanitizer reports ---\n{reports}")
        else:
            passed += 1
            print(f"PASS {name}")
        program.discard()
        sys.stdout.flush()
    print(f"{passed} passed, {failed} failed")
    sys.exit(0 if failed == 0 and passed > 0 else 1)
