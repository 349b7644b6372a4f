"""The title bars of the real program's windows under the window manager: what each window asks
for (_MOTIF_WM_HINTS), what the window manager offers for it (_NET_WM_ALLOWED_ACTIONS), the About
window that only OK closes, and the result window's controls when the window manager maximises
it."""

import os
import re
import subprocess
import sys

import pyatspi
from pyatspi import ROLE_LINK, ROLE_MENU_ITEM, ROLE_PROGRESS_BAR, ROLE_PUSH_BUTTON

sys.path.insert(0, os.path.dirname(__file__))
from harness import (MAIN, check, check_equal, descendants, find, focus, keys, press, run_tests,
                     wait_for)

ABOUT = "Info..."
RESULT = "Result of the test..."
WEIGHT = "What is your ideal weight ?"
OTHERS = "Other Softwares . . ."
GUIDANCE = "For a better comprehension ..."

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
MWM_HINTS_FUNCTIONS = 1 << 0
MWM_FUNC_ALL = 1 << 0
MWM_FUNCTIONS = {"close": 1 << 5, "minimise": 1 << 3, "maximise": 1 << 4}
MWM_HINTS_DECORATIONS = 1 << 1
MWM_DECOR_ALL = 1 << 0
MWM_DECOR_TITLE = 1 << 3
MWM_BUTTONS = {"window menu": 1 << 4, "minimise": 1 << 5, "maximise": 1 << 6}

# The window manager's actions that a title bar's buttons stand for.
TITLE_BAR_ACTIONS = {"_NET_WM_ACTION_CLOSE": "close", "_NET_WM_ACTION_MINIMIZE": "minimise",
                     "_NET_WM_ACTION_MAXIMIZE_HORZ": "maximise",
                     "_NET_WM_ACTION_MAXIMIZE_VERT": "maximise"}
# Openbox 3.6 lets the Motif hints take away a window's moving and resizing, never its close,
# minimise and maximise buttons (its client.c: "dont let mwm hints kill any buttons"): it offers
# them whatever the window asks, maximise wherever the window can be resized.
OPENBOX_KEEPS = {"close", "minimise", "maximise"}


def window_manager():
    reply = subprocess.run(["wmctrl", "-m"], capture_output=True, text=True, check=True).stdout
    match = re.search(r"^Name: (.*)$", reply, re.MULTILINE)
    return match.group(1).strip() if match else ""


def x_window(title):
    """The X window of the program's window with this title, once it is mapped."""

    def mapped():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^" + re.escape(title) + "$"], capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if len(ids) == 1 else None

    return wait_for(f"the X window of {title!r}", mapped)


def x_property(window, name):
    """A property's value as xprop writes it, or None while the window has none."""
    reply = subprocess.run(["xprop", "-id", window, "-notype", name], capture_output=True,
                           text=True, check=True).stdout.strip()
    prefix = name + " = "
    return reply[len(prefix):] if reply.startswith(prefix) else None


def motif_hints(window):
    value = wait_for("_MOTIF_WM_HINTS", lambda: x_property(window, "_MOTIF_WM_HINTS"))
    return [int(field, 0) for field in value.split(",")]


def asked_for(hints):
    """The title-bar functions the Motif hints allow, and the buttons they let be drawn (None:
    left to the window manager)."""
    flags, functions, decorations = hints[:3]
    allowed = set(MWM_FUNCTIONS)
    if flags & MWM_HINTS_FUNCTIONS:
        # With MWM_FUNC_ALL set, the bits name what is taken away.
        granted = ~functions if functions & MWM_FUNC_ALL else functions
        allowed = {name for name, bit in MWM_FUNCTIONS.items() if granted & bit}
    buttons = None
    if flags & MWM_HINTS_DECORATIONS:
        drawn = ~decorations if decorations & MWM_DECOR_ALL else decorations
        check(drawn & MWM_DECOR_TITLE, f"a title bar is asked for: {hints}")
        buttons = {name for name, bit in MWM_BUTTONS.items() if drawn & bit}
    return allowed, buttons


def offered_actions(window):
    value = wait_for("_NET_WM_ALLOWED_ACTIONS",
                     lambda: x_property(window, "_NET_WM_ALLOWED_ACTIONS"))
    return {action.strip() for action in value.split(",")}


def menu(program, key, item):
    program.activate(MAIN)
    keys(key)
    wait_for(f"the menu with {item!r}", lambda: descendants(program.app, ROLE_MENU_ITEM, item))


def open_about(program):
    menu(program, "alt+i", "About...")
    keys("a")


def open_others(program):
    menu(program, "alt+i", "Programs from the same author...")
    keys("p")


def open_guidance(program):
    program.activate(MAIN)
    keys("alt+w")


def open_weight(program):
    program.activate(MAIN)
    keys("alt+m")


def open_result(program):
    program.activate(MAIN)
    press(find(program.window(MAIN), ROLE_PUSH_BUTTON, "What is the risk ?"))


def close_by_button(name):
    return lambda program, title: press(find(program.window(title), ROLE_PUSH_BUTTON, name))


def close_by_close_box(program, title):
    subprocess.run(["wmctrl", "-c", title], check=True)


# Each window: how it opens and closes, whether it keeps its close box, whether it can be resized.
WINDOWS = [
    (ABOUT, open_about, close_by_button("OK"), False, False),
    (RESULT, open_result, close_by_button("Close"), False, True),
    (WEIGHT, open_weight, close_by_button("Close"), False, False),
    (OTHERS, open_others, close_by_close_box, True, False),
    (GUIDANCE, open_guidance, close_by_close_box, True, False),
]


