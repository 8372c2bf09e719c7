#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there, the window tests included.
# Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
lumo_install_packages "${LUMO_TEST_PACKAGES[@]}"

# Exported before the build too: test discovery runs the test programs.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

# -O1 keeps the instrumented build and its run quick while staying close to
# the code as written; the benchmarks mean nothing under a sanitizer, and
# the Debian package is built (as it ships, unsanitized) by test.sh's run.
lumo_build build-asan -DLUMO_SANITIZE=ON -DLUMO_BUILD_BENCH=OFF -DLUMO_TEST_PACKAGE=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
# The browser tests drive Chromium over the web build, which no sanitizer
# instruments: test.sh's run has them.
ctest --test-dir build-asan --output-on-failure -j 2 -LE web
