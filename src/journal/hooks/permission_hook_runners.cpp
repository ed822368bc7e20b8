#include "journal/hooks/permission_hook_runners.h"

#include <cstddef>
#include <vector>

#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_default_rules.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

namespace {

// Calls every hook of the layer with the shared answer slot and ANDs the
// answer of each hook that answered into the result. Answers whether some
// hook answered.
template <typename Hook, typename... Args>
bool and_answers(const std::vector<Hook*>& layer, bool& slot, bool& result, game_state* game, Args&... args) {
    bool answered = false;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        if ((*layer[i])(&slot, game, args...)) {
            answered = true;
            note_hook_answer(game, layer[i]);
            result = result && slot;
        }
    }
    return answered;
}

// Layer 0; the default rule when no layer-0 hook answered; layer 2.
template <typename Hook, typename Default, typename... Args>
bool replace_then_veto(hook_list<Hook>& list, Default default_rule, game_state* game, Args&... args) {
    if (list.empty()) return default_rule();
    bool slot = true;
    bool result = true;
    if (!and_answers(list.layers[HOOK_LAYER_REPLACE], slot, result, game, args...)) result = default_rule();
    and_answers(list.layers[HOOK_LAYER_RESTRICT], slot, result, game, args...);
    return result;
}

// Layers 0 and 2 with no default rule beyond the starting true: the AND of
// every answer.
template <typename Hook, typename... Args>
bool and_of_answers(hook_list<Hook>& list, game_state* game, Args&... args) {
    return replace_then_veto(list, []() { return true; }, game, args...);
}

// The rule of entering a zone when no layer-0 hook answered: anything
// enters a zone that is not a board cell, or when stacking is ignored, and a
// creature being spawned enters its owner's portal (all three allowed
// outright, which sets allowed_outright); otherwise the stacking limits of
// the player's creatures and of locations in the cell decide.
bool stacking_rule(const zone* z, const piece* p, const player* pl, bool ignore_stacking, bool spawning,
                   bool& allowed_outright) {
    allowed_outright = false;
    if (!is_board_cell(z) || ignore_stacking ||
        (spawning && p->is_creature && !p->is_location && z == p->owner->portal)) {
        allowed_outright = true;
        return true;
    }
    return stacking_limits_allow(z, p, pl);
}

// Whether the group fits in the zone beside the pieces the player has there
// and extra_count more, under the creature stacking limit.
bool group_fits(const zone* z, const piece_list& group, const player* pl, int extra_count) {
    int owned = 0;
    for (std::size_t i = 0; i < z->pieces.size(); ++i) {
        if (z->pieces[i]->controller == pl) ++owned;
    }
    return static_cast<int>(group.size()) <= stacking_limit_creatures - owned - extra_count;
}

}  // namespace

bool run_legal_attackers_checks(hook_list<bool_pieces_int_hook>& list, game_state* game,
                                const piece_list& attackers, int attack_type) {
    return and_of_answers(list, game, attackers, attack_type);
}

bool run_can_shift_to_cell_checks(hook_list<bool_zone_piece_hook>& list, game_state* game, zone* cell, piece* p) {
    return and_of_answers(list, game, cell, p);
}

bool run_can_goto_next_phase_checks(hook_list<bool_player_hook>& list, game_state* game, player* p) {
    return and_of_answers(list, game, p);
}

bool run_can_be_destroyed_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    return and_of_answers(list, game, p);
}

bool run_can_be_disrupted_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    return and_of_answers(list, game, p);
}

bool run_can_be_targeted_checks(hook_list<bool_piece_ability_hook>& list, game_state* game, piece* p,
                                ability* a) {
    return and_of_answers(list, game, p, a);
}

bool run_can_move_checks(hook_list<bool_player_piece_hook>& list, game_state* game, player* pl, piece* p) {
    return and_of_answers(list, game, pl, p);
}

bool run_can_spawn_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    return and_of_answers(list, game, p);
}

bool run_can_use_ability_checks(hook_list<bool_piece_ability_hook>& list, game_state* game, piece* owner,
                                ability* a) {
    // One layer visited: that layer's emptiness is the list's here.
    if (list.layers[HOOK_LAYER_RESTRICT].empty()) return true;
    bool slot = true;
    bool result = true;
    and_answers(list.layers[HOOK_LAYER_RESTRICT], slot, result, game, owner, a);
    return result;
}

bool run_scores_conquest_for_claiming_checks(hook_list<bool_player_hook>& list, game_state* game, player* p) {
    if (list.layers[HOOK_LAYER_REPLACE].empty()) return true;
    bool slot = true;
    bool result = true;
    and_answers(list.layers[HOOK_LAYER_REPLACE], slot, result, game, p);
    return result;
}

bool run_can_assign_damage_checks(hook_list<bool_piece_int_hook>& list, game_state* game, piece* p,
                                  int damage_source_flags) {
    return replace_then_veto(list, [p]() { return p->is_creature; }, game, p, damage_source_flags);
}

