#!/usr/bin/env bash
# Takes the README's picture of a game in progress: a 7 by 6 field, started,
# pressed once in the middle, about five seconds in.
#   scripts/screenshot.sh OUT.png [QT_SCALE_FACTOR]
# Needs xvfb, xdotool and imagemagick; uses build/lumo.
set -euo pipefail
out=$(realpath -m "$1") scale=${2:-1}
cd "$(dirname "$0")/.."
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-shot.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cp build/lumo "$tmp/lumo"
printf '[Field]\r\nWidth=7\r\nHeight=6\r\n[Pattern]\r\nType=1\r\n' >"$tmp/lumo.ini"

cat >"$tmp/shoot.sh" <<'INNER'
set -euo pipefail
QT_SCALE_FACTOR=$2 "$1/lumo" &
game=$!
for _ in $(seq 50); do
  win=$(xdotool search --name '^Lumo' 2>/dev/null | head -n1) && [ -n "$win" ] && break
  sleep 0.2
done
sleep 1
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
# ゲーム, then its first item スタート, by mouse: the menu's keyboard grab does
# not reach a popup on a bare X server. Logical positions times the scale.
at() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", v * s }'; }
xdotool mousemove --window "$win" "$(at 20 "$2")" "$(at 9 "$2")" click 1
sleep 0.7
xdotool mousemove --window "$win" "$(at 30 "$2")" "$(at 32 "$2")" click 1
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
xdotool mousemove 1000 1000
sleep 4.2
import -window "$win" "$3"
kill "$game"
wait "$game" || true
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$tmp/shoot.sh" "$tmp" "$scale" "$out"
echo "wrote $out"
