#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build-fuzz/ and runs each for the
# given number of seconds (default 60). Exits non-zero when any target finds
# a crash, a sanitizer report or a failed check; the input that did it is
# kept in build-fuzz/artifacts/.
#   ./fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
source scripts/setup.sh
lumo_install_packages clang-14 libclang-rt-14-dev

lumo_configure_source fuzz build-fuzz -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-fuzz -j 2

mkdir -p build-fuzz/artifacts
failed=()
for target in results ini strtoint; do
  echo "=== fuzz_$target for ${seconds}s"
  # New finds go to the build folder; the seeds in fuzz/corpus stay as they are.
  mkdir -p "build-fuzz/corpus/$target"
  if ! "build-fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target"; then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
  exit 1
fi
echo "Fuzzing found nothing."
