#!/bin/sh
# Builds the tests with ThreadSanitizer in build-tsan/ and runs the ones that
# start worker threads (the suites named Threaded*). Kept apart from
# test.sh because it builds the whole engine a second time.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DOSKELMOOR_TSAN=ON -DOSKELMOOR_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target oskelmoor_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ./build-tsan/oskelmoor_tests --gtest_filter='Threaded*'
