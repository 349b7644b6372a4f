#!/usr/bin/env bash
# Installs the Debian package on this machine, starts the installed program in a private X
# session and checks its window and icon, then removes the package again. Needs root.
#   install-test.sh PULSORA.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$0")

if [ "$(id -u)" -ne 0 ]; then
    echo "install-test: skipped, installing a package needs root" >&2
    exit 77
fi
if dpkg-query -W -f='${Status}' pulsora 2>/dev/null | grep -q 'install ok installed'; then
    echo "install-test: pulsora is installed already; remove it first" >&2
    exit 1
fi

recommends=$(dpkg-deb -f "$deb" Recommends)
if [[ ! ", $recommends," =~ ", qt6-wayland," ]]; then
    echo "install-test: the package should recommend qt6-wayland (Recommends: $recommends)" >&2
    exit 1
fi

trap 'dpkg --purge pulsora >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
"$here/../e2e/run-session.sh" "$here/test_installed.py" /usr/bin/pulsora
