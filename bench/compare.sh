#!/bin/sh
# Compares the search speed of two builds of the benchmark program.
#
#   bench/compare.sh OLD_BENCH NEW_BENCH [CORE]
#
# Run from the project directory (the benchmarks read pieces/ and
# warbands/ from there). Runs the same benchmarks of the two programs
# alternately, three rounds (ROUNDS overrides), each pinned to CORE with
# taskset when it is given; takes each program's best nodes_per_s or
# steps_per_s per benchmark, and prints old, new and their ratio, and
# whether the two programs' signatures (the benchmark labels: what each
# decision chose and how many actions it executed) agree. FILTER overrides
# the benchmarks' filter; MIN_TIME passes --benchmark_min_time.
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

round=1
while [ "$round" -le "$rounds" ]; do
    for side in old new; do
        if [ "$side" = old ]; then program=$old; else program=$new; fi
        # shellcheck disable=SC2086
        # The results go to a file of their own: the engine may print to
        # the standard output while a board is set up.
        $pin "$program" --benchmark_filter="$filter" --benchmark_out="$work/$side.$round.json" \
            --benchmark_out_format=json $min_time >"$work/$side.$round.log" 2>&1 || {
            echo "$program failed in round $round:" >&2
            tail -20 "$work/$side.$round.log" >&2
            exit 1
        }
    done
    echo "round $round of $rounds done" >&2
    round=$((round + 1))
done

python3 - "$work" "$rounds" <<'EOF'
import json, sys
work, rounds = sys.argv[1], int(sys.argv[2])
best = {"old": {}, "new": {}}
labels = {"old": {}, "new": {}}
order = []
for side in ("old", "new"):
    for r in range(1, rounds + 1):
        for b in json.load(open("%s/%s.%d.json" % (work, side, r)))["benchmarks"]:
            if b.get("run_type", "iteration") != "iteration":
                continue
            name = b["name"]
            if name not in order:
                order.append(name)
            if b.get("error_occurred"):
                labels[side].setdefault(name, set()).add("error: " + b.get("error_message", ""))
                continue
            rate = b.get("nodes_per_s", b.get("steps_per_s"))
            if rate is not None and rate > best[side].get(name, 0.0):
                best[side][name] = rate
            labels[side].setdefault(name, set()).add(b.get("label", ""))

def figure(rate):
    return "%.3g M/s" % (rate / 1e6) if rate is not None else "-"

print("%-34s %12s %12s %7s  %s" % ("benchmark", "old", "new", "ratio", "signatures"))
all_agree = True
for name in order:
    o, n = best["old"].get(name), best["new"].get(name)
    ratio = "%.3f" % (n / o) if o and n else "-"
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
