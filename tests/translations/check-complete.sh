#!/usr/bin/env bash
# Checks that every translation is complete: run over the sources as they are, lupdate finds no
# text without a translation (unfinished) and none the sources no longer have (vanished or
# obsolete). Works on copies, so the tree is left as it is. The English file holds the plural
# forms alone (lupdate -pluralonly): it is checked for those, and for nothing else in it.
#   check-complete.sh LUPDATE SOURCE-LIST TS-FILE...
set -euo pipefail
lupdate=$1
source_list=$2
shift 2
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT

mapfile -t sources < "$source_list"
failures=0
for ts in "$@"; do
    copy="$copies/$(basename "$ts")"
    cp "$ts" "$copy"
    only=()
    if grep -q '<TS [^>]*language="en' "$ts"; then
        only=(-pluralonly)
        singular=$(grep -c '<message>' "$copy" || true)
        if [ "$singular" -ne 0 ]; then
            echo "FAIL $(basename "$ts"): $singular texts without a count, which English keeps as written"
            failures=$((failures + 1))
            continue
        fi
    fi
    "$lupdate" -silent -locations none "${only[@]}" "${sources[@]}" -ts "$copy" >/dev/null
    incomplete=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
    if [ "$incomplete" -ne 0 ]; then
        echo "FAIL $(basename "$ts"): $incomplete texts are unfinished, vanished or obsolete:"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | head -20
        failures=$((failures + 1))
    else
        echo "PASS $(basename "$ts"): $(grep -c '<message' "$copy") texts, all translated"
    fi
done
[ "$failures" -eq 0 ]
