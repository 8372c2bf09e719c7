#!/usr/bin/env bash
# How long the window stands still while its files are slow, measured by the
# game itself (the test hook's 10 ms event-loop watch: "watch", then "stall"
# answers the longest gap since), and how long the end takes:
#   - a win, a clear and the close with every flush to the disk taking
#     LUMO_FSYNC_DELAY_MS (default 3000; build/bench/libslow_fsync.so);
#   - a win and a clear while another process holds the save lock;
#   - the start-up load of a 3,000,000-row history, and its clear;
#   - SIGTERM in every phase (idle, during a win's save, during a clear,
#     during the close's wait, during the start-up load of 3,000,000 rows,
#     during their clear), from the signal to the process's end.
# The hook answers a win, a clear and "idle" once their file work has run,
# so each gap covers the whole save; "pending" and "rows" show that a signal
# met the save or the load still under way.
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
trap 'if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# A fresh game folder with a small history ($1 rows).
fresh() {
  rm -rf "${work:?}/game" "${work:?}/home" "${work:?}/stderr"
  mkdir -p "$work/game" "$work/home"
  cp "$exe" "$work/game/lumo"
  local rows=${1:-2}
  awk -v n="$rows" 'BEGIN { for (i = 0; i < n; i++) printf "83,21,1,5,5,2008/01/23\r\n" }' > "$work/game/lumo.rnk"
}

