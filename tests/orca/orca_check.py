#!/usr/bin/python3
"""The game under the real Orca screen reader, checked by what Orca says.

orca_check.py PATH-TO-LUMO

Runs inside tests/atspi/a11y-session.sh (an X server, a session bus and the
accessibility bus, all private). Orca runs with a home and settings of its
own; its speech goes through a speech-dispatcher of its own whose only
voice is a program that says nothing (sd_generic running `true`) and whose
audio is libao's null driver, so no sound card is needed and nothing of the
machine's own speech or sound settings is read or changed. What Orca would have said is read from its debug log
("SPEECH OUTPUT: ..."). Keys are sent with xdotool. Orca runs once for each
user on the whole machine: the check waits up to 5 minutes for another Orca
of its user to end, then skips, and never replaces one (that would silence
a player's own reader, or end another run of this check half way).

Checked, in English:
  - Alt+G opens the Game menu 15 times of 15 (the menu's window is there
    and Orca speaks its first item);
  - F2 is told as the start, and a press speaks the pressed lamp and the
    other lamps it changed;
  - the lamps are read by ear (arrow keys, Orca's words), a 3 by 3 game is
    solved from them, and the win box is spoken;
  - the first arrow after the start speaks its lamp and state;
  - the win is told with its time;
  - the results, sorted by every column from the keyboard (Ctrl+1 ..
    Ctrl+6, each twice): the order is said and the row in focus keeps it;
    Escape closes them;
  - How to Play read by Down from the top speaks every pattern's rule and
    every key's meaning, and never "[OBJ]";
  - the field size dialog says a refused character and a number brought
    to its limit;
  - on 20 by 20 the start is spoken 10 times of 10, and an arrow pressed
    1 s after F2 is spoken, with the lamp's state as its description says
    it; the delays are printed with the load average (they are figures,
    not a limit: a loaded machine starves Orca).

Exits 0 when all holds, 77 when Orca cannot run here (said why), 1 on failure.
"""

import itertools
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print(f"SKIP: {why}", file=sys.stderr)
    sys.exit(SKIP)


def fail(why):
    print(f"FAIL: {why}", file=sys.stderr)
    tell_orcas_state()
    sys.exit(1)


def tell_orcas_state():
    """Whether Orca still ran at a failure, and if so where each of its threads was."""
    if orca is None:
        return
    if orca.poll() is not None:
        print(f"Orca had ended, status {orca.returncode}", file=sys.stderr)
    else:
        orca.send_signal(signal.SIGUSR1)
        time.sleep(1.0)
        try:
            with open(stacks_path, encoding="utf-8", errors="replace") as f:
                print(f"Orca still runs; its threads:\n{f.read()}", file=sys.stderr)
        except OSError:
            print("Orca still runs, and wrote no stacks", file=sys.stderr)
    try:
        with open(orca_errors_path, encoding="utf-8", errors="replace") as f:
            print("Orca's last error output:\n" + "".join(f.readlines()[-30:]), file=sys.stderr)
    except OSError:
        pass


for tool, package in (("orca", "orca"), ("xdotool", "xdotool"), ("xwininfo", "x11-utils"), ("pgrep", "procps"),
                      ("speech-dispatcher", "speech-dispatcher")):
    if not shutil.which(tool):
        skip(f"{tool} not found (package {package})")
SD_GENERIC = "/usr/lib/speech-dispatcher-modules/sd_generic"
if not os.path.exists(SD_GENERIC):
    skip(f"{SD_GENERIC} not found (package speech-dispatcher)")
if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    skip("not inside a desktop session (run through tests/atspi/a11y-session.sh)")

