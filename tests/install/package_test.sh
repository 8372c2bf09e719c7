#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and its
# contents: dependencies computed by dpkg-shlibdeps, section games, and the
# same files that cmake --install puts down, under /usr.
#   package_test.sh BUILD_DIR APP_ID GAME_DIR
set -euo pipefail
build=$1 id=$2 gamedir=$3
source "$(dirname "$0")/readonly_build.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

config=$build/CPackConfig.cmake
if [ ! -w "$build" ]; then
  # A read-only build folder: the same configuration, installing through a
  # copy of the install script whose manifest goes elsewhere.
  shadow_install_script "$build" "$tmp/shadow"
  sed "s|^set(CPACK_INSTALL_CMAKE_PROJECTS \"$build;|set(CPACK_INSTALL_CMAKE_PROJECTS \"$tmp/shadow;|" "$config" >"$tmp/CPackConfig.cmake"
  grep -q "^set(CPACK_INSTALL_CMAKE_PROJECTS \"$tmp/shadow;" "$tmp/CPackConfig.cmake" || fail "cannot point CPack at the copy"
  config=$tmp/CPackConfig.cmake
fi
(cd "$tmp" && cpack --config "$config" -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack -G DEB"; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$tmp/cpack.log"; fail "cpack made no single .deb"; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lumo ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Version)" ] || fail "no Version"
depends=$(field Depends)
# What the game links: a versioned libc and the Qt libraries, each named by
# shlibdeps (a hand-written list would not carry the versions).
names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
grep -Eq "libc6 \(>= [0-9.]+\)" <<<"$depends" || fail "libc6 carries no version: $depends"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$tmp/contents"
for path in "./usr/$gamedir/lumo" \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/man/man6/lumo.6" \
            "./usr/share/icons/hicolor/16x16/apps/$id.png" \
            "./usr/share/icons/hicolor/256x256/apps/$id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  grep -qx -- "$path" "$tmp/contents" || { cat "$tmp/contents"; fail "the package lacks $path"; }
done
# Nothing from the build tree or the tests rides along.
if grep -Ev '^\./usr/(share/(applications|metainfo|man|icons)(/|$)|'"$gamedir"'(/|$)|share/?$|$)|^\./(usr/?)?$' "$tmp/contents"; then
  fail "the package holds files it should not"
fi
echo "built $(basename "$deb"); Depends: $depends"