bool run_can_deathblow_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    auto phase_rule = [game, p]() {
        int phase_id = game->phases->phase_id_at(game->phases->current_index());
        bool first_players_action_phase = phase_id == PHASE_ID_ACTION1_P1 || phase_id == PHASE_ID_ACTION2_P1;
        return first_players_action_phase && p->controller == game->second_player;
    };
    return replace_then_veto(list, phase_rule, game, p);
}

bool run_can_shift_checks(hook_list<bool_player_piece_hook>& list, game_state* game, player* pl, piece* p) {
    return replace_then_veto(list, [p]() { return is_unengaged(p); }, game, pl, p);
}

bool run_can_strike_in_cell_checks(hook_list<bool_zone_player_hook>& list, game_state* game, zone* cell,
                                   player* pl) {
    auto strike_rule = [cell, pl]() { return strike_rule_allows(cell, pl); };
    return replace_then_veto(list, strike_rule, game, cell, pl);
}

bool run_piece_match_checks(hook_list<bool_piece_piece_hook>& list, game_state* game, piece* a, piece* b) {
    return replace_then_veto(list, [a, b]() { return a != b && a->name == b->name; }, game, a, b);
}

bool run_can_enter_zone_checks(hook_list<can_enter_zone_hook>& list, game_state* game, zone* z, piece* p,
                               player* pl, bool ignore_stacking, bool spawning) {
    bool allowed_outright = false;
    if (list.empty()) return stacking_rule(z, p, pl, ignore_stacking, spawning, allowed_outright);
    bool slot = true;
    bool result = true;
    if (!and_answers(list.layers[HOOK_LAYER_REPLACE], slot, result, game, z, p, pl, ignore_stacking, spawning)) {
        result = stacking_rule(z, p, pl, ignore_stacking, spawning, allowed_outright);
        // Allowed outright, without asking the vetoes.
        if (allowed_outright) return true;
    }
    and_answers(list.layers[HOOK_LAYER_RESTRICT], slot, result, game, z, p, pl, ignore_stacking, spawning);
    return result;
}

bool run_can_enter_zone_group_checks(hook_list<can_enter_zone_group_hook>& list, game_state* game, zone* z,
                                     const piece_list& group, player* pl, bool ignore_stacking, int extra_count) {
    if (list.empty()) return ignore_stacking || group_fits(z, group, pl, extra_count);
    bool slot = true;
    bool result = true;
    // The hooks take the group by value: each call copies it.
    if (!and_answers(list.layers[HOOK_LAYER_REPLACE], slot, result, game, z, group, pl, ignore_stacking,
                     extra_count) &&
        !ignore_stacking && !group_fits(z, group, pl, extra_count)) {
        result = false;
    }
    and_answers(list.layers[HOOK_LAYER_RESTRICT], slot, result, game, z, group, pl, ignore_stacking, extra_count);
    return result;
}

bool run_can_claim_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    if (list.layers[HOOK_LAYER_REPLACE].empty()) return is_unengaged(p);
    bool slot = true;
    bool result = true;
    if (!and_answers(list.layers[HOOK_LAYER_REPLACE], slot, result, game, p)) result = is_unengaged(p);
    return result;
}

bool run_gets_spawn_phase_checks(hook_list<bool_player_hook>& list, game_state* game, player* p) {
    // A roll of 1 by either side takes the spawn phase from both.
    auto roll_rule = [game]() {
        int silver = run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, game->silver_player);
        int gold = run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, game->gold_player);
        return silver != 1 && gold != 1;
    };
    if (list.empty()) return roll_rule();
    bool slot = true;
    bool result = true;
    if (!and_answers(list.layers[HOOK_LAYER_REPLACE], slot, result, game, p)) result = roll_rule();
    // Layer 1 sets the result outright.
    const std::vector<bool_player_hook*>& modify = list.layers[HOOK_LAYER_MODIFY];
    for (std::size_t i = 0; i < modify.size(); ++i) {
        if ((*modify[i])(&result, game, p)) note_hook_answer(game, modify[i]);
    }
    and_answers(list.layers[HOOK_LAYER_RESTRICT], slot, result, game, p);
    return result;
}

player* run_disrupt_chooser_modifiers(hook_list<player_piece_hook>& list, game_state* game, piece* p) {
    if (list.empty()) return p->controller->opponent;
    player* chooser = nullptr;
    bool answered = false;
    const std::vector<player_piece_hook*>& replace = list.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < replace.size(); ++i) {
        if ((*replace[i])(&chooser, game, p)) {
            answered = true;
            note_hook_answer(game, replace[i]);
        }
    }
    // A chooser left empty by the hooks would be a null call later: the
    // default chooser stands in for it.
    if (!answered || chooser == nullptr) chooser = p->controller->opponent;
    const std::vector<player_piece_hook*>& restrict_layer = list.layers[HOOK_LAYER_RESTRICT];
    for (std::size_t i = 0; i < restrict_layer.size(); ++i) {
        if ((*restrict_layer[i])(&chooser, game, p)) note_hook_answer(game, restrict_layer[i]);
    }
    if (chooser == nullptr) chooser = p->controller->opponent;
    return chooser;
}
