#!/usr/bin/env bash
# scripts/apt-sources.sh on apt configurations of our own: every deb entry,
# one-line or deb822, becomes its deb-src twin with the same URIs, suites,
# components and keys; what apt would not use is left out; and a machine with
# no source index is told so in one line, without touching the network.
#   apt_sources_test.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-apt-sources.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../../scripts/apt-sources.sh
source "$src/scripts/apt-sources.sh"

etc=$tmp/etc
mkdir -p "$etc/sources.list.d"
cat >"$etc/sources.list" <<'LIST'
# a comment
deb [signed-by=/k/one.gpg arch=amd64] http://mirror.test/debian bookworm main contrib
  deb http://proxy.test:3142/debian-security bookworm-security main
deb-src http://mirror.test/debian bookworm main
#deb http://commented.test/debian bookworm main
LIST
cat >"$etc/sources.list.d/site.sources" <<'SOURCES'
# Types may list both; the paragraph's other fields stay as written.
Types: deb deb-src
URIs: http://a.test/debian http://b.test/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD9K7pFKEH8jT0Fp
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
Enabled: no
URIs: http://disabled.test/debian
Suites: bookworm
Components: main

Types: deb-src
URIs: http://only-sources.test/debian
Suites: bookworm
Components: main
SOURCES
echo 'deb http://ignored.test/debian bookworm main' >"$etc/sources.list.d/old.list.disabled"

lumo_source_entries "$tmp/out" "$etc"
cat "$tmp/out"/machine-*.list >"$tmp/lists"
cat >"$tmp/want-lists" <<'WANT'
deb-src [signed-by=/k/one.gpg arch=amd64] http://mirror.test/debian bookworm main contrib
deb-src http://proxy.test:3142/debian-security bookworm-security main
WANT
diff -u "$tmp/want-lists" "$tmp/lists" || fail "one-line entries"
cat >"$tmp/want-sources" <<'WANT'
Types: deb-src
URIs: http://a.test/debian http://b.test/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD9K7pFKEH8jT0Fp
 -----END PGP PUBLIC KEY BLOCK-----
WANT
diff -u "$tmp/want-sources" "$tmp/out/machine-2.sources" || fail "deb822 entries"
[ "$(find "$tmp/out" -type f | wc -l)" -eq 2 ] || fail "a file apt ignores was read: $(ls "$tmp/out")"

# Entries written earlier are replaced, not added to.
: >"$etc/sources.list"
rm "$etc/sources.list.d/site.sources"
lumo_source_entries "$tmp/out" "$etc"
[ -z "$(cat "$tmp/out"/* 2>/dev/null)" ] || fail "entries of an earlier run are left over"

# No deb entry at all: nothing to ask, and one line says why.
status=0
LUMO_APT_ETC=$etc lumo_fetch_source "$tmp/apt" "$tmp/dest" somepackage 2>"$tmp/err" || status=$?
[ "$status" -ne 0 ] || fail "a fetch with no source index succeeded"
grep -q "no source index" "$tmp/err" || fail "no word about the missing source index: $(cat "$tmp/err")"
[ "$(grep -c . "$tmp/err")" -eq 1 ] || fail "more than one line: $(cat "$tmp/err")"
echo "apt sources: all cases passed"
