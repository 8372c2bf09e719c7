#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumo_install_packages
lumo_build build
if [ -x build/lumo ]; then
  exec build/lumo "$@"
fi
echo "Built the game core; the game window is not part of this build yet."
