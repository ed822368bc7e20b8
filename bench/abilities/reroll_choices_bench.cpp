// Speed of finding the sets of dice a player may roll again after a roll,
// and proof that a warm find allocates nothing: a roll of fourteen dice
// (1,295 sets), one of thirty (46,655 sets, the most offered in full), and
// rolls of the most dice one roll may hold, whose lists stop at the ceiling
// without walking the rest, for any size and for exactly half the dice.

#include <string>

#include <benchmark/benchmark.h>

#include "abilities/library/dice/reroll_face_choices.h"
#include "foundation/count_limits.h"
#include "support/warm_allocations.h"

namespace reroll_choices_bench {

std::string even_roll(int dice) {
    const char faces[] = "123BMm";
    std::string roll;
    for (int i = 0; i < dice; ++i) roll += faces[i % 6];
    return roll;
}

void find_choices(benchmark::State& state, const std::string& roll, int size, bool up_to, const char* allowed) {
    reroll_face_choices choices;
    measure_warm_steps(
        state, 3, [&] {
            choices.find(roll, size, up_to, allowed);
            benchmark::DoNotOptimize(choices.count());
        },
        "allocations", "a warm find allocated");
    state.counters["choices"] = static_cast<double>(choices.count());
}

void BM_RerollChoicesFourteenDice(benchmark::State& state) {
    find_choices(state, "112233BBMMmm3M", 14, true, nullptr);
}
BENCHMARK(BM_RerollChoicesFourteenDice);

void BM_RerollChoicesThirtyDice(benchmark::State& state) { find_choices(state, even_roll(30), 30, true, nullptr); }
BENCHMARK(BM_RerollChoicesThirtyDice);

void BM_RerollChoicesLargestRollAnySize(benchmark::State& state) {
    find_choices(state, even_roll(most_dice_in_one_roll), most_dice_in_one_roll, true, nullptr);
}
BENCHMARK(BM_RerollChoicesLargestRollAnySize);

void BM_RerollChoicesLargestRollHalf(benchmark::State& state) {
    find_choices(state, even_roll(most_dice_in_one_roll), most_dice_in_one_roll / 2, false, nullptr);
}
BENCHMARK(BM_RerollChoicesLargestRollHalf);

// A computer's misses only, up to every die.
void BM_RerollChoicesLargestRollMisses(benchmark::State& state) {
    find_choices(state, even_roll(most_dice_in_one_roll), most_dice_in_one_roll, true, "Mm");
}
BENCHMARK(BM_RerollChoicesLargestRollMisses);

}  // namespace reroll_choices_bench
