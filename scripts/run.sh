#!/bin/sh
# Installs what is missing, builds the program and runs it from the project
# directory, passing on any arguments.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DOSKELMOOR_TESTS=OFF -DOSKELMOOR_BENCH=OFF >/dev/null
cmake --build build --target oskelmoor -j "$(nproc)"
exec ./build/oskelmoor "$@"
