#!/bin/sh
# translations_match_sources.sh LUPDATE SOURCE_DIR TS_DIR UI_TESTS
# Updates copies of the shipped .ts files from the sources and checks the
# copies: a text new in the sources shows up there as unfinished.
set -eu
lupdate=$1 sources=$2 ts=$3 tests=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-ts.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cp "$ts"/*.ts "$tmp"/
"$lupdate" -silent "$sources" -ts "$tmp"/*.ts -source-language ja -no-obsolete -locations none
LUMO_TS_DIR=$tmp "$tests" --gtest_filter='TranslationFilesTest.*'
