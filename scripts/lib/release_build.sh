#!/usr/bin/env bash
# Builds every release artefact of this checkout into OUTDIR, with the build's record and
# SHA256SUMS. scripts/release runs it in the release's environment (release_environment.sh).
# Usage: scripts/lib/release_build.sh OUTDIR   (an absolute path outside build-release/)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/release_record.sh"

out=$1
# The release's own build folders, made afresh each time; the build folder must stand at the same
# place in the checkout in every build, since generated sources name the checkout's files by
# relative paths, which debugging information records.
build=$ZOLVANI_ROOT/build-release

# Files are written with the modes every build gives them. Time, paths and the owner are kept out
# by the build itself (CMakeLists.txt, cmake/release_date.cmake).
umask 022

rm -rf "$build"
common=(-G Ninja -DZOLVANI_TESTS=OFF -DZOLVANI_BENCH=OFF)
echo "=== Debian package"
cmake -S "$ZOLVANI_ROOT" -B "$build/linux" "${common[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
epoch=$(zolvani_release_epoch "$build/linux")
source_of_date="the newest entry of desktop/changelog.in"
[ -z "${SOURCE_DATE_EPOCH:-}" ] || source_of_date="SOURCE_DATE_EPOCH"
echo "=== The release's date: $(date -u -d "@$epoch" '+%F %T') UTC ($epoch), from $source_of_date"
cmake --build "$build/linux"
(cd "$build/linux" && cpack -G DEB -B "$build/linux/package")

# The cross builds run the Linux build's page writer, icon packer and PNG writer.
common+=(-DZOLVANI_HOST_TOOLS_DIR="$build/linux")
for arch in win64:x86_64 win32:i686; do
    echo "=== Windows, ${arch%%:*}"
    cmake -S "$ZOLVANI_ROOT" -B "$build/${arch%%:*}" "${common[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$ZOLVANI_ROOT/cmake/${arch#*:}-w64-mingw32.cmake"
    cmake --build "$build/${arch%%:*}" --target zolvani_zip zolvani_msi
done

echo "=== The page"
# This Emscripten's compiler loads JavaScript modules from where Debian installs them.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$ZOLVANI_ROOT" -B "$build/web" "${common[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel
cmake --build "$build/web" --target zolvani_web

artefacts=("$build"/linux/package/zolvani_*.deb
    "$build"/win64/zolvani_*_win64.zip "$build"/win64/zolvani_*_win64.msi
    "$build"/win32/zolvani_*_win32.zip "$build"/win32/zolvani_*_win32.msi
    "$build"/web/zolvani_*_web.zip)
[ ${#artefacts[@]} -eq 6 ] || { echo "expected six artefacts, found: ${artefacts[*]}" >&2; exit 1; }
names=()
for file in "${artefacts[@]}"; do
    [ -f "$file" ] || { echo "missing: $file" >&2; exit 1; }
    names+=("$(basename "$file")")
    rm -f "$out/${names[-1]}"
    cp "$file" "$out/"
done
# The version, as the page's zip names it.
version=$(printf '%s\n' "${names[@]}" | sed -n 's/^zolvani_\(.*\)_web\.zip$/\1/p')
record=zolvani_$version.buildinfo
zolvani_release_record "$out/$record" "$version" "$epoch" "$build/linux" "$build/win64" "$build/win32" "$build/web" -- "${names[@]}"
names+=("$record")
(cd "$out" && printf '%s\n' "${names[@]}" | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo
echo "Release in $out:"
cat "$out/SHA256SUMS"
