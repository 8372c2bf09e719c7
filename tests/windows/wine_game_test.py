#!/usr/bin/env python3
"""The Windows game, as a player gets it, run under Wine on an X server.

    wine_game_test.py --zip ZIP --setup SETUP_EXE --linux-game LUMO --work DIR

Run by scripts/windows-game.sh under xvfb-run, with WINEPREFIX naming a
fresh Wine prefix. The game is driven through its test hook (LUMO_TEST_HOOK=1:
commands on its standard input, answers on its standard output), as the
process tests drive the Linux game. Each check prints one line; the run fails
when any does.
"""

import argparse
import os
import queue
import shutil
import signal
import subprocess
import sys
import threading
import time
import traceback
import zipfile

WINE = "/usr/lib/wine/wine64"
WINESERVER = os.environ.get("WINESERVER", "/usr/lib/wine/wineserver64")
# A row as the hook's "win" command records it: 5 by 5 lamps, pattern 1.
ROWS_BEFORE = "83,21,1,5,5,2008/01/23\r\n"


LOG_DIR = "."


def row(seconds, clicks):
    return f"{seconds},{clicks},1,5,5,2026/12/16\r\n"


class Game:
    """One running copy of the game with its test hook."""

    count = 0

    def __init__(self, exe, windows=True, env=None, timeout=120):
        self.exe = exe
        self.lines = queue.Queue()
        self.seen = []
        full = dict(os.environ)
        full.update({"LUMO_TEST_HOOK": "1", "LUMO_LANG": "ja"})
        full.update(env or {})
        command = [WINE, exe] if windows else [exe]
        full["QT_QPA_PLATFORM"] = "windows" if windows else "xcb"
        # The error output goes beside the tests' other files, never into the
        # game's folder, which the uninstaller has to find as it left it.
        Game.count += 1
        self.err = open(os.path.join(LOG_DIR, f"game-{Game.count}.stderr"), "wb")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.err, env=full, cwd=os.path.dirname(exe))
        threading.Thread(target=self._read, daemon=True).start()
        self.wait_for("ready", timeout)

    def _read(self):
        for raw in self.process.stdout:
            self.lines.put(raw.decode("utf-8", "replace").rstrip("\r\n"))
        self.lines.put(None)

    def wait_for(self, wanted, timeout=60):
        """Waits for a line that is `wanted` or starts with `wanted + ' '`."""
        end = time.monotonic() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(0.1, end - time.monotonic()))
            except queue.Empty:
                raise AssertionError(f"{self.exe}: waited in vain for {wanted!r}; it said {self.seen}")
            if line is None:
                raise AssertionError(f"{self.exe} ended before {wanted!r}; it said {self.seen}")
            self.seen.append(line)
            if line == wanted or line.startswith(wanted + " "):
                return line
            if time.monotonic() > end:
                raise AssertionError(f"{self.exe}: waited in vain for {wanted!r}; it said {self.seen}")

    def send(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()
        if command != "close":
            self.wait_for("ok " + command)

    def field(self):
        self.process.stdin.write(b"field\n")
        self.process.stdin.flush()
        x, y, w, h = (int(v) for v in self.wait_for("field").split()[1:])
        self.wait_for("ok field")
        return x, y, w, h

    def close(self, timeout=60):
        self.send("close")
        return self.wait_end(timeout)

    def wait_end(self, timeout=60):
        try:
            return self.process.wait(timeout)
        finally:
            self.err.close()

    def boxes(self):
        """The warnings and information boxes but a won game's own."""
        return [line for line in self.seen
                if (line.startswith("warn:") or line.startswith("inform:")) and not line.startswith("inform:くりあ")]


def read(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8")


def write(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


def unix_path(windows_path):
    out = subprocess.run([WINE, "winepath.exe", "-u", windows_path], capture_output=True, check=True)
    return out.stdout.decode().strip()


def appdata_lumo():
    """%APPDATA%\\lumo of the prefix's user, as a Linux path."""
    out = subprocess.run([WINE, "cmd.exe", "/c", "echo", "%APPDATA%"], capture_output=True, check=True)
    return os.path.join(unix_path(out.stdout.decode().strip()), "lumo")


def wait_for_wine():
    subprocess.run([WINESERVER, "-w"], check=True, timeout=300)


class Checks:
    def __init__(self, args):
        self.args = args
        self.work = args.work
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        global LOG_DIR
        LOG_DIR = self.work
        self.failed = 0

    def portable(self, name, rnk=ROWS_BEFORE):
        """The zip unpacked as a player would, into a folder of its own."""
        target = os.path.join(self.work, name)
        with zipfile.ZipFile(self.args.zip) as z:
            z.extractall(target)
        (top,) = os.listdir(target)
        folder = os.path.join(target, top)
        if rnk is not None:
            write(os.path.join(folder, "lumo.rnk"), rnk)
        return os.path.join(folder, "lumo.exe")

    def run(self, check):
        start = time.monotonic()
        try:
            check()
            print(f"ok   {check.__name__} ({time.monotonic() - start:.0f} s)", flush=True)
        except Exception:
            self.failed += 1
            print(f"FAIL {check.__name__} ({time.monotonic() - start:.0f} s)", flush=True)
            traceback.print_exc()
            subprocess.run([WINESERVER, "-k"], check=False)

    # The portable game starts and draws its first frame (the game ends itself
    # right after it, saying when).
    def first_frame(self):
        exe = self.portable("first-frame")
        env = dict(os.environ, LUMO_EXIT_AFTER_FIRST_PAINT="1", LUMO_REPORT_STARTUP="1", QT_QPA_PLATFORM="windows")
        done = subprocess.run([WINE, exe], env=env, capture_output=True, timeout=180)
        assert done.returncode == 0, f"exit status {done.returncode}: {done.stderr.decode(errors='replace')}"
        assert b"LUMO_FIRST_PAINT " in done.stderr, f"no first frame reported: {done.stderr.decode(errors='replace')}"

    # The field's lamps are the same pixels on Windows as on Linux, at scale 1,
    # on a field of 7 by 6 lamps.
    def field_pixels(self):
        ini = "[Field]\r\nWidth=7\r\nHeight=6\r\n[Pattern]\r\nType=1\r\n"
        linux_dir = os.path.join(self.work, "pixels-linux")
        os.makedirs(linux_dir)
        linux_exe = os.path.join(linux_dir, "lumo")
        shutil.copy(self.args.linux_game, linux_exe)
        windows_exe = self.portable("pixels-windows", rnk=None)
        shots = {}
        for system, exe in (("linux", linux_exe), ("windows", windows_exe)):
            write(os.path.join(os.path.dirname(exe), "lumo.ini"), ini)
            game = Game(exe, windows=system == "windows", env={"QT_SCALE_FACTOR": "1"})
            x, y, w, h = game.field()
            assert (w, h) == (7 * 36, 6 * 36), f"{system}: the field is {w} by {h}"
            time.sleep(2)  # the first frame is on the screen, not just drawn
            shot = os.path.join(self.work, f"field-{system}.png")
            subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", shot],
                           check=True, timeout=60)
            assert game.close() == 0
            shots[system] = shot
        raw = {s: subprocess.run(["convert", p, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
               for s, p in shots.items()}
        assert len(raw["linux"]) == 7 * 36 * 6 * 36 * 3, "the Linux picture is not the field's size"
        # Lamps, not an empty window: the picture has the lamps' many colours.
        colours = {raw["linux"][i:i + 3] for i in range(0, len(raw["linux"]), 3)}
        assert len(colours) > 8, f"the Linux field shows only {len(colours)} colours"
        if raw["linux"] != raw["windows"]:
            differing = sum(1 for i in range(0, len(raw["linux"]), 3)
                            if raw["linux"][i:i + 3] != raw["windows"][i:i + 3])
            raise AssertionError(f"{differing} pixels differ; see {shots['linux']} and {shots['windows']}")

    # A win of the portable game lands in lumo.rnk beside lumo.exe, and
    # nothing goes to the per-user folder.
    def portable_win(self):
        exe = self.portable("portable")
        game = Game(exe)
        game.send("win 10 5 2026/12/16")
        assert read(exe[:-3] + "rnk") == ROWS_BEFORE + row(10, 5), "the win is not on the disk at once"
        assert game.close() == 0
        assert read(exe[:-3] + "rnk") == ROWS_BEFORE + row(10, 5)
        assert os.path.exists(exe[:-3] + "ini"), "the settings were not saved beside the game"
        assert game.boxes() == [], game.boxes()
        assert not os.path.exists(appdata_lumo()), "the portable game wrote to %APPDATA%\\lumo"

    # Two copies at once on the same files, under the Windows lock: every win
    # of both is kept, in the order won, and a clear in one is not undone by
    # the other.
    def two_copies(self):
        exe = self.portable("two-copies-wins")
        a, b = Game(exe), Game(exe)
        a.send("win 10 5 2026/12/16")
        b.send("win 30 7 2026/12/16")
        a.send("win 20 6 2026/12/16")
        assert a.close() == 0
        assert b.close() == 0
        assert read(exe[:-3] + "rnk") == ROWS_BEFORE + row(10, 5) + row(30, 7) + row(20, 6)
        assert a.boxes() == [] and b.boxes() == [], (a.boxes(), b.boxes())

        exe = self.portable("two-copies-clear")
        a, b = Game(exe), Game(exe)
        a.send("win 10 5 2026/12/16")
        a.send("clear")
        a.send("win 20 6 2026/12/16")
        b.send("win 30 7 2026/12/16")
        assert read(exe[:-3] + "rnk") == row(20, 6) + row(30, 7)
        assert b.close() == 0
        assert a.close() == 0
        assert read(exe[:-3] + "rnk") == row(20, 6) + row(30, 7)
        assert a.boxes() == [] and b.boxes() == [], (a.boxes(), b.boxes())

    # A win is on the disk the moment it is won: killing the game right after
    # it loses nothing.
    def win_survives_a_kill(self):
        exe = self.portable("kill")
        game = Game(exe)
        game.send("win 50 9 2026/12/16")
        game.process.send_signal(signal.SIGKILL)
        game.wait_end()
        wait_for_wine()
        assert read(exe[:-3] + "rnk") == ROWS_BEFORE + row(50, 9)
        leftovers = [f for f in os.listdir(os.path.dirname(exe)) if f.startswith(".lumo")]
        assert leftovers == [], leftovers

    # A silent install, a win of the installed game into %APPDATA%\lumo, and
    # an uninstall that takes the program and leaves the results.
    def install_win_uninstall(self):
        subprocess.run([WINE, self.args.setup, "/S"], check=True, timeout=300)
        wait_for_wine()
        program_files = unix_path("C:\\Program Files\\Lumo")
        exe = os.path.join(program_files, "bin", "lumo.exe")
        for f in ("bin/lumo.exe", "bin/Qt6Widgets.dll", "bin/platforms/qwindows.dll", "bin/libstdc++-6.dll",
                  "uninstall.exe", "LICENSE.txt", "licenses/Qt-LGPL-3.0.txt"):
            assert os.path.exists(os.path.join(program_files, f)), f"the installer did not put down {f}"
        start_menu = unix_path("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Lumo.lnk")
        assert os.path.exists(start_menu), "no Start menu entry"
        key = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumo"
        assert subprocess.run([WINE, "reg.exe", "query", key], capture_output=True).returncode == 0, \
            "no entry in the list of installed programs"

        game = Game(exe)
        game.send("win 60 11 2026/12/16")
        assert game.close() == 0
        assert game.boxes() == [], game.boxes()
        rnk = os.path.join(appdata_lumo(), "lumo.rnk")
        assert read(rnk) == row(60, 11)
        assert not os.path.exists(exe[:-3] + "rnk"), "the installed game wrote its results beside itself"

        subprocess.run([WINE, os.path.join(program_files, "uninstall.exe"), "/S"], check=True, timeout=300)
        wait_for_wine()  # the uninstaller runs on as a copy of itself
        assert not os.path.exists(program_files), f"left behind: {list(os.walk(program_files))}"
        assert not os.path.exists(start_menu), "the Start menu entry is still there"
        assert subprocess.run([WINE, "reg.exe", "query", key], capture_output=True).returncode != 0, \
            "the game is still in the list of installed programs"
        assert read(rnk) == row(60, 11), "the uninstaller touched the player's results"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--setup", required=True)
    parser.add_argument("--linux-game", required=True)
    parser.add_argument("--work", required=True)
    checks = Checks(parser.parse_args())
    for check in (checks.first_frame, checks.field_pixels, checks.portable_win, checks.two_copies,
                  checks.win_survives_a_kill, checks.install_win_uninstall):
        checks.run(check)
    print(f"{checks.failed} failed" if checks.failed else "all passed", flush=True)
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
