#!/usr/bin/env bash
# Runs the program with options on its command line, with no display, with one that cannot be
# reached and with a private X server: --help and --version answer and end with status 0, an
# unknown option is named and ends with status 1, always before any display is looked for, and
# Qt's own options still lead to a normal start.
#   command-line.sh PROGRAM VERSION
set -uo pipefail
program=$(realpath "$1")
version=$2
failures=0
folder=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT

# A display of its own, if this machine has an X server to run.
display=
if command -v Xvfb >/dev/null; then
    exec 3<> "$folder/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        display=$(head -n1 "$folder/display" 2>/dev/null)
        [ -n "$display" ] && break
        sleep 0.1
    done
    exec 3>&-
    [ -n "$display" ] && display=":$display"
fi

# run ENVIRONMENT ARGUMENTS...: the program's status, standard output and error in $status,
# $out and $err. A program that does not end opened its windows.
run() {
    local environment=$1
    shift
    # English, in a UTF-8 locale: in plain C, Qt 6.8 says on standard error that it switches.
    local -a variables=(XDG_RUNTIME_DIR="$folder" LC_ALL=C.UTF-8)
    case $environment in
        "a private X server") variables+=(DISPLAY="$display" QT_QPA_PLATFORM=xcb) ;;
        "an unreachable display") variables+=(DISPLAY=:999) ;;
    esac
    (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE \
        "${variables[@]}" timeout 30 "$program" "$@" >"$folder/out" 2>"$folder/err")
    status=$?
    out=$(cat "$folder/out")
    err=$(cat "$folder/err")
}

# expect ENVIRONMENT DESCRIPTION STATUS OUT ERR ARGUMENTS...: OUT and ERR are patterns, '' for
# nothing at all.
expect() {
    local environment=$1 what=$2 status_expected=$3 out_pattern=$4 err_pattern=$5
    shift 5
    local label="$what, with $environment"
    run "$environment" "$@"
    if [ "$status" -eq 124 ]; then
        echo "FAIL $label: the program did not end"; failures=$((failures + 1))
    elif [ "$status" -ne "$status_expected" ]; then
        echo "FAIL $label: exit status $status, expected $status_expected"
        printf '  out: %s\n  err: %s\n' "$out" "$err"; failures=$((failures + 1))
    elif [[ "$out" != $out_pattern ]]; then
        echo "FAIL $label: standard output"; printf '%s\n' "$out"; failures=$((failures + 1))
    elif [[ "$err" != $err_pattern ]]; then
        echo "FAIL $label: standard error"; printf '%s\n' "$err"; failures=$((failures + 1))
    else
        echo "PASS $label"
    fi
}

environments=("no display" "an unreachable display")
if [ -n "$display" ]; then
    environments+=("a private X server")
else
    echo "SKIP with a private X server: no Xvfb here"
fi

help='Usage: *pulsora \[options\]*-h, --help *-v, --version *'
for environment in "${environments[@]}"; do
    expect "$environment" "--version" 0 "Pulsora $version" '' --version
    expect "$environment" "-v" 0 "Pulsora $version" '' -v
    expect "$environment" "-version, as Qt reads its own options" 0 "Pulsora $version" '' -version
    expect "$environment" "--help" 0 "$help" '' --help
    expect "$environment" "-h after Qt's options" 0 "$help" '' -style fusion -reverse -h
    expect "$environment" "--version after a Qt option and its value in one" 0 \
        "Pulsora $version" '' -style=fusion --version
    expect "$environment" "an unknown option" 1 '' "pulsora: Unknown option 'bogus'." --bogus
    expect "$environment" "an unknown option before --version" 1 '' \
        "pulsora: Unknown option 'bogus'." --bogus --version
    expect "$environment" "short options run together" 1 '' "pulsora: Unknown option 'hv'." -hv
done

# A normal start: Qt's options reach Qt, which fails here for want of a display, not the parser.
no_display='pulsora: no usable display (*'
expect "no display" "Qt's options" 1 '' "$no_display" -style fusion -reverse -session s -nograb
expect "no display" "-style taking --version for its value" 1 '' "$no_display" -style --version
expect "no display" "an argument after --" 1 '' "$no_display" -- --version
expect "no display" "a platform named on the command line" 1 '' "$no_display\"nonexistent\"*" \
    -platform nonexistent
[ "$failures" -eq 0 ]
