# Sourced by scripts/test: the builds and checks beyond the main build and its tests. Each step
# is chained with && since scripts/test runs these where errexit does not apply.

# Clang with AddressSanitizer and UndefinedBehaviorSanitizer, halting on the first report; the
# same build holds the fuzz targets.
zolvani_check_sanitized() {
    local dir=$ZOLVANI_ROOT/build-sanitize
    cmake -S "$ZOLVANI_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DZOLVANI_BENCH=OFF -DZOLVANI_FUZZ=ON -DZOLVANI_WARNINGS_AS_ERRORS=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" &&
    cmake --build "$dir" &&
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure --timeout 600
}

# The core and its tests as a 32-bit x86 program, run through user-mode emulation where the
# kernel does not run such programs itself.
zolvani_check_i686() {
    local dir=$ZOLVANI_ROOT/build-i686
    cmake -S "$ZOLVANI_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/i686-linux.cmake" -DZOLVANI_WINDOW=OFF -DZOLVANI_BENCH=OFF \
        -DZOLVANI_WARNINGS_AS_ERRORS=ON -DZOLVANI_GTEST_SOURCE=/usr/src/googletest &&
    cmake --build "$dir" &&
    ctest --test-dir "$dir" --output-on-failure --timeout 600
}

# The project's own sources, as the main build's compile database lists them: the tree alone
# says nothing about which files a build compiles, and an unpacked source archive has no git.
zolvani_check_tidy() {
    local database=$ZOLVANI_BUILD/compile_commands.json sources
    sources=$(sed -n 's|^ *"file": "\(.*\)",\{0,1\}$|\1|p' "$database" |
        grep -E "^$ZOLVANI_ROOT/(core|form|qt|win32|resources|web)/.*\.cpp$" | sort -u) &&
    [ -n "$sources" ] || { echo "no sources of core/, form/, qt/, win32/, resources/ or web/ in $database" >&2; return 1; }
    # shellcheck disable=SC2086
    run-clang-tidy -quiet -p "$ZOLVANI_BUILD" $sources
}

# zolva101.exe and its zip for 64-bit and 32-bit Windows, cross-built with MinGW-w64. The 64-bit
# build's tests run under Wine, in a Wine prefix of its own inside the build folder, whose
# processes are ended afterwards. wine64 cannot run 32-bit programs, so the 32-bit build's exe
# is inspected and its resources held against the 64-bit exe's, which the Wine tests read.
zolvani_check_windows() {
    local win64=$ZOLVANI_ROOT/build-win64 win32=$ZOLVANI_ROOT/build-win32 status=0
    local common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVANI_WARNINGS_AS_ERRORS=ON
        -DZOLVANI_GTEST_SOURCE=/usr/src/googletest)
    {
        cmake -S "$ZOLVANI_ROOT" -B "$win64" "${common[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/x86_64-w64-mingw32.cmake" &&
        cmake --build "$win64" &&
        ctest --test-dir "$win64" --output-on-failure --timeout 600
    } || status=1
    WINEPREFIX=$win64/wine-prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    {
        cmake -S "$ZOLVANI_ROOT" -B "$win32" "${common[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/i686-w64-mingw32.cmake" \
            -DZOLVANI_RESOURCES_LIKE_EXE="$win64/zip/zolva101.exe" &&
        cmake --build "$win32" &&
        ctest --test-dir "$win32" --output-on-failure --timeout 600
    } || status=1
    return $status
}

# The browser build (Emscripten) in build-web: the core's tests under Node, and the page in
# headless Chromium, with axe-core installed from npm by its lockfile into the build tree.
zolvani_check_web() {
    local dir=$ZOLVANI_ROOT/build-web
    # This Emscripten's compiler loads JavaScript modules that Debian installs where only Debian's
    # own Node looks for them; a Node installed from elsewhere is told the place.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    command -v npm >/dev/null || zolvani_install_missing debian-packages-npm
    emcmake cmake -S "$ZOLVANI_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DZOLVANI_WARNINGS_AS_ERRORS=ON -DZOLVANI_GTEST_SOURCE=/usr/src/googletest &&
    cmake --build "$dir" &&
    mkdir -p "$dir/npm" &&
    cp "$ZOLVANI_ROOT/tests/web/package.json" "$ZOLVANI_ROOT/tests/web/package-lock.json" "$dir/npm/" &&
    npm ci --prefix "$dir/npm" --no-audit --no-fund &&
    ctest --test-dir "$dir" --output-on-failure --timeout 600 -j2
}
