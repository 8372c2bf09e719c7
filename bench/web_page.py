#!/usr/bin/env python3
"""Figures of the web page, measured in headless Chromium from the built
site (build-web/site, or the folder given): the site's first load
compressed, the time from navigation start to the frame that first shows
the field, and a press to the next animation frame. A benchmark: it prints
figures and asserts nothing.

    /usr/bin/python3 bench/web_page.py [site-folder]
"""
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from webpage import SITE_DIR, Browser, Site  # noqa: E402

site_dir = sys.argv[1] if len(sys.argv) > 1 else SITE_DIR


def first_load_files(language):
    """What a first visit fetches: the page, its modules and styles, the
    wasm, the texts for the language, the manifest and the 1x images."""
    names = ["index.html", "style.css", "manifest.webmanifest", "site-files.json", "sw.js",
             "lumo-core.mjs", "lumo-core.wasm", "icons/icon-192.png"]
    names += [n for n in os.listdir(site_dir) if n.endswith(".js") and n not in names and n != "import-worker.js"]
    names += ["images/" + n for n in os.listdir(os.path.join(site_dir, "images")) if "@" not in n]
    if language == "en":
        names.append("i18n/en.json")
    return sorted(n for n in names if os.path.exists(os.path.join(site_dir, n)))


for language in ("ja", "en"):
    total_raw = total_gz = 0
    for name in first_load_files(language):
        with open(os.path.join(site_dir, name), "rb") as f:
            data = f.read()
        total_raw += len(data)
        total_gz += len(gzip.compress(data, 9))
    print(f"first load ({language}): {total_raw / 1024:.1f} KB, {total_gz / 1024:.1f} KB gzip -9")

site = Site(site_dir)
try:
    with Browser(language="ja") as b:
        paints = []
        for _ in range(10):
            b.open(site.url + "?test-no-sw")
            b.until(lambda: b.js("return performance.getEntriesByName('lumo-field-painted').length === 1"))
            paints.append(b.js("return performance.getEntriesByName('lumo-field-painted')[0].startTime"))
        print(f"field painted after navigation start: median {statistics.median(paints):.1f} ms, "
              f"min {min(paints):.1f}, max {max(paints):.1f} (10 loads)")
        b.menu("mnuStart")
        frames = b.js_async("""const done = arguments[0];
            const lamps = [...document.querySelectorAll('#field .lamp')];
            const times = [];
            const one = (i) => {
              if (i === 100) { done(times); return; }
              const t0 = performance.now();
              lamps[i % lamps.length].click();
              requestAnimationFrame(() => { times.push(performance.now() - t0); setTimeout(() => one(i + 1), 0); });
            };
            one(0);""")
        frames.sort()
        print(f"press to next animation frame: median {statistics.median(frames):.1f} ms, "
              f"95th {frames[94]:.1f} ms (100 presses)")
finally:
    site.stop()
