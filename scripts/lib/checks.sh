# Sourced by scripts/test: its stages, each a function zolvani_stage_NAME that builds what it needs
# and runs its checks, returning non-zero on any failure. scripts/test runs the stages that are
# independent at the same time, each with its output in a log of its own, after the main build
# (zolvani_main_build), whose tools the cross builds take (ZOLVANI_HOST_TOOLS_DIR). Each step is
# chained with && since the stages run where errexit does not apply.

# The stages in the order they start: the longest first, so that the last to end ends soonest.
# Each line: NAME, then what it runs.
ZOLVANI_STAGES='sanitizer   the code'"'"'s tests built with Clang, AddressSanitizer and UndefinedBehaviorSanitizer
web         the browser build (Emscripten): the core'"'"'s tests under Node, the page in Chromium, WebKitGTK and Firefox ESR
windows     zolva101.exe and its zip and installer for 64-bit and 32-bit Windows (MinGW-w64); the 64-bit tests under Wine
i686        the core and its tests as a 32-bit x86 program, under user-mode emulation
tests       the main build'"'"'s tests: the core, the Qt window, the desktop files and the Debian package
fuzz        the three libFuzzer targets of the sanitizer build, 30 s each
tidy        clang-tidy over the sources of core/, form/, qt/, win32/, resources/ and web/'

# Tests run at once within a stage: displays, buses, Wine prefixes and browsers are each test's own.
ZOLVANI_TEST_JOBS=${ZOLVANI_TEST_JOBS:-$(nproc)}
zolvani_ctest() {  # BUILD_DIR [CTEST OPTION...]
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure --timeout 600 -j "$ZOLVANI_TEST_JOBS" "$@"
}

# Usage: zolvani_locked_build DIR COMMAND...: runs COMMAND holding DIR's lock, so that two stages
# that share a build folder (the sanitizer build and fuzzing) never build it at the same time.
zolvani_locked_build() {
    local dir=$1
    shift
    mkdir -p "$dir" && (flock 9 && "$@") 9>"$dir/.zolvani-build-lock"
}

# The main build: everything where the main build's tests or clang-tidy are to run; else only the
# tools that the cross builds run while they build.
zolvani_main_build() {  # all | tools
    zolvani_configure -DZOLVANI_TESTS=ON -DZOLVANI_BENCH=ON -DZOLVANI_WARNINGS_AS_ERRORS=ON \
        "${ZOLVANI_TEST_LINKER[@]}" &&
    if [ "$1" = all ]; then
        cmake --build "$ZOLVANI_BUILD"
    else
        cmake --build "$ZOLVANI_BUILD" --target zolvani_page_writer zolvani_icon_packer zolvani_icon_png_writer
    fi
}

zolvani_stage_tests() {
    zolvani_ctest "$ZOLVANI_BUILD"
}

# Clang with AddressSanitizer and UndefinedBehaviorSanitizer, halting on the first report; the
# same build holds the fuzz targets. The tests labelled "files" check what the build writes
# (installed files, the package, validators, lint), not code, and run in the main build alone.
zolvani_sanitize_build() {  # [TARGET...]
    local dir=$ZOLVANI_ROOT/build-sanitize targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake -S "$ZOLVANI_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ZOLVANI_LAUNCHER[@]}" \
        "${ZOLVANI_TEST_LINKER[@]}" -DCMAKE_CXX_COMPILER=clang++ -DZOLVANI_BENCH=OFF -DZOLVANI_FUZZ=ON \
        -DZOLVANI_WARNINGS_AS_ERRORS=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" &&
    cmake --build "$dir" "${targets[@]}"
}
zolvani_stage_sanitizer() {
    local dir=$ZOLVANI_ROOT/build-sanitize
    zolvani_locked_build "$dir" zolvani_sanitize_build &&
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        zolvani_ctest "$dir" --label-exclude '^files$'
}

zolvani_stage_fuzz() {
    local dir=$ZOLVANI_ROOT/build-sanitize
    zolvani_locked_build "$dir" zolvani_sanitize_build parse_fuzz format_fuzz keypress_fuzz &&
    # Each target fuzzes for a fixed time, so it takes as much of the CPU as it is given: at a
    # lower priority it takes what the other stages leave, rather than slowing them.
    nice -n 10 "$ZOLVANI_ROOT/scripts/lib/fuzz.sh" "$dir" 30
}

