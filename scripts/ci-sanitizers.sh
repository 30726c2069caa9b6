#!/usr/bin/env bash
# The sanitizer checks of continuous integration, each in its own build directory:
#   1. the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer, then full headless
#      runs under LeakSanitizer;
#   2. the sound queue's tests under ThreadSanitizer (the audio callback is the program's only other thread);
#   3. the same headless runs of a plain build under valgrind's memcheck.
# Any finding fails the script. BUILD_PREFIX names the build directories (default "build").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh valgrind

prefix="${BUILD_PREFIX:-build}"
jobs="$(nproc)"
runs="$(mktemp -d)"
trap 'rm -rf "$runs"' EXIT
timings=()

# A one-question quiz from the count prompt to the closing screen's key, and a run stopped by Ctrl+Break
# during a line input: the two ways a run ends normally.
printf '%s\n' 1 Capitals 'What is the capital of France?' Paris Rome Berlin 1 >"$runs/quiz.keys"
printf 'k1\nkkk' >>"$runs/quiz.keys"
printf '1\nCapitals\nWhat is<Ctrl+Break>k' >"$runs/break.keys"

configure_and_build() {  # directory, cmake options..., -- targets...
    local dir="$1"
    shift
    local options=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$jobs" --target "$@"
}

headless_runs() {  # the askalot-headless binary, then the command to run it under, if any
    local binary="$1"
    shift
    for script in quiz break; do
        echo "headless run: $script"
        rm -rf "$runs/out"
        "$@" "$binary" --keys "$runs/$script.keys" --out "$runs/out"
    done
}

timed() {  # name, command...
    local name="$1" start=$SECONDS
    shift
    "$@"
    timings+=("$name: $((SECONDS - start)) s")
}

address_and_undefined() {
    local dir="$prefix-asan"
    # The library's own bounds checks catch reads inside a vector's spare capacity, which ASan cannot see.
    configure_and_build "$dir" -DASKALOT_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
        -- askalot_tests askalot-headless
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
    headless_runs "$dir/askalot-headless"
}

thread() {
    local dir="$prefix-tsan"
    configure_and_build "$dir" -DASKALOT_SANITIZE=thread -- askalot_tests
    # Repeated, so that the two threads meet in many interleavings.
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
        timeout 600 "$dir/askalot_tests" --gtest_filter='SoundQueue*' --gtest_repeat=20 --gtest_brief=1
}

memcheck() {
    local dir="$prefix-memcheck"
    configure_and_build "$dir" -DASKALOT_TESTS=OFF -- askalot-headless
    headless_runs "$dir/askalot-headless" valgrind -q --error-exitcode=1 --leak-check=full \
        --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible
}

timed "address and undefined" address_and_undefined
timed "thread" thread
timed "valgrind" memcheck
echo "sanitizers clean"
printf '  %s\n' "${timings[@]}"
