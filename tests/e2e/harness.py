"""A small harness for driving Pulsora in a real X session through the accessibility bus.

Run by run-session.sh, which provides the X server, window manager and buses. A test script
defines functions named test_* that take a Program; run_tests() starts a fresh program for each,
reports every test, and ends with the summary line 'N passed, N failed'.
"""

import os
import subprocess
import sys
import time
import traceback

import pyatspi

DEFAULT_TIMEOUT = 15.0

# Window titles of the program.
MAIN = "   Pulsora" + " " * 21 + "*** by the Pulsora developers ***"
SPLASH = "Pulsora"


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


def role_name(accessible):
    return accessible.getRoleName()


def descendants(root, role=None, name=None):
    """Every descendant of root with the given role name and accessible name, in tree order."""
    found = []

    def visit(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            if (role is None or role_name(child) == role) and (name is None or child.name == name):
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
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        env=env)
        self._app = None

    def splash(self):
        """The splash window while it is showing, else None."""
        for window in self.windows():
            if (window is not None and window.getRoleName() == "dialog"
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
                if window is not None and role_name(window) == "alert" and self.is_showing(window):
                    return window
            return None

        box = wait_for("a message box", showing, timeout)
        return box, [label.name for label in descendants(box, "label") if label.name]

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
        wait_for("the Program menu", lambda: descendants(self.app, "menu item", "Exit"))
        keys("x")
        return self.wait_exit()

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout:.0f}s")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        output = self.process.stdout.read().decode(errors="replace")
        self.process.stdout.close()
        return output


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
        except Exception:
            failed += 1
            print(f"FAIL {name}")
            traceback.print_exc(file=sys.stdout)
            output = program.stop()
            if output.strip():
                print(f"--- program output ---\n{output}")
        else:
            passed += 1
            print(f"PASS {name}")
            program.stop()
        sys.stdout.flush()
    print(f"{passed} passed, {failed} failed")
    sys.exit(0 if failed == 0 and passed > 0 else 1)
