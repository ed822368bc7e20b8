// The game's dice rolls for the rules: the initiative roll and the attack
// dice. While a computer opponent searches, both sides' dice are drawn from
// that opponent's preference lists rather than from the real die.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dice.h"
#include "foundation/die.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "players/ai_player.h"
#include "turns/phase_initiative.h"

namespace {

// The side whose search is running, Silver asked first; null when nobody
// searches or when the searching side keeps no preference lists (a human
// side whose trials set the flag rolls on the real dice).
ai_player* searching_computer(game_state* game) {
    player* searcher = nullptr;
    if (game->silver_player != nullptr && game->silver_player->is_searching)
        searcher = game->silver_player;
    else if (game->gold_player != nullptr && game->gold_player->is_searching)
        searcher = game->gold_player;
    if (searcher == nullptr || searcher->is_human)
        return nullptr;
    return static_cast<ai_player*>(searcher);
}

// The dice handed to the roller; a die has no state, so one set per thread
// serves every roll and a search does not allocate for it once warm.
const std::vector<die>& dice_set(int count) {
    static thread_local std::vector<die> dice;
    if (count < 0)
        count = 0;
    if (dice.size() != static_cast<size_t>(count))
        dice.resize(static_cast<size_t>(count));
    return dice;
}

// A preference list left empty (a die too small for the style's half of
// it) falls back to the real die, so that no roll is made on nothing.
template <typename T>
const std::vector<T>* preferred_or_real(const std::vector<T>& preferred, const std::vector<T>& real_die) {
    return preferred.empty() ? &real_die : &preferred;
}

// Whether the list offers no value but 1.
bool only_ones(const std::vector<int>& values) {
    for (int v : values) {
        if (v != 1)
            return false;
    }
    return true;
}

// The initiative die's values other than 1, in a list kept per thread, so
// that a warm search allocates nothing for it.
const std::vector<int>& die_values_above_one() {
    static thread_local std::vector<int> values;
    values.clear();
    for (int v : initiative_die_values) {
        if (v != 1)
            values.push_back(v);
    }
    return values;
}

} // namespace

int game_state::roll_initiative(player* roller) {
    const std::vector<int>* values = &initiative_die_values;
    if (ai_player* searcher = searching_computer(this)) {
        values = preferred_or_real(roller == searcher ? searcher->own_initiative_values
                                                      : searcher->other_initiative_values,
                                   initiative_die_values);
        // A preference list that holds nothing but 1 (the lower half of a
        // small die) cannot give a value that stands in a turn where a 1 is
        // rolled again: the search would reroll it for ever. It then
        // assumes the die's values that may stand.
        if (only_ones(*values) && !phase_initiative::one_may_stand(this)) {
            const std::vector<int>& standing = die_values_above_one();
            if (!standing.empty())
                values = &standing;
        }
    }
    return roll_d6_value(dice_set(1), this, roller, *values);
}

const std::vector<std::string>& game_state::attack_faces_for(player* roller) {
    ai_player* searcher = searching_computer(this);
    if (searcher == nullptr)
        return attack_die_faces;
    return *preferred_or_real(roller == searcher ? searcher->own_attack_faces : searcher->other_attack_faces,
                              attack_die_faces);
}

std::string game_state::roll_attack_dice(player* roller, action_attack* attack, int count) {
    // A count made from numbers at the int limits rolls the most one roll
    // may; the text tells the dice really rolled.
    if (count > most_dice_in_one_roll) count = most_dice_in_one_roll;
    const std::vector<std::string>* faces = &attack_faces_for(roller);
    const std::vector<die>& dice = dice_set(count);
    const std::string rolled = ::roll_attack_dice(dice, this, roller, *faces);

    // The record copies the faces: it is built only when someone listens.
    if (has_event_listeners(EVENT_ID_ATTACK_DICE_ROLLED)) {
        event_info_attack_dice_roll info(attack, rolled, roller, static_cast<int>(faces->size()));
        event_entity::notify_event(EVENT_ID_ATTACK_DICE_ROLLED, this, &info);
    }

    const bool searching = (silver_player != nullptr && silver_player->is_searching) ||
                           (gold_player != nullptr && gold_player->is_searching);
    if (!searching) {
        const std::string text = "Rolled " + std::to_string(count) + " attack " + (count == 1 ? "die" : "dice") +
                                 ", results " + rolled;
        event_entity::raise_event(EVENT_ID_INFO, this, text,
                                  reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_ATTACK_DICE_ROLLED)));
    }
    return rolled;
}
