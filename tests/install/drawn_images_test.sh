#!/usr/bin/env bash
# The images in res/ are committed, and the game and the install use those
# files. Redraw them all into a temporary folder and require every file to be
# byte for byte what is committed, so a change to the drawing cannot go in
# without its images (or the other way round).
#   drawn_images_test.sh DRAWLAMPS RES_DIR
set -euo pipefail
drawlamps=$1 res=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumo-drawn.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

"$drawlamps" "$tmp"
count=0
while IFS= read -r -d '' f; do
  rel=${f#"$tmp"/}
  cmp -s "$f" "$res/$rel" || { echo "FAIL: res/$rel differs from what tools/drawlamps.cpp draws (rerun it)" >&2; exit 1; }
  count=$((count + 1))
done < <(find "$tmp" -type f -print0)
[ "$count" -gt 0 ] || { echo "FAIL: drawlamps wrote nothing" >&2; exit 1; }
echo "$count drawn files match res/"
