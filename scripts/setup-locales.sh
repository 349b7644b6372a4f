#!/usr/bin/env bash
# Generates the locales listed in scripts/locales that this system lacks (package locales).
set -euo pipefail

list="$(dirname "$0")/locales"
mapfile -t wanted < <(grep -Ev '^[[:space:]]*(#|$)' "$list")

# `locale -a` writes "fr_FR.utf8" for "fr_FR.UTF-8".
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
missing=()
for name in "${wanted[@]}"; do
    normal=$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    grep -qx "$normal" <<< "$have" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Generating missing locales: ${missing[*]}"
for name in "${missing[@]}"; do
    # Enables the line in /etc/locale.gen, or adds it.
    if grep -Eq "^#? *${name} " /etc/locale.gen; then
        "${as_root[@]}" sed -i -E "s/^#? *(${name} .*)/\1/" /etc/locale.gen
    else
        echo "${name} ${name#*.}" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
done
"${as_root[@]}" locale-gen
