#!/usr/bin/env bash
# The line coverage that a fuzz target's committed corpus reaches in the program, by clang's source-based
# coverage: builds the target with -fprofile-instr-generate in <build>-fuzz-coverage, runs every input of
# fuzz/corpus/<target>/ once and prints llvm-cov's report for the program's folders.
#
#   scripts/fuzz-coverage.sh [TARGET]   (default program_fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev llvm

target="${1:-program_fuzz}"
dir="${BUILD_PREFIX:-build}-fuzz-coverage"
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASKALOT_FUZZ=ON -DASKALOT_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "$target" >/dev/null

rm -f "$dir"/*.profraw
# With no runs asked for, libFuzzer only reads the corpus, running each input once.
LLVM_PROFILE_FILE="$dir/corpus-%p.profraw" "$dir/$target" -close_fd_mask=2 -runs=0 "fuzz/corpus/$target" \
    >"$dir/replay.log" 2>&1
llvm-profdata merge -sparse "$dir"/*.profraw -o "$dir/corpus.profdata"
echo "$(ls "fuzz/corpus/$target" | wc -l) inputs of fuzz/corpus/$target"
llvm-cov report "$dir/$target" -instr-profile="$dir/corpus.profdata" \
    src/app src/opening src/authoring src/quiz src/closing src/services
