#!/usr/bin/env bash
# The inside of run-session.sh, already on a private D-Bus session bus.
set -euo pipefail
test_script=$1
shift

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Polls COMMAND every 50 ms until it succeeds or SECONDS have passed.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "e2e: $what did not come up within ${seconds}s" >&2
            return 1
        fi
        sleep 0.05
    done
}

display_file="$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$XDG_RUNTIME_DIR/xvfb.log" &
pids+=($!)
wait_until 20 "Xvfb" test -s "$display_file"
export DISPLAY=":$(head -n1 "$display_file")"

openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
pids+=($!)
wait_until 20 "the window manager" wmctrl -m

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XDG_RUNTIME_DIR/at-spi.log" 2>&1 &
pids+=($!)
wait_until 20 "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
# Debian's interpreter: it is the one with pyatspi.
/usr/bin/python3 "$test_script" "$@"
