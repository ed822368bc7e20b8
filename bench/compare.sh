#!/bin/sh
# Compares the search speed of two builds of the benchmark program.
#
#   bench/compare.sh OLD_BENCH NEW_BENCH [CORE]
#
# Run from the project directory (the benchmarks read pieces/ and
# warbands/ from there). Runs each benchmark of the two programs back to
# back, old then new, three rounds (ROUNDS overrides), each pinned to CORE
# with taskset when it is given. Prints each program's best nodes_per_s or
# steps_per_s, the ratio (the median over the rounds of new / old within a
# round: the two runs of a round are seconds apart, so a machine whose
# speed drifts over minutes skews it far less than a ratio of the best
# figures would), and whether the two programs' signatures (the benchmark
# labels: what each decision chose and how many actions it executed)
# agree. FILTER overrides the benchmarks' filter; MIN_TIME passes
# --benchmark_min_time.
set -eu

if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
    echo "usage: $0 OLD_BENCH NEW_BENCH [CORE]" >&2
    exit 2
fi
old=$1
new=$2
pin=""
if [ $# -ge 3 ]; then pin="taskset -c $3"; fi
rounds=${ROUNDS:-3}
filter=${FILTER:-'^BM_AlphaBetaDecision/[123]$|^BM_AlphaBetaDecisionAbilityRich/1$|^BM_RandomPlayout$|^BM_RandomPlayoutAbilityRich$'}
min_time=""
if [ -n "${MIN_TIME:-}" ]; then min_time="--benchmark_min_time=$MIN_TIME"; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The benchmarks the filter selects, by name, in the new program's order.
# shellcheck disable=SC2086
"$new" --benchmark_list_tests=true --benchmark_filter="$filter" >"$work/names" 2>/dev/null || {
    echo "$new cannot list its benchmarks" >&2
    exit 1
}
if [ ! -s "$work/names" ]; then
    echo "no benchmark matches $filter" >&2
    exit 1
fi

round=1
while [ "$round" -le "$rounds" ]; do
    index=0
    while read -r name; do
        index=$((index + 1))
        # The name as an exact pattern: the benchmarks' names hold '/'.
        pattern="^$(printf '%s' "$name" | sed 's/[][\\.*^$+?(){}|]/\\&/g')\$"
        for side in old new; do
            if [ "$side" = old ]; then program=$old; else program=$new; fi
            # The results go to a file of their own: the engine may print to
            # the standard output while a board is set up.
            # shellcheck disable=SC2086
            $pin "$program" --benchmark_filter="$pattern" --benchmark_out="$work/$side.$round.$index.json" \
                --benchmark_out_format=json $min_time >"$work/$side.$round.$index.log" 2>&1 || {
                echo "$program failed on $name in round $round:" >&2
                tail -20 "$work/$side.$round.$index.log" >&2
                exit 1
            }
        done
    done <"$work/names"
    echo "round $round of $rounds done" >&2
    round=$((round + 1))
done

python3 - "$work" "$rounds" <<'EOF'
import glob, json, os, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
names = [line.strip() for line in open(os.path.join(work, "names")) if line.strip()]
best = {"old": {}, "new": {}}
rates = {"old": {}, "new": {}}
labels = {"old": {}, "new": {}}
for side in ("old", "new"):
    for path in glob.glob(os.path.join(work, side + ".*.json")):
        round_number = int(os.path.basename(path).split(".")[1])
        for b in json.load(open(path))["benchmarks"]:
            if b.get("run_type", "iteration") != "iteration":
                continue
            name = b["name"]
            if b.get("error_occurred"):
                labels[side].setdefault(name, set()).add("error: " + b.get("error_message", ""))
                continue
            rate = b.get("nodes_per_s", b.get("steps_per_s"))
            if rate is not None:
                rates[side].setdefault(name, {})[round_number] = rate
                if rate > best[side].get(name, 0.0):
                    best[side][name] = rate
            labels[side].setdefault(name, set()).add(b.get("label", ""))

def figure(rate):
    return "%.3g M/s" % (rate / 1e6) if rate is not None else "-"

print("%-34s %12s %12s %7s  %s" % ("benchmark", "old", "new", "ratio", "signatures"))
all_agree = True
for name in names:
    o, n = best["old"].get(name), best["new"].get(name)
    old_rounds, new_rounds = rates["old"].get(name, {}), rates["new"].get(name, {})
    paired = [new_rounds[r] / old_rounds[r] for r in old_rounds if r in new_rounds and old_rounds[r] > 0]
    ratio = "%.3f" % statistics.median(paired) if paired else "-"
    ol, nl = labels["old"].get(name, set()), labels["new"].get(name, set())
    if len(ol) == 1 and ol == nl:
        agree = "agree"
    else:
        all_agree = False
        agree = "DIFFER: old %s, new %s" % (sorted(ol), sorted(nl))
    print("%-34s %12s %12s %7s  %s" % (name, figure(o), figure(n), ratio, agree))
    if len(ol) == 1 and ol == nl:
        print("    " + next(iter(ol)))
sys.exit(0 if all_agree else 1)
EOF
