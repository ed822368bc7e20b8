#!/bin/sh
# Installs what is missing, builds the program and runs it from the project
# directory, passing on any arguments.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DOSKELMOOR_TESTS=OFF -DOSKELMOOR_BENCH=OFF >/dev/null
cmake --build build --target oskelmoor -j "$(nproc)"
# Unless the command line says how many worker threads to use, the computer
# opponents get one per core (at most 64): a seeded game plays the same at
# any number of threads, only its decisions come sooner. The options that
# take a value are skipped with it, so that a value is never read as -t.
threads_given=no
skip_value=no
for arg in "$@"; do
    if [ "$skip_value" = yes ]; then
        skip_value=no
        continue
    fi
    case $arg in
        -t*) threads_given=yes ;;
        -[sgSGoOiImMrTnfFxXdDvhwal]) skip_value=yes ;;
    esac
done
if [ "$threads_given" = no ]; then
    cores=$(nproc 2>/dev/null || echo 1)
    [ "$cores" -gt 64 ] && cores=64
    exec ./build/oskelmoor -t "$cores" "$@"
fi
exec ./build/oskelmoor "$@"
