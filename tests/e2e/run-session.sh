#!/usr/bin/env bash
# Runs one end-to-end test script against the program in a private desktop session of its own:
# a D-Bus session, an X server, a window manager and the accessibility bus; or, with --wayland,
# weston's headless compositor and the accessibility bus, with no X server at all.
#   run-session.sh [--wayland] TEST.py PROGRAM [ARGS...]
set -euo pipefail
inside=in-session.sh
if [ "${1:-}" = --wayland ]; then
    inside=in-wayland-session.sh
    shift
fi
[ $# -ge 2 ] || { echo "usage: $0 [--wayland] TEST.py PROGRAM [ARGS...]" >&2; exit 2; }

XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

dbus-run-session -- "$(dirname "$0")/$inside" "$@"
