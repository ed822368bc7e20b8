#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -e
PKGS="g++ cmake make libtinyxml-dev libboost-dev libncurses-dev libgtest-dev libbenchmark-dev tmux"
MISSING=""
for p in $PKGS; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        MISSING="$MISSING $p"
    fi
done
if [ -n "$MISSING" ]; then
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $MISSING
fi
