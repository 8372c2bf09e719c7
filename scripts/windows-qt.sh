#!/usr/bin/env bash
# Builds Qt Core, Gui and Widgets for 64-bit Windows from Debian's own source
# package of Qt (the version of the machine's qt6-base-dev, whose moc, rcc and
# uic the cross build runs), once, into a cache outside the clone:
#
#   ${LUMO_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/lumo}/
#     qt6-base-<version>.src/    Debian's source package, as fetched
#     qt-windows-<version>-<key>/  the installed Qt for Windows
#
# <key> is a hash of everything that shapes the build (the options below, the
# toolchain file, the cross compiler's version), so a change to any of them
# builds a new Qt beside the old one instead of reusing a wrong one. A Qt is
# built in a folder of its own and renamed into place only when its install
# is complete; an interrupted build is picked up where it stopped next time.
#
# Prints the installed Qt's folder on its last line. Sourced by
# scripts/windows-game.sh; run on its own it only builds Qt.
set -euo pipefail

lumo_windows_qt() {
  local root toolchain cache version key prefix
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  toolchain=$root/cmake/mingw-w64-x86_64.cmake
  cache=${LUMO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/lumo}
  # The host tools (moc, rcc, uic) must be of the very version being built.
  local full_version
  full_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  version=${full_version#*:}  # no epoch in a file name
  local qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF
    # The bundled third-party libraries: Debian has none of them for Windows.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
    # Only what the game uses.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_testlib=OFF
    # The +dfsg tarball leaves out wintab.h, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # OpenGL stays on: configure picks dynamic OpenGL, and without it the
    # Windows platform plugin of 6.4.2 does not compile.
  )
  key=$( { printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -n 1; } \
         | sha256sum | cut -c1-12)
  prefix=$cache/qt-windows-$version-$key
  if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    echo "$prefix"
    return 0
  fi
  mkdir -p "$cache"
  # Two runs at once (CI and a developer) build it once; the second waits.
  exec 9>"$cache/qt-windows.lock"
  flock 9
  if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    exec 9>&-
    echo "$prefix"
    return 0
  fi

  local src=$cache/qt6-base-$version.src
  if [ ! -f "$src/.complete" ]; then
    echo "== Fetching Debian's source package of Qt ($version)" >&2
    # Fetched through the machine's own package sources (scripts/apt-sources.sh).
    source "$root/scripts/apt-sources.sh"
    rm -rf "$src.fetch"
    lumo_fetch_source "$cache/apt" "$src.fetch" "qt6-base=$full_version"
    # Debian's patches applied, as Debian builds it.
    (cd "$src.fetch" && dpkg-source -x --no-copy ./*.dsc tree >&2)
    rm -rf "$src"
    mkdir -p "$src"
    mv "$src.fetch/tree" "$src/tree"
    mv "$src.fetch"/*.dsc "$src/"
    rm -rf "$src.fetch"
    touch "$src/.complete"
  fi

  echo "== Building Qt $version for Windows (once; about 30 CPU minutes)" >&2
  local build=$prefix.build stage=$prefix.stage
  cmake -S "$src/tree" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; return 1; }
  cmake --build "$build" -j "${LUMO_JOBS:-2}" >&2
  rm -rf "$stage"
  DESTDIR=$stage cmake --install "$build" >/dev/null
  # The licence texts and the note on the source travel with every copy.
  mkdir -p "$stage$prefix/licenses"
  cp "$src/tree/LICENSES/LGPL-3.0-only.txt" "$src/tree/LICENSES/GPL-3.0-only.txt" "$stage$prefix/licenses/" 2>/dev/null \
    || cp "$src/tree/LICENSE.LGPL3" "$src/tree/LICENSE.GPL3" "$stage$prefix/licenses/"
  cp "$src"/*.dsc "$stage$prefix/licenses/"
  mv "$stage$prefix" "$prefix"
  rm -rf "$stage" "$build" "$build.configure.log"
  exec 9>&-
  echo "$prefix"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  lumo_windows_qt
fi
