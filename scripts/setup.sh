# Shared set-up for run.sh and test.sh: install what is missing, then
# configure and build into build/. Sourced, not run.

LUMO_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
               qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
               fonts-ipafont-gothic fonts-wine fonts-dejavu-core
               zlib1g-dev desktop-file-utils appstream dpkg-dev file groff-base)
# What scripts/windows-core.sh needs on top: the cross compiler, Wine, and the
# tools that unpack and patch Debian's source package of Google Benchmark.
LUMO_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 libgtest-dev patch xz-utils debian-archive-keyring)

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
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
}

# lumo_build DIR [cmake options...]: configure, then build everything.
lumo_build() {
  lumo_configure "$@"
  cmake --build "$1" -j 2
}
