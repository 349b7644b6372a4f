#!/usr/bin/env bash
# Runs one end-to-end test script against the program in a private desktop session of its own:
# a D-Bus session, an X server, a window manager and the accessibility bus.
#   run-session.sh TEST.py PROGRAM [ARGS...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 TEST.py PROGRAM [ARGS...]" >&2; exit 2; }

XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

dbus-run-session -- "$(dirname "$0")/in-session.sh" "$@"