# Starts the game driven through its test hook; extra environment in "$@".
# The game before it has ended (finish), so one coprocess runs at a time.
start() {
  coproc GAME { exec env QT_QPA_PLATFORM=offscreen LUMO_TEST_HOOK=1 LUMO_LANG=ja HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" "$@" "$work/game/lumo" 2>"$work/stderr"; }
  # shellcheck disable=SC2153 # set by coproc
  game_pid=$GAME_PID
  game_in=${GAME[1]}
  game_out=${GAME[0]}
}
say() { echo "$1" >&"$game_in"; }
# Reads the game's lines until one starts with $1; the line is left in $said.
# (Not in a command substitution: its subshell has not the coprocess's pipes.)
wait_for() {
  local line
  while IFS= read -r -t 300 line <&"$game_out"; do
    if [[ $line == "$1"* ]]; then
      said=$line
      return 0
    fi
  done
  echo "the game never said \"$1\"" >&2
  return 1
}
# The longest event-loop gap around the command $1, in ms, into $stall.
stall_of() {
  say watch
  wait_for "ok watch"
  say "$1"
  wait_for "ok $1"
  say "stall after $1"
  wait_for "stall "
  stall=${said#stall }
}
# Waits for the game's end; $ended is the ms since $1, $status how it ended,
# $told the first line of what its end told (a box's text or the error
# output's), cut to 60 characters.
finish() {
  local line
  told=
  while IFS= read -r line <&"$game_out"; do
    if [[ -z $told && ( $line == warn:* || $line == inform:* ) ]]; then told=${line:0:60}; fi
  done
  status=0
  wait "$game_pid" 2>/dev/null || status=$?
  # Qt's own notes on the platform are not the game's.
  if [ -z "$told" ] && [ -s "$work/stderr" ]; then
    told=$(grep -v -e '^QStandardPaths' -e '^This plugin' "$work/stderr" | head -n 1 | cut -c1-60 || true)
  fi
  ended=$(( $(now_ms) - $1 ))
  if [ "$status" -gt 128 ]; then status="killed by signal $((status - 128))"; else status="exit $status"; fi
  if [ -n "$told" ]; then status="$status; told: $told…"; fi
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); cores: $(taskset -pc $$ | sed 's/.*: //'); flush delay ${delay} ms"

fresh
start LD_PRELOAD="$shim" LUMO_FSYNC_DELAY_MS="$delay"
wait_for ready
stall_of idle
echo "slow flush: longest gap at the start-up: $stall ms"
stall_of "win 10 5 2026/12/16"
echo "slow flush: longest gap at a win: $stall ms"
stall_of clear
echo "slow flush: longest gap at a clear: $stall ms"
stall_of "win 11 5 2026/12/16"
echo "slow flush: longest gap at a second win: $stall ms"
# The close waits for its save (the settings' slow flush) while the window
# goes on: the watch is asked during that wait.
say watch
wait_for "ok watch"
t=$(now_ms)
say close
say "stall after close"
if wait_for "stall " 2>/dev/null; then stall=${said#stall }; else stall="? (ended first)"; fi
finish "$t"
echo "slow flush: longest gap at the close: $stall ms; $ended ms to the end ($status)"

fresh
start LD_PRELOAD="$shim" LUMO_FSYNC_DELAY_MS="$delay"
wait_for ready
say clear
t=$(now_ms)
say close
finish "$t"
echo "slow flush: close right after a clear was asked: $ended ms to the end ($status)"

if command -v python3 >/dev/null; then
  fresh
  : > "$work/game/lumo.rnk.lock"
  coproc HOLDER { exec python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "r+")
fcntl.lockf(f, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(600)' "$work/game/lumo.rnk.lock"; }
  holder=$HOLDER_PID
  read -r -t 60 _ <&"${HOLDER[0]}"
  start
  wait_for ready
  stall_of "win 10 5 2026/12/16"
  echo "held lock: longest gap at a win: $stall ms"
  stall_of clear
  echo "held lock: longest gap at a clear: $stall ms"
  t=$(now_ms)
  kill -TERM "$game_pid"
  finish "$t"
  echo "held lock: SIGTERM to the end: $ended ms ($status)"
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
  holder=
else
  echo "held lock: skipped (no python3 to hold the lock)"
fi

for phase in idle win clear close; do
  fresh
  start LD_PRELOAD="$shim" LUMO_FSYNC_DELAY_MS="$delay"
  wait_for ready
  say idle
  wait_for "ok idle"
  case $phase in
    win) say "win 10 5 2026/12/16" ;;
    clear) say clear ;;
    close) say close ;;
  esac
  # Into the save's slow flush; "pending" shows the save still under way.
  sleep 0.5
  met=
  if [ "$phase" != close ]; then
    say pending
    wait_for "pending "
    met=" (${said})"
  fi
  t=$(now_ms)
  kill -TERM "$game_pid"
  finish "$t"
  echo "slow flush: SIGTERM during $phase$met: $ended ms to the end ($status)"
done

fresh 3000000
echo "3,000,000 rows: $(stat -c %s "$work/game/lumo.rnk") bytes"
start
wait_for ready
say watch
wait_for "ok watch"
say rows
wait_for "rows "
while_loading=$said
say idle
wait_for "ok idle"
say "stall after load"
wait_for "stall "
stall=${said#stall }
say rows
wait_for "rows "
echo "3,000,000 rows: longest gap while they load: $stall ms (asked during the load: ${while_loading}; after: ${said})"
stall_of clear
echo "3,000,000 rows: longest gap at their clear: $stall ms (file now $(stat -c %s "$work/game/lumo.rnk") bytes)"
t=$(now_ms)
say close
finish "$t"
echo "3,000,000 rows: close after the clear: $ended ms to the end ($status)"

fresh 3000000
start
wait_for ready
say rows
wait_for "rows "
met=$said
t=$(now_ms)
kill -TERM "$game_pid"
finish "$t"
echo "3,000,000 rows: SIGTERM during the start-up load ($met): $ended ms to the end ($status)"

fresh 3000000
start
wait_for ready
say idle
wait_for "ok idle"
say clear
say pending
wait_for "pending "
met=$said
t=$(now_ms)
kill -TERM "$game_pid"
finish "$t"
echo "3,000,000 rows: SIGTERM during their clear ($met): $ended ms to the end ($status)"
