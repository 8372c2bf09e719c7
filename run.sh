#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests or the
# benchmarks: ./test.sh builds those), and starts it. One line per step; a
# step's own output shows only when it fails.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumo_install_packages
# A new build folder is set up for the game alone (GoogleTest and the rest
# are test.sh's to install); one that test.sh made keeps its tests.
options=(-DLUMO_BUILD_UI=ON)
[ -f build/CMakeCache.txt ] || options+=(-DLUMO_BUILD_TESTS=OFF -DLUMO_BUILD_BENCH=OFF)
lumo_stage "Configuring build/" lumo_configure build "${options[@]}"
lumo_stage "Building the game" cmake --build build -j 2 --target lumo
if [ ! -x build/lumo ]; then
  echo "run.sh: the build finished but build/lumo is not there." >&2
  exit 1
fi
echo "Starting build/lumo"
exec build/lumo "$@"
