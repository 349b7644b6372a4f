#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages that are not installed yet.
set -euo pipefail

list="$(dirname "$0")/debian-packages"
mapfile -t wanted < <(grep -Ev '^[[:space:]]*(#|$)' "$list")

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
