# Shared set-up for run.sh and test.sh: install what is missing, then
# configure and build into build/. Sourced, not run.

# What the game needs to build and run (run.sh).
LUMO_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev
               qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
               fonts-ipafont-gothic fonts-noto-cjk fonts-wine fonts-dejavu-core)
# What the tests and benchmarks need on top (test.sh): GoogleTest, Google
# Benchmark, the image tool's zlib, the validators of what is installed, the
# SVG renderers, and the Debian package's build, lintian and hardening-check,
# with an X server to start the packaged game on.
LUMO_TEST_PACKAGES=(libgtest-dev libbenchmark-dev zlib1g-dev desktop-file-utils appstream dpkg-dev file
                    groff-base qt6-svg-dev librsvg2-bin build-essential debhelper devscripts lintian
                    xvfb xauth x11-utils python3)
# The screen reader tests: a session bus and the accessibility bus, and the
# AT-SPI bindings the scripted reader speaks through.
LUMO_TEST_PACKAGES+=(dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
# The real screen reader, with its speech server (silenced by the check),
# xdotool to type at it, and pgrep to see whether another Orca of the user runs.
LUMO_TEST_PACKAGES+=(orca speech-dispatcher xdotool procps)
# What scripts/windows-core.sh needs on top: the cross compiler, Wine, and the
# tools that unpack and patch Debian's source package of Google Benchmark.
LUMO_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 libgtest-dev patch xz-utils debian-archive-keyring)
# What scripts/windows-game.sh needs on top: Debian's tools to unpack Qt's
# source package, the installer and zip makers, and Xvfb, ImageMagick and
# Python for the tests of the game under Wine.
LUMO_WINDOWS_GAME_PACKAGES=(dpkg-dev nsis zip xvfb xauth imagemagick python3)
# What bench/startup.sh needs on top: callgrind, GNU time and an X server.
LUMO_BENCH_PACKAGES=(valgrind time xvfb xauth)
# What scripts/web-game.sh needs on top: Emscripten and node to build and
# run the WebAssembly, GoogleTest's sources for the suites under node,
# rsvg-convert for the icons, Python for the site's tools and server, and
# headless Chromium with its driver for the page's tests.
LUMO_WEB_PACKAGES=(emscripten nodejs googletest librsvg2-bin python3 chromium chromium-driver python3-selenium)

lumo_install_packages() {
  command -v dpkg-query >/dev/null 2>&1 || return 0  # not Debian: trust the machine
  local missing=()
  for p in "${LUMO_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  lumo_stage "Installing ${missing[*]}" lumo_apt_install "${missing[@]}"
}

lumo_apt_install() {
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "$@"
}

# lumo_stage TEXT COMMAND...: one line for a step of the first run, its
# output kept back and shown only when the step fails.
lumo_stage() {
  local what=$1 start=$SECONDS log status=0
  shift
  log=$(mktemp "${TMPDIR:-/tmp}/lumo-stage.XXXXXX")
  printf '%s ... ' "$what"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "done ($((SECONDS - start)) s)"
  else
    echo "failed:"
    cat "$log"
  fi
  rm -f "$log"
  return "$status"
}

# lumo_configure DIR [cmake options...]
# Runs CMake's configure step every time: it costs little when nothing has
# changed, and it is what notices new or changed CMake files. A build folder
# whose cache belongs to another source tree (the tree was moved or copied
# together with build/) would compile that other tree's sources, so its cache
# is dropped and the folder configured afresh for this tree.
lumo_configure() {
  lumo_configure_source . "$@"
}

# lumo_configure_source SOURCE DIR [cmake options...]: the same for a
# project in another folder of the tree (fuzz/).
lumo_configure_source() {
  local src=$1 dir=$2
  shift 2
  local cache=$dir/CMakeCache.txt
  if [ -f "$cache" ]; then
    local home
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    # The same folder, whatever path (or symbolic link) names it.
    if [ ! "$home" -ef "$src" ]; then
      echo "$dir was configured for $home; configuring it afresh for $(cd "$src" && pwd)"
      rm -rf "$cache" "$dir/CMakeFiles"
    fi
  fi
  if [ -f "$cache" ]; then
    # Keep the generator the folder was made with.
    cmake -S "$src" -B "$dir" "$@"
  else
    # A compiler cache, where the machine has one, lets a fresh clone reuse
    # what an earlier build on this machine compiled; nothing needs it.
    local launcher=()
    command -v ccache >/dev/null 2>&1 &&
      launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
  fi
}

# lumo_build DIR [cmake options...]: configure, then build everything.
lumo_build() {
  lumo_configure "$@"
  cmake --build "$1" -j 2
}
