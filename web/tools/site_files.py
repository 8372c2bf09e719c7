#!/usr/bin/env python3
"""Writes site-files.json: every file of the site, for the service worker.

usage: site_files.py SITE_DIR

{"version": V, "files": [{"path": P, "sha256": H}, ...]}: the paths are
relative to the site with "/" between folders, sorted; H is the file's
SHA-256 in hex, and V the first 16 hex digits of the SHA-256 over all paths
and hashes, so it changes exactly when some file of the site does. The
list leaves itself out.
"""
import hashlib
import json
import os
import sys

NAME = "site-files.json"


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    site = argv[1]
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            full = os.path.join(folder, name)
            path = os.path.relpath(full, site).replace(os.sep, "/")
            if path == NAME:
                continue
            with open(full, "rb") as f:
                files.append({"path": path, "sha256": hashlib.sha256(f.read()).hexdigest()})
    files.sort(key=lambda f: f["path"])
    whole = hashlib.sha256("".join(f"{f['path']}\0{f['sha256']}\n" for f in files).encode("utf-8"))
    with open(os.path.join(site, NAME), "w", encoding="utf-8", newline="\n") as out:
        json.dump({"version": whole.hexdigest()[:16], "files": files}, out, indent=1)
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