# The core and its tests as a 32-bit x86 program, run through user-mode emulation where the
# kernel does not run such programs itself.
zolvani_stage_i686() {
    local dir=$ZOLVANI_ROOT/build-i686
    cmake -S "$ZOLVANI_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ZOLVANI_LAUNCHER[@]}" \
        "${ZOLVANI_TEST_LINKER[@]}" -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/i686-linux.cmake" \
        -DZOLVANI_WINDOW=OFF -DZOLVANI_BENCH=OFF \
        -DZOLVANI_WARNINGS_AS_ERRORS=ON -DZOLVANI_GTEST_SOURCE=/usr/src/googletest &&
    cmake --build "$dir" &&
    zolvani_ctest "$dir"
}

# The project's own sources, as the main build's compile database lists them: the tree alone
# says nothing about which files a build compiles, and an unpacked source archive has no git.
zolvani_stage_tidy() {
    local database=$ZOLVANI_BUILD/compile_commands.json sources
    sources=$(sed -n 's|^ *"file": "\(.*\)",\{0,1\}$|\1|p' "$database" |
        grep -E "^$ZOLVANI_ROOT/(core|form|qt|win32|resources|web)/.*\.cpp$" | sort -u) &&
    [ -n "$sources" ] || { echo "no sources of core/, form/, qt/, win32/, resources/ or web/ in $database" >&2; return 1; }
    # shellcheck disable=SC2086
    "$ZOLVANI_ROOT/scripts/lib/tidy_cached.py" "$ZOLVANI_BUILD" "$ZOLVANI_TIDY_CACHE_DIR" $sources
}

# zolva101.exe and its zip for 64-bit and 32-bit Windows, cross-built with MinGW-w64. The 64-bit
# build's tests run under Wine, in Wine prefixes inside the build folder; each test ends its own,
# and the emulator's shared one is ended afterwards (nothing runs on in the ready one). wine64
# cannot run 32-bit programs, so the 32-bit build's exe is inspected and its resources held
# against the 64-bit exe's, which the Wine tests read.
zolvani_stage_windows() {
    local win64=$ZOLVANI_ROOT/build-win64 win32=$ZOLVANI_ROOT/build-win32 status=0
    local common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ZOLVANI_LAUNCHER[@]}" -DZOLVANI_WARNINGS_AS_ERRORS=ON
        -DZOLVANI_GTEST_SOURCE=/usr/src/googletest -DZOLVANI_HOST_TOOLS_DIR="$ZOLVANI_BUILD")
    {
        cmake -S "$ZOLVANI_ROOT" -B "$win64" "${common[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/x86_64-w64-mingw32.cmake" &&
        cmake --build "$win64" &&
        zolvani_ctest "$win64"
    } || status=1
    WINEPREFIX=$win64/wine-prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    {
        cmake -S "$ZOLVANI_ROOT" -B "$win32" "${common[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/i686-w64-mingw32.cmake" \
            -DZOLVANI_RESOURCES_LIKE_EXE="$win64/zip/zolva101.exe" &&
        cmake --build "$win32" &&
        zolvani_ctest "$win32"
    } || status=1
    return $status
}

# The browser build (Emscripten) in build-web: the core's tests under Node, and the page in three
# engines, with axe-core and puppeteer-core installed from npm by their lockfile into the build tree.
zolvani_stage_web() {
    local dir=$ZOLVANI_ROOT/build-web
    # This Emscripten's compiler loads JavaScript modules that Debian installs where only Debian's
    # own Node looks for them; a Node installed from elsewhere is told the place.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S "$ZOLVANI_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel "${ZOLVANI_LAUNCHER[@]}" \
        -DZOLVANI_WARNINGS_AS_ERRORS=ON -DZOLVANI_GTEST_SOURCE=/usr/src/googletest \
        -DZOLVANI_HOST_TOOLS_DIR="$ZOLVANI_BUILD" &&
    cmake --build "$dir" &&
    mkdir -p "$dir/npm" &&
    cp "$ZOLVANI_ROOT/tests/web/package.json" "$ZOLVANI_ROOT/tests/web/package-lock.json" "$dir/npm/" &&
    npm ci --prefix "$dir/npm" --no-audit --no-fund &&
    zolvani_ctest "$dir"
}
