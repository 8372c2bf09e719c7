"""What the browser tests share: the site served on 127.0.0.1, a headless
Chromium with a profile of its own, the field read off the page, a solver
for it, and readers for the images the field is compared with."""

import contextlib
import functools
import http.server
import json
import os
import shutil
import socketserver
import struct
import subprocess
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE_DIR = os.environ.get("LUMO_WEB_SITE", os.path.join(SOURCE_DIR, "build-web", "site"))
CHROMIUM = os.environ.get("LUMO_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("LUMO_CHROMEDRIVER", "/usr/bin/chromedriver")
WAIT = 30  # seconds for anything the page does; a loaded machine is slow


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
        ".png": "image/png",
    }

    def log_message(self, *args):
        pass


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class Site:
    """The site served on 127.0.0.1 at a free port, until stop()."""

    def __init__(self, root=SITE_DIR):
        handler = functools.partial(_Handler, directory=root)
        self.server = _Server(("127.0.0.1", 0), handler)
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.running = True

    def stop(self):
        if self.running:
            self.running = False
            self.server.shutdown()
            self.server.server_close()


class Browser:
    """A headless Chromium with a fresh profile in a temporary folder,
    ended however the test ends (use as a context manager)."""

    def __init__(self, language="ja", width=800, height=900, scale=1):
        self.folder = tempfile.mkdtemp(prefix="lumo-web-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.mkdir(self.downloads)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                    "--disable-component-update", "--disable-sync", "--no-first-run",
                    "--disable-dev-shm-usage", "--force-color-profile=srgb", f"--user-data-dir={os.path.join(self.folder, 'profile')}",
                    f"--lang={language}", f"--window-size={width},{height}",
                    f"--force-device-scale-factor={scale}"):
            options.add_argument(arg)
        options.add_experimental_option("prefs", {
            "intl.accept_languages": language,
            "download.default_directory": self.downloads,
            "download.prompt_for_download": False,
        })
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = None
        try:
            self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
            self.driver.set_script_timeout(WAIT)
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": self.downloads})
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.driver is not None:
            with contextlib.suppress(Exception):
                self.driver.quit()
            self.driver = None
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- The page ----

    def open(self, url):
        self.driver.get(url)
        self.wait_ready()

    def console(self):
        """What the page wrote to the console, CSP reports included, since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def wait_ready(self):
        def ready(d):
            failed = d.execute_script("return document.body.dataset.failed || ''")
            if failed:
                raise AssertionError(f"the page failed: {failed}")
            return d.execute_script("return document.body.dataset.ready === '1'")
        WebDriverWait(self.driver, WAIT).until(ready)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def until(self, predicate, message="the page did not get there"):
        return WebDriverWait(self.driver, WAIT).until(lambda d: predicate(), message)

    def find(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def text(self, css):
        return self.js("return document.querySelector(arguments[0]).textContent", css)

    def menu(self, item_id):
        """Chooses a menu item as a player does: the menu, then the item."""
        top = "menu-game" if item_id != "mnuHelp" and item_id != "mnuAbout" else "menu-others"
        self.find(f"#{top}").click()
        if item_id.startswith("mnuPattern0"):
            self.find("#mnuPatterns").click()
        self.find(f"#{item_id}").click()

    def answer_box(self, value):
        """Closes the open message box with the button of that value; gives its text."""
        self.until(lambda: self.js("return document.getElementById('message-box').open"), "no message box")
        text = self.text("#message-text")
        shown = self.js("return document.getElementById('message-box').dataset.shown")
        self.find(f"#message-buttons button[value='{value}']").click()
        # Closed, or closed and opened again with the next question.
        self.until(lambda: self.js("""const box = document.getElementById('message-box');
            return !box.open || box.dataset.shown !== arguments[0]""", shown))
        return text

    def field(self):
        """The field as the page shows it: rows of booleans, lit is True."""
        cells = self.js("""return [...document.querySelectorAll('#field [role=row]')].map(
            r => [...r.querySelectorAll('button')].map(b => b.getAttribute('aria-pressed') === 'true'))""")
        return cells

    def field_size(self):
        """(across, down) of the field as the page shows it, read at one moment."""
        rows = self.field()
        return (len(rows[0]) if rows else 0, len(rows))

    def press(self, x, y):
        self.find(f"#field button[data-x='{x}'][data-y='{y}']").click()

    def stored_lines(self):
        return self.js_async("""const done = arguments[arguments.length - 1];
            const open = indexedDB.open('lumo');
            open.onsuccess = () => {
              const db = open.result;
              if (!db.objectStoreNames.contains('rows')) { db.close(); done([]); return; }
              const get = db.transaction('rows').objectStore('rows').getAll();
              get.onsuccess = () => { db.close(); done(get.result.map(r => r.line)); };
              get.onerror = () => done(['error']);
            };
            open.onerror = () => done(['error']);""")

    def wait_download(self, name):
        path = os.path.join(self.downloads, name)
        self.until(lambda: os.path.exists(path) and not os.path.exists(path + ".crdownload"), "no download")
        with open(path, "rb") as f:
            return f.read()


# ---- Solving the field: an independent second method --------------------

PATTERN_OFFSETS = {
    1: [(0, 0), (0, -1), (0, 1), (-1, 0), (1, 0)],
    2: [(0, 0), (-1, -1), (-1, 1), (1, -1), (1, 1)],
    3: [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)],
    4: [(0, -1), (0, 1), (-1, 0), (1, 0)],
    5: [(-1, -1), (-1, 1), (1, -1), (1, 1)],
    6: [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if (dx, dy) != (0, 0)],
}


def solve(field, pattern):
    """The cells (x, y) whose presses make every lamp alike, by Gaussian
    elimination over GF(2); None when neither all dark nor all lit can be
    reached."""
    height, width = len(field), len(field[0])
    n = width * height
    for target in (False, True):
        # Row i: which presses toggle lamp i, and whether it must toggle.
        rows = []
        for y in range(height):
            for x in range(width):
                bits = 0
                for press_y in range(height):
                    for press_x in range(width):
                        for dx, dy in PATTERN_OFFSETS[pattern]:
                            if (press_x + dx, press_y + dy) == (x, y):
                                bits |= 1 << (press_y * width + press_x)
                rows.append([bits, 1 if field[y][x] != target else 0])
        pivots = []
        r = 0
        for col in range(n):
            pivot = next((i for i in range(r, n) if rows[i][0] >> col & 1), None)
            if pivot is None:
                continue
            rows[r], rows[pivot] = rows[pivot], rows[r]
            for i in range(n):
                if i != r and rows[i][0] >> col & 1:
                    rows[i][0] ^= rows[r][0]
                    rows[i][1] ^= rows[r][1]
            pivots.append(col)
            r += 1
        if any(bits == 0 and rhs for bits, rhs in rows[r:]):
            continue
        presses = [0] * n
        for i, col in enumerate(pivots):
            presses[col] = rows[i][1]
        return [(i % width, i // width) for i in range(n) if presses[i]]
    return None


# ---- Images --------------------------------------------------------------

def read_png(data):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, f"unsupported PNG {header}"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows


def read_bmp(path):
    """(width, height, rows of (r, g, b)) of an uncompressed 8-bit or 24-bit BMP, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    assert compression == 0 and bits in (8, 24), f"unsupported BMP {path}"
    palette = []
    if bits == 8:
        colours, = struct.unpack_from("<I", data, 46)
        start = 14 + header_size
        for i in range(colours or 256):
            b, g, r, _ = data[start + 4 * i:start + 4 * i + 4]
            palette.append((r, g, b))
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        line = data[offset + y * stride:offset + y * stride + width * bits // 8]
        rows.append([palette[v] for v in line] if bits == 8 else
                    [(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 3)])
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def screenshot_of(browser, css):
    """The element's pixels on the screen, at the page's own scale."""
    rect = browser.js("""const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return {x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height}""", css)
    shot = browser.driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "clip": {**rect, "scale": 1}, "captureBeyondViewport": True})
    import base64
    return read_png(base64.b64decode(shot["data"]))
