# Shared by ./run, ./test and .ci/run: installs what is missing and builds a preset. Source it from the repository root.

step() { printf '\n== %s\n' "$*" >&2; }
fail() { printf 'Cannot go on: %s\n' "$*" >&2; exit 1; }

missing_packages() {
    local wanted installed
    wanted=$(grep -o '^[^# ]\+' packages.txt | sort)
    # shellcheck disable=SC2086
    # dpkg-query fails on packages it has never heard of; those are simply not installed.
    installed=$({ dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true; } | sed -n 's/^installed //p' | sort)
    comm -23 <(echo "$wanted") <(echo "$installed")
    command -v npm >/dev/null || echo npm
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is not Debian. Install the equivalents of packages.txt, run 'npm ci', and use the CMake presets."
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || echo "The package lists were not refreshed; trying the ones at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "these packages could not be installed: $(missing_packages | xargs)"
}

digests_in() { grep -s '"integrity"' "$1" || true; }

install_icons_and_fonts() {
    [[ $(digests_in package-lock.json) != "$(digests_in node_modules/.package-lock.json)" ]] || return 0
    step "Installing icons and fonts"
    npm ci --ignore-scripts --no-audit --no-fund || fail "npm could not install the packages of package.json"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    install_icons_and_fonts
    step "Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" || fail "CMake could not configure '$preset'"
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the '$preset' build failed"
}
