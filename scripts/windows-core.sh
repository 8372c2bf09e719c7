#!/usr/bin/env bash
# Cross-builds the game core, its tests and its benchmarks for 64-bit Windows
# with mingw-w64 into build-windows/, then runs the core and file tests under
# Wine.
#
#   build-windows/deps      GoogleTest (from /usr/src/googletest) and Google
#                           Benchmark (Debian's source package) built for Windows
#   build-windows/core      the core and file libraries, core_tests.exe,
#                           files_tests.exe, core_bench.exe
#   build-windows/wine      a throwaway Wine prefix used only by this script
#
# A second run reuses all three. Extra arguments go to the test program, e.g.
# scripts/windows-core.sh --gtest_filter='Win32*'.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
lumo_install_packages "${LUMO_WINDOWS_PACKAGES[@]}"

root=$PWD
out=$root/build-windows
deps=$out/deps
toolchain=$root/cmake/mingw-w64-x86_64.cmake
wine=/usr/lib/wine/wine64
mkdir -p "$out"

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# dep_build NAME SOURCE [cmake options...]: builds and installs a dependency
# into build-windows/deps once; the stamp file marks a finished install.
dep_build() {
  local name=$1 src=$2
  shift 2
  [ -f "$deps/.$name.done" ] && return 0
  echo "== Building $name for Windows"
  cmake -S "$src" -B "$out/deps-build/$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_STANDARD=20 \
    -DCMAKE_INSTALL_PREFIX="$deps" "${launcher[@]}" "$@" >/dev/null
  cmake --build "$out/deps-build/$name" -j 2
  cmake --install "$out/deps-build/$name" >/dev/null
  touch "$deps/.$name.done"
}

dep_build googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON

# Debian ships Google Benchmark only as Linux binaries, so its source package
# is fetched through the machine's own package sources (signed like any
# package) and Debian's patches are applied.
source scripts/apt-sources.sh
fetch_benchmark_source() {
  local apt=$out/apt
  if ! ls "$apt/src"/benchmark_*.orig.tar.* >/dev/null 2>&1; then
    echo "== Fetching Debian's source package of Google Benchmark"
    lumo_fetch_source "$apt" "$apt/src" benchmark
  fi
  rm -rf "$out/src/benchmark"
  mkdir -p "$out/src/benchmark"
  tar -xf "$apt/src"/benchmark_*.orig.tar.* -C "$out/src/benchmark" --strip-components=1
  tar -xf "$apt/src"/benchmark_*.debian.tar.* -C "$out/src/benchmark"
  local p
  while read -r p; do
    case $p in '' | '#'*) continue ;; esac
    patch -s -p1 -d "$out/src/benchmark" <"$out/src/benchmark/debian/patches/$p"
  done <"$out/src/benchmark/debian/patches/series"
}
if [ ! -f "$deps/.benchmark.done" ]; then
  fetch_benchmark_source
  # Debian's patches stop the version coming from git tags; its rules pass it in.
  version=$(basename "$(ls "$out/apt/src"/benchmark_*.orig.tar.*)")
  version=${version#benchmark_}
  version=${version%%.orig.tar.*}
  dep_build benchmark "$out/src/benchmark" -DGIT_VERSION="$version" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF
fi

echo "== Building the core, its tests and its benchmarks for Windows"
if [ ! -f "$out/core/build.ninja" ]; then
  cmake -S . -B "$out/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMO_BUILD_UI=OFF -DGTest_DIR="$deps/lib/cmake/GTest" -Dbenchmark_DIR="$deps/lib/cmake/benchmark" \
    "${launcher[@]}"
fi
cmake --build "$out/core" -j 2

# Wine, quiet and without windows: its own prefix, no debug chatter, no
# display, and no offer to install Mono or Gecko, which nothing here uses.
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
export WINESERVER=/usr/lib/wine/wineserver64
# Japanese file names reach Linux as UTF-8 whatever the caller's locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Preparing a Wine prefix (the first time takes a while)"
  rm -rf "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$WINESERVER" -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot did not make a prefix in $WINEPREFIX" >&2; exit 1; }
fi

echo "== Running the core and file tests under Wine"
status=0
"$wine" "$out/core/tests/core_tests.exe" --gtest_color=no "$@" || status=$?
"$wine" "$out/core/tests/files_tests.exe" --gtest_color=no "$@" || status=$?
"$WINESERVER" -k 2>/dev/null || true
exit $status
