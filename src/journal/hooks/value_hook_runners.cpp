#include "journal/hooks/value_hook_runners.h"

#include "abilities/framework/activated_ability.h"
#include "actions/action_attack.h"
#include "foundation/rules_config.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_layer_walk.h"
#include "players/player.h"

namespace {

int side_of(const player* p) { return p->is_silver ? 0 : 1; }

// The value lists whose walks are under way on this thread, one within
// another. A value question asked again while a hook of the same list works
// out its answer (a creature's power raised by the power of the creatures
// in play, itself among them) gets the rule's default without the hooks: a
// piece file can make hooks whose answers ask each other without end, and
// a default for the inner question keeps each question to one walk of each
// list. A list can be walked once at a time, so the stack holds at most one
// entry per list.
const int most_value_lists = 64;
thread_local const void* lists_walked[most_value_lists];
thread_local int lists_walked_count = 0;

bool walk_under_way(const void* list) {
    // Never reached by the game's own lists; a full stack answers as a walk
    // under way would, with the default.
    if (lists_walked_count >= most_value_lists) return true;
    for (int i = 0; i < lists_walked_count; ++i) {
        if (lists_walked[i] == list) return true;
    }
    return false;
}

// Counts a walk of the list as under way for as long as it lasts.
class running_walk {
public:
    explicit running_walk(const void* list) { lists_walked[lists_walked_count++] = list; }
    ~running_walk() { --lists_walked_count; }
    running_walk(const running_walk&) = delete;
    running_walk& operator=(const running_walk&) = delete;
};

// The slot starts at start; every layer-0 hook is called and may replace
// the base by answering true. When none answers, the slot takes the base
// (whatever a silent hook wrote is dropped). Then layers 1 to last_layer
// change the running value.
template <typename Hook, typename Base, typename... Args>
int replace_and_modify(hook_list<Hook>& list, int start, Base base, int last_layer, game_state* game,
                       Args&&... args) {
    // With no hook, no slot is written and the base stands; so it does for
    // a question asked within a walk of the same list.
    if (list.empty() || walk_under_way(&list)) return base();
    running_walk walk(&list);
    int slot = start;
    if (!call_every_hook(list.layers[HOOK_LAYER_REPLACE], &slot, game, args...)) slot = base();
    for (int layer = HOOK_LAYER_MODIFY; layer <= last_layer; ++layer) {
        call_every_hook(list.layers[layer], &slot, game, args...);
    }
    return slot;
}

// The slot starts at the seed; every hook of layers first_layer to
// last_layer changes it in turn.
template <typename Hook, typename... Args>
int accumulate(hook_list<Hook>& list, int seed, int first_layer, int last_layer, game_state* game,
               Args&&... args) {
    // A runner that visits one layer asks that layer alone: the check of
    // the whole list would cost more than the walk it saves.
    if ((first_layer == last_layer ? list.layers[first_layer].empty() : list.empty()) || walk_under_way(&list))
        return seed;
    running_walk walk(&list);
    int slot = seed;
    for (int layer = first_layer; layer <= last_layer; ++layer) {
        call_every_hook(list.layers[layer], &slot, game, args...);
    }
    return slot;
}

int at_least(int value, int floor) { return value < floor ? floor : value; }

}  // namespace

int run_power_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    int value = replace_and_modify(list, 0, [p]() { return p->power; }, HOOK_LAYER_MODIFY, game, p);
    return at_least(value, 0);
}

int run_defense_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    int value = replace_and_modify(list, 1, [p]() { return p->defense; }, HOOK_LAYER_MODIFY, game, p);
    return at_least(value, 1);
}

int run_life_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    int value = replace_and_modify(list, 1, [p]() { return p->life; }, HOOK_LAYER_MODIFY, game, p);
    return at_least(value, 1);
}

int run_initiative_roll_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p) {
    return replace_and_modify(
        list, 0, [game, p]() { return game->initiative_rolls[side_of(p)]; }, HOOK_LAYER_MODIFY, game, p);
}

int run_initiative_value_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p) {
    // The roll always comes from the game's own roll list, so a hook on the
    // roll changes the value too.
    return replace_and_modify(
        list, 0, [game, p]() { return run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, p); },
        HOOK_LAYER_MODIFY, game, p);
}

