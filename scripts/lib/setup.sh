# Sourced by scripts/run and scripts/test: installs what is missing, then configures and builds.
set -euo pipefail

ZOLVANI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZOLVANI_BUILD=${ZOLVANI_BUILD:-$ZOLVANI_ROOT/build}

# Usage: zolvani_install_missing LIST...   (names of package lists in scripts/, such as debian-packages-run)
zolvani_install_missing() {
    local wanted missing=() pkg list
    # Lists may share a package; each is asked for and named once.
    wanted=$(for list in "$@"; do grep -v '^\s*\(#\|$\)' "$ZOLVANI_ROOT/scripts/$list"; done | sort -u)
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Missing packages (${missing[*]}); run as root or install sudo." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

zolvani_configure() {
    cmake -S "$ZOLVANI_ROOT" -B "$ZOLVANI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# The program alone: neither the tests nor the benchmarks are configured, so their packages need
# not be installed.
zolvani_build_program() {
    zolvani_configure -DZOLVANI_TESTS=OFF -DZOLVANI_BENCH=OFF
    cmake --build "$ZOLVANI_BUILD" --target zolva101
}

# Everything: the program, its desktop files, the tests and the benchmarks.
zolvani_build_all() {
    zolvani_configure -DZOLVANI_TESTS=ON -DZOLVANI_BENCH=ON "$@"
    cmake --build "$ZOLVANI_BUILD"
}
