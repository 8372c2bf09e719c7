#!/usr/bin/env bash
# Builds Lumo for the browser into build-web/ with Debian's Emscripten:
#
#   build-web/deps   GoogleTest built with Emscripten (from /usr/src/googletest),
#                    for the suites that run under node
#   build-web/core   the rules, the game, the results reader and the page's
#                    binding (lumo-core.mjs, lumo-core.wasm), and their tests
#   build-web/site   the site: static files that any web server can host
#
#   scripts/web-game.sh                 builds the site
#   scripts/web-game.sh --serve [PORT]  builds it and serves it on 127.0.0.1
#                                       (PORT 8000 unless given; 0 picks a free one)
#   scripts/web-game.sh --test          builds it, then runs the core's, the
#                                       game's and the binding's suites under node
#
# A second run rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

mode=build
port=8000
case ${1:-} in
  '') ;;
  --serve) mode=serve; port=${2:-8000} ;;
  --test) mode=test ;;
  *) echo "usage: $0 [--serve [PORT] | --test]" >&2; exit 2 ;;
esac

lumo_install_packages "${LUMO_WEB_PACKAGES[@]}"

root=$PWD
out=$root/build-web
deps=$out/deps
core=$out/core
site=$out/site
# Emscripten's optimiser needs Debian's acorn; node 18 and later need their
# own fetch switched off for an Emscripten 3.1.6 module.
export NODE_PATH=/usr/share/nodejs
node=(node --no-experimental-fetch)
mkdir -p "$out"

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

if [ ! -f "$deps/.googletest.done" ]; then
  echo "== Building GoogleTest with Emscripten"
  emcmake cmake -S /usr/src/googletest -B "$out/deps-build/googletest" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_STANDARD=20 -DCMAKE_CXX_FLAGS=-fexceptions \
    -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON \
    "${launcher[@]}" >/dev/null
  cmake --build "$out/deps-build/googletest" -j 2
  cmake --install "$out/deps-build/googletest" >/dev/null
  touch "$deps/.googletest.done"
fi

echo "== Building the core, the game and the page's binding with Emscripten"
if [ ! -f "$core/build.ninja" ]; then
  # Exceptions carry the game's failures, so they are compiled in everywhere;
  # CTest runs the test programs under node.
  emcmake cmake -S . -B "$core" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLUMO_BUILD_UI=OFF -DLUMO_BUILD_BENCH=OFF -DLUMO_BUILD_TESTS=ON \
    -DGTest_DIR="$deps/lib/cmake/GTest" \
    -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_EXE_LINKER_FLAGS=-fexceptions \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    "${launcher[@]}" >/dev/null
fi
if [ "$mode" = test ]; then
  cmake --build "$core" -j 2
else
  cmake --build "$core" -j 2 --target lumo_core_module
fi

echo "== Putting the site together in $site"
rm -rf "$site.new"
mkdir -p "$site.new"
if [ -d web/page ]; then
  cp -R web/page/. "$site.new/"
else
  # The page itself lives in web/page/; until it exists the site says so.
  printf '%s\n' '<!DOCTYPE html>' '<html lang="en"><meta charset="utf-8"><title>Lumo</title>' \
    '<p>The page is not built yet: web/page/ is missing.</p></html>' >"$site.new/index.html"
fi
cp "$core/web/binding/lumo-core.mjs" "$core/web/binding/lumo-core.wasm" "$site.new/"
# The lamps as the desktop draws them (res/, drawn by tools/drawlamps), only
# turned into PNG: lamp-on.png, lamp-on@2x.png, ... lamp-off-ans@3x.png.
mkdir -p "$site.new/images" "$site.new/icons" "$site.new/i18n"
for lamp in ON OFF ON_ANS OFF_ANS; do
  name=lamp-$(echo "$lamp" | tr 'A-Z_' 'a-z-')
  for scale in '' @2x @3x; do
    python3 web/tools/bmp_to_png.py "res/LUMO_$lamp$scale.bmp" "$site.new/images/$name$scale.png"
  done
done
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" res/icons/lumo.svg -o "$site.new/icons/icon-$size.png"
done
# The texts come from the desktop's translations, so each lives in one place.
python3 web/tools/ts_to_json.py i18n/lumo_en.ts "$site.new/i18n/en.json"
python3 web/tools/ts_to_json.py i18n/lumo_en.ts "$site.new/i18n/ja.json" --source
python3 web/tools/site_files.py "$site.new"
rm -rf "$site"
mv "$site.new" "$site"
echo "== The site is in $site ($(du -sk "$site" | cut -f1) KB)"

case $mode in
  serve)
    echo "== Serving $site on 127.0.0.1 (Ctrl+C ends)"
    exec python3 web/tools/serve.py "$site" "$port"
    ;;
  test)
    echo "== Running the core's, the game's and the binding's suites under node"
    ctest --test-dir "$core" --output-on-failure -j 2
    ;;
esac
