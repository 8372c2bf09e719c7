#!/usr/bin/env bash
# Builds the Debian package the way a distribution does (dpkg-buildpackage on
# debian/), in a scratch copy of the tree, then checks it as a packager would:
# lintian, hardening-check, its control fields and files, and the game
# started from the unpacked package under a real X server, its window class
# matching the desktop entry. Nothing is installed into the machine.
#   debian_package_test.sh SOURCE_DIR BUILD_DIR
# The suite has already run by the time this does, so the package is built
# with DEB_BUILD_OPTIONS=nocheck.
set -euo pipefail
src=$(cd "$1" && pwd) build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# A fixed place in a writable build folder keeps the compiler's command lines
# (which name the source folder) the same from run to run, so a compiler
# cache can serve them; elsewhere a throwaway folder.
if [ -w "$build" ]; then
  work=$build/debian-package
  rm -rf "$work"
  mkdir -p "$work"
  keep_on_failure=1
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/lumo-deb.XXXXXX")
  keep_on_failure=
fi
game_pid=
cleanup() {
  local status=$?
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  if [ "$status" -eq 0 ] || [ -z "$keep_on_failure" ]; then rm -rf "$work"; else echo "left for a look: $work" >&2; fi
}
trap cleanup EXIT

# The tree as committed plus what is new and not ignored: no build folders.
tree=$work/lumo
mkdir -p "$tree"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$src/$f" ] && printf '%s\0' "$f"; done |
    tar -C "$src" --null -T - -cf - | tar -C "$tree" -xf -
else
  tar -C "$src" --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi

# debhelper gives the build a home of its own, so a compiler cache in use is
# named outright; one this user cannot write is left out.
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  cache=$(ccache -k cache_dir 2>/dev/null || true)
  if [ -n "$cache" ] && mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ]; then
    export CCACHE_DIR=$cache CCACHE_NOHASHDIR=1 CCACHE_BASEDIR=$work
  else
    unset CMAKE_CXX_COMPILER_LAUNCHER
  fi
fi
export HOME=$work/home
mkdir -p "$HOME"
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
  { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage -us -uc -b"; }
version=$(cd "$tree" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=$work/lumo_${version}_${arch}.deb
changes=$work/lumo_${version}_${arch}.changes
[ -f "$deb" ] && [ -f "$changes" ] || { ls "$work"; fail "no lumo_${version}_${arch}.deb and .changes"; }

# Every tag is shown, down to the pedantic ones; only errors and warnings fail.
echo "== lintian -I --pedantic"
status=0
lintian -I --pedantic --fail-on error,warning "$changes" >"$work/lintian.out" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.out" || echo "(no tags)"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lumo ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -z "$(field Homepage)" ] || fail "a Homepage with no home page configured: $(field Homepage)"
depends=$(field Depends)
# What the game links, each named by dpkg-shlibdeps with its version (a
# hand-written list would carry none), and one of the Japanese fonts.
names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
grep -Eq "libc6 \(>= [0-9.]+\)" <<<"$depends" || fail "libc6 carries no version: $depends"
grep -qxF "fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic" <<<"$names" ||
  fail "Depends lacks the Japanese fonts: $depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "not one desktop entry: ${desktops[*]}"
desktop=${desktops[0]}
id=$(basename "$desktop" .desktop)
for path in ./usr/games/lumo \
            "./usr/share/metainfo/$id.metainfo.xml" \
            ./usr/share/man/man6/lumo.6.gz \
            ./usr/share/doc/lumo/copyright \
            ./usr/share/doc/lumo/changelog.gz \
            "./usr/share/icons/hicolor/16x16/apps/$id.png" \
            "./usr/share/icons/hicolor/256x256/apps/$id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  grep -qx -- "$path" "$work/contents" || { cat "$work/contents"; fail "the package lacks $path"; }
done
# The package holds what cmake --install puts down, every man page (in
# whatever language) compressed, plus Debian's copyright and changelog: no
# more, no less. The install rules are the one list of what ships.
DESTDIR=$work/plain cmake --install "$(echo "$tree"/obj-*)" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install of the package's own build"; }
(cd "$work/plain" && find . -type f -o -type l) | sed -E 's|^(\./usr/share/man/.*)$|\1.gz|' |
  sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | grep -v '^\./usr/share/doc/lumo/' | sort >"$work/shipped"
diff "$work/expected" "$work/shipped" || fail "the package's files differ from what cmake --install puts down (< installed, > packaged)"
# A placeholder address is no home page.
if grep -rl 'example\.\(org\|com\|net\)/' "$root/usr/share/metainfo" "$root/usr/share/applications"; then
  fail "a placeholder address in the metadata"
fi

echo "== hardening-check"
# Control-flow protection is left out: Debian 12's C start files (crt1.o,
# crti.o) carry no IBT/SHSTK note, so no program linked there can have it.
hardening-check --nocfprotection "$root/usr/games/lumo" || fail "hardening-check /usr/games/lumo"

# The desktop entry starts a program on the player's PATH that the package
# holds, and names the window class the game's windows carry.
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
exe=
for dir in usr/games usr/bin; do [ -x "$root/$dir/$exec_cmd" ] && exe=$root/$dir/$exec_cmd && break; done
[ -n "$exe" ] || fail "the desktop entry's Exec=$exec_cmd is not in the package's usr/games or usr/bin"

# The unpacked game on a real X server, with folders of its own. It reports
# its first paint; then the window's class and title are read, and it gets
# what a session sends at log-out and must end cleanly.
mkdir -p "$work/config" "$work/data" "$work/cache" "$work/state"
mkdir -m 700 "$work/runtime"
cat >"$work/x11.sh" <<'X11'
set -euo pipefail
exe=$1 work=$2
env XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LUMO_REPORT_STARTUP=1 \
    "$exe" 2>"$work/game.err" &
game=$!
for _ in $(seq 300); do
  grep -q LUMO_FIRST_PAINT "$work/game.err" && break
  kill -0 "$game" 2>/dev/null || { echo "the game ended before it painted"; exit 1; }
  sleep 0.1
done
grep -q LUMO_FIRST_PAINT "$work/game.err" || { kill -KILL "$game"; echo "no first paint within 30 s"; exit 1; }
xprop -name 'Lumo - inherited from Ombric' WM_CLASS _NET_WM_NAME >"$work/xprop.out" 2>&1 || true
kill -TERM "$game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status after SIGTERM"; exit 1; }
X11
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/x11.sh" "$exe" "$work" >"$work/x11.out" 2>&1 ||
  { cat "$work/x11.out" "$work/game.err"; fail "the unpacked game under Xvfb"; }
cat "$work/xprop.out"
# WM_CLASS holds the instance name and the class; a dock compares the class.
grep -qxF "WM_CLASS(STRING) = \"lumo\", \"$wm_class\"" "$work/xprop.out" ||
  fail "the window's class is not the desktop entry's StartupWMClass=$wm_class"
grep -qxF '_NET_WM_NAME(UTF8_STRING) = "Lumo - inherited from Ombric"' "$work/xprop.out" ||
  fail "the window's title changed"
[ -f "$work/config/lumo/lumo.ini" ] || fail "the unpacked game did not keep its settings in XDG_CONFIG_HOME/lumo"

echo "built $(basename "$deb"); lintian clean; hardening-check passed; Depends: $depends"
echo "the unpacked game started under X as '$wm_class' and ended cleanly on SIGTERM"
