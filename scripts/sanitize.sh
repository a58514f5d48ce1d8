#!/usr/bin/env bash
# Builds the unit and whole-program tests with AddressSanitizer and UBSan into
# build-fuzz/ (scripts/build-fuzz.sh, beside the fuzzers) and runs them once:
# the first invalid access, leak or undefined behaviour fails the run. The
# window's tests are left to the normal build. Then builds the tests of what
# runs on two threads (the page writer, the publish run and the publish
# command) with ThreadSanitizer into build-tsan/ and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

suites=(platform model indexer publish project app e2e)
scripts/build-fuzz.sh "${suites[@]/%/_tests}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for suite in "${suites[@]}"; do
    echo "== ${suite}_tests (sanitized)"
    build-fuzz/tests/"${suite}"_tests --gtest_brief=1
done

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DTESSARINE_TSAN=ON >/dev/null
cmake --build build-tsan -j"$(nproc)" --target thread_tests
echo "== the page writer, the publish run and the publish command (ThreadSanitizer)"
export TSAN_OPTIONS=halt_on_error=1
build-tsan/tests/thread_tests --gtest_brief=1 \
    --gtest_filter='PageWriterTest.*:PublishRunTest.*:PublishDriverTest.EveryRun*'
