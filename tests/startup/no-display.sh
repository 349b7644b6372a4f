#!/usr/bin/env bash
# Starts the program where no display can be used and checks that it says so in one line and
# exits with status 1, rather than aborting.
#   no-display.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
failures=0

# expect_clear_failure DESCRIPTION EXPECTED-TEXT ENV-ARGS...
expect_clear_failure() {
    local what=$1 expected=$2
    shift 2
    local folder output status
    folder=$(mktemp -d)
    output=$(cd "$folder" && ulimit -c unlimited && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
                 XDG_RUNTIME_DIR="$folder" "$@" "$program" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [ "$status" -ne 1 ]; then
        echo "FAIL $what: exit status $status, expected 1"; failures=$((failures + 1))
    elif [ "$lines" -ne 1 ]; then
        echo "FAIL $what: $lines lines of output, expected one:"; printf '%s\n' "$output"
        failures=$((failures + 1))
    elif [[ "$output" != *"$expected"* ]]; then
        echo "FAIL $what: '$output' does not name '$expected'"; failures=$((failures + 1))
    elif compgen -G "$folder/core*" >/dev/null; then
        echo "FAIL $what: left a core file"; failures=$((failures + 1))
    else
        echo "PASS $what: $output"
    fi
    rm -rf "$folder"
}

expect_clear_failure "an unreachable X display" 'DISPLAY is ":999"' DISPLAY=:999
expect_clear_failure "no display at all" "DISPLAY is not set, WAYLAND_DISPLAY is not set"
expect_clear_failure "an unreachable Wayland display" 'WAYLAND_DISPLAY is "absent-0"' \
    WAYLAND_DISPLAY=absent-0 QT_QPA_PLATFORM=wayland
[ "$failures" -eq 0 ]
