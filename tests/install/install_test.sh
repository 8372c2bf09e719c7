#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what landed there the
# way a desktop and a distribution would: the validators on the desktop entry
# and the AppStream file, the icon sizes, the man page, and the installed game
# itself starting and ending cleanly.
#   install_test.sh BUILD_DIR APP_ID GAME_DIR
set -euo pipefail
build=$1 id=$2 gamedir=$3
source "$(dirname "$0")/readonly_build.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-install.XXXXXX")
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
if [ -w "$build" ]; then
  cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }
else
  # A read-only build folder: the same install script, its manifest elsewhere.
  shadow_install_script "$build" "$tmp/shadow"
  cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$tmp/shadow/cmake_install.cmake" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; fail "installing with cmake -P"; }
fi

share=$prefix/share
exe=$prefix/$gamedir/lumo
[ -x "$exe" ] || fail "no executable at $gamedir/lumo"

desktop=$share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=lumo" "$desktop" || fail "the desktop entry does not start lumo"
grep -qx "Categories=Game;LogicGame;" "$desktop" || fail "the desktop entry's categories"
grep -q "^Name\[ja\]=" "$desktop" || fail "the desktop entry has no Japanese name"
# The class the game's windows carry (the package test reads it from a real
# X server).
grep -qx "StartupWMClass=lumo" "$desktop" || fail "the desktop entry does not name the window class lumo"

metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream file $id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream file does not point at the desktop entry"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the AppStream file does not say MIT"
grep -q "<metadata_license>FSFAP</metadata_license>" "$metainfo" || fail "the AppStream file's metadata licence"
# The build's default web address is a reserved example, no home page: no
# url, no screenshot under it, and the man page points nowhere.
if grep -rl 'example\.\(org\|com\|net\)' "$metainfo" "$desktop" "$share/man/man6/lumo.6" "$share/man/ja/man6/lumo.6"; then
  fail "a placeholder address was installed"
fi

# Each theme size holds a PNG of exactly that size, plus the SVG.
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "${size}x${size} icon is $(file -b "$png")"
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
file -b "$svg" | grep -q "SVG" || fail "scalable icon is $(file -b "$svg")"

# The man page renders without a single warning and starts with its name.
man6=$share/man/man6/lumo.6
[ -f "$man6" ] || fail "no man page man6/lumo.6"
groff -k -man -Tutf8 -ww -z "$man6" 2>"$tmp/groff.err"
[ ! -s "$tmp/groff.err" ] || { cat "$tmp/groff.err"; fail "the man page has roff warnings"; }
groff -k -man -Tutf8 "$man6" 2>/dev/null | grep -q "lumo - lamp puzzle" || fail "the man page's NAME section"
groff -k -man -Tascii -P-cbou "$man6" >"$tmp/man.txt" 2>/dev/null
for word in --help --version --lang LUMO_LANG F1 F2 Escape Home; do
  grep -q -- "$word" "$tmp/man.txt" || fail "the man page does not name $word"
done
# The Japanese page beside it. groff sets no Japanese lines, so only its
# place and sections are checked here.
man6ja=$share/man/ja/man6/lumo.6
[ -f "$man6ja" ] || fail "no Japanese man page ja/man6/lumo.6"
for section in 名前 書式 オプション 環境変数 キー操作 ファイル; do
  grep -q "^\.SH $section\$" "$man6ja" || fail "the Japanese man page has no section $section"
done

# The installed game, with a home and XDG folders of its own so that nothing
# touches the real ones. It reports its first paint on stderr; then it gets
# what a desktop session sends at log-out and must end cleanly.
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/state"
mkdir -m 700 "$tmp/runtime"
env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
    XDG_CACHE_HOME="$tmp/cache" XDG_STATE_HOME="$tmp/state" XDG_RUNTIME_DIR="$tmp/runtime" \
    QT_QPA_PLATFORM=offscreen LUMO_REPORT_STARTUP=1 \
    "$exe" 2>"$tmp/game.err" &
game_pid=$!
for _ in $(seq 300); do
  grep -q LUMO_FIRST_PAINT "$tmp/game.err" && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$tmp/game.err"; fail "the installed game ended before it painted"; }
  sleep 0.1
done
grep -q LUMO_FIRST_PAINT "$tmp/game.err" || { cat "$tmp/game.err"; fail "the installed game did not paint within 30 s"; }
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$tmp/game.err"; fail "the installed game ended with status $status after SIGTERM"; }

# An installed copy keeps the player's files in the player's own folders,
# never beside itself: first the settings of the run above, then a win
# recorded through the game's test hook and kept at close.
[ -f "$tmp/config/lumo/lumo.ini" ] || fail "the installed game did not keep its settings in XDG_CONFIG_HOME/lumo"
ls "$(dirname "$exe")" | grep -q -E '\.(ini|rnk)$' && fail "the installed game wrote files beside its executable"
printf 'win 12 7 2026/12/16\nclose\n' |
  env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
      XDG_CACHE_HOME="$tmp/cache" XDG_STATE_HOME="$tmp/state" XDG_RUNTIME_DIR="$tmp/runtime" \
      QT_QPA_PLATFORM=offscreen LUMO_TEST_HOOK=1 timeout 60 "$exe" >"$tmp/hook.out" 2>"$tmp/game.err" ||
  { cat "$tmp/hook.out" "$tmp/game.err"; fail "the installed game did not record a win and close"; }
grep -q '^12,7,' "$tmp/data/lumo/lumo.rnk" 2>/dev/null ||
  { cat "$tmp/hook.out" "$tmp/game.err"; fail "the installed game's win is not in XDG_DATA_HOME/lumo/lumo.rnk"; }
ls "$(dirname "$exe")" | grep -q -E '\.(ini|rnk)$' && fail "the installed game wrote files beside its executable"
echo "installed into $prefix and checked: desktop entry, AppStream, icons, man page, game start and SIGTERM, files in the player's folders"
