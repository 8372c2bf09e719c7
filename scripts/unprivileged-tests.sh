#!/usr/bin/env bash
# Runs every CTest test of a build once more as an ordinary user (nobody
# unless LUMO_TEST_USER says otherwise). Players are not root, and root reads
# and writes every file, so a test about a refused file that passes or skips
# as root says nothing about a player. Each test gets the command, working
# folder and environment CTest gives it, plus a home and a temporary folder of
# its own in a scratch folder that user owns (scripts/run-ctest-list.py).
#
# A fresh clone may sit where that user cannot reach it (under /root) or be
# unreadable to others (a umask of 077). For the length of the run, the
# folders above the tree get search permission for others, and whatever in the
# tree others cannot read (or enter, or run) gets that permission; every mode
# changed is put back when the script ends, by any way short of SIGKILL.
#   scripts/unprivileged-tests.sh [BUILD_DIR]       (LUMO_TEST_JOBS, default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
lumo_install_packages
src=$(pwd -P)
build=$(cd "${1:-build}" && pwd -P)
user=${LUMO_TEST_USER:-nobody}
jobs=${LUMO_TEST_JOBS:-2}

if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: the suite has already run as $(id -un); nothing to add."
  exit 0
fi
group=$(id -gn "$user")
as_user() { setpriv --reuid="$user" --regid="$group" --clear-groups -- "$@"; }

scratch=
changed=()  # mode, path, mode, path, ...: the modes to put back, in order of change
put_back() {
  local i
  for ((i = ${#changed[@]} - 2; i >= 0; i -= 2)); do
    chmod "${changed[i]}" "${changed[i + 1]}" || echo "could not put back mode ${changed[i]} of ${changed[i + 1]}" >&2
  done
  if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
}
runner=
# stop CODE: a stopped run stops its tests too, then puts everything back.
stop() {
  if [ -n "$runner" ]; then
    kill -TERM "$runner" 2>/dev/null || true
    wait "$runner" || true
  fi
  exit "$1"
}
trap put_back EXIT
trap 'stop 129' HUP
trap 'stop 130' INT
trap 'stop 143' TERM

# open_up PERMISSIONS PATH: chmod, remembering the mode to put back.
open_up() {
  changed+=("$(stat -c %a "$2")" "$2")
  chmod "$1" "$2"
}

# reach PATH: every folder above PATH that the user cannot pass gets o+x.
reach() {
  local parts part dir=
  IFS=/ read -ra parts <<<"${1#/}"
  for part in "${parts[@]}"; do
    dir=$dir/$part
    [ "$dir" = "$1" ] && break
    as_user test -x "$dir" || open_up o+x "$dir"
  done
}

# open_tree DIR: what others cannot read, enter or run gets o+rX (git's own
# folder is not needed).
open_tree() {
  local path
  while IFS= read -r -d '' path; do
    open_up o+rX "$path"
  done < <(find "$1" -path "$src/.git" -prune -o \
             \( -type d ! -perm -o=rx -o -type f ! -perm -o=r -o -type f -perm /u=x ! -perm -o=x \) -print0)
}

reach "$src"
open_tree "$src"
case $build/ in
  "$src"/*) ;;
  *) reach "$build"; open_tree "$build" ;;
esac
[ ${#changed[@]} -eq 0 ] || echo "Opened $((${#changed[@]} / 2)) folders and files to others for this run"

scratch=$(mktemp -d /tmp/lumo-unprivileged.XXXXXX)
ctest --test-dir "$build" --show-only=json-v1 >"$scratch/tests.json"
chown -R "$user:$group" "$scratch"

echo "Running every test again as $user"
cd "$scratch"
# The system's own Python: the PATH may lead to one in root's home. In the
# background, so that a signal reaches the traps above at once; setpriv and
# the runner take the place of the forked shell, so $! is the runner itself.
setpriv --reuid="$user" --regid="$group" --clear-groups -- /usr/bin/python3 "$src/scripts/run-ctest-list.py" "$scratch/tests.json" "$scratch" --jobs "$jobs" \
  </dev/null &
runner=$!
status=0
wait "$runner" || status=$?
runner=
exit "$status"
