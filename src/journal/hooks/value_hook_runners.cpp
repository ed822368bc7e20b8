#include "journal/hooks/value_hook_runners.h"

#include <cstddef>

#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

namespace {

// Replace and modify: every layer-0 hook may replace the base (it answers
// true); when none does, the slot takes the base value. Then every hook of
// layer 1 changes the running value; their answers are ignored.
template <typename Hook, typename Base, typename... Args>
int replace_and_modify(hook_list<Hook>& list, int start, Base base, game_state* game, Args... args) {
    int value = start;
    bool answered = false;
    const typename hook_list<Hook>::layer_type& replace = list.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < replace.size(); ++i) {
        if ((*replace[i])(&value, game, args...)) answered = true;
    }
    if (!answered) value = base();
    const typename hook_list<Hook>::layer_type& modify = list.layers[HOOK_LAYER_MODIFY];
    for (std::size_t i = 0; i < modify.size(); ++i) (*modify[i])(&value, game, args...);
    return value;
}

}  // namespace

int run_spawn_cost_modifiers(hook_list<int_piece_zone_hook>& list, game_state* game, piece* p, zone* z) {
    int value = 0;
    bool answered = false;
    for (int_piece_zone_hook* hook : list.layers[HOOK_LAYER_REPLACE]) {
        if ((*hook)(&value, game, p, z))
            answered = true;
    }
    if (!answered)
        value = p->spawn_cost;
    for (int layer = HOOK_LAYER_MODIFY; layer <= HOOK_LAYER_FINAL; ++layer) {
        for (int_piece_zone_hook* hook : list.layers[layer])
            (*hook)(&value, game, p, z);
    }
    return value < 0 ? 0 : value;
}

int run_defense_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    int value = replace_and_modify(list, 1, [p]() { return p->defense; }, game, p);
    return value > 0 ? value : 1;
}

int run_life_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    int value = replace_and_modify(list, 1, [p]() { return p->life; }, game, p);
    return value > 0 ? value : 1;
}

int run_initiative_roll_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p) {
    return replace_and_modify(
        list, 0, [game, p]() { return game->initiative_rolls[p->is_silver ? 0 : 1]; }, game, p);
}

int run_initiative_value_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p) {
    return replace_and_modify(
        list, 0, [game, p]() { return run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, p); },
        game, p);
}

namespace {

int accumulate_warband_hooks(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                             const piece_list& warband, const piece_list& counted) {
    int value = 1;
    for (int layer = HOOK_LAYER_REPLACE; layer <= HOOK_LAYER_FINAL; ++layer) {
        for (int_piece_warband_hook* hook : list.layers[layer])
            (*hook)(&value, game, p, warband, counted);
    }
    return value;
}

} // namespace

int run_warband_mini_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                     piece_list warband, piece_list counted) {
    return accumulate_warband_hooks(list, game, p, warband, counted);
}

int run_warband_total_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                      piece_list warband, piece_list counted) {
    return accumulate_warband_hooks(list, game, p, warband, counted);
}
