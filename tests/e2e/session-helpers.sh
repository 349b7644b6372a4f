# What the insides of the sessions share; sourced by in-session.sh and in-wayland-session.sh.

# The session's servers, stopped when the session ends.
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

# Starts the accessibility bus, and waits until it answers.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XDG_RUNTIME_DIR/at-spi.log" 2>&1 &
    pids+=($!)
    wait_until 20 "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress
}