LUMO = sys.argv[1]
scratch = tempfile.mkdtemp(prefix="lumo-orca.")
home = os.path.join(scratch, "home")
config = os.path.join(scratch, "config")
speechd = os.path.join(config, "speech-dispatcher")
os.makedirs(os.path.join(speechd, "modules"))
os.makedirs(home)
# The private speech-dispatcher: one module, whose synthesis is `true`.
with open(os.path.join(speechd, "speechd.conf"), "w") as f:
    f.write('AddModule "silent" "sd_generic" "silent.conf"\n'
            'DefaultModule silent\n'
            'LanguageDefaultModule "en" "silent"\n'
            'AudioOutputMethod "libao"\n'
            'Timeout 2\n')
# The audio it opens anyway: libao's null driver, chosen in the private home.
with open(os.path.join(home, ".libao"), "w") as f:
    f.write("default_driver=null\n")
with open(os.path.join(speechd, "modules", "silent.conf"), "w") as f:
    f.write('GenericExecuteSynth "true"\n'
            'AddVoice "en" "MALE1" "default"\n')
game_dir = os.path.join(scratch, "game")
os.makedirs(game_dir)
game = os.path.join(game_dir, "lumo")
shutil.copy(LUMO, game)
with open(os.path.join(game_dir, "lumo.ini"), "w") as f:
    f.write("[Field]\nWidth=3\nHeight=3\n[Pattern]\nType=1\n")
# Three earlier wins to sort.
with open(os.path.join(game_dir, "lumo.rnk"), "w") as f:
    f.write("75,12,3,5,5,2026/12/15\r\n9,30,1,20,3,2026/12/16\r\n3599,7,6,3,20,2025/01/02\r\n")

env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(scratch, "data"),
           XDG_CACHE_HOME=os.path.join(scratch, "cache"), LUMO_LANG="en", LANGUAGE="en", LC_ALL="C.UTF-8")
# Qt's bridge follows the bus's IsEnabled, which the session switched on.
env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
env.pop("LUMO_TEST_HOOK", None)
log_path = os.path.join(scratch, "orca.log")
stacks_path = os.path.join(scratch, "orca-stacks.txt")
orca_errors_path = os.path.join(scratch, "orca-errors.txt")
procs = []
orca = None


def other_orcas():
    """The Orcas this user runs anywhere on the machine: Orca allows only one."""
    out = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    mine = orca.pid if orca else None
    return [int(p) for p in out.split() if int(p) != mine]


def cleanup():
    for p in reversed(procs):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    # The speech-dispatcher Orca started, by its own pid file in the private runtime folder.
    pid_file = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass
    if os.environ.get("LUMO_KEEP_ORCA_LOG") and os.path.exists(log_path):
        shutil.copy(log_path, os.environ["LUMO_KEEP_ORCA_LOG"])
    shutil.rmtree(scratch, ignore_errors=True)


def spoken():
    """Everything Orca has said so far, in order."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    # Orca writes an utterance's voice after it, and a key's echo as a list
    # of voices: without the bracket a key's echo would run on into the
    # utterances after it and let a pattern match across them.
    return re.findall(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{", text, re.S)


def wait_spoken(what, start, pattern, timeout=8.0):
    """The first thing said since `start` that matches `pattern`."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for said in spoken()[start:]:
            if re.search(pattern, said):
                return said
        time.sleep(0.1)
    if orca and orca.poll() is not None:
        fail(f"Orca ended (status {orca.returncode}) before it said {what} (another Orca of this user started "
             f"with --replace kills it with -9); other Orcas of this user now: {other_orcas() or 'none'}")
    fail(f"Orca never said {what} (/{pattern}/); it said: {spoken()[start:]}")


def key(*keys, pause=0.15):
    subprocess.run(["xdotool", "key", *keys], env=env, check=True)
    time.sleep(pause)


