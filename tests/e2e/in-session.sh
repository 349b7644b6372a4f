#!/usr/bin/env bash
# The inside of run-session.sh, already on a private D-Bus session bus.
set -euo pipefail
test_script=$1
shift

# shellcheck source=session-helpers.sh
source "$(dirname "$0")/session-helpers.sh"

# PULSORA_E2E_WINDOW_MANAGER=metacity runs the session under metacity, which carries out every
# title-bar hint a window gives, where openbox keeps some buttons whatever the window asks. It is
# for checks by hand (`apt-get install metacity`): the suite runs under openbox.
window_manager=${PULSORA_E2E_WINDOW_MANAGER:-openbox}
case "$window_manager" in
    openbox | metacity) ;;
    *) echo "in-session.sh: unknown PULSORA_E2E_WINDOW_MANAGER '$window_manager'" >&2; exit 2 ;;
esac

display_file="$XDG_RUNTIME_DIR/display"
# SCREEN_SIZE (WIDTHxHEIGHT) gives the test another screen.
Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1280x1024}x24" -nolisten tcp 3>"$display_file" 2>"$XDG_RUNTIME_DIR/xvfb.log" &
pids+=($!)
# Xvfb writes the display's number, a line, once it listens.
wait_until 20 "Xvfb" grep -q '^[0-9][0-9]*$' "$display_file"
export DISPLAY=":$(head -n1 "$display_file")"
wait_until 20 "the X server on $DISPLAY" xdpyinfo


# On a busy machine openbox has been seen to give up on a server that had just started ("Failed
# to open the display"): it is started again while it is not running and has not taken the
# display.
start_window_manager() {
    if [ -z "${window_manager_pid:-}" ] || ! kill -0 "$window_manager_pid" 2>/dev/null; then
        "$window_manager" >>"$XDG_RUNTIME_DIR/$window_manager.log" 2>&1 &
        window_manager_pid=$!
        pids+=("$window_manager_pid")
    fi
    wmctrl -m
}
wait_until 30 "the window manager" start_window_manager

start_accessibility_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
# Debian's interpreter: it is the one with pyatspi.
/usr/bin/python3 "$test_script" "$@"
