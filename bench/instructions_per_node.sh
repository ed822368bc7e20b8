#!/bin/sh
# Instructions per alpha-beta node and per playout step, counted with
# callgrind (deterministic, unlike timings on a shared machine).
#
#   bench/instructions_per_node.sh BENCH_BINARY [CORE]
#
# Run from the project directory (the benchmarks read pieces/ and
# warbands/ from there). Each benchmark runs alone with
# --benchmark_min_time=0 (its warm-up decisions or playouts and one measured
# one); callgrind counts the instructions inside every search_root call (the
# decisions) or every random_playouts call (the playouts), and the count is
# divided by the actions those calls executed, which the benchmark reports
# as process_nodes / process_steps. With CORE, valgrind runs pinned to it.
# Prints one line per benchmark.
set -eu

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 BENCH_BINARY [CORE]" >&2
    exit 2
fi
bench=$1
pin=""
if [ $# -ge 2 ]; then pin="taskset -c $2"; fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# benchmark, function whose calls are counted, counter of their actions
while read -r name function counter unit; do
    $pin valgrind --tool=callgrind --callgrind-out-file="$work/out.cg" --toggle-collect="$function" \
        "$bench" --benchmark_filter="^$name\$" --benchmark_min_time=0 --benchmark_out="$work/out.json" \
        --benchmark_out_format=json >"$work/valgrind.log" 2>&1 || {
        echo "$name: the benchmark failed under valgrind (see its log below)" >&2
        tail -20 "$work/valgrind.log" >&2
        exit 1
    }
    python3 - "$name" "$counter" "$unit" "$work/out.cg" "$work/out.json" <<'EOF'
import json, sys
name, counter, unit, cg, js = sys.argv[1:]
instructions = None
with open(cg) as f:
    for line in f:
        if line.startswith("totals:") or (instructions is None and line.startswith("summary:")):
            instructions = int(line.split()[1])
runs = [b for b in json.load(open(js))["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
if not runs or instructions is None:
    sys.exit(name + ": no result")
run = runs[-1]
if "error_occurred" in run and run["error_occurred"]:
    sys.exit(name + ": " + run.get("error_message", "failed"))
actions = run[counter]
print("%-34s %14d instructions / %9d %-5s = %8.0f per %s   [%s]" %
      (name, instructions, actions, unit + "s", instructions / actions if actions else 0, unit, run.get("label", "")))
EOF
done <<'LIST'
BM_AlphaBetaDecision/1 search_root* process_nodes node
BM_AlphaBetaDecisionAbilityRich/1 search_root* process_nodes node
BM_RandomPlayout random_playouts* process_steps step
BM_RandomPlayoutAbilityRich random_playouts* process_steps step
LIST
