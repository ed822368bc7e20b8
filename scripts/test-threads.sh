#!/bin/sh
# Builds the tests that start worker threads (the suites named Threaded*)
# with ThreadSanitizer in build-tsan/ and runs them; any data race or lock
# order inversion fails the run. It builds the engine a second time, so it
# builds only the thread tests' own program.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DOSKELMOOR_TSAN=ON -DOSKELMOOR_BENCH=OFF >/dev/null
cmake --build build-tsan -j 3 --target oskelmoor_thread_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ./build-tsan/oskelmoor_thread_tests --gtest_filter='Threaded*'
