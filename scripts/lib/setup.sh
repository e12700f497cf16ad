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

# The compiler cache of the test builds: one folder for every clone of the user's (paths inside a
# clone are hashed relative to it; -ffile-prefix-map keeps them out of the objects), at most
# ZOLVANI_CCACHE_SIZE. Release builds never use it: their check proves what the compilers give.
ZOLVANI_CCACHE_DIR=${ZOLVANI_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zolvani-ccache}
zolvani_use_ccache() {
    export CCACHE_DIR=$ZOLVANI_CCACHE_DIR CCACHE_BASEDIR=$ZOLVANI_ROOT CCACHE_NOHASHDIR=1
    export CCACHE_MAXSIZE=${ZOLVANI_CCACHE_SIZE:-3G}
    ZOLVANI_LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}
ZOLVANI_LAUNCHER=()
# The test builds of Linux programs (main, sanitizer, i686) link with gold, in a third of the
# default linker's time: MinGW's and Emscripten's builds, and the releases, keep their own linkers.
ZOLVANI_TEST_LINKER=(-DZOLVANI_LINKER=gold)
# The files that clang-tidy passed, by a digest of what it read: shared by clones as ccache is.
ZOLVANI_TIDY_CACHE_DIR=${ZOLVANI_TIDY_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zolvani-tidy}

zolvani_configure() {
    cmake -S "$ZOLVANI_ROOT" -B "$ZOLVANI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ZOLVANI_LAUNCHER[@]}" "$@"
}

# The program alone: neither the tests nor the benchmarks are configured, so their packages need
# not be installed.
zolvani_build_program() {
    zolvani_configure -DZOLVANI_TESTS=OFF -DZOLVANI_BENCH=OFF
    cmake --build "$ZOLVANI_BUILD" --target zolva101
}

