# Fetching Debian source packages through a private apt state whose deb-src
# entries are the machine's own configured deb entries: the same URIs, suites,
# components and keys. A machine that reaches its archive through a mirror or
# a proxy fetches sources the same way it fetches packages, and no archive
# host is written here. Sourced, not run.

# lumo_source_entries DIR [APT_ETC]: writes into DIR the deb-src twin of every
# deb entry configured under APT_ETC (default /etc/apt), one-line .list files
# and deb822 .sources files alike. Entries marked "Enabled: no", files apt
# itself ignores, and lines that are not deb lines are left out.
lumo_source_entries() {
  local out=$1 etc=${2:-/etc/apt}
  mkdir -p "$out"
  rm -f "$out"/machine-*.list "$out"/machine-*.sources
  local file n=0
  for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    n=$((n + 1))
    # "deb [options] uri suite components" -> "deb-src [options] ..."
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file" >"$out/machine-$n.list"
  done
  for file in "$etc"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    n=$((n + 1))
    # A paragraph whose Types name deb keeps every field (a Signed-By key
    # may be written inline over several lines) with its Types set to deb-src.
    awk '
      function flush() {
        if (para != "" && has_deb && !disabled) { printf "%s%s", sep, para; sep = "\n" }
        para = ""; has_deb = 0; disabled = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      tolower($1) == "types:" {
        for (i = 2; i <= NF; i++) if ($i == "deb") has_deb = 1
        para = para "Types: deb-src\n"; next
      }
      tolower($1) == "enabled:" && tolower($2) == "no" { disabled = 1 }
      { para = para $0 "\n" }
      END { flush() }
    ' "$file" >"$out/machine-$n.sources"
  done
}

# lumo_fetch_source WORKDIR DEST PACKAGE[=VERSION]: downloads the source
# package's files into DEST with a private apt state kept in WORKDIR, which
# keeps the machine's own lists untouched and works without root. The entries
# come from LUMO_APT_ETC when set (for tests), else /etc/apt. The files
# are signed like any package, and dpkg-source checks them when unpacked.
lumo_fetch_source() {
  local apt=$1 dest=$2 package=$3
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$dest"
  : >"$apt/sources.list"
  lumo_source_entries "$apt/parts" "${LUMO_APT_ETC:-/etc/apt}"
  local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
              -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
  apt-get "${opts[@]}" -qq update >&2 || true
  if ! compgen -G "$apt/lists/*_Sources*" >/dev/null; then
    echo "The machine's package sources offer no source index (deb-src), so $package's source cannot be fetched." >&2
    return 1
  fi
  (cd "$dest" && apt-get "${opts[@]}" -qq source --download-only "$package" >&2)
}
