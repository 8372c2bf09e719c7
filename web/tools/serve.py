#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1 only, for a player or a developer.

usage: serve.py SITE_DIR [PORT]

PORT 0 picks a free port; the line "serving http://127.0.0.1:PORT/" on
standard output says which, so a test can start it and read the address.
The content types the page needs are fixed here rather than taken from the
machine's MIME table: a module script must come as JavaScript, and the
WebAssembly compiles while it downloads only as application/wasm.
"""
import functools
import http.server
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".rnk": "application/octet-stream",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # A developer's reload sees the new build; the service worker keeps
        # its own copies for offline play.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args))


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    port = int(argv[2]) if len(argv) == 3 else 8000
    handler = functools.partial(SiteHandler, directory=argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
