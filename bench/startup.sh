#!/usr/bin/env bash
# Times the game from process start to its first painted field, and reads its
# peak memory, offscreen, for a small and a large field with an empty and a
# 100,000-row results history. Usage: bench/startup.sh [runs] (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
exe=build/lumo
[ -x "$exe" ] || { echo "build the game first (./run.sh or ./test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/lumo"

run_once() {  # prints "<startup ms> <peak KiB>"
  local err=$work/err
  local t0
  t0=$(date +%s%6N)
  LUMO_REPORT_STARTUP=1 QT_QPA_PLATFORM=offscreen "$work/lumo" 2>"$err" &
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
      read -r t p < <(run_once)
      times+=("$t") peaks+=("$p")
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
    peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
    printf '%2dx%-2d history %6d rows: start-up median %4d ms (of %d runs), peak memory %6d KiB\n' \
      "$size" "$size" "$rows" "$median" "$runs" "$peak"
  done
done
