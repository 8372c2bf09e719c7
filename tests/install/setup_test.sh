#!/usr/bin/env bash
# lumo_configure from scripts/setup.sh on a tiny project of its own: it
# configures on every call, keeps a folder's generator, and a tree moved or
# copied together with its build folder is configured for itself, never for
# the tree it came from.
#   setup_test.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-setup.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../../scripts/setup.sh
source "$src/scripts/setup.sh"

# Each configure appends a line; the build prints the tree it builds.
mkdir "$tmp/a"
cat >"$tmp/a/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(t NONE)
file(APPEND ${CMAKE_BINARY_DIR}/configured.txt "${CMAKE_SOURCE_DIR}\n")
add_custom_target(show ALL COMMAND ${CMAKE_COMMAND} -E echo "building ${CMAKE_SOURCE_DIR}")
CMAKE

configure() { (cd "$1" && lumo_configure build >"$tmp/out" 2>&1) || { cat "$tmp/out"; fail "lumo_configure in $1"; }; }
last_configured() { tail -n 1 "$1/build/configured.txt"; }
builds() { cmake --build "$1/build" 2>&1 | grep -q "building $2" || fail "the build in $1 does not build $2"; }

configure "$tmp/a"
configure "$tmp/a"
[ "$(wc -l <"$tmp/a/build/configured.txt")" -eq 2 ] || fail "the second call did not configure again"
grep -q "configuring it afresh" "$tmp/out" && fail "an unchanged tree was configured afresh"
builds "$tmp/a" "$tmp/a"

mv "$tmp/a" "$tmp/moved"
configure "$tmp/moved"
grep -q "configuring it afresh" "$tmp/out" || fail "no word that the moved tree is configured afresh"
[ "$(last_configured "$tmp/moved")" = "$tmp/moved" ] || fail "the moved tree was configured for $(last_configured "$tmp/moved")"
builds "$tmp/moved" "$tmp/moved"

# A copy while the original stays: the cache's tree still exists, yet it is
# not this one.
cp -a "$tmp/moved" "$tmp/copy"
configure "$tmp/copy"
[ "$(last_configured "$tmp/copy")" = "$tmp/copy" ] || fail "the copy was configured for $(last_configured "$tmp/copy")"
builds "$tmp/copy" "$tmp/copy"

# The same tree reached through a symbolic link is not a move.
ln -s "$tmp/copy" "$tmp/link"
configure "$tmp/link"
grep -q "configuring it afresh" "$tmp/out" && fail "a tree reached through a link was configured afresh"

# A folder made with another generator keeps it.
mkdir "$tmp/make"
cp "$tmp/copy/CMakeLists.txt" "$tmp/make/"
cmake -S "$tmp/make" -B "$tmp/make/build" -G "Unix Makefiles" >/dev/null
configure "$tmp/make"
grep -q "^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$" "$tmp/make/build/CMakeCache.txt" || fail "the generator was changed"
# A step of the first run is one line when it works; its own output (the
# configure step's "Could NOT find ..." and the like) shows only when it fails,
# and its status comes through.
out=$(lumo_stage "Quiet step" bash -c 'echo noise; echo more noise >&2')
[ "$(wc -l <<<"$out")" -eq 1 ] && grep -q '^Quiet step \.\.\. done' <<<"$out" || fail "a working step printed: $out"
status=0
out=$(lumo_stage "Failing step" bash -c 'echo the reason >&2; exit 3') || status=$?
[ "$status" -eq 3 ] || fail "a failing step returned $status, not its own 3"
grep -q "^Failing step \.\.\. failed" <<<"$out" && grep -q "the reason" <<<"$out" || fail "a failing step hid why: $out"
echo "lumo_configure: every call configures, moved and copied trees configure for themselves; lumo_stage: quiet unless failing"
