// The small journaled changes the rules make to the game state: bonus
// points, the creature flag, the start of a strike, control of a piece, what
// is forgotten about a piece leaving play, the unique conflict and the
// disruption and destruction marks. None raises an event or logs.

#include <algorithm>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "actions/action_attack.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

int side_of(const player* p) { return p->is_silver ? 0 : 1; }

template <typename T>
bool contains(const std::vector<T*>& list, const T* element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

}  // namespace

void game_state::add_bonus_conquest(player* pl, int n) {
    int side = side_of(pl);
    journal_set_int(&bonus_conquest[side], add_clamped(bonus_conquest[side], n));
}

void game_state::add_bonus_spawn_points(player* pl, int n) {
    int side = side_of(pl);
    journal_set_int(&bonus_spawn_points[side], add_clamped(bonus_spawn_points[side], n));
}

void game_state::set_is_creature(piece* p, bool value) { journal_set_bool(&p->is_creature, value); }

void game_state::start_strike(zone* cell, action_attack* attack) {
    journal_set_zone(&attack->target_cell, cell);
    journal_zone_list(STATE_CHANGE_OP_ADD, &struck_zones, cell);
    journal_set_ptr(reinterpret_cast<void**>(&current_battle), static_cast<action*>(attack));
}

void game_state::change_controller(piece* p, player* new_controller) {
    player* old = p->controller;
    if (old == new_controller) return;
    journal_standing(p, old, p->zone, new_controller, p->zone);
    journal_set_player(&p->controller, new_controller);
    journal_piece_list(STATE_CHANGE_OP_ADD, &new_controller->pieces, p);
    journal_piece_list(STATE_CHANGE_OP_REMOVE, &old->pieces, p);
    for (std::size_t i = 0; i < p->static_abilities.size(); ++i) {
        p->static_abilities[i]->set_player(this, new_controller);
    }
}

void game_state::forget_piece_state(piece* p) {
    // Each removal takes out the first entry of that ability, which is the
    // one at i (the earlier entries of the piece are gone already), and
    // the next entry moves up into its place; nothing is copied, so a warm
    // search allocates nothing here.
    std::vector<activated_ability*>* lists[2] = {&used_spawn_abilities, &used_abilities};
    for (std::vector<activated_ability*>* list : lists) {
        std::size_t i = 0;
        while (i < list->size()) {
            if ((*list)[i]->owner == p) {
                journal_activated_ability_list(STATE_CHANGE_OP_REMOVE, list, (*list)[i]);
            } else {
                ++i;
            }
        }
    }
    journal_set_map_ptr_int(&damage, p, 0, false);
    if (p->controller != p->owner) change_controller(p, p->owner);
}

void game_state::check_unique_conflict(piece* p) {
    if (find_other_unique_in_play(p) == nullptr) return;
    if (p->zone == nullptr || p->zone->id < ZONE_A1) return;
    journal_set_bool(&unique_conflict_pending, true);
}

void game_state::mark_for_disruption(piece* p) {
    if (contains(marked_for_disruption, p)) return;
    journal_piece_list(STATE_CHANGE_OP_ADD, &marked_for_disruption, p);
}

void game_state::mark_for_destruction(piece* p, player* credited) {
    if (contains(marked_for_destruction[0], p) || contains(marked_for_destruction[1], p)) return;
    journal_piece_list(STATE_CHANGE_OP_ADD, &marked_for_destruction[side_of(credited)], p);
}

void game_state::unmark_piece(piece* p, bool keep_destruction_mark) {
    if (!keep_destruction_mark) {
        for (int side = 0; side < 2; ++side) {
            if (contains(marked_for_destruction[side], p)) {
                journal_piece_list(STATE_CHANGE_OP_REMOVE, &marked_for_destruction[side], p);
            }
        }
    }
    if (contains(marked_for_disruption, p)) journal_piece_list(STATE_CHANGE_OP_REMOVE, &marked_for_disruption, p);
}

bool game_state::is_marked_for_destruction(const piece* p) const {
    return contains(marked_for_destruction[0], p) || contains(marked_for_destruction[1], p);
}

bool game_state::is_marked_for_disruption(const piece* p) const { return contains(marked_for_disruption, p); }
