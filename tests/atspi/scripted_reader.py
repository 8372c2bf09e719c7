#!/usr/bin/python3
"""A scripted screen reader: plays a 3 by 3 game of the real executable
through AT-SPI alone, as a blind player's reader would, and checks the win.

scripted_reader.py PATH-TO-LUMO

Runs inside a11y-session.sh (a session bus with accessibility on). The
executable is copied into a scratch folder with a settings file that asks
for a 3 by 3 field and the cross pattern; the copy keeps its files there.
Exits 0 when the game was won and recorded, 77 when AT-SPI cannot be used
here, and 1 on any failure.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
NO_DISPLAY = 75  # a11y-session.sh then starts a fresh X server

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    print(f"SKIP: pyatspi cannot be imported ({e}); package python3-pyatspi", file=sys.stderr)
    sys.exit(SKIP)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, timeout=20.0):
    """Asks probe() until it gives something true; fails after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under a reader; ask again
            found = None
        if found:
            return found
        if time.monotonic() > end:
            fail(f"gave up waiting for {what}")
        # Lets the events the reader listens to come in.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)


def descendants(acc):
    """Every accessible below acc, depth first."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, contains=None):
    for acc in descendants(root):
        if acc.getRole() != role:
            continue
        if name is not None and acc.name != name:
            continue
        if contains is not None and contains not in acc.name:
            continue
        return acc
    return None


def press(acc):
    """Runs the accessible's default action (the first), as a reader's
    "activate" command does."""
    action = acc.queryAction()
    if action.nActions < 1:
        fail(f"{acc.name} has no action")
    if not action.doAction(0):
        fail(f"the default action of {acc.name} ({action.getName(0)}) was refused")


# The lamps a cross press at (x, y) toggles on a 3 by 3 field, as bits
# y*3 + x: this reader's own idea of the rule.
def cross_mask(x, y):
    mask = 0
    for dx, dy in ((0, 0), (0, -1), (0, 1), (-1, 0), (1, 0)):
        nx, ny = x + dx, y + dy
        if 0 <= nx < 3 and 0 <= ny < 3:
            mask |= 1 << (ny * 3 + nx)
    return mask


def answer(lit):
    """The fewest presses that leave all nine lamps alike, by trying all 512."""
    best = None
    for presses in range(512):
        result = lit
        for i in range(9):
            if presses >> i & 1:
                result ^= cross_mask(i % 3, i // 3)
        if result in (0, 511) and (best is None or bin(presses).count("1") < bin(best).count("1")):
            best = presses
    return best


def main():
    if len(sys.argv) != 2:
        fail("usage: scripted_reader.py PATH-TO-LUMO")
    scratch = tempfile.mkdtemp(prefix="lumo-reader-")
    game = None
    try:
        exe = os.path.join(scratch, "lumo")
        shutil.copy(sys.argv[1], exe)
        with open(os.path.join(scratch, "lumo.ini"), "wb") as ini:
            ini.write(b"[Field]\r\nWidth=3\r\nHeight=3\r\n[Pattern]\r\nType=1\r\n")
        # What the game announces, as a reader hears it: lamp names with
        # their new checked state. Listening before the game starts lets its
        # bridge know from the outset that someone listens.
        announced = []

        def heard(event):
            try:
                announced.append((event.source.name, bool(event.detail1)))
            except Exception:
                pass

        pyatspi.Registry.registerEventListener(heard, "object:state-changed:checked")
        focused = []

        def heard_focus(event):
            try:
                if event.detail1:
                    focused.append(event.source.name)
            except Exception:
                pass

        pyatspi.Registry.registerEventListener(heard_focus, "object:state-changed:focused")
        # The reader looks for the Japanese names, whatever the machine's language.
        game = subprocess.Popen([exe], cwd=scratch, env={**os.environ, "LUMO_LANG": "ja"})

        def the_game():
            if game.poll() is not None:
                # Qt aborts when it cannot open the display: an X server that
                # lost a race for its number. The session tries a fresh one.
                if game.returncode == -signal.SIGABRT:
                    print(f"the game could not open the display {os.environ.get('DISPLAY')}", file=sys.stderr)
                    sys.exit(NO_DISPLAY)
                fail(f"the game ended at start-up with status {game.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.get_process_id() == game.pid:
                    return app
            return None

        app = wait_for("the game on the accessibility bus", the_game)
        field = wait_for("the field", lambda: find(app, pyatspi.ROLE_TABLE, name="フィールド"))
        table = field.queryTable()
        if (table.nRows, table.nColumns) != (3, 3):
            fail(f"the field is {table.nColumns} by {table.nRows}, not 3 by 3")

        lamps = [table.getAccessibleAt(i // 3, i % 3) for i in range(9)]
        for i, lamp in enumerate(lamps):
            expected = f"{i // 3 + 1}行目 {i % 3 + 1}列目"
            if lamp.name != expected:
                fail(f"lamp {i} is named {lamp.name!r}, not {expected!r}")
            if lamp.getRole() != pyatspi.ROLE_CHECK_BOX:
                fail(f"{lamp.name} is a {lamp.getRoleName()}, not a check box")

        def lit():
            bits = 0
            for i, lamp in enumerate(lamps):
                if lamp.getState().contains(pyatspi.STATE_CHECKED):
                    bits |= 1 << i
            return bits

        if lit() != 0:
            fail("the field is not dark before the first game")

        # The reader moves the focus to the centre lamp: the keyboard cursor
        # follows, and the lamp is announced as focused.
        if not lamps[4].queryComponent().grabFocus():
            fail("the centre lamp refused the focus")
        wait_for("the focus on the centre lamp", lambda: lamps[4].getState().contains(pyatspi.STATE_FOCUSED))
        wait_for("the focus announcement", lambda: "2行目 2列目" in focused)
        if lamps[0].getState().contains(pyatspi.STATE_FOCUSED):
            fail("the first lamp is still focused")

        status = wait_for("the state panel", lambda: find(app, pyatspi.ROLE_LABEL, contains="状態: "))
        if status.name != "状態: 待機中":
            fail(f"the state panel reads {status.name!r} before the game")

        # Start, from the menu as the reader finds it.
        start = wait_for("the Start command", lambda: find(app, pyatspi.ROLE_MENU_ITEM, name="スタート(S)"))
        press(start)
        wait_for("the game to start", lambda: status.name == "状態: 遊戯中")
        scrambled = wait_for("a scrambled field", lit)

        presses = answer(scrambled)
        if presses is None:
            fail(f"no answer for the field {scrambled:09b}")
        state = scrambled
        clicks = 0
        for i in range(9):
            if not presses >> i & 1:
                continue
            heard_before = len(announced)
            press(lamps[i])
            clicks += 1
            mask = cross_mask(i % 3, i // 3)
            state ^= mask
            # The reader hears each lamp change, to its new state; the last
            # press may also bring the win box.
            wait_for(f"the press on {lamps[i].name}", lambda: lit() == state)
            expected = {(lamps[j].name, bool(state >> j & 1)) for j in range(9) if mask >> j & 1}
            wait_for(f"the announcements of the press on {lamps[i].name}",
                     lambda: expected <= set(announced[heard_before:]))
        print(f"solved {scrambled:09b} with {clicks} presses", file=sys.stderr)

        # The win box is the toolkit's own; the reader reads and closes it.
        def win_box():
            for acc in descendants(app):
                if acc.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG, pyatspi.ROLE_NOTIFICATION) and \
                        find(acc, pyatspi.ROLE_LABEL, contains="くりあ"):
                    return acc
            return None

        box = wait_for("the win box", win_box)
        text = find(box, pyatspi.ROLE_LABEL, contains="くりあ").name
        if f"クリック : {clicks} 回" not in text:
            fail(f"the win box says {text!r}, not {clicks} clicks")
        press(wait_for("the OK button", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, name="OK")))
        wait_for("the game to wait again", lambda: status.name == "状態: 待機中")
        clock = find(app, pyatspi.ROLE_LABEL, contains="経過時間")
        if clock is None or f"クリック {clicks}回" not in clock.name:
            fail(f"the clock panel reads {clock.name if clock else None!r}")

        # Leaving by the menu saves the results beside the copy: one row, the win.
        press(wait_for("the Exit command", lambda: find(app, pyatspi.ROLE_MENU_ITEM, name="終了(X)")))
        game.wait(timeout=20)
        rows = open(os.path.join(scratch, "lumo.rnk"), "rb").read().decode("utf-8", "replace").splitlines()
        if len(rows) != 1 or rows[0].split(",")[1] != str(clicks):
            fail(f"the results file holds {rows!r}, not one row of {clicks} clicks")
        print("won and recorded: " + rows[0], file=sys.stderr)
        return 0
    finally:
        if game is not None and game.poll() is None:
            game.kill()
            game.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
