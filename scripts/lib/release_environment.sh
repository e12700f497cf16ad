# Sourced by scripts/lib/release.sh: the environment that a release build runs in, the same on every
# machine whatever the caller has set. Compiler and linker flags, compilers, CMake's defaults and
# launchers, Emscripten's settings, library and module paths: none of them reach the build.

# What the build keeps, and nothing else:
# - PATH: Debian's own places for programs, so that the tools are the Debian packages' (no
#   /usr/local, no ccache's compiler links);
# - HOME, where a tool may keep its settings and caches, and TERM, for Ninja's progress line;
# - the C locale in UTF-8 and UTC, for messages, sorting and dates;
# - SOURCE_DATE_EPOCH, where it is set, for the release's date;
# - CMAKE_BUILD_PARALLEL_LEVEL, the number of jobs, which changes no byte;
# - the clock that faketime gives (libfaketime's variables, and LD_PRELOAD where it names libfaketime
#   alone), with which scripts/release --check stands for a machine whose clock is ahead.
ZOLVANI_RELEASE_PATH=/usr/sbin:/usr/bin:/sbin:/bin

# Usage: zolvani_release_cleared COMMAND...: runs COMMAND in the release's environment.
zolvani_release_cleared() {
    local kept=(PATH="$ZOLVANI_RELEASE_PATH" HOME="${HOME:-/nonexistent}" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC)
    [ -z "${TERM:-}" ] || kept+=(TERM="$TERM")
    [ -z "${SOURCE_DATE_EPOCH:-}" ] || kept+=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
    [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || kept+=(CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL")
    if [[ ${LD_PRELOAD:-} =~ ^[^:\ ]*/faketime/libfaketime[A-Za-z]*\.so(\.[0-9]+)*$ ]]; then
        kept+=(LD_PRELOAD="$LD_PRELOAD")
        local name
        for name in $(compgen -e FAKETIME); do kept+=("$name=${!name}"); done
    fi
    env -i "${kept[@]}" "$@"
}
