#!/usr/bin/env bash
# Runs one end-to-end test script against the program on a native Wayland display of its own: a
# D-Bus session, weston's headless compositor and the accessibility bus; no X server at all.
#   run-wayland-session.sh TEST.py PROGRAM [ARGS...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 TEST.py PROGRAM [ARGS...]" >&2; exit 2; }

XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

dbus-run-session -- "$(dirname "$0")/in-wayland-session.sh" "$@"
