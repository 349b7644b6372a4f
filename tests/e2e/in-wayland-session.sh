#!/usr/bin/env bash
# The inside of run-session.sh --wayland, already on a private D-Bus session bus.
set -euo pipefail
test_script=$1
shift

# shellcheck source=session-helpers.sh
source "$(dirname "$0")/session-helpers.sh"

unset DISPLAY
socket=pulsora-wayland
# SCREEN_SIZE (WIDTHxHEIGHT, in device pixels) and SCREEN_SCALE give the test another output.
size=${SCREEN_SIZE:-1024x640}
weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
    --width="${size%x*}" --height="${size#*x}" --scale="${SCREEN_SCALE:-1}" \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
pids+=($!)
wait_until 20 "weston" test -S "$XDG_RUNTIME_DIR/$socket"
export WAYLAND_DISPLAY=$socket

start_accessibility_bus

# On the sanitizer build: the leaks of the Wayland libraries are theirs, not the program's.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/wayland-leaks.supp:print_suppressions=0:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=wayland
export QT_ACCESSIBILITY=1
# Debian's interpreter: it is the one with pyatspi.
/usr/bin/python3 "$test_script" "$@"
