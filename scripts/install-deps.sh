#!/usr/bin/env bash
# Installs the Debian packages of the named lists in scripts/packages/ that are not installed yet.
#   install-deps.sh LIST...              e.g. install-deps.sh build run
#   install-deps.sh --simulate LIST...   only checks that apt-get could install them all
# A line "a | b" names one package under the names that releases give it: the first that this
# release has is the one installed, as in a package's Depends.
set -euo pipefail

here=$(dirname "$0")
simulate=no
if [ "${1:-}" = --simulate ]; then
    simulate=yes
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 LIST... (lists: $(ls "$here/packages" | tr '\n' ' '))" >&2; exit 2; }

wanted=()
for list in "$@"; do
    file="$here/packages/$list"
    [ -f "$file" ] || { echo "install-deps: no package list named '$list'" >&2; exit 2; }
    mapfile -t -O "${#wanted[@]}" wanted < <(grep -Ev '^[[:space:]]*(#|$)' "$file")
done

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

known() {
    [ -n "$(apt-cache --quiet=2 show --no-all-versions "$1" 2>/dev/null)" ]
}

# Of a line's names, the first this release knows; the line's own text while it knows none (the
# package lists may not have been read yet).
package_of() {
    local name
    read -r -a names <<< "${1//|/ }"
    if [ ${#names[@]} -eq 1 ]; then
        echo "${names[0]}"
        return
    fi
    for name in "${names[@]}"; do
        if known "$name"; then
            echo "$name"
            return
        fi
    done
    echo "$1"
}

missing=()
for line in "${wanted[@]}"; do
    package=$(package_of "$line")
    installed "$package" || missing+=("$line")
done
if [ ${#missing[@]} -eq 0 ]; then
    [ "$simulate" = yes ] && echo "install-deps: every package of $* is installed"
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Pulsora needs these Debian packages, and this system has no apt-get to install them:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q

packages=()
for line in "${missing[@]}"; do
    package=$(package_of "$line")
    if ! known "$package"; then
        echo "install-deps: this release has no package named ${package//|/or}" >&2
        exit 1
    fi
    packages+=("$package")
done
if [ "$simulate" = yes ]; then
    "${as_root[@]}" apt-get install --simulate -q --no-install-recommends "${packages[@]}" >/dev/null
    echo "install-deps: every package of $* can be installed (${#packages[@]} missing here)"
    exit 0
fi
echo "Installing missing packages: ${packages[*]}"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}"
