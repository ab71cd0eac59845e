#!/usr/bin/env bash
# Installs what building and testing the game needs on Debian 12.
set -euo pipefail
PKGS="build-essential cmake qt6-base-dev libsdl2-dev libgl-dev fonts-dejavu-core xvfb xauth"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
