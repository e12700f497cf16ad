#!/usr/bin/env bash
# What a release build sees of its caller's environment: the kept variables alone, however much the
# caller sets. Each case starts from nothing but its own variables and compares the whole
# environment that the build's command sees.
# Usage: cleared_environment.sh scripts/lib/release_environment.sh
set -euo pipefail
release_environment=$1
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT

# Where no such library is, the loader only warns.
faketime_preload=/nonexistent/faketime/libfaketime.so.1
kept='HOME=/home/packager
LANG=C.UTF-8
LC_ALL=C.UTF-8
PATH=/usr/sbin:/usr/bin:/sbin:/bin
TERM=xterm
TZ=UTC'

# Name | the caller's variables, one a line | what the build sees beyond the kept ones
cases=(
"compilers, flags, launchers, search paths and settings stay out|CC=clang
CXX=clang++
CFLAGS=-O0
CXXFLAGS=-O0
CPPFLAGS=-DNDEBUG
LDFLAGS=-Wl,--build-id=none
EMCC_CFLAGS=-O0
EM_CONFIG=/home/packager/.emscripten
CMAKE_C_COMPILER_LAUNCHER=ccache
CMAKE_CXX_COMPILER_LAUNCHER=ccache
CMAKE_TOOLCHAIN_FILE=/home/packager/toolchain.cmake
CMAKE_PREFIX_PATH=/opt/Qt/6.8.0/gcc_64
CMAKE_GENERATOR=Unix Makefiles
PKG_CONFIG_PATH=/opt/lib/pkgconfig
LD_LIBRARY_PATH=/opt/lib
NODE_PATH=/opt/node_modules
LANG=de_DE.UTF-8
LC_ALL=de_DE.UTF-8
TZ=Pacific/Kiritimati
PATH=/usr/lib/ccache:/usr/local/bin:/usr/bin:/bin|"
"SOURCE_DATE_EPOCH and the number of jobs are kept|SOURCE_DATE_EPOCH=1700000000
CMAKE_BUILD_PARALLEL_LEVEL=1|CMAKE_BUILD_PARALLEL_LEVEL=1
SOURCE_DATE_EPOCH=1700000000"
"an empty SOURCE_DATE_EPOCH is no date|SOURCE_DATE_EPOCH=|"
"faketime's clock is kept|LD_PRELOAD=$faketime_preload
FAKETIME=+400d
FAKETIME_DONT_FAKE_MONOTONIC=1
FAKETIME_SHARED=/faketime_sem_1 /faketime_shm_1|FAKETIME=+400d
FAKETIME_DONT_FAKE_MONOTONIC=1
FAKETIME_SHARED=/faketime_sem_1 /faketime_shm_1
LD_PRELOAD=$faketime_preload"
"another preload beside faketime's stays out, and the clock with it|LD_PRELOAD=$faketime_preload:/opt/lib/libother.so
FAKETIME=+400d|"
"another preload alone stays out|LD_PRELOAD=/opt/lib/libother.so|"
)

for case in "${cases[@]}"; do
    IFS='|' read -r -d '' name given added <<<"$case" || true
    added=${added%$'\n'}
    mapfile -t caller <<<"$given"
    # The build's command prints its environment.
    seen=$(env -i HOME=/home/packager TERM=xterm "${caller[@]}" bash -c 'source "$1" && zolvani_release_cleared env' \
        _ "$release_environment" 2>/dev/null | LC_ALL=C sort)
    expected=$(printf '%s\n%s\n' "$kept" "$added" | grep -v '^$' | LC_ALL=C sort)
    [ "$seen" = "$expected" ] || fail "$name: the build sees
$seen
instead of
$expected"
    pass "$name"
done
