#!/usr/bin/env python3
"""Runs the tests of a CTest listing (ctest --show-only=json-v1) the way CTest
would: each test's own command, working folder, environment and time limit.
scripts/unprivileged-tests.sh starts it as an ordinary user; each test gets a
home and a temporary folder of its own under SCRATCH, since an ordinary user
can write neither the build tree nor root's home.

    run-ctest-list.py LISTING SCRATCH [--jobs N]

Prints one line per test and a closing 'N passed, N failed' line; exits 1
when any test failed.
"""

import argparse
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

# The test properties this runner honours. Any other property changes how
# CTest runs a test in a way this runner would not copy, so it fails that test
# rather than run it differently.
HONOURED = {
    "ENVIRONMENT", "ENVIRONMENT_MODIFICATION", "WORKING_DIRECTORY", "TIMEOUT", "SKIP_REGULAR_EXPRESSION",
    "SKIP_RETURN_CODE", "PASS_REGULAR_EXPRESSION", "FAIL_REGULAR_EXPRESSION",
    "WILL_FAIL", "DISABLED", "RESOURCE_LOCK", "PROCESSORS",
    # Only for choosing and reporting tests, never for running them.
    "LABELS", "COST",
}

# Variables that point into the home of whoever started the run: an ordinary
# user has none of them set, or has them in a home of their own.
HOME_VARIABLES = ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                  "XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP")


class Test:
    def __init__(self, index, entry):
        self.index = index
        self.name = entry["name"]
        self.command = entry.get("command") or []
        self.props = {p["name"]: p["value"] for p in entry.get("properties", [])}


def plain_list(value):
    return value if isinstance(value, list) else [value]


def environment(test, folder):
    env = dict(os.environ)
    for name in HOME_VARIABLES:
        env.pop(name, None)
    home, tmp, runtime = (os.path.join(folder, n) for n in ("home", "tmp", "runtime"))
    os.mkdir(home)
    os.mkdir(tmp)
    os.mkdir(runtime, 0o700)
    env.update(HOME=home, TMPDIR=tmp, XDG_RUNTIME_DIR=runtime)
    # The test's own variables come last, as with CTest.
    for item in plain_list(test.props.get("ENVIRONMENT", [])):
        name, _, value = item.partition("=")
        env[name] = value
    # Then the modifications; "set" is the one the tests use.
    for item in plain_list(test.props.get("ENVIRONMENT_MODIFICATION", [])):
        name, _, change = item.partition("=")
        op, _, value = change.partition(":")
        if op == "set":
            env[name] = value
        elif op == "unset":
            env.pop(name, None)
        else:
            raise ValueError(f"{test.name}: ENVIRONMENT_MODIFICATION {op} is not supported here")
    return env


# The process groups of the tests running now: a run that is stopped takes
# them with it, since each test runs in a session of its own.
running = set()
running_lock = threading.Lock()


def stop(signum, _frame):
    with running_lock:
        for pid in running:
            kill_group(pid)
    print(f"stopped by signal {signum}", file=sys.stderr, flush=True)
    os._exit(128 + signum)


