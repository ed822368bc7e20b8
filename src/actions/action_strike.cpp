#include "actions/action_strike.h"

#include <algorithm>
#include <cstdint>

#include "actions/action_declare_attackers.h"
#include "actions/action_regular_attack.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

// Notified when a strike has chosen its cell, with the strike as data. It
// has no name among the event ids.
const int strike_cell_chosen_event = 2012;

// The most creatures whose subsets are all offered to a person: the subsets
// are numbered by a 32-bit mask. Beyond it only the whole set is offered.
const std::size_t max_subset_pieces = 30;

const std::vector<piece*> no_pieces;

void* reported(int event_id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(event_id)); }

}  // namespace

action_strike::action_strike() : attack(nullptr) { type_id = class_type_id; }

std::string action_strike::to_string() const {
    switch (state) {
    case STATE_BEGIN:
        return "[" + cell->name + "]: Declare strike";
    case STATE_DECLARE_ATTACKERS:
        return "[" + cell->name + "]: Declare attackers for strike";
    case STATE_START_ATTACK:
        return "[" + cell->name + "]: Done declaring attackers for strike";
    default:
        return "Strike unknown state \"" + std::to_string(state) + "\"";
    }
}

bool action_strike::step_begin(game_state* game, bool* state_changed, int* next_state, action_group_list&) {
    attack = game->take_pooled<action_regular_attack>();
    // A recycled attack still holds the attackers, players and lists of its
    // last battle, which the evaluation of a search reads while this strike
    // is the current battle: it starts empty, as a new one does, and gets
    // its attackers and dice once they are declared.
    attack->init(player, attacking_player, cell, cell, 0, no_pieces, std::vector<piece*>());
    attack->attack_type = ATTACK_TYPE_REGULAR;
    game->start_strike(cell, attack);
    notify_event(strike_cell_chosen_event, game, this);
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, "[" + cell->name + "]: Cell chosen for strike",
                    reported(strike_cell_chosen_event));
    }
    *next_state = STATE_DECLARE_ATTACKERS;
    *state_changed = true;
    return true;
}

bool action_strike::step_declare_attackers(game_state* game, bool*, int*, action_group_list& out) {
    choices.clear();
    make_declare_attackers_choices(game, choices);
    if (choices.empty()) {
        game->journal_set_ptr(reinterpret_cast<void**>(&game->current_battle), nullptr);
        return false;
    }
    notify_event(EVENT_ID_COMBAT_STARTED, game, this);
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, "[" + cell->name + "]: Strike starting", reported(EVENT_ID_COMBAT_STARTED));
    }
    // A computer, or a search, has been given only the first set.
    out.push_back(game->make_action_group(choices));
    return true;
}

void action_strike::make_declare_attackers_choices(game_state* game, std::vector<action*>& out) {
    own_pieces.clear();
    enemy_pieces.clear();
    for (piece* p : cell->pieces) {
        if (!p->is_creature) continue;
        if (p->controller == attacking_player) {
            own_pieces.push_back(p);
        } else if (p->controller == attacking_player->opponent) {
            enemy_pieces.push_back(p);
        }
    }
    if (own_pieces.empty()) {
        if (!game->anyone_searching()) {
            raise_event(EVENT_ID_INFO, game, "[" + cell->name + "]: No (remaining) pieces present to attack in cell",
                        nullptr);
        }
        return;
    }
    if (enemy_pieces.empty()) {
        if (!game->anyone_searching()) {
            raise_event(EVENT_ID_INFO, game,
                        "[" + cell->name + "]: No (remaining) pieces present to be attacked in cell", nullptr);
        }
        return;
    }
    // Equal names cannot occur among one side's tagged pieces, so the order
    // is the same in every copy of the game.
    std::sort(own_pieces.begin(), own_pieces.end(), piece_name_less);

    const std::size_t n = own_pieces.size();
    const bool first_only = !attacking_player->is_human || game->anyone_searching();
    if (first_only || n > max_subset_pieces) {
        // The subsets in the order offered: mask 2^n - 1 down to 1, bit i
        // selecting the i-th creature. Only the first legal one is wanted,
        // so they are built one at a time and the walk stops there. Past
        // the mask's width only the whole set is tried.
        const std::uint64_t full = n > max_subset_pieces ? 0 : (std::uint64_t(1) << n) - 1;
        if (full == 0) {
            if (run_legal_attackers_checks(game->legal_attackers_checks, game, own_pieces, ATTACK_TYPE_REGULAR)) {
                offer_declaration(game, own_pieces, out);
            }
            return;
        }
        for (std::uint64_t mask = full; mask >= 1; --mask) {
            subset_scratch.clear();
            for (std::size_t i = 0; i < n; ++i) {
                if (mask & (std::uint64_t(1) << i)) subset_scratch.push_back(own_pieces[i]);
            }
            if (run_legal_attackers_checks(game->legal_attackers_checks, game, subset_scratch, ATTACK_TYPE_REGULAR)) {
                offer_declaration(game, subset_scratch, out);
                return;
            }
        }
        return;
    }

    std::vector<std::vector<piece*>> subsets = all_subsets(own_pieces, true);
    std::reverse(subsets.begin(), subsets.end());
    for (const std::vector<piece*>& subset : subsets) {
        if (run_legal_attackers_checks(game->legal_attackers_checks, game, subset, ATTACK_TYPE_REGULAR)) {
            offer_declaration(game, subset, out);
        }
    }
}

void action_strike::offer_declaration(game_state* game, const std::vector<piece*>& subset,
                                      std::vector<action*>& out) {
    action_declare_attackers* declaration = game->take_pooled<action_declare_attackers>();
    declaration->init(player, attack, subset, true);
    declaration->set_parent(game, this);
    out.push_back(declaration);
}

void action_strike::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_declare_attackers::class_type_id) return;
    for (piece* p : static_cast<action_declare_attackers*>(child)->attackers) {
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &attackers, p);
    }
    game->journal_set_int(&state, STATE_START_ATTACK);
}

bool action_strike::step_start_attack(game_state* game, bool*, int*, action_group_list& out) {
    if (attackers.empty()) {
        game->journal_set_ptr(reinterpret_cast<void**>(&game->current_battle), nullptr);
        return false;
    }
    int dice = 0;
    for (piece* p : attackers) dice = add_clamped(dice, run_power_modifiers(game->power_modifiers, game, p));
    // The attack is the running battle already: its declared attackers and
    // dice go in through the journal.
    attack->reinit_journaled(game, player, attacking_player, cell, cell, dice, attackers, no_pieces);
    out.push_back(game->make_single_action_group(attack));
    return false;
}
