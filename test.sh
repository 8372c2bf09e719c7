#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumo_install_packages "${LUMO_TEST_PACKAGES[@]}" "${LUMO_WEB_PACKAGES[@]}"
# The browser game first: its site must exist when build/ is configured, so
# that the browser tests are among the suite's tests.
lumo_stage "Building the browser game and running its suites under node" scripts/web-game.sh --test
lumo_stage "Configuring build/" lumo_configure build -DLUMO_BUILD_TESTS=ON -DLUMO_BUILD_BENCH=ON
lumo_stage "Building the game, the tests and the benchmarks" cmake --build build -j 2
ctest --test-dir build --output-on-failure -j 2
