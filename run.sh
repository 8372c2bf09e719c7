#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests or the
# benchmarks: ./test.sh builds those), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumo_install_packages
lumo_configure build -DLUMO_BUILD_UI=ON
cmake --build build -j 2 --target lumo
if [ ! -x build/lumo ]; then
  echo "run.sh: the build finished but build/lumo is not there; see the output above." >&2
  exit 1
fi
exec build/lumo "$@"