def test_title_bars_offer_what_each_window_declares(program):
    program.ready()
    check_equal(window_manager().lower(), os.environ.get("PULSORA_E2E_WINDOW_MANAGER", "openbox"),
                "the session's window manager")
    keeps = OPENBOX_KEEPS if window_manager() == "Openbox" else set()
    seen = {}
    for title, open_window, close_window, close_box, sizeable in WINDOWS:
        open_window(program)
        program.window(title)
        window = x_window(title)
        hints = motif_hints(window)
        allowed, buttons = asked_for(hints)
        actions = offered_actions(window)
        seen[title] = (hints, sorted(actions))
        offered = {TITLE_BAR_ACTIONS[a] for a in actions if a in TITLE_BAR_ACTIONS}

        check_equal(allowed, {"close"} if close_box else set(),
                    f"what {title!r} asks the window manager to offer")
        if buttons is not None:
            check_equal(buttons, {"window menu"} if close_box else set(),
                        f"the buttons {title!r} lets be drawn")
        if close_box:
            check("close" in offered, f"{title!r} can be closed from its title bar: {actions}")
        beyond = offered - allowed - (keeps if sizeable else keeps - {"maximise"})
        check_equal(beyond, set(), f"what the window manager offers {title!r} besides: {actions}")
        check_equal("_NET_WM_ACTION_RESIZE" in actions, sizeable, f"{title!r} can be resized")
        if not sizeable:
            check("maximise" not in offered, f"{title!r} cannot be maximised: {actions}")

        close_window(program, title)
        program.wait_closed(title)
    print("title bars:", seen)
    check_equal(program.exit_through_menu(), 0, "exit status")


def active_window_title():
    reply = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                           text=True)
    return reply.stdout.strip()


def focused(program, role, name):
    return find(program.window(ABOUT), role, name).getState().contains(pyatspi.STATE_FOCUSED)


def handled_in_order(program):
    """Returns once the program has handled every event sent to it before: it handles the
    window manager's requests and the keys in the order they come, and Tab moves the focus from
    OK to the link. The focus goes back to OK."""
    check(focused(program, ROLE_PUSH_BUTTON, "OK"), "OK has the focus")
    keys("Tab")
    wait_for("the focus on the link", lambda: focused(program, ROLE_LINK, "www.pulsora.example"))
    focus(find(program.window(ABOUT), ROLE_PUSH_BUTTON, "OK"))


def window_manager_done(window):
    """Returns once the window manager has handled what it was sent before: a change of state it
    carries out in its turn, after them."""

    def above():
        return "_NET_WM_STATE_ABOVE" in (x_property(window, "_NET_WM_STATE") or "")

    before = above()
    subprocess.run(["wmctrl", "-i", "-r", window, "-b", "toggle,above"], check=True)
    wait_for("the window manager's turn", lambda: above() != before)


def test_about_outlives_escape_and_close_requests_and_closes_by_ok(program):
    program.ready()
    open_about(program)
    about = program.window(ABOUT)
    window = x_window(ABOUT)
    wait_for("About active", lambda: active_window_title() == ABOUT)
    focus(find(about, ROLE_PUSH_BUTTON, "OK"))

    for attempt in (["Escape"], ["alt+F4"], "the window manager's close"):
        if isinstance(attempt, list):
            keys(*attempt)
        else:
            subprocess.run(["wmctrl", "-i", "-c", window], check=True)
        window_manager_done(window)
        handled_in_order(program)
        check(program.is_showing(program.window(ABOUT)), f"About still open after {attempt}")

    # By a click on OK, and by Return and Space while it has the focus.
    ok = find(program.window(ABOUT), ROLE_PUSH_BUTTON, "OK")
    x, y, width, height = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)
    program.wait_closed(ABOUT)
    for key in ("Return", "space"):
        open_about(program)
        focus(find(program.window(ABOUT), ROLE_PUSH_BUTTON, "OK"))
        keys(key)
        program.wait_closed(ABOUT)
    check_equal(program.exit_through_menu(), 0, "exit status")


def test_maximised_result_window_spans_its_controls(program):
    program.ready()
    open_result(program)
    result = program.window(RESULT)
    window = x_window(RESULT)

    def extents(accessible):
        return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    declared = extents(result)
    if "_NET_WM_ACTION_MAXIMIZE_HORZ" in offered_actions(window):
        subprocess.run(["wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"],
                       check=True)
    else:
        subprocess.run(["wmctrl", "-i", "-r", window, "-e", "0,-1,-1,900,600"], check=True)
    wait_for("the window maximised", lambda: extents(program.window(RESULT)).width
             > declared.width + 300)
    result = program.window(RESULT)

    def placed():
        frame = extents(result)
        bar = extents(find(result, ROLE_PROGRESS_BAR))
        close = extents(find(result, ROLE_PUSH_BUTTON, "Close"))
        # The Details button opens and closes the details: Qt makes it a check box.
        last = extents(descendants(result, pyatspi.ROLE_CHECK_BOX)[0])
        left = close.x - frame.x
        right = frame.x + frame.width - (last.x + last.width)
        return (bar.x - frame.x == 10 and bar.width == frame.width - 20
                and abs(left - right) <= 1)

    wait_for("the bar across the window and the buttons in its middle", placed)
    press(find(result, ROLE_PUSH_BUTTON, "Close"))
    program.wait_closed(RESULT)
    check_equal(program.exit_through_menu(), 0, "exit status")


if __name__ == "__main__":
    run_tests(globals())