int run_spawn_cost_modifiers(hook_list<int_piece_zone_hook>& list, game_state* game, piece* p, zone* z) {
    int value = replace_and_modify(list, 0, [p]() { return p->spawn_cost; }, HOOK_LAYER_FINAL, game, p, z);
    return at_least(value, 0);
}

int run_num_attack_dice_modifiers(hook_list<int_attack_hook>& list, game_state* game, action_attack* attack) {
    return replace_and_modify(
        list, 0, [attack]() { return attack->num_attack_dice; }, HOOK_LAYER_MODIFY, game, attack);
}

int run_activation_cost_modifiers(hook_list<int_activated_int_hook>& list, game_state* game,
                                  activated_ability* a, int x) {
    int value = replace_and_modify(
        list, -1, [a, x]() { return add_clamped(x, a->activation_cost); }, HOOK_LAYER_FINAL, game, a, x);
    return at_least(value, 0);
}

int run_cell_conquest_modifiers(hook_list<int_zone_player_hook>& list, game_state* game, zone* cell,
                                player* p) {
    int value = replace_and_modify(
        list, 0, [cell, p]() { return cell->conquest_value[side_of(p)]; }, HOOK_LAYER_MODIFY, game, cell, p);
    return at_least(value, 0);
}

int run_warband_mini_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                     const piece_list& warband, const piece_list& examined) {
    // The hooks take both lists by value: each call copies them.
    return accumulate(list, 1, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, p, warband, examined);
}

int run_warband_total_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                      const piece_list& warband, const piece_list& examined) {
    return accumulate(list, 1, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, p, warband, examined);
}

int run_spawn_for_destroyed_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    return accumulate(list, spawn_for_destroyed_piece, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, p);
}

int run_conquest_for_destroyed_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p) {
    return accumulate(list, conquest_for_destroyed_piece, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, p);
}

int run_dice_damage_modifiers(hook_list<int_dice_damage_hook>& list, game_state* game, int damage,
                              const std::string& faces, action_attack* attack) {
    int value = accumulate(list, damage, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, damage, faces, attack);
    return at_least(value, 0);
}

int run_assigned_damage_modifiers(hook_list<int_assigned_damage_hook>& list, game_state* game, piece* p,
                                  int amount, int damage_source_flags, void* source) {
    int value = accumulate(list, amount, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, p, amount,
                           damage_source_flags, source);
    return at_least(value, 0);
}

int run_combat_damage_bonus_modifiers(hook_list<int_int_int_ability_hook>& list, game_state* game, int amount,
                                      int damage_source_flags, ability* source) {
    return accumulate(list, amount, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, amount, damage_source_flags,
                      source);
}

int run_claim_conquest_bonus_modifiers(hook_list<int_zone_piece_hook>& list, game_state* game, zone* cell,
                                       piece* p) {
    return accumulate(list, 0, HOOK_LAYER_MODIFY, HOOK_LAYER_MODIFY, game, cell, p);
}

int run_bonus_conquest_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p) {
    return accumulate(list, game->bonus_conquest[side_of(p)], HOOK_LAYER_MODIFY, HOOK_LAYER_MODIFY, game, p);
}

int run_won_turn_victory_point_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p) {
    return accumulate(list, victory_for_won_turn, HOOK_LAYER_REPLACE, HOOK_LAYER_FINAL, game, p);
}

std::string run_attack_dice_modifiers(hook_list<text_attack_hook>& list, game_state* game, std::string& faces,
                                      action_attack* attack) {
    if (list.empty()) return faces;
    for (int layer = HOOK_LAYER_REPLACE; layer <= HOOK_LAYER_FINAL; ++layer) {
        call_every_hook(list.layers[layer], faces, game, attack);
    }
    return faces;
}

namespace {

int accumulate_warband_hooks(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                             const piece_list& warband, const piece_list& counted) {
    int value = 1;
    if (list.empty()) return value;
    for (int layer = HOOK_LAYER_REPLACE; layer <= HOOK_LAYER_FINAL; ++layer) {
        for (int_piece_warband_hook* hook : list.layers[layer])
            if ((*hook)(&value, game, p, warband, counted)) note_hook_answer(game, hook);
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
