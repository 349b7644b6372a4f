#!/usr/bin/env bash
# The inside of run-wayland-session.sh, already on a private D-Bus session bus.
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

unset DISPLAY
socket=pulsora-wayland
weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
pids+=($!)
wait_until 20 "weston" test -S "$XDG_RUNTIME_DIR/$socket"
export WAYLAND_DISPLAY=$socket

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XDG_RUNTIME_DIR/at-spi.log" 2>&1 &
pids+=($!)
wait_until 20 "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress

# On the sanitizer build: the leaks of the Wayland libraries are theirs, not the program's.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/wayland-leaks.supp:print_suppressions=0:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=wayland
export QT_ACCESSIBILITY=1
# Debian's interpreter: it is the one with pyatspi.
/usr/bin/python3 "$test_script" "$@"
