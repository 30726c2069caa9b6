#!/usr/bin/env bash
# Fuzzing in continuous integration: builds the libFuzzer targets of fuzz/ with clang, replays each one's
# corpus from fuzz/corpus/<target>/ and fuzzes on from it for FUZZ_SECONDS (default 20) each, the whole
# program (program_fuzz) for PROGRAM_FUZZ_SECONDS (default 60). A crash, a
# broken promise, an input slower than 10 s or one that needs more than 1 GB fails the script; the input
# is kept in <build>-fuzz/found/ and replayed with the whole report.
#
#   scripts/ci-fuzz.sh            the CI run; the corpus in the tree is only read
#   scripts/ci-fuzz.sh --merge    afterwards, adds what the run found that reaches new code to fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev

merge=false
[ "${1:-}" = "--merge" ] && merge=true
seconds="${FUZZ_SECONDS:-20}"
dir="${BUILD_PREFIX:-build}-fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The longest input each target needs: the line editor's keys are two bytes each, and a full line of
# 255 characters takes more than 510 of them; a whole quiz of ten questions with its editing takes a
# few thousand key bytes.
declare -A max_len=([draw_string_fuzz]=512 [tune_reader_fuzz]=1024 [line_editor_fuzz]=1200 [program_fuzz]=3000)
declare -A seconds_for=([program_fuzz]="${PROGRAM_FUZZ_SECONDS:-60}")
targets=(draw_string_fuzz tune_reader_fuzz line_editor_fuzz program_fuzz)

CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASKALOT_FUZZ=ON -DASKALOT_TESTS=OFF \
    >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

rm -rf "$dir/found"
mkdir -p "$dir/found"
timings=()
for target in "${targets[@]}"; do
    start=$SECONDS
    mkdir -p "$work/$target"
    cp fuzz/corpus/"$target"/* "$work/$target/" 2>/dev/null || true
    # The program's fault reports go to standard error on every bad string; closing it keeps the log
    # readable, and the fuzzer still reports its own findings.
    if ! "$dir/$target" -close_fd_mask=2 -max_total_time="${seconds_for[$target]:-$seconds}" -timeout=10 \
        -rss_limit_mb=1024 -max_len="${max_len[$target]}" -artifact_prefix="$dir/found/$target-" \
        "$work/$target" >"$work/$target.log" 2>&1; then
        tail -n 40 "$work/$target.log"
        for found in "$dir/found/$target"-*; do
            echo "== $target: $found (base64 $(base64 -w0 "$found"))"
            "$dir/$target" -timeout=10 -rss_limit_mb=1024 "$found" || true
        done
        exit 1
    fi
    grep -E '^Done' "$work/$target.log" | sed "s/^/$target: /" || true
    if $merge; then
        mkdir -p "fuzz/corpus/$target"
        "$dir/$target" -close_fd_mask=2 -merge=1 -use_counters=0 -max_len="${max_len[$target]}" "fuzz/corpus/$target" \
            "$work/$target" >/dev/null 2>&1
    fi
    timings+=("$target: $((SECONDS - start)) s")
done
echo "fuzzing clean"
printf '  %s\n' "${timings[@]}"
