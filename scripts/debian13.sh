#!/usr/bin/env bash
# Runs a command on Debian 13 (trixie, Qt 6.8) in a chroot made with debootstrap, on a copy of
# this working tree (its tracked and untracked files, not its build folders).
#   debian13.sh run [COMMAND...]   the command in the copy's folder; `make test WERROR=ON` if none
#   debian13.sh remove             unmounts and removes the chroot
# The chroot is made once and kept for later runs under PULSORA_DEBIAN13_ROOT (default
# /var/cache/pulsora/debian13), so that only the first run downloads the system and its packages;
# a run upgrades it when its last upgrade is a week old. With PULSORA_DEBIAN13_KEEP=no it is
# removed after the run, as it is when the disk that holds it has less than
# PULSORA_DEBIAN13_MIN_FREE_GIB (default 4) left then. The packages come from the Debian archive
# this machine's apt uses, or from PULSORA_DEBIAN13_MIRROR.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_tree=$(dirname "$here")
root=$(realpath -m "${PULSORA_DEBIAN13_ROOT:-/var/cache/pulsora/debian13}")
keep=${PULSORA_DEBIAN13_KEEP:-yes}
min_free_gib=${PULSORA_DEBIAN13_MIN_FREE_GIB:-4}
copy=/work/pulsora
# The chroots this script made carry this file; it removes no other folder.
made_here=.pulsora-debian13
ready=.pulsora-ready

usage() {
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}
[ $# -gt 0 ] || usage
action=$1
shift

case $root in
    / | *[[:space:]]*)
        echo "debian13: '$root' cannot hold the chroot" >&2
        exit 2
        ;;
esac

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=PULSORA_DEBIAN13_ROOT,PULSORA_DEBIAN13_KEEP,PULSORA_DEBIAN13_MIN_FREE_GIB,PULSORA_DEBIAN13_MIRROR,CI,http_proxy,https_proxy,no_proxy \
        "$0" "$action" "$@"
fi

# The Debian archive this machine's apt already uses (the first one of its sources that serves
# Debian itself, not its security updates), unless one is named.
mirror() {
    if [ -n "${PULSORA_DEBIAN13_MIRROR:-}" ]; then
        echo "$PULSORA_DEBIAN13_MIRROR"
        return
    fi
    local uri
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^[[:space:]]*URIs:/ { for (i = 2; i <= NF; i++) print $i }' |
        grep -E '/debian/?$' | head -n1 || true)
    if [ -z "$uri" ]; then
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' |
            grep -E '/debian/?$' | head -n1 || true)
    fi
    echo "${uri:-http://deb.debian.org/debian}"
}

mounted_below() {
    # Deepest first, so that each can be unmounted in turn.
    awk -v root="$1" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

# Ends what is still running inside (a server a test left behind would keep its mounts busy),
# then unmounts everything below the chroot.
release() {
    local target=$1 pid point
    [ -d "$target" ] || return 0
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$target" ]; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    for point in $(mounted_below "$target"); do
        umount "$point" 2>/dev/null || umount --lazy "$point"
    done
}

# Removes a chroot of this script's, or what is left of one that was being made.
remove_made() {
    local target=$1
    [ -e "$target" ] || return 0
    if [ ! -e "$target/$made_here" ] && [ ! -e "$target/$ready" ]; then
        echo "debian13: $target was not made by this script; leaving it alone" >&2
        return 1
    fi
    release "$target"
    if [ -n "$(mounted_below "$target")" ]; then
        echo "debian13: $target still has mounts; not removing it" >&2
        return 1
    fi
    rm -rf --one-file-system "$target"
}

remove_root() {
    remove_made "$root.partial"
    remove_made "$root"
}

create_root() {
    [ -f "$root/$ready" ] && return 0
    "$here/install-deps.sh" chroot 9>&-
    remove_root
    local from
    from=$(mirror)
    echo "debian13: making a Debian 13 system in $root from $from"
    mkdir -p "$root.partial"
    touch "$root.partial/$made_here"
    debootstrap --variant=minbase trixie "$root.partial" "$from" 9>&-
    # No service of an installed package starts inside: it would outlive the run.
    printf '#!/bin/sh\nexit 101\n' > "$root.partial/usr/sbin/policy-rc.d"
    chmod 755 "$root.partial/usr/sbin/policy-rc.d"
    mv "$root.partial" "$root"
    touch "$root/$ready"
}

bind_system() {
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    local dir
    for dir in /dev /dev/pts /dev/shm; do
        mkdir -p "$root$dir"
        mount --bind "$dir" "$root$dir"
    done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

copy_tree() {
    rm -rf --one-file-system "$root$copy"
    mkdir -p "$root$copy"
    if git -C "$source_tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_tree" ls-files -z --cached --others --exclude-standard |
            (cd "$source_tree" && tar --null --files-from=- --ignore-failed-read --create --file=-) |
            tar --extract --file=- --directory="$root$copy"
    else
        tar --create --file=- --directory="$source_tree" \
            --exclude=./build --exclude=./build-asan --exclude=./build-fuzz . |
            tar --extract --file=- --directory="$root$copy"
    fi
}

enough_room() {
    local free_kib
    free_kib=$(df --output=avail -k "$(dirname "$root")" | tail -n1)
    [ "$free_kib" -ge $((min_free_gib * 1024 * 1024)) ]
}

inside() {
    chroot "$root" /usr/bin/env -i \
        HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" DEBIAN_FRONTEND=noninteractive \
        http_proxy="${http_proxy:-}" https_proxy="${https_proxy:-}" no_proxy="${no_proxy:-}" \
        "$@" 9>&-
}

# A week after its last upgrade, the kept system takes the release's updates.
upgrade_if_old() {
    if [ -n "$(find "$root/$ready" -mtime +6 2>/dev/null)" ]; then
        echo "debian13: upgrading $root"
        inside apt-get update -q
        inside apt-get upgrade -y -q
        touch "$root/$ready"
    fi
}

# Called on every way out of a run: nothing keeps running inside and nothing stays mounted.
finish() {
    release "$root"
}

run_inside() {
    local command=("$@")
    [ ${#command[@]} -gt 0 ] || command=(make test WERROR=ON)
    create_root
    trap finish EXIT
    # A signal ends the command inside at once; the shell waits for the command in the
    # background, so that it can act on the signal while the suite runs.
    trap 'finish; exit 130' INT
    trap 'finish; exit 143' TERM
    bind_system
    upgrade_if_old
    copy_tree
    local status=0
    inside /bin/bash -c 'cd "$1" && shift && scripts/install-deps.sh build && "$@"' \
        debian13 "$copy" "${command[@]}" &
    wait $! || status=$?
    finish
    trap - EXIT INT TERM
    if [ "$keep" = no ] || ! enough_room; then
        echo "debian13: removing $root"
        remove_root
    else
        rm -rf --one-file-system "$root$copy"
    fi
    return "$status"
}

# One run at a time on the same chroot. The lock is not handed to the commands inside, so that
# nothing left behind by a killed run can hold it.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
if ! flock --nonblock 9; then
    echo "debian13: waiting for another run on $root to end"
    flock 9
fi

case $action in
    run) run_inside "$@" ;;
    remove) remove_root ;;
    *) usage ;;
esac
