#!/usr/bin/env bash
# Builds the game for 64-bit Windows, packs it as a portable zip and as an
# installer, and tests both under Wine on Xvfb.
#
#   ~/.cache/lumo/qt-windows-…   Qt for Windows, built once from Debian's
#                                source (scripts/windows-qt.sh)
#   build-windows/game           lumo.exe, built from the same sources as the
#                                Linux game
#   build-windows/dist/          lumo-<version>-windows-x64/ (the portable
#                                folder), lumo-<version>-windows-x64.zip and
#                                lumo-<version>-setup.exe
#   build-windows/wine-game      a throwaway Wine prefix, made afresh from
#                                build-windows/wine-pristine for every run
#
# Options: --no-test packs without testing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
lumo_install_packages "${LUMO_WINDOWS_PACKAGES[@]}" "${LUMO_WINDOWS_GAME_PACKAGES[@]}"
source scripts/windows-qt.sh

run_tests=1
[ "${1:-}" = "--no-test" ] && run_tests=0

root=$PWD
out=$root/build-windows
mingw=x86_64-w64-mingw32
wine=/usr/lib/wine/wine64
mkdir -p "$out"
start=$SECONDS

qt=$(lumo_windows_qt | tail -n 1)
echo "== Qt for Windows: $qt ($((SECONDS - start)) s)"

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

echo "== Building lumo.exe"
# Qt's toolchain file finds the Windows Qt and the host's moc, rcc, uic and
# lrelease, and loads ours for the compiler. The game links the C++ runtime
# as DLLs, the same ones Qt's DLLs use, so there is one runtime in the process.
game=$out/game
# -O2 as the Linux build: mingw's GCC 12 at -O3 sees a string copy overlap
# that cannot happen (a false -Wrestrict), which -Werror makes an error.
cmake -S . -B "$game" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS="" \
  -DLUMO_BUILD_TESTS=OFF -DLUMO_BUILD_BENCH=OFF "${launcher[@]}" >"$out/game-configure.log" 2>&1 \
  || { cat "$out/game-configure.log" >&2; exit 1; }
cmake --build "$game" --target lumo -j 2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$game/CMakeCache.txt")
# The version resource (what Explorer's Properties show) holds the game's
# version, in UTF-16 as Windows keeps it.
texts=$(strings -e l "$game/lumo.exe")
for text in FileVersion ProductVersion "$version" "Lumo lamp puzzle"; do
  grep -qxF "$text" <<<"$texts" || { echo "lumo.exe has no \"$text\" in its version resource" >&2; exit 1; }
done

