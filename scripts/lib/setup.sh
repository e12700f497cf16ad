# Sourced by scripts/run and scripts/test: installs what is missing, then configures and builds.
set -euo pipefail

ZOLVANI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZOLVANI_BUILD=${ZOLVANI_BUILD:-$ZOLVANI_ROOT/build}

zolvani_install_missing() {
    local wanted missing=() pkg
    wanted=$(grep -v '^\s*\(#\|$\)' "$ZOLVANI_ROOT/scripts/debian-packages")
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

zolvani_build() {
    cmake -S "$ZOLVANI_ROOT" -B "$ZOLVANI_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$ZOLVANI_BUILD"
}
