# Shared set-up for run.sh and test.sh: install what is missing, then
# configure and build into build/. Sourced, not run.

LUMO_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
               fonts-ipafont-gothic fonts-wine fonts-dejavu-core)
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

# lumo_build DIR [cmake options...]
lumo_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$dir" -j 2
}
