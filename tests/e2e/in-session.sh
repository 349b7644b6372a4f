#!/usr/bin/env bash
# The inside of run-session.sh, already on a private D-Bus session bus.
set -euo pipefail
test_script=$1
shift

# shellcheck source=session-helpers.sh
source "$(dirname "$0")/session-helpers.sh"

display_file="$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$XDG_RUNTIME_DIR/xvfb.log" &
pids+=($!)
wait_until 20 "Xvfb" test -s "$display_file"
export DISPLAY=":$(head -n1 "$display_file")"

openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
pids+=($!)
wait_until 20 "the window manager" wmctrl -m

start_accessibility_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
# Debian's interpreter: it is the one with pyatspi.
/usr/bin/python3 "$test_script" "$@"
