# Sourced by scripts/release: builds the release artefacts, and checks that two builds of the same
# commit on differing machines give the same bytes.

source "$(dirname "${BASH_SOURCE[0]}")/release_environment.sh"

# Usage: zolvani_release OUTDIR: every release artefact, the build's record and SHA256SUMS in OUTDIR,
# built in build-release/ in the release's environment, whatever the caller's.
zolvani_release() {
    local out=$1 build=$ZOLVANI_ROOT/build-release
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    case $out/ in "$build"/*) echo "OUTDIR must lie outside $build, which each release build removes" >&2; return 2 ;; esac
    zolvani_release_cleared "$ZOLVANI_ROOT/scripts/lib/release_build.sh" "$out"
}

# Two release builds of this checkout's commit, from two clones in folders of different depth,
# with a different umask at clone and build time, time zone, locale, number of parallel jobs and
# date, the second as an unprivileged user where this runs as root, and with compilers and flags
# set in its environment that would change the bytes if they reached the build; every file of the
# two OUTDIRs must be the same. A file that differs is named, and diffoscope shows how.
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
    # What the release's environment leaves out (release_environment.sh).
    local leaks=(CC=clang CXX=clang++ CFLAGS=-O0 CXXFLAGS=-O0 "LDFLAGS=-Wl,--build-id=none" EMCC_CFLAGS=-O0
        CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache)
    echo "=== Release build 2 of 2: $second, umask 077, TZ=Pacific/Kiritimati, de_DE.UTF-8, $second_user, 1 job${date_shift[*]:+, the clock 400 days ahead}, ${leaks[*]}, ccache's compiler links first in PATH"
    (cd "$first" && umask 022 && env -u SOURCE_DATE_EPOCH TZ=UTC LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
        scripts/release "$work/out-1") >"$work/build-1.log" 2>&1 &
    first_pid=$!
    mkdir -m 777 "$work/out-2"
    (cd "$second" && umask 077 && "${date_shift[@]}" "${as_user[@]}" env -u SOURCE_DATE_EPOCH TZ=Pacific/Kiritimati \
        LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=1 "${leaks[@]}" PATH="/usr/lib/ccache:$PATH" scripts/release "$work/out-2") \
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