def kill_group(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def run_one(test, scratch, locks):
    """Returns (status, seconds, output); status is passed, failed or skipped."""
    props = test.props
    unknown = sorted(set(props) - HONOURED)
    if unknown:
        return "failed", 0.0, f"this runner does not know the test properties {unknown}\n"
    if props.get("DISABLED") in (True, "ON", "1", "TRUE"):
        return "skipped", 0.0, "disabled\n"
    if "TIMEOUT" not in props:
        return "failed", 0.0, "the test has no TIMEOUT: a hang would stall the whole run\n"
    if not test.command:
        return "failed", 0.0, "the test has no command (its executable was not built)\n"
    timeout = float(props["TIMEOUT"])

    folder = os.path.join(scratch, f"t{test.index:04d}")
    os.mkdir(folder, 0o700)
    try:
        return judge(test, *run_in(test, folder, timeout, locks), timeout)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class Slots:
    """The run's processors: a test takes as many as its PROCESSORS says (at
    most all of them), all at once, as CTest counts them against -j."""

    def __init__(self, count):
        self.count = count
        self.free = count
        self.changed = threading.Condition()

    def wanted(self, test):
        return max(1, min(self.count, int(test.props.get("PROCESSORS", 1))))

    def take(self, n):
        with self.changed:
            self.changed.wait_for(lambda: self.free >= n)
            self.free -= n

    def give(self, n):
        with self.changed:
            self.free += n
            self.changed.notify_all()


slots = Slots(1)


def run_in(test, folder, timeout, locks):
    """Returns (exit code or None when it could not start, timed out, seconds, output)."""
    env = environment(test, folder)
    cwd = test.props.get("WORKING_DIRECTORY") or folder
    held = [locks[name] for name in sorted(plain_list(test.props.get("RESOURCE_LOCK", [])))]
    processors = slots.wanted(test)
    slots.take(processors)
    for lock in held:
        lock.acquire()
    started = time.monotonic()
    timed_out = False
    try:
        with open(os.path.join(folder, "output"), "w+b") as out:
            try:
                proc = subprocess.Popen(test.command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                        stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
            except OSError as error:
                return None, False, 0.0, f"cannot start {test.command[0]}: {error}\n"
            with running_lock:
                running.add(proc.pid)
            try:
                code = proc.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                timed_out = True
                kill_group(proc.pid)
                code = proc.wait()
            # Whatever the test left running in its group goes with it.
            kill_group(proc.pid)
            with running_lock:
                running.discard(proc.pid)
            out.seek(0)
            output = out.read().decode("utf-8", "replace")
    finally:
        for lock in reversed(held):
            lock.release()
        slots.give(processors)
    return code, timed_out, time.monotonic() - started, output


def judge(test, code, timed_out, seconds, output, timeout):
    props = test.props
    if code is None:
        return "failed", seconds, output
    if timed_out:
        return "failed", seconds, output + f"\n*** no end within its TIMEOUT of {timeout:g} s\n"
    if "SKIP_RETURN_CODE" in props and code == int(props["SKIP_RETURN_CODE"]):
        return "skipped", seconds, output
    if any(re.search(p, output) for p in plain_list(props.get("SKIP_REGULAR_EXPRESSION", []))):
        return "skipped", seconds, output
    if "PASS_REGULAR_EXPRESSION" in props:
        passed = any(re.search(p, output) for p in plain_list(props["PASS_REGULAR_EXPRESSION"]))
    else:
        passed = code == 0
    if any(re.search(p, output) for p in plain_list(props.get("FAIL_REGULAR_EXPRESSION", []))):
        passed = False
    if props.get("WILL_FAIL") in (True, "ON", "1", "TRUE"):
        passed = not passed
    return ("passed" if passed else "failed"), seconds, output + (f"\n*** exit code {code}\n" if not passed else "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("listing")
    parser.add_argument("scratch")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    args.scratch = os.path.abspath(args.scratch)
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)

    with open(args.listing, encoding="utf-8") as f:
        tests = [Test(i, e) for i, e in enumerate(json.load(f)["tests"], 1)]
    if not tests:
        print("the listing holds no tests", file=sys.stderr)
        return 1
    global slots
    slots = Slots(max(1, args.jobs))
    locks = {name: threading.Lock()
             for t in tests for name in plain_list(t.props.get("RESOURCE_LOCK", []))}

    results = {}
    print_lock = threading.Lock()
    width = len(str(len(tests)))

    def job(test):
        status, seconds, output = run_one(test, args.scratch, locks)
        with print_lock:
            results[test.name] = status
            print(f"{len(results):>{width}}/{len(tests)} {status:<7} {test.name} ({seconds:.2f} s)", flush=True)
            if status == "failed":
                print(output.rstrip("\n"), flush=True)
        return status

    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        list(pool.map(job, tests))
    elapsed = time.monotonic() - started

    counts = {s: sum(1 for v in results.values() if v == s) for s in ("passed", "failed", "skipped")}
    failed = sorted(name for name, status in results.items() if status == "failed")
    skipped = sorted(name for name, status in results.items() if status == "skipped")
    if skipped:
        print("Skipped: " + ", ".join(skipped))
    if failed:
        print("Failed:\n  " + "\n  ".join(failed))
    print(f"As user {pwd.getpwuid(os.getuid()).pw_name} in {elapsed:.1f} s: {counts['passed']} passed, {counts['failed']} failed"
          f" ({counts['skipped']} skipped)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
