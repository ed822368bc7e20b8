#include "actions/action_deathblow.h"

#include <algorithm>

#include "actions/action_declare_attackers.h"
#include "actions/action_deathblow_attack.h"
#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

enum deathblow_state { STATE_BEGIN = 1, STATE_START_ATTACK = 3 };

// The sets are numbered by a 32-bit mask: no more pieces than this take
// part. A cell never holds nearly as many.
const std::size_t max_subset_pieces = 30;

}  // namespace

action_deathblow::action_deathblow() { type_id = class_type_id; }

std::string action_deathblow::to_string() const {
    const std::string name = cell != nullptr ? cell->name : std::string();
    switch (state) {
    case STATE_BEGIN:
        return "Deathblow in [" + name + "]";
    case STATE_START_ATTACK:
        return "Continue deathblow in [" + name + "] done declaring attackers";
    default:
        return "Deathblow unknown state \"" + std::to_string(state) + "\"";
    }
}

void action_deathblow::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_declare_attackers::class_type_id) return;
    action_regular_attack* combat = static_cast<action_regular_attack*>(game->current_battle);
    for (piece* attacker : static_cast<action_declare_attackers*>(child)->attackers) {
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &attackers, attacker);
        // The combat offers a piece that has made its deathblow no other.
        if (combat != nullptr) combat->add_deathblow_piece(game, attacker);
    }
    game->journal_set_int(&state, STATE_START_ATTACK);
}

bool action_deathblow::step_begin(game_state* game, bool*, int*, action_group_list& out) {
    // Choosing the deathblow uses up the cell's entry, whatever follows.
    if (game->current_battle != nullptr) {
        static_cast<action_regular_attack*>(game->current_battle)->remove_deathblow_cell(game, attacking_player, cell);
    } else if (parent != nullptr && parent->type_id == action_handle_damage_outside_of_combat::class_type_id) {
        static_cast<action_handle_damage_outside_of_combat*>(parent)->remove_deathblow_cell(game, attacking_player,
                                                                                           cell);
    }

    make_declare_attackers_choices(game, choices);
    if (choices.empty()) return false;
    // A computer, and every search, sees the whole set only.
    if (!attacking_player->is_human || game->anyone_searching()) choices.resize(1);
    out.push_back(game->make_action_group(choices));
    return true;
}

bool action_deathblow::step_start_attack(game_state* game, bool*, int*, action_group_list& out) {
    int dice = 0;
    for (piece* attacker : attackers)
        dice = add_clamped(dice, run_power_modifiers(game->power_modifiers, game, attacker));
    action_deathblow_attack* attack = game->take_pooled<action_deathblow_attack>();
    attack->init(player, attacking_player, cell, cell, dice, attackers, std::vector<piece*>());
    out.push_back(game->make_single_action_group(attack));
    return false;
}

void action_deathblow::make_declare_attackers_choices(game_state* game, std::vector<action*>& out) {
    out.clear();
    eligible.clear();
    for (piece* p : cell->pieces) {
        if (p->controller != attacking_player) continue;
        if (!game->is_marked_for_destruction(p)) continue;
        if (!run_can_deathblow_checks(game->can_deathblow_checks, game, p)) continue;
        eligible.push_back(p);
    }
    std::sort(eligible.begin(), eligible.end(), piece_name_less);
    if (eligible.size() > max_subset_pieces) eligible.resize(max_subset_pieces);

    // Every non-empty set, whole set first: the masks from the highest down,
    // bit i selecting the i-th piece, members in list order.
    const unsigned count = static_cast<unsigned>(eligible.size());
    if (count == 0) return;
    const bool first_only = !attacking_player->is_human || game->anyone_searching();
    for (unsigned long mask = (1ul << count) - 1; mask >= 1; --mask) {
        subset.clear();
        for (unsigned i = 0; i < count; ++i) {
            if (mask & (1ul << i)) subset.push_back(eligible[i]);
        }
        if (!run_legal_attackers_checks(game->legal_attackers_checks, game, subset, ATTACK_TYPE_DEATHBLOW)) continue;
        action_declare_attackers* declaration = game->take_pooled<action_declare_attackers>();
        declaration->init(player, this, subset, false);
        declaration->set_parent(game, this);
        out.push_back(declaration);
        // Only the first would be kept: building the rest is wasted work.
        if (first_only) return;
    }
}
