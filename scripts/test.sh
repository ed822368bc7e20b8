#!/bin/sh
# Installs what is missing, builds the engine and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
# Then builds the tests again with ThreadSanitizer and runs the ones that
# start worker threads (the suites named Threaded*).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DOSKELMOOR_SANITIZE=ON >/dev/null
cmake --build build-test -j "$(nproc)"
(
    cd build-test
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$(nproc)"
)
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DOSKELMOOR_TSAN=ON -DOSKELMOOR_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target oskelmoor_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ./build-tsan/oskelmoor_tests --gtest_filter='Threaded*'
