#!/bin/sh
# Installs what is missing, builds the engine and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DOSKELMOOR_SANITIZE=ON >/dev/null
cmake --build build-test -j "$(nproc)"
cd build-test
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j "$(nproc)"
