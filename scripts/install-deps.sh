#!/usr/bin/env bash
# Installs the Debian packages of the named lists in scripts/packages/ that are not installed yet.
#   install-deps.sh LIST...     e.g. install-deps.sh build run
set -euo pipefail

here=$(dirname "$0")
[ $# -gt 0 ] || { echo "usage: $0 LIST... (lists: $(ls "$here/packages" | tr '\n' ' '))" >&2; exit 2; }

wanted=()
for list in "$@"; do
    file="$here/packages/$list"
    [ -f "$file" ] || { echo "install-deps: no package list named '$list'" >&2; exit 2; }
    mapfile -t -O "${#wanted[@]}" wanted < <(grep -Ev '^[[:space:]]*(#|$)' "$file")
done

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Pulsora needs these Debian packages, and this system has no apt-get to install them:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
