#!/usr/bin/env bash
# scripts/run-ctest-list.py, which runs the suite a second time as an ordinary
# user, on a small listing of its own: a runner that let a failure, a hang or
# a missing time limit through would turn that second run into a pass.
#   ctest_list_runner_test.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-runner.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$tmp/out" >&2; exit 1; }
mkdir "$tmp/scratch" "$tmp/cwd"

# Each test checks what it was given; "hangs" leaves a child behind that must
# not outlive it.
cat >"$tmp/list.json" <<JSON
{"kind": "ctestInfo", "tests": [
 {"name": "given", "command": ["/bin/sh", "-c",
   "[ \"\$(pwd)\" = '$tmp/cwd' ] && [ \"\$MINE\" = 'a=b' ] && touch \"\$HOME/h\" \"\$TMPDIR/t\" && [ \"\$HOME\" != \"\$TMPDIR\" ] && case \$HOME in '$tmp/scratch/'*) ;; *) exit 1;; esac"],
  "properties": [{"name": "TIMEOUT", "value": 20.0}, {"name": "WORKING_DIRECTORY", "value": "$tmp/cwd"},
                 {"name": "ENVIRONMENT", "value": ["MINE=a=b"]}]},
 {"name": "exits3", "command": ["/bin/sh", "-c", "exit 3"], "properties": [{"name": "TIMEOUT", "value": 20.0}]},
 {"name": "hangs", "command": ["/bin/sh", "-c", "sleep 300 & echo \$! >'$tmp/child'; wait"],
  "properties": [{"name": "TIMEOUT", "value": 1.0}]},
 {"name": "unlimited", "command": ["/bin/true"], "properties": []},
 {"name": "skips", "command": ["/bin/sh", "-c", "echo '[  SKIPPED ] no such thing here'"],
  "properties": [{"name": "TIMEOUT", "value": 20.0}, {"name": "SKIP_REGULAR_EXPRESSION", "value": ["\\\\[  SKIPPED \\\\]"]}]},
 {"name": "serial", "command": ["/bin/true"],
  "properties": [{"name": "TIMEOUT", "value": 20.0}, {"name": "RUN_SERIAL", "value": true}]},
 {"name": "wide1", "command": ["/bin/sh", "-c", "mkdir '$tmp/wide' && sleep 0.5 && rmdir '$tmp/wide'"],
  "properties": [{"name": "TIMEOUT", "value": 20.0}, {"name": "PROCESSORS", "value": 2}]},
 {"name": "wide2", "command": ["/bin/sh", "-c", "mkdir '$tmp/wide' && sleep 0.5 && rmdir '$tmp/wide'"],
  "properties": [{"name": "TIMEOUT", "value": 20.0}, {"name": "PROCESSORS", "value": 2}]}
]}
JSON

# The system's Python, as scripts/unprivileged-tests.sh uses.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
status=0
"$py" "$src/scripts/run-ctest-list.py" "$tmp/list.json" "$tmp/scratch" --jobs 2 >"$tmp/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the runner ended with $status, not 1"
expect() { grep -Eq "^ *[0-9]+/8 $1 +$2 " "$tmp/out" || fail "$2 is not reported $1"; }
expect passed given
expect failed exits3
expect failed hangs
expect failed unlimited   # no TIMEOUT: refused, not run without a limit
expect skipped skips
expect failed serial      # a property the runner does not copy: refused
expect passed wide1       # two tests that each take both processors never overlap
expect passed wide2
grep -q "no end within its TIMEOUT of 1 s" "$tmp/out" || fail "the hang is not named"
tail -n 1 "$tmp/out" | grep -Eq ": 3 passed, 4 failed \(1 skipped\)$" || fail "the closing line"
child=$(cat "$tmp/child")
for _ in $(seq 50); do kill -0 "$child" 2>/dev/null || break; sleep 0.1; done
kill -0 "$child" 2>/dev/null && { kill "$child"; fail "the hung test's child outlived it"; }
[ -z "$(ls -A "$tmp/scratch")" ] || fail "the tests' scratch folders were left behind"
echo "the runner reports each case as CTest would"