def shown_game_windows():
    """The game's windows on the screen: the main window, and a menu while one is open."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "lumo"], env=env, capture_output=True,
                         text=True).stdout
    return len(out.split())


try:
    lumo = subprocess.Popen([game], env=env, cwd=game_dir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    procs.append(lumo)
    time.sleep(1.5)
    # Orca itself, with its debug file written line by line rather than in
    # blocks, so that what it says can be followed while it runs.
    # SIGUSR1 makes it write where each of its threads is (a failure asks).
    launcher = ("import builtins, faulthandler, os, runpy, signal, sys\n"
                "sys.argv = sys.argv[1:]\n"
                "real = builtins.open\n"
                "faulthandler.register(signal.SIGUSR1, file=real(os.environ['LUMO_ORCA_STACKS'], 'w'), "
                "all_threads=True)\n"
                "def line_buffered(file, mode='r', *args, **kwargs):\n"
                "    if file == sys.argv[-1].split('=', 1)[1] and 'w' in mode:\n"
                "        return real(file, mode, 1, **kwargs)\n"
                "    return real(file, mode, *args, **kwargs)\n"
                "builtins.open = line_buffered\n"
                "runpy.run_path(sys.argv[0], run_name='__main__')\n")
    # Never --replace: that kills every other Orca of this user, a player's
    # own reader or another run of this check. Another one is waited for.
    end = time.monotonic() + 300
    while other_orcas() and time.monotonic() < end:
        time.sleep(2)
    if other_orcas():
        skip(f"another Orca of this user still runs after 5 minutes: {other_orcas()}")
    with open(orca_errors_path, "w") as orca_errors:
        orca = subprocess.Popen([sys.executable, "-c", launcher, shutil.which("orca"),
                                 f"--debug-file={log_path}"], env=dict(env, LUMO_ORCA_STACKS=stacks_path),
                                stdout=subprocess.DEVNULL, stderr=orca_errors)
    procs.append(orca)
    wait_spoken("that it started", 0, r"Screen reader on", timeout=30)
    # Orca listens for the desktop's events a moment after it says so.
    time.sleep(2)
    # Without a window manager nothing gives the game the keyboard; a desktop would.
    window = ""
    for _ in range(50):
        window = subprocess.run(["xdotool", "search", "--name", "^Lumo"], env=env, capture_output=True,
                                text=True).stdout.split()
        if window:
            break
        time.sleep(0.1)
    if not window:
        fail("the game's window never appeared")
    subprocess.run(["xdotool", "windowfocus", window[0]], env=env, check=True)
    wait_spoken("the field", 0, r"Row 1, column 1 check box")

    # The Game menu, 15 times. Where it closed at once, Orca said its first
    # item and then the field again.
    opened = 0
    for attempt in range(15):
        start = len(spoken())
        key("alt+g", pause=0.1)
        end = time.monotonic() + 4
        while time.monotonic() < end and not any("Start" in said for said in spoken()[start:]):
            time.sleep(0.05)
        time.sleep(0.5)
        said = spoken()[start:]
        after = said[next((i for i, t in enumerate(said) if "Start" in t), len(said)):]
        windows = shown_game_windows()
        if after and not any("check box" in t or "Lamps" in t for t in after) and windows >= 2:
            opened += 1
        else:
            print(f"attempt {attempt + 1}: {windows} windows shown; Orca said {said}", file=sys.stderr)
        # The first Escape closes the menu, the second leaves the menu bar.
        key("Escape", pause=0.4)
        start = len(spoken())
        key("Escape", pause=0.1)
        wait_spoken("the field again", start, r"Row \d, column \d check box")
    print(f"Game menu opened {opened} of 15 times")
    if opened != 15:
        fail(f"the Game menu stayed open only {opened} of 15 times")

    # A game, by ear.
    start = len(spoken())
    key("F2", pause=0.3)
    wait_spoken("the start", start, r"Game started: \d of 9 lamps are lit")
    lit = {}
    # The first arrow shows the cursor where the focus already is, and says
    # that lamp; the rest visit every lamp, (0, 0) last.
    path = ["Right", "Right", "Down", "Left", "Left", "Down", "Right", "Right", "Up", "Up", "Home"]
    start = len(spoken())
    key("Right", pause=0.1)
    said = wait_spoken("the first arrow's lamp", start, r"Row 1, column 1 (lit|dark)")
    print(f"first arrow: {said}")
    for k in path:
        start = len(spoken())
        key(k, pause=0.1)
        said = wait_spoken(f"a lamp after {k}", start, r"Row \d, column \d check box")
        m = re.search(r"Row (\d), column (\d) check box (not checked|checked)", said)
        lit[(int(m.group(2)) - 1, int(m.group(1)) - 1)] = m.group(3) == "checked"
    if len(lit) != 9:
        fail(f"read {len(lit)} lamps, not 9: {lit}")
    cursor = (0, 0)

    def cross(x, y):
        return {(x + dx, y + dy) for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1))
                if 0 <= x + dx < 3 and 0 <= y + dy < 3}

    cells = [(x, y) for y in range(3) for x in range(3)]
    answer = None
    for n in range(1, 10):
        for presses in itertools.combinations(cells, n):
            state = dict(lit)
            for c in presses:
                for t in cross(*c):
                    state[t] = not state[t]
            if len(set(state.values())) == 1:
                answer = presses
                break
        if answer:
            break
    if not answer:
        fail(f"no presses solve {lit}")

    def go(to):
        global cursor
        while cursor[1] < to[1]:
            key("Down")
            cursor = (cursor[0], cursor[1] + 1)
        while cursor[1] > to[1]:
            key("Up")
            cursor = (cursor[0], cursor[1] - 1)
        while cursor[0] < to[0]:
            key("Right")
            cursor = (cursor[0] + 1, cursor[1])
        while cursor[0] > to[0]:
            key("Left")
            cursor = (cursor[0] - 1, cursor[1])
        time.sleep(0.3)

    for i, cell in enumerate(answer):
        go(cell)
        start = len(spoken())
        key("space", pause=0.2)
        name = f"Row {cell[1] + 1}, column {cell[0] + 1}"
        if i < len(answer) - 1:
            # The pressed lamp and the others it changed, by name or by count.
            said = wait_spoken(f"what the press of {name} changed", start,
                               re.escape(name) + r" (lit|dark); also changed: ")
            print(f"press: {said}")
        else:
            said = wait_spoken("the win", start, r"Solved with " + str(len(answer)) +
                               r" clicks? in \d+ hours \d+ minutes \d+ seconds")
            print(f"win: {said}")
            said = wait_spoken("the win box", start, r"Cleared!\s+Solved in " + str(len(answer)) + " click")
            print(f"win box: {said!r}")
    key("Return", pause=0.8)
    # A window manager gives the game back the keyboard after a box; here nobody does.
    subprocess.run(["xdotool", "windowfocus", window[0]], env=env, check=True)
    time.sleep(0.5)

    # The results from the keyboard. Down takes the focus to a row, whose
    # time Orca says; after every sort Right and Left read the row in focus
    # again, which must be the same row.
    start = len(spoken())
    key("alt+g", pause=0.6)
    key("r", pause=1.0)
    wait_spoken("the results", start, r"Results")
    time.sleep(1.0)
    start = len(spoken())
    key("Down", pause=0.1)
    wait_spoken("the row after Down", start, r"^\d\d:\d\d:\d\d\.?$")
    time.sleep(1.5)
    focused_time = [t for t in spoken()[start:] if re.match(r"^\d\d:\d\d:\d\d\.?$", t)][-1].rstrip(".")
    print(f"results: the row in focus has the time {focused_time}")
    orders = [("ctrl+2", "Sorted by time, fastest first"), ("ctrl+2", "Sorted by time, slowest first"),
              ("ctrl+3", "Sorted by clicks, fewest first"), ("ctrl+3", "Sorted by clicks, most first"),
              ("ctrl+4", "Sorted by pattern, in menu order"), ("ctrl+4", "Sorted by pattern, in reverse menu order"),
              ("ctrl+5", "Sorted by field size, smallest first"), ("ctrl+5", "Sorted by field size, largest first"),
              ("ctrl+6", "Sorted by date, oldest first"), ("ctrl+6", "Sorted by date, newest first"),
              ("ctrl+1", "Sorted by number, in the order recorded"), ("ctrl+1", "Sorted by number, latest first")]
    for keys, order in orders:
        start = len(spoken())
        key(keys, pause=0.2)
        wait_spoken(f"the order after {keys}", start, re.escape(order))
        time.sleep(0.3)
        start = len(spoken())
        key("Right", pause=0.3)
        key("Left", pause=0.1)
        wait_spoken(f"the row in focus after {keys}", start, re.escape(focused_time))
    print(f"results sorted by every column both ways, the row in focus kept")
    key("Escape", pause=0.8)
    if shown_game_windows() != 1:
        fail(f"Escape left the results open ({shown_game_windows()} windows shown)")
    subprocess.run(["xdotool", "windowfocus", window[0]], env=env, check=True)
    time.sleep(0.5)

    # How to Play, read by Down from the top as the caret moves through it.
    start = len(spoken())
    key("F1", pause=1.0)
    wait_spoken("the help window", start, r"How to Play")
    time.sleep(0.5)
    start = len(spoken())
    # One line at a time: each Down waits for Orca to say its line, as a
    # listener would, until Down says nothing more (the end of the text).
    silent = 0
    for _ in range(90):
        before = len(spoken())
        key("Down", pause=0.05)
        end = time.monotonic() + 2.0
        while time.monotonic() < end and len(spoken()) == before:
            time.sleep(0.05)
        silent = silent + 1 if len(spoken()) == before else 0
        if silent == 2:
            break
    time.sleep(1.0)
    heard = " ".join(spoken()[start:])
    help_lines = ["Cross: the pressed lamp and the lamps above, below, left and right of it.",
                  "Diagonal cross: the pressed lamp and its four diagonal neighbours.",
                  "Square: the pressed lamp and all eight lamps around it.",
                  "Hollow cross: the four lamps above, below, left and right.",
                  "Hollow diagonal cross: the four diagonal neighbours.",
                  "Hollow square: the eight lamps around it.",
                  "The first press shows the cursor", "Jump to the first or last lamp in the row.",
                  "Press the lamp under the cursor, just like a click.", "Start a game", "Pause and resume",
                  "Stop the answer replay at once", "This help", "Go to the menu bar."]
    missing = [line for line in help_lines if line not in heard]
    if missing:
        fail(f"How to Play read by Down never said {missing}; it said: {spoken()[start:]}")
    if "[OBJ]" in heard or "\ufffc" in heard:
        fail(f"How to Play read a picture as an object: {spoken()[start:]}")
    print(f"help: every pattern rule and key meaning heard in {len(spoken()) - start} utterances, no [OBJ]")
    key("Escape", pause=0.6)
    subprocess.run(["xdotool", "windowfocus", window[0]], env=env, check=True)
    time.sleep(0.5)

    # The field size dialog: a refused letter, a number brought to 20, and
    # then a field of 20 by 20.
    start = len(spoken())
    key("alt+g", pause=0.6)
    key("f", pause=1.0)
    wait_spoken("the field size dialog", start, r"Field Size")
    time.sleep(0.5)
    # Without a window manager the dialog takes the keyboard itself; said
    # here, so that a letter that never arrives shows where it went.
    print("field size dialog: the keyboard is with the window " +
          repr(subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=env, capture_output=True,
                              text=True).stdout.strip()), file=sys.stderr)
    start = len(spoken())
    key("a", pause=0.2)
    said = wait_spoken("the refused letter", start, r"“a” cannot be typed here")
    print(f"refused: {said}")
    start = len(spoken())
    key("2", "5", pause=0.2)
    said = wait_spoken("the number brought to 20", start, r"20 is the largest")
    print(f"clamped: {said}")
    key("Tab", pause=0.3)
    key("2", "0", pause=0.3)
    start = len(spoken())
    key("Return", pause=1.0)
    wait_spoken("the new size", start, r"The field is now 20 lamps across and 20 down")
    subprocess.run(["xdotool", "windowfocus", window[0]], env=env, check=True)
    time.sleep(1.0)

    # 20 by 20: the start, and an arrow 1 s after it, 10 times; each game is
    # given up without its replay.
    started = 0
    delays = []
    start_delays = []
    stale = []
    for attempt in range(10):
        start = len(spoken())
        key("F2", pause=0.0)
        f2 = time.monotonic()
        end = f2 + 6
        heard_start = False
        while time.monotonic() < end and not heard_start:
            heard_start = any(re.search(r"Game started: \d+ of 400 lamps", s) for s in spoken()[start:])
            if heard_start:
                start_delays.append(time.monotonic() - f2)
            time.sleep(0.02)
        started += heard_start
        if not heard_start and started == attempt:
            # The first start missed: where Orca is now says more than later.
            tell_orcas_state()
        time.sleep(max(0.0, f2 + 1.0 - time.monotonic()))
        arrow_from = len(spoken())
        arrow = "Right" if attempt % 2 == 0 else "Left"
        subprocess.run(["xdotool", "key", arrow], env=env, check=True)
        pressed = time.monotonic()
        delay = None
        while time.monotonic() < pressed + 10:
            if any(re.search(r"Row \d+, column \d+", s) for s in spoken()[arrow_from:]):
                delay = time.monotonic() - pressed
                break
            time.sleep(0.01)
        delays.append(delay)
        # The state Orca reads for the lamp (its checked state, which the
        # accessibility library may hold from an earlier visit) and the
        # lamp's description, which is asked afresh, must agree: the start
        # changed the lamps without an event for each.
        end = time.monotonic() + 2
        read = None
        while delay is not None and time.monotonic() < end and read is None:
            said = spoken()[arrow_from:]
            for i, s in enumerate(said):
                told = re.search(r"^notification Row \d+, column \d+ (lit|dark)\.?$", s)
                if told:
                    # The first arrow of a game: the game tells the lamp itself.
                    read = ("told", told.group(1))
                    break
                m = re.search(r"Row \d+, column \d+ check box (not checked|checked)", s)
                if m and i + 1 < len(said):
                    read = (m.group(1), said[i + 1].rstrip("."))
                    break
            time.sleep(0.05)
        if read not in (("checked", "lit"), ("not checked", "dark"), ("told", "lit"), ("told", "dark")):
            stale.append((attempt + 1, read))
        print(f"20x20 try {attempt + 1}: start {'spoken' if heard_start else 'MISSING'}, "
              f"arrow spoken after {delay if delay is None else round(delay, 2)} s, read as {read}", file=sys.stderr)
        time.sleep(0.5)
        key("alt+g", pause=0.6)
        key("g", pause=1.0)   # Give Up: are you sure?
        key("Return", pause=1.0)  # yes
        key("Return", pause=1.0)  # the clicks
        key("n", pause=1.0)   # no replay
        subprocess.run(["xdotool", "windowfocus", window[0]], env=env, check=True)
        time.sleep(0.8)
    spoken_delays = sorted(d for d in delays if d is not None)
    print(f"20x20: start spoken {started} of 10; arrow delays {[None if d is None else round(d, 2) for d in delays]}")
    if start_delays:
        print(f"20x20: start spoken after min {min(start_delays):.2f} s, median {statistics.median(start_delays):.2f} s, "
              f"max {max(start_delays):.2f} s")
    if spoken_delays:
        print(f"20x20: arrow delay min {spoken_delays[0]:.2f} s, median {statistics.median(spoken_delays):.2f} s, "
              f"max {spoken_delays[-1]:.2f} s; load average {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
    if started != 10:
        fail(f"the 20 by 20 start was spoken only {started} of 10 times")
    if len(spoken_delays) != 10:
        fail(f"an arrow after the 20 by 20 start went unspoken: {delays}")
    if stale:
        fail(f"after a 20 by 20 start Orca read a lamp's state against its description (try, (state, description)): "
             f"{stale}")
    print("Orca heard everything it should")
finally:
    cleanup()