echo "== Laying out lumo-$version-windows-x64"
dist=$out/dist
name=lumo-$version-windows-x64
folder=$dist/$name
rm -rf "$dist"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/licenses"
cp "$game/lumo.exe" "$folder/"
"$mingw-strip" "$folder/lumo.exe"
cp "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$("$mingw-g++-posix" -print-file-name="$dll")" "$folder/"
done
# Texts for Windows' own editors: CR LF line ends, a .txt name.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf LICENSE "$folder/LICENSE.txt"
crlf "$qt/licenses/LGPL-3.0-only.txt" "$folder/licenses/Qt-LGPL-3.0.txt"
crlf "$qt/licenses/GPL-3.0-only.txt" "$folder/licenses/Qt-GPL-3.0.txt"
qt_version=$(sed -n 's/^Version: //p' "$qt"/licenses/*.dsc)
qt_dsc=$(basename "$qt"/licenses/*.dsc)
sed -e "s/@QT_DEBIAN_VERSION@/$qt_version/g" -e "s/@QT_DSC@/$qt_dsc/g" res/windows/Qt-SOURCE.txt.in >"$folder/licenses/Qt-SOURCE.tmp"
crlf "$folder/licenses/Qt-SOURCE.tmp" "$folder/licenses/Qt-SOURCE.txt"
rm "$folder/licenses/Qt-SOURCE.tmp"
crlf /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$folder/licenses/gcc-mingw-w64-runtime-copyright.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/mingw-w64-copyright.txt"

# Every DLL a shipped file imports is shipped too, or comes with Windows:
# Wine's own Windows DLLs stand for Windows' (the api-ms-win-* names are
# Windows' aliases of its own DLLs).
imports() { "$mingw-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
missing=0
while IFS= read -r -d '' pe; do
  while read -r dll; do
    lower=${dll,,}
    [ -n "$(find "$folder" -maxdepth 1 -iname "$dll" -print -quit)" ] && continue
    case $lower in
      api-ms-win-*) continue ;;
    esac
    if [ -f /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/"$lower" ]; then continue; fi
    echo "$(basename "$pe") needs $dll, which is neither shipped nor part of Windows" >&2
    missing=1
  done < <(imports "$pe")
done < <(find "$folder" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
[ "$missing" -eq 0 ] || exit 1

echo "== Zipping $name.zip"
# A fixed time on every file, so the same build gives the same zip.
find "$folder" -exec touch -h -d "@$(git log -1 --format=%ct 2>/dev/null || echo 0)" {} +
(cd "$dist" && find "$name" | LC_ALL=C sort | zip -q -X -D "$name.zip" -@)

echo "== Making lumo-$version-setup.exe"
# The uninstaller deletes the files it installed, each by name.
{
  (cd "$folder" && find . -type f ! -path './LICENSE.txt' ! -path './licenses/*' | LC_ALL=C sort) |
    while read -r f; do f=${f#./}; printf 'Delete "$INSTDIR\\bin\\%s"\n' "${f//\//\\}"; done
  printf 'Delete "$INSTDIR\\LICENSE.txt"\n'
  (cd "$folder" && find licenses -type f | LC_ALL=C sort) |
    while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done
} >"$dist/uninstall-files.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" -DICON="$root/res/lumo.ico" \
  -DFILELIST="$dist/uninstall-files.nsh" -DOUTFILE="$dist/lumo-$version-setup.exe" res/windows/lumo.nsi
echo "== Built in $((SECONDS - start)) s: $dist/$name.zip and $dist/lumo-$version-setup.exe"

[ "$run_tests" -eq 1 ] || exit 0

# The Linux game the Windows one is compared with: the build of ./test.sh
# when there is one, else a build of the game alone.
if [ -f build/CMakeCache.txt ]; then
  linux=$root/build
else
  linux=$out/linux
  lumo_configure "$linux" -DLUMO_BUILD_TESTS=OFF -DLUMO_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$linux" --target lumo -j 2

# Wine, quiet: its own prefix, no debug chatter, no offer to install Mono or
# Gecko, which nothing here uses. The prefix is made once (the first start
# takes a while) and copied for each run, so every run starts from a Windows
# on which the game was never installed.
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINESERVER=/usr/lib/wine/wineserver64
export LANG=C.UTF-8 LC_ALL=C.UTF-8
pristine=$out/wine-pristine
if [ ! -f "$pristine/.complete" ]; then
  echo "== Preparing a Wine prefix (the first time takes a while)"
  rm -rf "$pristine"
  WINEPREFIX=$pristine DISPLAY='' "$wine" wineboot --init >/dev/null 2>&1 || true
  WINEPREFIX=$pristine "$WINESERVER" -w
  [ -f "$pristine/system.reg" ] || { echo "wineboot did not make a prefix in $pristine" >&2; exit 1; }
  touch "$pristine/.complete"
fi
export WINEPREFIX=$out/wine-game
if [ -d "$WINEPREFIX" ]; then "$WINESERVER" -k 2>/dev/null || true; fi
rm -rf "$WINEPREFIX"
cp -a "$pristine" "$WINEPREFIX"

echo "== Testing the Windows game under Wine"
tests_start=$SECONDS
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" python3 tests/windows/wine_game_test.py \
  --zip "$dist/$name.zip" --setup "$dist/lumo-$version-setup.exe" --linux-game "$linux/lumo" \
  --work "$out/wine-tests" || status=$?
"$WINESERVER" -k 2>/dev/null || true
echo "== Tested in $((SECONDS - tests_start)) s; $((SECONDS - start)) s in all"
exit $status
