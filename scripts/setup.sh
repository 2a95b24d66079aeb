# Shared by ./play, ./test and .ci/run: installs the missing packages and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '== %s\n' "$*"; }

install_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    local update=(apt-get update -qq)
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}")
    if ((EUID == 0)); then
        "${update[@]}" && "${install[@]}"
    elif command -v sudo >/dev/null; then
        sudo "${update[@]}" && sudo "${install[@]}"
    else
        # A Debian installed with a root password has no sudo.
        say "There is no sudo, so su asks for the root password"
        su root -c "$(printf '%q ' "${update[@]}") && $(printf '%q ' "${install[@]}")"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring the $preset build (the first build takes a few minutes)"
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    fi
    say "Building, and packing the content"
    ninja -C "$root/build/$preset" "$@"
}
