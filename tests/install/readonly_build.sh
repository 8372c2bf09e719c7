# Sourced by the install tests. cmake --install ends by writing
# its list of installed files (install_manifest.txt) into the build folder,
# which a player who may only read that folder (the suite run as nobody)
# cannot do. shadow_install_script BUILD DIR writes to DIR a copy of the
# build's top install script that sends that list to DIR instead; everything
# else it does, it does exactly as before.
shadow_install_script() {
  local build=$1 dir=$2
  mkdir -p "$dir"
  sed "s|^file(WRITE \"$build/|file(WRITE \"$dir/|" "$build/cmake_install.cmake" >"$dir/cmake_install.cmake"
  grep -q "^file(WRITE \"$dir/" "$dir/cmake_install.cmake" || {
    echo "FAIL: cmake_install.cmake does not end as expected; cannot redirect its manifest" >&2
    return 1
  }
}
