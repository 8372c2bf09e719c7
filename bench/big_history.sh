#!/usr/bin/env bash
# The start-up of a long history: the game started with a history of N rows
# (default 3,000,000, the rows bench/save_stalls.sh uses), driven through its
# test hook until the load is done ("idle" is answered once the files'
# worker has run it), then closed. Prints, for each of R runs (default 3):
# the time from the process's start to the "ready" of its window, to the end
# of the load, and the peak memory of the whole run (/usr/bin/time's maximum
# resident set size). Figures only: nothing here passes or fails.
#
# Usage: bench/big_history.sh [build folder] [rows] [runs] (default build;
# needs its lumo). LUMO_BENCH_GAME=path measures another build of the game
# (one from before a change, say) with the same history;
# LUMO_BENCH_HISTORY=file starts it with a copy of that file instead (holes
# kept: a sparse file stays sparse).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-3000000}
runs=${3:-3}
exe=${LUMO_BENCH_GAME:-$build/lumo}
[ -x "$exe" ] || { echo "build $exe first (cmake --build $build --target lumo)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian's package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/home"
cp "$exe" "$work/game/lumo"
if [ -n "${LUMO_BENCH_HISTORY:-}" ]; then
  cp --sparse=always "$LUMO_BENCH_HISTORY" "$work/game/lumo.rnk"
  echo "history $LUMO_BENCH_HISTORY: $(stat -c %s "$work/game/lumo.rnk") bytes, $(du -k "$work/game/lumo.rnk" | cut -f1) KiB on the disk"
else
  awk -v n="$rows" 'BEGIN { for (i = 0; i < n; i++) printf "83,21,1,5,5,2008/01/23\r\n" }' > "$work/game/lumo.rnk"
  echo "$rows rows: $(stat -c %s "$work/game/lumo.rnk") bytes"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); cores: $(taskset -pc $$ | sed 's/.*: //')"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
wait_for() {
  local line
  while IFS= read -r -t 300 line <&"${GAME[0]}"; do
    if [[ $line == "$1"* ]]; then
      said=$line
      return 0
    fi
  done
  echo "the game never said \"$1\"" >&2
  return 1
}

for run in $(seq "$runs"); do
  t0=$(now_ms)
  coproc GAME { exec /usr/bin/time -v -o "$work/time" env QT_QPA_PLATFORM=offscreen LUMO_TEST_HOOK=1 LUMO_LANG=ja \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    "$work/game/lumo" 2>/dev/null; }
  game_pid=$GAME_PID
  wait_for ready
  ready=$(( $(now_ms) - t0 ))
  echo idle >&"${GAME[1]}"
  wait_for "ok idle"
  loaded=$(( $(now_ms) - t0 ))
  echo rows >&"${GAME[1]}"
  wait_for "rows "
  shown=$said
  echo close >&"${GAME[1]}"
  while IFS= read -r _ <&"${GAME[0]}"; do :; done
  wait "$game_pid" 2>/dev/null || true
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  echo "run $run: ready after $ready ms, loaded after $loaded ms ($shown); peak $(( peak / 1024 )) MiB"
done
