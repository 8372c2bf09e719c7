"""The game as a web page, in headless Chromium, from the built site served
on 127.0.0.1."""

import os
import re
import tempfile
import unittest

from webpage import SOURCE_DIR, Browser, Site, read_bmp, screenshot_of, solve

DATE = "2008-01-23"  # the page's date seam: every win is dated this day


def win_by_clicks(browser, pattern=1):
    """Starts a game, solves the field the page shows and clicks the answer;
    gives the number of clicks, the win box's text and the clock at the win."""
    browser.menu("mnuStart")
    browser.until(lambda: browser.text("#status-clock") == "00:00:00#0")
    presses = solve(browser.field(), pattern)
    assert presses is not None, "the field has no solution"
    for x, y in presses:
        browser.press(x, y)
    text = browser.answer_box("ok")
    return len(presses), text, browser.text("#status-clock")


class WebPageTest(unittest.TestCase):
    def setUp(self):
        self.site = Site()
        self.addCleanup(self.site.stop)

    def browser(self, **kw):
        b = Browser(**kw)
        self.addCleanup(b.close)
        return b

    def url(self, query=""):
        return self.site.url + "?test-no-sw" + (f"&{query}" if query else "")

    # ---- First paint and language ------------------------------------------

    def test_first_paint_in_japanese_is_the_desktop_field_pixel_for_pixel(self):
        b = self.browser(language="ja")
        b.open(self.url())
        self.assertEqual(b.js("return document.documentElement.lang"), "ja")
        self.assertEqual(b.text("#status-state"), "待機中")
        self.assertEqual(b.text("#status-clock"), "")
        self.assertEqual(b.text("#menu-game"), "ゲーム")
        self.assertEqual(b.text("#menu-others"), "その他")
        self.assertEqual(len(b.field()), 5)
        self.assertTrue(all(len(row) == 5 and not any(row) for row in b.field()))
        # At scale 1 every cell is the desktop's dark lamp bitmap, unscaled.
        width, height, pixels = screenshot_of(b, "#field")
        self.assertEqual((width, height), (180, 180))
        _, _, lamp = read_bmp(os.path.join(SOURCE_DIR, "res", "LUMO_OFF.bmp"))
        for y in range(height):
            for x in range(width):
                if pixels[y][x] != lamp[y % 36][x % 36]:
                    self.fail(f"pixel ({x}, {y}) is {pixels[y][x]}, the bitmap's is {lamp[y % 36][x % 36]}")
        # The policy holds without a complaint: no inline code, no eval.
        self.assertEqual([m for m in b.console() if "Content Security Policy" in m or "Refused" in m], [])
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", b.js(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content"))

    def test_english_browser_gets_the_desktop_translations(self):
        b = self.browser(language="en-US")
        b.open(self.url())
        self.assertEqual(b.js("return document.documentElement.lang"), "en")
        self.assertEqual(b.text("#status-state"), "Ready")
        self.assertEqual(b.text("#menu-game"), "Game")
        self.assertEqual(b.text("#menu-others"), "Help")
        b.find("#menu-game").click()
        self.assertEqual(b.text("#mnuStart span"), "Start")
        self.assertEqual(b.text("#mnuShowRank span"), "Results...")
        self.assertEqual(b.js("return document.querySelector('#field button').getAttribute('aria-label')"),
                         "Row 1, column 1")

    # ---- A game --------------------------------------------------------------

    def test_game_won_by_clicks_is_stored_and_exported_byte_for_byte(self):
        b = self.browser(language="ja")
        b.open(self.url(f"test-date={DATE}"))
        clicks, text, clock = win_by_clicks(b)
        self.assertEqual(text, f"くりあ\n\nクリック : {clicks} 回")
        self.assertEqual(b.text("#status-state"), "待機中")
        self.assertTrue(clock.endswith(f"#{clicks}"), clock)
        h, m, s = (int(part) for part in clock.split("#")[0].split(":"))
        seconds = h * 3600 + m * 60 + s
        # The results file's line, worked by hand from its format: seconds,
        # clicks, pattern, width, height and the date as a Japanese short date.
        line = f"{seconds},{clicks},1,5,5,2008/01/23\r\n"
        self.assertEqual(b.stored_lines(), [line])
        b.menu("mnuShowRank")
        b.until(lambda: b.js("return document.querySelectorAll('#results-body tr').length") == 1)
        cells = b.js("return [...document.querySelectorAll('#results-body td')].map(td => td.textContent)")
        self.assertEqual(cells, ["1", clock.split("#")[0], str(clicks), "＋", " 5 x  5", "2008/01/23"])
        b.find("#results-export").click()
        self.assertEqual(b.wait_download("lumo.rnk"), line.encode())

    def test_game_won_by_keyboard(self):
        b = self.browser(language="ja")
        b.open(self.url(f"test-date={DATE}"))
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(b.driver).send_keys(Keys.F2).perform()
        b.until(lambda: b.text("#status-state") == "遊戯中")
        presses = solve(b.field(), 1)
        at = (0, 0)
        for x, y in sorted(presses, key=lambda p: (p[1], p[0])):
            keys = []
            keys += [Keys.ARROW_DOWN] * (y - at[1])
            keys += [Keys.ARROW_RIGHT if x > at[0] else Keys.ARROW_LEFT] * abs(x - at[0])
            keys.append(Keys.SPACE)
            ActionChains(b.driver).send_keys(*keys).perform()
            at = (x, y)
        text = b.answer_box("ok")
        self.assertEqual(text, f"くりあ\n\nクリック : {len(presses)} 回")
        self.assertEqual(len(b.stored_lines()), 1)

    def test_give_up_replays_the_answer_to_a_solved_field(self):
        b = self.browser(language="ja")
        b.open(self.url("test-replay-pace=0.02"))
        b.menu("mnuStart")
        b.menu("mnuGiveUp")
        self.assertEqual(b.answer_box("yes").startswith("ギブアップ？"), True)
        self.assertTrue(b.answer_box("ok").startswith("ギブアップ\n\nクリック : 0 回"))
        self.assertEqual(b.answer_box("yes"), "この先の答えをご覧になりますか？")
        self.assertEqual(b.answer_box("ok"), "以上です。\n次回も頑張ってください。")
        field = b.field()
        self.assertEqual(len({lit for row in field for lit in row}), 1, field)
        self.assertEqual(b.text("#status-state"), "待機中")
        self.assertEqual(b.stored_lines(), [])

    # ---- Import ---------------------------------------------------------------

    def import_file(self, b, data):
        path = os.path.join(b.folder, "import.rnk")
        with open(path, "wb") as f:
            f.write(data)
        b.js("document.getElementById('results-note').dataset.busy = 'sent'")
        b.find("#results-file").send_keys(path)
        b.until(lambda: b.js("return document.getElementById('results-note').dataset.busy") == "0", "the import did not end")
        return b.text("#results-note")

    def test_desktop_history_imports_with_unreadable_lines_counted(self):
        b = self.browser(language="ja")
        b.open(self.url())
        b.menu("mnuShowRank")
        desktop = ("83,21,1,5,5,2008/01/23\r\n"
                   "12,7,3,4,6,2008/02/01\n"
                   "\r\n"
                   "1,2,3,4,2008/01/01\r\n"          # five fields
                   "1,2,3,4,5,2008/01/01,\r\n"       # a trailing comma
                   "abc,9,2,20,20,2009/12/31\r"
                   "5,5,6,3,3,2010/05/05").encode()
        note = self.import_file(b, desktop)
        self.assertIn("4 件を読み込みました", note)
        self.assertIn("読めない行: 2 行", note)
        self.assertEqual(b.stored_lines(), ["83,21,1,5,5,2008/01/23\r\n", "12,7,3,4,6,2008/02/01\r\n",
                                            "2147483647,9,2,20,20,2009/12/31\r\n", "5,5,6,3,3,2010/05/05\r\n"])
        b.until(lambda: b.js("return document.querySelectorAll('#results-body tr').length") == 4)
        # Imported again, nothing is added twice.
        self.assertIn("0 件を読み込みました", self.import_file(b, desktop))
        self.assertEqual(len(b.stored_lines()), 4)
        # Clearing asks first; No keeps them, Yes empties list and store.
        b.find("#results-clear").click()
        self.assertEqual(b.answer_box("no"), "これまでの成績データを全て削除しますか？")
        self.assertEqual(len(b.stored_lines()), 4)
        b.find("#results-clear").click()
        b.answer_box("yes")
        b.until(lambda: b.js("return document.querySelectorAll('#results-body tr').length") == 0)
        self.assertEqual(b.stored_lines(), [])
        self.assertTrue(b.js("return document.getElementById('results-dialog').open"))

    def test_hostile_imports_are_refused_and_change_nothing(self):
        b = self.browser(language="en")
        b.open(self.url())
        b.menu("mnuShowRank")
        self.import_file(b, b"83,21,1,5,5,2008/01/23\r\n")
        before = b.stored_lines()
        cases = [
            ("a 100 MB file", b"1,1,1,5,5,x\r\n" * (100 * 1024 * 1024 // 13), "too large"),
            ("binary data", bytes(range(256)) * 64, "not a results file"),
            ("a NUL byte", b"9,9,1,5,5,2011/01/01\r\n\x00\r\n", "not a results file"),
            ("a 10 MB line", b"7" * (10 * 1024 * 1024), "too large"),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                self.assertIn(message, self.import_file(b, data))
                self.assertEqual(b.stored_lines(), before)
                # The page still answers at once.
                self.assertEqual(b.js("return 1 + 1"), 2)

    # ---- Offline --------------------------------------------------------------

    def test_page_reloads_and_plays_with_the_server_gone(self):
        b = self.browser(language="ja")
        b.open(self.site.url)
        b.until(lambda: b.js("return !!navigator.serviceWorker.controller"), "no service worker took the page")
        b.until(lambda: b.js_async("""const done = arguments[0];
            caches.keys().then(k => done(k.length > 0))"""))
        # Chromium counts it installable: a manifest with its icons and a worker.
        errors = b.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        self.assertEqual(errors, [])
        self.site.stop()
        b.driver.refresh()
        b.wait_ready()
        b.menu("mnuStart")
        self.assertEqual(b.text("#status-state"), "遊戯中")
        self.assertTrue(b.js("return [...document.querySelectorAll('#field .lamp')].every(l => getComputedStyle(l).backgroundImage.includes('lamp-'))"))
        self.assertTrue(b.js("return document.querySelector('#field .lamp').getBoundingClientRect().width === 36"))

    # ---- Touch and phones -------------------------------------------------------

    def test_taps_press_lamps_and_a_20_by_20_field_fits_a_phone(self):
        b = self.browser(language="ja")
        b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                 {"width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True})
        b.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        b.open(self.url())
        b.js("localStorage.setItem('lumo.field.width', '20'); localStorage.setItem('lumo.field.height', '20')")
        b.driver.refresh()
        b.wait_ready()
        box = b.js("""const r = document.getElementById('field').getBoundingClientRect();
            return {right: r.right, bottom: r.bottom, cell: document.querySelector('.lamp').getBoundingClientRect().width,
                    scale: document.getElementById('field').dataset.scale}""")
        self.assertLessEqual(box["right"], 360)
        self.assertLessEqual(box["bottom"], 640)
        # 18 CSS pixels at a ratio of 3 are 54 device pixels: the 2x image.
        self.assertEqual(box["cell"], 18)
        self.assertEqual(box["scale"], "2")

        def tap(css):
            r = b.js("""const r = document.querySelector(arguments[0]).getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2]""", css)
            point = [{"x": r[0], "y": r[1]}]
            b.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
            b.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

        tap("#menu-game")
        b.until(lambda: b.js("return !document.querySelector('#menu-game + .menu').hidden"))
        tap("#mnuStart")
        b.until(lambda: b.text("#status-state") == "遊戯中")
        before = b.field()
        tap("#field button[data-x='4'][data-y='7']")
        b.until(lambda: b.text("#status-clock").endswith("#1"))
        after = b.field()
        changed = {(x, y) for y in range(20) for x in range(20) if before[y][x] != after[y][x]}
        self.assertEqual(changed, {(4, 7), (4, 6), (4, 8), (3, 7), (5, 7)})
        self.assertEqual(b.js("return getComputedStyle(document.getElementById('field')).touchAction"), "manipulation")

    # ---- Screen readers ------------------------------------------------------------

    def test_accessibility_tree_has_a_grid_of_named_toggle_buttons(self):
        b = self.browser(language="ja")
        b.open(self.url())
        b.menu("mnuStart")
        lit = b.field()
        tree = b.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

        def value(node, key):
            return (node.get(key) or {}).get("value")

        roles = [value(n, "role") for n in tree]
        self.assertIn("grid", roles)
        self.assertEqual(roles.count("gridcell"), 25)
        self.assertEqual(roles.count("row"), 5)
        # Chromium gives a toggle button the role "button" with a "pressed" state.
        lamps = {value(n, "name"): n for n in tree if value(n, "role") == "button"
                 and any(p["name"] == "pressed" for p in n.get("properties", []))}
        for y in range(5):
            for x in range(5):
                node = lamps.get(f"{y + 1}行目 {x + 1}列目")
                self.assertIsNotNone(node, f"no toggle button for row {y + 1}, column {x + 1}")
                pressed = {p["name"]: p["value"]["value"] for p in node.get("properties", [])}.get("pressed")
                self.assertEqual(pressed, "true" if lit[y][x] else "false")
        live = [n for n in tree if any(p["name"] == "live" and p["value"]["value"] == "polite"
                                       for p in n.get("properties", []))]
        self.assertTrue(live, "no polite live region")
        self.assertRegex(b.text("#announcer"), r"^ゲーム開始。25 個のうち \d+ 個が点灯しています。$")
        b.press(0, 0)
        self.assertTrue(b.text("#announcer").startswith("1行目 1列目 "))

    def test_menus_and_dialogs_by_keyboard_alone(self):
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.common.action_chains import ActionChains
        b = self.browser(language="ja")
        b.open(self.url())
        keys = lambda *k: ActionChains(b.driver).send_keys(*k).perform()
        keys(Keys.F10)
        self.assertEqual(b.js("return document.activeElement.id"), "menu-game")
        keys(Keys.ARROW_DOWN)
        self.assertEqual(b.js("return document.activeElement.id"), "mnuStart")
        # Down to the field size item, past the disabled ones.
        for _ in range(3):
            keys(Keys.ARROW_DOWN)
        self.assertEqual(b.js("return document.activeElement.id"), "mnuField")
        keys(Keys.ENTER)
        b.until(lambda: b.js("return document.getElementById('field-size-dialog').open"))
        self.assertEqual(b.text("#status-state"), "設定中")
        keys("7", Keys.TAB, "4", Keys.ENTER)
        # The dialog reads as closed before its close event has run the
        # page's answer, so the new field is waited for, not read at once.
        b.until(lambda: b.field_size() == (7, 4), "the field never became 7 by 4")
        self.assertEqual(b.text("#status-state"), "待機中")
        # As on the desktop: 25 is brought to 20, letters are not taken and
        # an empty side is 5.
        b.menu("mnuField")
        b.until(lambda: b.js("return document.getElementById('field-size-dialog').open"))
        keys("25", Keys.TAB, "abc", Keys.ENTER)
        b.until(lambda: b.field_size() == (20, 5), "the field never became 20 by 5")
        self.assertEqual(b.js("return [localStorage.getItem('lumo.field.width'), localStorage.getItem('lumo.field.height')]"),
                         ["20", "5"])
        keys(Keys.F1)
        b.until(lambda: b.js("return document.getElementById('help-dialog').open"))
        keys(Keys.ESCAPE)
        b.until(lambda: not b.js("return document.getElementById('help-dialog').open"))

    # ---- Two tabs and a full storage ---------------------------------------------------

    def test_two_tabs_keep_every_win(self):
        b = self.browser(language="ja")
        b.open(self.url(f"test-date={DATE}"))
        first = b.driver.current_window_handle
        b.menu("mnuShowRank")
        b.driver.switch_to.new_window("tab")
        b.open(self.url(f"test-date={DATE}"))
        win_by_clicks(b)
        win_by_clicks(b)
        b.driver.switch_to.window(first)
        # The open list of the first tab shows the other tab's wins.
        b.until(lambda: b.js("return document.querySelectorAll('#results-body tr').length") == 2)
        b.find("#results-ok").click()
        win_by_clicks(b)
        self.assertEqual(len(b.stored_lines()), 3)

    def test_storage_full_keeps_the_win_and_offers_it_for_export(self):
        b = self.browser(language="ja")
        b.open(self.url(f"test-storage=full&test-date={DATE}"))
        clicks, _, clock = win_by_clicks(b)
        b.until(lambda: not b.js("return document.getElementById('notice').hidden"))
        self.assertIn("保存領域がいっぱい", b.text("#notice"))
        self.assertEqual(b.stored_lines(), [])
        b.menu("mnuShowRank")
        b.until(lambda: b.js("return document.querySelectorAll('#results-body tr').length") == 1)
        b.find("#results-export").click()
        exported = b.wait_download("lumo.rnk").decode()
        self.assertRegex(exported, rf"^\d+,{clicks},1,5,5,2008/01/23\r\n$")


if __name__ == "__main__":
    unittest.main()
