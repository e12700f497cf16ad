# Sourced by scripts/lib/release_build.sh: the release's record of how it was built, in the manner
# of Debian's .buildinfo files: the source, the date, the artefacts' sums, and the version of every
# tool and Debian package that made them. Two builds that differ in their bytes say here whether
# their tools did; two builds with the same tools write the same record.

# Usage: zolvani_release_epoch BUILD_DIR: the moment that BUILD_DIR's files record, as CMake chose it
# (cmake/release_date.cmake).
zolvani_release_epoch() {
    local epoch
    epoch=$(sed -n 's/^ZOLVANI_RELEASE_EPOCH:INTERNAL=//p' "$1/CMakeCache.txt")
    [ -n "$epoch" ] || { echo "no ZOLVANI_RELEASE_EPOCH in $1/CMakeCache.txt" >&2; return 1; }
    echo "$epoch"
}

# The checkout's files, NUL-separated, as paths relative to it: those git tracks where the checkout
# is a git work tree, else every file less the build folders. A source archive made with
# `git archive` holds the same files, so both ways give it the same digest.
zolvani_release_source_files() {
    if zolvani_release_git rev-parse --show-toplevel >/dev/null 2>&1 &&
        [ "$(zolvani_release_git rev-parse --show-toplevel)" = "$ZOLVANI_ROOT" ]; then
        local file
        zolvani_release_git ls-files -z | while IFS= read -r -d '' file; do
            [ ! -e "$ZOLVANI_ROOT/$file" ] || printf '%s\0' "$file"
        done
    else
        (cd "$ZOLVANI_ROOT" && find . -mindepth 1 \( -path ./.git -o -path './build*' \) -prune -o \
            \( -type f -o -type l \) -printf '%P\0')
    fi
}
# git in the checkout, whoever owns it.
zolvani_release_git() {
    command -v git >/dev/null && git -c safe.directory="$ZOLVANI_ROOT" -C "$ZOLVANI_ROOT" "$@"
}

# Usage: zolvani_release_source: the Commit field where the checkout is a git work tree, and
# Source-SHA256, the SHA-256 of the `sha256sum` lines of the source's files in the C locale's order.
zolvani_release_source() {
    if [ "$(zolvani_release_git rev-parse --show-toplevel 2>/dev/null)" = "$ZOLVANI_ROOT" ]; then
        local commit
        commit=$(zolvani_release_git rev-parse HEAD)
        [ -z "$(zolvani_release_git status --porcelain --untracked-files=no)" ] || commit+=" with changes not committed"
        echo "Commit: $commit"
    fi
    local digest
    digest=$(cd "$ZOLVANI_ROOT" && zolvani_release_source_files | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum)
    echo "Source-SHA256: ${digest%% *}"
}

# Usage: zolvani_release_tool PROGRAM: " PROGRAM (the file it resolves to): the first line of its
# --version", one line of the Tools field.
zolvani_release_tool() {
    local program=$1 version
    program=$(command -v "$program") || { echo "no $1" >&2; return 1; }
    version=$("$program" --version 2>/dev/null | awk 'NF && !done { print; done = 1 }')
    echo " $program ($(readlink -f "$program")): ${version:-no version given}"
}

# Usage: zolvani_release_tools BUILD_DIR...: the compilers, linkers and resource compilers that
# each CMake build settled on, and its strip program, then the other programs the release runs.
zolvani_release_tools() {
    local dir program
    {
        for dir in "$@"; do
            sed -n 's/^set(CMAKE_\(C\|CXX\|RC\)_COMPILER "\(.*\)")$/\2/p; s/^set(CMAKE_LINKER "\(.*\)")$/\1/p' \
                "$dir"/CMakeFiles/*/CMake*Compiler.cmake
            sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$dir/CMakeCache.txt"
        done
        printf '%s\n' cmake ninja dpkg-deb dpkg-shlibdeps strip-nondeterminism wixl msiinfo faketime node
    } | awk '!seen[$0]++' | while read -r program; do
        zolvani_release_tool "$program" || exit 1
    done
}

# Usage: zolvani_release_packages: the installed Debian packages of the release's package lists
# (scripts/debian-packages-run and -release) and all they depend on, as " name (= version)" lines,
# as Debian's Installed-Build-Depends field lists them.
zolvani_release_packages() {
    local seeds
    seeds=$(grep -hv '^\s*\(#\|$\)' "$ZOLVANI_ROOT/scripts/debian-packages-run" "$ZOLVANI_ROOT/scripts/debian-packages-release" |
        tr '\n' ' ')
    dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Version}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
        awk -F'\t' -v seeds="$seeds" '
            # Each name of a relation field, less version constraints and architecture qualifiers.
            function names(field, out,    clauses, count, i) {
                gsub(/\([^)]*\)|:[a-z0-9]+|[ \t]/, "", field)
                gsub(/\|/, ",", field)
                count = split(field, clauses, ",")
                for (i = 1; i <= count; i++) if (clauses[i] != "") out[clauses[i]] = 1
            }
            $1 == "ii " {
                if (index(" " version[$2] " ", " " $3 " ") == 0) version[$2] = version[$2] (version[$2] == "" ? "" : " ") $3
                depends[$2] = depends[$2] ", " $5
                delete provided
                names($4, provided)
                for (name in provided) providers[name] = providers[name] " " $2
            }
            # Each package reached from the lists, through dependencies and what provides them.
            END {
                count = split(seeds, stack, " ")
                while (count > 0) {
                    name = stack[count--]
                    if (name in seen) continue
                    seen[name] = 1
                    if (name in version) {
                        delete wanted
                        names(depends[name], wanted)
                        for (other in wanted) stack[++count] = other
                    }
                    more = split(providers[name], alternatives, " ")
                    for (i = 1; i <= more; i++) stack[++count] = alternatives[i]
                }
                for (name in seen) if (name in version) {
                    more = split(version[name], versions, " ")
                    for (i = 1; i <= more; i++) print " " name " (= " versions[i] ")"
                }
            }' | LC_ALL=C sort | sed '$!s/$/,/'
}

# Usage: zolvani_release_record RECORD VERSION EPOCH BUILD_DIR... -- ARTEFACT...: writes the record
# of the release VERSION, dated EPOCH, built in the BUILD_DIRs, into the file RECORD, beside the
# ARTEFACTs it names.
zolvani_release_record() {
    local record=$1 version=$2 epoch=$3 builds=()
    shift 3
    while [ "$1" != -- ]; do builds+=("$1"); shift; done
    shift
    {
        echo "Format: 1.0"
        echo "Source: zolvani"
        echo "Version: $version"
        zolvani_release_source
        echo "Source-Date-Epoch: $epoch"
        echo "Release-Date: $(date -u -R -d "@$epoch")"
        echo "Build-Architecture: $(dpkg --print-architecture)"
        echo "Checksums-Sha256:"
        (cd "$(dirname "$record")" && printf '%s\n' "$@" | LC_ALL=C sort | while read -r artefact; do
            echo " $(sha256sum "$artefact" | cut -d' ' -f1) $(stat -c %s "$artefact") $artefact"
        done)
        echo "Tools:"
        zolvani_release_tools "${builds[@]}"
        echo "Installed-Build-Depends:"
        zolvani_release_packages
    } >"$record"
}
