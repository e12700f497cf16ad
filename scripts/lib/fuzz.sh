#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time over a copy of its seed corpus (the committed
# corpus never grows). Exits non-zero on any crash, hang, leak or memory blow-up, and names the
# input that caused it.
#
# Usage: scripts/lib/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]
# BUILD_DIR must be configured with clang++ and -DZOLVANI_FUZZ=ON.
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [SECONDS_PER_TARGET]}
seconds=${2:-30}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
targets=(parse_fuzz format_fuzz keypress_fuzz)

work=$(mktemp -d -t zolvani-fuzz.XXXXXX)
# Reproducers are written to their own folder, kept whenever a target fails.
artifacts=$(mktemp -d -t zolvani-fuzz-findings.XXXXXX)
trap 'rm -rf "$work"; rmdir "$artifacts" 2>/dev/null || true' EXIT

status=0
for target in "${targets[@]}"; do
    program=$build/fuzz/$target
    if [ ! -x "$program" ]; then
        echo "fuzz: $program is missing (configure $build with clang++ and -DZOLVANI_FUZZ=ON)" >&2
        exit 1
    fi
    corpus=$work/$target
    mkdir -p "$corpus"
    cp -R "$root/fuzz/corpus/$target/." "$corpus/"
    log=$work/$target.log
    echo "fuzz: $target for ${seconds}s"
    # Slow inputs (parse_fuzz's 100 KB texts) get less of the time, in proportion to their cost.
    if "$program" "$corpus" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
        -entropic_scale_per_exec_time=1 \
        -artifact_prefix="$artifacts/$target-" -print_final_stats=1 >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/fuzz: $target /" || true
    else
        status=1
        tail -n 40 "$log" >&2
        echo "fuzz: $target FAILED; reproducer(s):" >&2
        find "$artifacts" -name "$target-*" -printf '  %p\n' >&2
        echo "  rerun one with: $program <reproducer>" >&2
    fi
done
exit "$status"
