#!/usr/bin/env bash
# Start-up of the game, process start to its first frame on the screen.
#
# First the game (5x5 field, empty history) side by side with a bare Qt
# window built from the same tree (build/bench/bare_window), both ending right
# after their first frame: instructions under callgrind (repeatable), wall
# time and peak memory (medians of the runs, the two programs taking turns),
# each with the game's ratio to the bare window.
# Then the game alone for a small and a large field with an empty and a
# 100,000-row history, left running a moment after its first frame.
#
# Usage: bench/startup.sh [runs] (default 10). Runs under Xvfb when xvfb-run
# is there, as on a desktop; LUMO_BENCH_PLATFORM=offscreen draws without a
# display server instead. LUMO_BENCH_COMPARE_ONLY=1 skips the second part;
# LUMO_BENCH_GAME=path measures another build of the game (one from before a
# change, say) against this tree's bare window.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
exe=${LUMO_BENCH_GAME:-build/lumo}
bare=build/bench/bare_window
for f in "$exe" "$bare"; do
  [ -x "$f" ] || { echo "build $f first (cmake --build build --target lumo bare_window)" >&2; exit 1; }
done
# shellcheck source=../scripts/setup.sh
source scripts/setup.sh
lumo_install_packages "${LUMO_BENCH_PACKAGES[@]}"

platform=${LUMO_BENCH_PLATFORM:-}
if [ -z "$platform" ]; then
  if command -v xvfb-run >/dev/null; then platform=xcb; else platform=offscreen; fi
fi
# One X server for the whole run, so both programs meet the same one.
if [ "$platform" = xcb ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env LUMO_BENCH_PLATFORM=xcb "$0" "$@"
fi
export QT_QPA_PLATFORM=$platform

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/lumo"
cp "$bare" "$work/bare_window"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

# Instructions from process start to the end of the first frame.
instructions() {
  local out=$work/callgrind.out
  rm -f "$out"
  LUMO_EXIT_AFTER_FIRST_PAINT=1 valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$out"
}

# "<microseconds to the first frame> <peak KiB>" of one run that ends there.
first_frame() {
  local err=$work/err t0
  t0=$(date +%s%6N)
  LUMO_REPORT_STARTUP=1 LUMO_EXIT_AFTER_FIRST_PAINT=1 /usr/bin/time -f 'PEAK %M' "$1" >/dev/null 2>"$err"
  local painted peak
  painted=$(awk '/^LUMO_FIRST_PAINT/ { print $2 }' "$err")
  peak=$(awk '/^PEAK/ { print $2 }' "$err")
  [ -n "$painted" ] || { cat "$err" >&2; exit 1; }
  echo "$((painted - t0)) $peak"
}

# The game starts in an empty folder: 5x5, no history.
printf '[Field]\r\nWidth=5\r\nHeight=5\r\n' > "$work/lumo.ini"
: > "$work/lumo.rnk"
first_frame "$work/lumo" >/dev/null  # files into the page cache
first_frame "$work/bare_window" >/dev/null
game_times=() bare_times=() game_peaks=() bare_peaks=()
for _ in $(seq 1 "$runs"); do
  read -r t p < <(first_frame "$work/lumo")
  game_times+=("$t") game_peaks+=("$p")
  read -r t p < <(first_frame "$work/bare_window")
  bare_times+=("$t") bare_peaks+=("$p")
done
game_ir=$(instructions "$work/lumo")
bare_ir=$(instructions "$work/bare_window")
game_t=$(printf '%s\n' "${game_times[@]}" | median)
bare_t=$(printf '%s\n' "${bare_times[@]}" | median)
game_p=$(printf '%s\n' "${game_peaks[@]}" | median)
bare_p=$(printf '%s\n' "${bare_peaks[@]}" | median)

echo "To the first frame ($QT_QPA_PLATFORM, 5x5, empty history; wall time and peak memory the medians of $runs runs):"
printf '%-22s %15s %12s %12s\n' "" "instructions" "wall ms" "peak KiB"
printf '%-22s %15d %12.1f %12d\n' "game" "$game_ir" "$(ratio "$game_t" 1000)" "$game_p"
printf '%-22s %15d %12.1f %12d\n' "bare window" "$bare_ir" "$(ratio "$bare_t" 1000)" "$bare_p"
printf '%-22s %15s %12s %12s\n' "game / bare window" "$(ratio "$game_ir" "$bare_ir")x" \
  "$(ratio "$game_t" "$bare_t")x" "$(ratio "$game_p" "$bare_p")x"

[ -n "${LUMO_BENCH_COMPARE_ONLY:-}" ] && exit 0

# The game left running: "<ms to the first frame> <peak KiB a moment later>",
# the peak then including what the game does once its field is up.
settled() {
  local err=$work/err t0
  t0=$(date +%s%6N)
  LUMO_REPORT_STARTUP=1 "$work/lumo" 2>"$err" &
  local pid=$!
  local painted=""
  for _ in $(seq 1 200); do
    painted=$(grep -m1 -o 'LUMO_FIRST_PAINT [0-9]*' "$err" | cut -d' ' -f2 || true)
    [ -n "$painted" ] && break
    sleep 0.02
  done
  sleep 0.3  # let the window settle before reading its high-water mark
  local peak
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$(( (painted - t0) / 1000 )) $peak"
}

echo
echo "The game left running ($QT_QPA_PLATFORM; peak memory read 0.3 s after the first frame):"
for size in 5 20; do
  for rows in 0 100000; do
    printf '[Field]\r\nWidth=%d\r\nHeight=%d\r\n' "$size" "$size" > "$work/lumo.ini"
    if [ "$rows" -gt 0 ]; then
      awk -v n="$rows" 'BEGIN { for (i = 0; i < n; i++) printf "%d,%d,%d,5,5,2026/12/15\r\n", i % 5000, i % 300, i % 6 + 1 }' > "$work/lumo.rnk"
    else
      : > "$work/lumo.rnk"
    fi
    times=() peaks=()
    for _ in $(seq 1 "$runs"); do
      read -r t p < <(settled)
      times+=("$t") peaks+=("$p")
    done
    printf '%2dx%-2d history %6d rows: start-up median %4d ms (of %d runs), peak memory %6d KiB\n' \
      "$size" "$size" "$rows" "$(printf '%s\n' "${times[@]}" | median)" "$runs" \
      "$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)"
  done
done
