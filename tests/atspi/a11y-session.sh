#!/bin/sh
# a11y-session.sh COMMAND [ARGS...]
# Runs COMMAND in a desktop session of its own that a screen reader could
# use: an X server (Xvfb), a session bus, and the accessibility bus with
# accessibility switched on, as a desktop does when a reader starts. Qt
# programs in it talk to the bus through their accessibility bridge.
# Exits 77 (skipped, for CTest) when the session cannot be had, and
# otherwise with COMMAND's status.
set -u
SKIP=77
NO_DISPLAY=75

skip() {
  echo "SKIP: $*" >&2
  exit $SKIP
}

if [ "${LUMO_A11Y_INNER:-}" != 1 ]; then
  command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session not found (package dbus-daemon)"
  command -v dbus-send >/dev/null 2>&1 || skip "dbus-send not found (package dbus-bin)"
  command -v xvfb-run >/dev/null 2>&1 || skip "xvfb-run not found (package xvfb)"
  launcher=
  for f in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$f" ] && launcher=$f
  done
  [ -n "$launcher" ] || skip "at-spi-bus-launcher not found (package at-spi2-core)"
  # The buses keep their sockets under the runtime folder: a fresh one, so
  # that nothing of the caller's desktop is touched.
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/lumo-a11y.XXXXXX") || skip "no scratch folder"
  chmod 700 "$runtime"
  # The session runs in a process group of its own (a background job of a
  # shell without job control is no group leader, so setsid keeps its pid):
  # however this script ends (the command fails, a timeout's signal), the X
  # server and the buses' daemons end with it, never left running.
  session=
  end_session() {
    [ -n "$session" ] || return 0
    kill -TERM "-$session" 2>/dev/null && sleep 0.5 && kill -KILL "-$session" 2>/dev/null
    session=
    return 0
  }
  trap 'end_session; rm -rf "$runtime"' EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
  trap 'exit 129' HUP
  export XDG_RUNTIME_DIR="$runtime"
  export LUMO_A11Y_INNER=1
  # -a: any free display number; the session bus lives as long as the command.
  # Two sessions started at once can pick the same number, and the loser's
  # server never answers: that one tries again.
  for attempt in 1 2 3; do
    setsid xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@" &
    session=$!
    wait "$session"
    status=$?
    end_session
    [ $status -ne $NO_DISPLAY ] && exit $status
    sleep 1
  done
  skip "no X server would start"
fi

if command -v xdpyinfo >/dev/null 2>&1 && ! xdpyinfo >/dev/null 2>&1; then
  echo "the X server on $DISPLAY does not answer" >&2
  exit $NO_DISPLAY
fi

# Inside the session. Switching accessibility on starts the accessibility
# bus (the bus launcher is started by the session bus on first call).
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ $tries -ge 20 ] && skip "the accessibility bus did not start"
  sleep 0.25
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  skip "the accessibility bus has no address"

export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LUMO_A11Y_SESSION=1
# Under AddressSanitizer: the X keyboard library reads its key map names with
# strndup past their ends, which the strict string check takes for an
# overflow of ours. Every other check stays.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
# Quiet GTK and GIO about the settings service a real desktop would have.
export GSETTINGS_BACKEND=memory
"$@"
