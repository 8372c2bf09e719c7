#!/usr/bin/env bash
# How long the window stands still while its files are slow, measured by the
# game itself (the test hook's 10 ms event-loop watch: "watch", then "stall"
# answers the longest gap since), and how long the end takes:
#   - a win and a clear with every flush to the disk taking
#     LUMO_FSYNC_DELAY_MS (default 3000; build/bench/libslow_fsync.so);
#   - a win and a clear while another process holds the save lock;
#   - the close, and SIGTERM in several phases (idle, during a win's save,
#     during a clear, during the start-up of a 3,000,000-row history), from
#     the close or the signal to the process's end.
# Figures only: nothing here passes or fails. The load average is printed
# with them, since a loaded machine stretches every figure.
#
# Usage: bench/save_stalls.sh [build folder] (default build; needs the
# targets lumo and slow_fsync).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exe=$build/lumo
shim=$(realpath "$build/bench/libslow_fsync.so")
delay=${LUMO_FSYNC_DELAY_MS:-3000}
for f in "$exe" "$shim"; do
  [ -e "$f" ] || { echo "build $f first (cmake --build $build --target lumo slow_fsync)" >&2; exit 1; }
done
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# A fresh game folder with a small history ($1 rows).
fresh() {
  rm -rf "$work/game" "$work/home"
  mkdir -p "$work/game" "$work/home"
  cp "$exe" "$work/game/lumo"
  local rows=${1:-2}
  yes '83,21,1,5,5,2008/01/23' | head -n "$rows" | sed 's/$/\r/' > "$work/game/lumo.rnk"
}

# Starts the game driven through its test hook; extra environment in "$@".
start() {
  coproc GAME { env QT_QPA_PLATFORM=offscreen LUMO_TEST_HOOK=1 LUMO_LANG=ja HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" "$@" "$work/game/lumo" 2>/dev/null; }
  game_pid=$GAME_PID
}
say() { echo "$1" >&"${GAME[1]}"; }
# Reads the game's lines until one starts with $1, which it prints.
wait_for() {
  local line
  while IFS= read -r -t 300 line <&"${GAME[0]}"; do
    if [[ $line == "$1"* ]]; then
      echo "$line"
      return 0
    fi
  done
  echo "the game never said \"$1\"" >&2
  return 1
}
# The longest event-loop gap, in ms, around the command $1.
stall_of() {
  say watch
  wait_for "ok watch" >/dev/null
  say "$1"
  wait_for "ok $1" >/dev/null
  say stall
  wait_for "stall " | cut -d' ' -f2
}
ended_after() {  # ms from $1 until the game's end
  wait "$game_pid" 2>/dev/null || true
  echo $(( $(now_ms) - $1 ))
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); flush delay ${delay} ms"

fresh
start LD_PRELOAD="$shim" LUMO_FSYNC_DELAY_MS="$delay"
wait_for ready >/dev/null
echo "slow flush: longest gap at a win: $(stall_of 'win 10 5 2026/12/16') ms"
echo "slow flush: longest gap at a clear: $(stall_of clear) ms"
say "win 11 5 2026/12/16"
wait_for "ok win" >/dev/null
t=$(now_ms)
say close
echo "slow flush: close with a win pending: $(ended_after "$t") ms to the end"

fresh
start LD_PRELOAD="$shim" LUMO_FSYNC_DELAY_MS="$delay"
wait_for ready >/dev/null
t=$(now_ms)
say close
echo "slow flush: close with nothing pending: $(ended_after "$t") ms to the end"

if command -v python3 >/dev/null; then
  fresh
  : > "$work/game/lumo.rnk.lock"
  coproc HOLDER { python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "r+")
fcntl.lockf(f, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(600)' "$work/game/lumo.rnk.lock"; }
  holder=$HOLDER_PID
  read -r -t 60 _ <&"${HOLDER[0]}"
  start
  wait_for ready >/dev/null
  echo "held lock: longest gap at a win: $(stall_of 'win 10 5 2026/12/16') ms"
  echo "held lock: longest gap at a clear: $(stall_of clear) ms"
  t=$(now_ms)
  kill -TERM "$game_pid"
  echo "held lock: SIGTERM to the end: $(ended_after "$t") ms"
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
  holder=
else
  echo "held lock: skipped (no python3 to hold the lock)"
fi

for phase in idle win clear; do
  fresh
  start LD_PRELOAD="$shim" LUMO_FSYNC_DELAY_MS="$delay"
  wait_for ready >/dev/null
  case $phase in
    win) say "win 10 5 2026/12/16" ;;
    clear) say clear ;;
  esac
  sleep 0.5
  t=$(now_ms)
  kill -TERM "$game_pid"
  echo "slow flush: SIGTERM during $phase: $(ended_after "$t") ms to the end"
done

fresh 3000000
start
sleep 0.5
t=$(now_ms)
kill -TERM "$game_pid"
echo "3,000,000 rows: SIGTERM during the start-up: $(ended_after "$t") ms to the end"
