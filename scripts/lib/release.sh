# Sourced by scripts/release: builds the release artefacts, and checks that two builds of the same
# commit on differing machines give the same bytes.

# The release's own build folders, made afresh each time; the build folder must stand at the same
# place in the checkout in every build, since generated sources name the checkout's files by
# relative paths, which debugging information records.
ZOLVANI_RELEASE_BUILD=$ZOLVANI_ROOT/build-release

# Usage: zolvani_release OUTDIR
zolvani_release() {
    local out=$1 build=$ZOLVANI_RELEASE_BUILD
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    case $out/ in "$build"/*) echo "OUTDIR must lie outside $build, which each release build removes" >&2; return 2 ;; esac

    # The environment's part: files written with the modes every build gives them, messages and
    # sorting of the C locale, dates in UTC. Time, paths and the owner are kept out by the build
    # itself (CMakeLists.txt, cmake/release_date.cmake).
    umask 022
    export LC_ALL=C.UTF-8 TZ=UTC
    unset LANGUAGE

    rm -rf "$build"
    local common=(-G Ninja -DZOLVANI_TESTS=OFF -DZOLVANI_BENCH=OFF)
    echo "=== Debian package"
    cmake -S "$ZOLVANI_ROOT" -B "$build/linux" "${common[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build/linux"
    (cd "$build/linux" && cpack -G DEB -B "$build/linux/package")

    # The cross builds run the Linux build's page writer, icon packer and PNG writer.
    common+=(-DZOLVANI_HOST_TOOLS_DIR="$build/linux")
    local arch
    for arch in win64:x86_64 win32:i686; do
        echo "=== Windows, ${arch%%:*}"
        cmake -S "$ZOLVANI_ROOT" -B "$build/${arch%%:*}" "${common[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/${arch#*:}-w64-mingw32.cmake"
        cmake --build "$build/${arch%%:*}" --target zolvani_zip zolvani_msi
    done

    echo "=== The page"
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S "$ZOLVANI_ROOT" -B "$build/web" "${common[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel
    cmake --build "$build/web" --target zolvani_web

    local artefacts=("$build"/linux/package/zolvani_*.deb
        "$build"/win64/zolvani_*_win64.zip "$build"/win64/zolvani_*_win64.msi
        "$build"/win32/zolvani_*_win32.zip "$build"/win32/zolvani_*_win32.msi
        "$build"/web/zolvani_*_web.zip)
    [ ${#artefacts[@]} -eq 6 ] || { echo "expected six artefacts, found: ${artefacts[*]}" >&2; return 1; }
    local file names=()
    for file in "${artefacts[@]}"; do
        [ -f "$file" ] || { echo "missing: $file" >&2; return 1; }
        names+=("$(basename "$file")")
        rm -f "$out/${names[-1]}"
        cp "$file" "$out/"
    done
    (cd "$out" && printf '%s\n' "${names[@]}" | sort | xargs sha256sum >SHA256SUMS)
    echo
    echo "Release in $out:"
    cat "$out/SHA256SUMS"
}

# Two release builds of this checkout's commit, from two clones in folders of different depth,
# with a different umask at clone and build time, time zone, locale, number of parallel jobs and
# date, the second as an unprivileged user where this runs as root; every file of the two OUTDIRs
# must be the same. A file that differs is named, and diffoscope shows how.
zolvani_release_check() {
    local work
    work=$(mktemp -d)
    chmod 755 "$work"
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$work'" EXIT

    local first=$work/a/zolvani second=$work/b/one/two/three/zolvani-copy
    zolvani_release_clone "$first" 022
    zolvani_release_clone "$second" 077 --depth 1

    local as_user=() second_user date_shift=()
    second_user=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then
        # nobody owns nothing on the machine: no account is made, and nothing is left behind.
        chown -R nobody:nogroup "$second" "$work/b"
        mkdir -m 755 "$work/home" && chown nobody:nogroup "$work/home"
        as_user=(setpriv --reuid=nobody --regid=nogroup --init-groups env HOME="$work/home" USER=nobody LOGNAME=nobody)
        second_user=nobody
    else
        echo "Not root: both builds run as $(id -un)."
    fi
    if command -v faketime >/dev/null; then
        # A clock a year and some hours ahead; monotonic clocks run true, as build tools expect.
        date_shift=(env FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f +400d)
    fi

    # The two builds run at the same time: the first with as many jobs as Ninja chooses, the
    # second with one.
    local started=$SECONDS first_pid second_pid status=0
    echo "=== Release build 1 of 2: $first, umask 022, TZ=UTC, en_US.UTF-8, $(id -un), jobs as Ninja chooses"
    echo "=== Release build 2 of 2: $second, umask 077, TZ=Pacific/Kiritimati, de_DE.UTF-8, $second_user, 1 job${date_shift[*]:+, the clock 400 days ahead}"
    (cd "$first" && umask 022 && env -u SOURCE_DATE_EPOCH TZ=UTC LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
        scripts/release "$work/out-1") >"$work/build-1.log" 2>&1 &
    first_pid=$!
    mkdir -m 777 "$work/out-2"
    (cd "$second" && umask 077 && "${date_shift[@]}" "${as_user[@]}" env -u SOURCE_DATE_EPOCH TZ=Pacific/Kiritimati \
        LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=1 scripts/release "$work/out-2") \
        >"$work/build-2.log" 2>&1 &
    second_pid=$!
    wait "$first_pid" || { tail -n 50 "$work/build-1.log"; echo "release build 1 failed"; status=1; }
    wait "$second_pid" || { tail -n 50 "$work/build-2.log"; echo "release build 2 failed"; status=1; }
    local took=$((SECONDS - started))
    echo "both took $((took / 60)) min $((took % 60)) s"
    [ "$status" -eq 0 ] || return 1

    zolvani_release_compare "$work/out-1" "$work/out-2"
}

# Usage: zolvani_release_compare FOLDER FOLDER: every file of either folder is in both, with the same
# bytes. A file that differs is named, and diffoscope shows how.
zolvani_release_compare() {
    local first=$1 second=$2
    local name same=0 differing=0
    while read -r name; do
        if [ ! -f "$first/$name" ] || [ ! -f "$second/$name" ]; then
            echo "DIFFERS: $name is in one release only"
            differing=$((differing + 1))
        elif cmp -s "$first/$name" "$second/$name"; then
            echo "same: $name"
            same=$((same + 1))
        else
            echo "DIFFERS: $name"
            differing=$((differing + 1))
            if command -v diffoscope >/dev/null; then
                diffoscope --text - "$first/$name" "$second/$name" || true
            else
                echo "(diffoscope, Debian package diffoscope-minimal, would show how)"
            fi
        fi
    done < <({ ls -A "$first"; ls -A "$second"; } | LC_ALL=C sort -u)
    [ "$differing" -eq 0 ] && [ "$same" -gt 0 ] && echo "The two release builds are the same, bit for bit."
    echo "reproducible: $same passed, $differing failed"
    [ "$differing" -eq 0 ] && [ "$same" -gt 0 ]
}

# Usage: zolvani_release_clone FOLDER UMASK [--depth 1]: this checkout's commit in FOLDER, its files
# written under UMASK, with its whole history or only as deep as asked. Without git, the files
# are copied, less the build folders.
zolvani_release_clone() {
    local folder=$1 mask=$2 depth=("${@:3}")
    mkdir -p "$(dirname "$folder")"
    (
        umask "$mask"
        if command -v git >/dev/null && git -C "$ZOLVANI_ROOT" rev-parse --verify -q HEAD >/dev/null; then
            local commit
            commit=$(git -C "$ZOLVANI_ROOT" rev-parse HEAD)
            [ -z "$(git -C "$ZOLVANI_ROOT" status --porcelain --untracked-files=no)" ] ||
                echo "Note: changes not committed are not in the check; it builds commit $commit."
            git init -q "$folder"
            git -C "$folder" fetch -q "${depth[@]}" "file://$ZOLVANI_ROOT" "$commit"
            git -C "$folder" checkout -q --detach FETCH_HEAD
        else
            mkdir -p "$folder"
            tar -C "$ZOLVANI_ROOT" --exclude='./build*' -cf - . | tar -C "$folder" -xf -
        fi
    )
}
