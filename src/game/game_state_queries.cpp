// Read-only questions about the game state. None changes anything or makes a
// journal record; those that a rule may change ask the hook list's runner.

#include <algorithm>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

bool game_state::is_in_graveyard(const piece* p) const {
    return p->zone != nullptr && (p->zone->id == ZONE_SILVER_GRAVEYARD || p->zone->id == ZONE_GOLD_GRAVEYARD);
}

bool game_state::is_other_friendly_creature(const player* pl, const piece* self, const piece* p) const {
    return p->is_creature && p != self && p->controller == pl;
}

bool game_state::is_enemy_creature(const player* pl, const piece* p) const {
    return p->is_creature && p->controller != pl;
}

bool game_state::is_in_own_scoring_cell(const piece* p) const {
    return p->zone != nullptr && p->controller != nullptr && is_scoring_cell(p->zone, p->controller);
}

bool game_state::zone_has_location(const zone* z) const {
    for (const piece* p : z->pieces) {
        if (p->is_location) return true;
    }
    return false;
}

bool game_state::zone_has_enemy_creature(const player* pl, const zone* z) const {
    for (const piece* p : z->pieces) {
        if (is_enemy_creature(pl, p)) return true;
    }
    return false;
}

bool game_state::zone_has_other_friendly_creature(const player* pl, const piece* self, const zone* z) const {
    for (const piece* p : z->pieces) {
        if (is_other_friendly_creature(pl, self, p)) return true;
    }
    return false;
}

bool game_state::zone_was_struck(const zone* z) const {
    return std::find(struck_zones.begin(), struck_zones.end(), z) != struck_zones.end();
}

namespace {

// The player ahead on victory points; Silver on a tie.
player* ahead_on_victory_points(game_state* game) {
    if (game->victory_points[1] > game->victory_points[0]) return game->gold_player;
    return game->silver_player;
}

}  // namespace

namespace {

// The initiative phase's acting player: the higher initiative value, else
// the player ahead. Kept apart from get_acting_player, whose other phases
// need no more than a member read (kept out of line, so that their path
// saves no registers).
[[gnu::noinline]] player* initiative_winner(game_state* game) {
    int silver = run_initiative_value_modifiers(game->initiative_value_modifiers, game, game->silver_player);
    int gold = run_initiative_value_modifiers(game->initiative_value_modifiers, game, game->gold_player);
    if (silver > gold) return game->silver_player;
    if (gold > silver) return game->gold_player;
    return ahead_on_victory_points(game);
}

}  // namespace

player* game_state::get_acting_player() {
    if (phases == nullptr) return silver_player;
    switch (phases->phase_id_at(phases->current_index())) {
    case PHASE_ID_INITIATIVE:
        return initiative_winner(this);
    case PHASE_ID_SPAWN_P1:
    case PHASE_ID_ACTION1_P1:
    case PHASE_ID_ACTION2_P1:
        return first_player;
    case PHASE_ID_SPAWN_P2:
    case PHASE_ID_ACTION1_P2:
    case PHASE_ID_ACTION2_P2:
        return second_player;
    case PHASE_ID_CONQUEST:
        return ahead_on_victory_points(this);
    default:
        return silver_player;
    }
}

player* game_state::get_destroying_player(const piece* p) const {
    const std::vector<piece*>& silver = marked_for_destruction[0];
    if (std::find(silver.begin(), silver.end(), p) != silver.end()) return silver_player;
    const std::vector<piece*>& gold = marked_for_destruction[1];
    if (std::find(gold.begin(), gold.end(), p) != gold.end()) return gold_player;
    return nullptr;
}

piece* game_state::find_other_unique_in_play(const piece* p, const player* pl) const {
    if (pl == nullptr) pl = p->controller;
    if (pl == nullptr) return nullptr;
    for (piece* other : pl->pieces) {
        if (other->zone == nullptr || other->zone->id <= ZONE_GOLD_GRAVEYARD) continue;
        if (other != p && other->unique_name == p->unique_name) return other;
    }
    return nullptr;
}

namespace {

// The piece itself and every piece of its zone that the match rule accepts.
int matching_count(game_state* game, piece* p) {
    if (p->zone == nullptr || p->zone->pieces.empty()) return 0;
    int count = 1;
    for (piece* q : p->zone->pieces) {
        if (run_piece_match_checks(game->piece_match_checks, game, p, q)) ++count;
    }
    return count;
}

}  // namespace

bool game_state::has_pair(piece* p) { return matching_count(this, p) == 2; }

bool game_state::has_triple(piece* p) { return matching_count(this, p) == 3; }

int game_state::get_damage(const piece* p) const {
    ptr_int_map::const_iterator it = damage.find(const_cast<piece*>(p));
    return it == damage.end() ? 0 : it->second;
}

bool game_state::has_pending_damage_results() {
    for (ptr_int_map::const_iterator it = damage.begin(); it != damage.end(); ++it) {
        piece* p = it->first;
        int amount = it->second;
        // Damage on a piece off the board settles nothing, as in the marking.
        if (p->zone == nullptr || p->zone->id <= ZONE_GOLD_GRAVEYARD) continue;
        int defense = run_defense_modifiers(defense_modifiers, this, p);
        int life = run_life_modifiers(life_modifiers, this, p);
        bool disruptable = amount >= defense && run_can_be_disrupted_checks(can_be_disrupted_checks, this, p);
        bool destroyable = amount >= life && run_can_be_destroyed_checks(can_be_destroyed_checks, this, p);
        if (disruptable || destroyable) return true;
    }
    return false;
}

void game_state::horizon_after_phases(int& out_turn, int& out_phase_id, int n) const {
    out_turn = turn;
    int i = phases->current_index();
    for (int step = 0; step < n; ++step) {
        i = phases->next_index(i);
        out_phase_id = phases->phase_id_at(i);
        if (i == 0) ++out_turn;
    }
}

bool game_state::is_past_horizon(int horizon_turn, int phase_id) const {
    if (turn != horizon_turn) return turn > horizon_turn;
    // An id missing from the sequence stands for the next id that is in it.
    return phases->current_index() > phases->horizon_index(phase_id);
}
