/*
 * Gives the strike and deathblow battles their shared equality and state driver. execute
 * dispatches on state to one of three virtual steps. Each step may report a next state, and the
 * driver writes that state through the journal only after the step returns, so a search can take
 * the move back.
 */
#include "actions/action_battle.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

// For each piece of a, looks for a piece of b with the same display name; the break stops one
// piece of a from being counted twice. Example: a = {X, X}, b = {X} gives 2, because each X finds
// the single X.
int count_named_matches(const std::vector<piece*>& a, const std::vector<piece*>& b) {
    int count = 0;
    for (const piece* p : a) {
        for (const piece* q : b) {
            if (p->display_name == q->display_name) {
                ++count;
                break;
            }
        }
    }
    return count;
}

action_battle::action_battle() : attacking_player(nullptr), cell(nullptr) {}

void action_battle::init(::player* chooser, ::player* attacker, zone* battle_cell) {
    // Plain writes, not the journal.
    state = STATE_BEGIN;
    parent = nullptr;
    player = chooser;
    attacking_player = attacker;
    cell = battle_cell;
    attackers.clear();
}

bool action_battle::equals(const action& other) const {
    const action_battle* that = dynamic_cast<const action_battle*>(&other);
    if (that == nullptr) return action::equals(other);
    if (cell->id != that->cell->id) return false;
    int matches = count_named_matches(attackers, that->attackers);
    // Requiring the match count to equal both sizes rejects lists of different length and any
    // attacker here without a namesake there.
    if (matches != static_cast<int>(attackers.size()) || matches != static_cast<int>(that->attackers.size())) {
        return false;
    }
    return action::equals(other);
}

std::string action_battle::to_string() const { return "Unknown battle"; }

bool action_battle::execute(game_state* game, action_group_list& out) {
    bool changed = false;
    int next = 0;
    bool more;
    switch (state) {
    case STATE_BEGIN:
        more = step_begin(game, &changed, &next, out);
        break;
    case STATE_DECLARE_ATTACKERS:
        more = step_declare_attackers(game, &changed, &next, out);
        break;
    case STATE_START_ATTACK:
        more = step_start_attack(game, &changed, &next, out);
        break;
    default:
        return false;
    }
    // The state moves only when the step asked for it; the step's own answer is returned either
    // way.
    if (changed) game->journal_set_int(&state, next);
    return more;
}

bool action_battle::step_begin(game_state*, bool*, int*, action_group_list&) { return false; }

bool action_battle::step_declare_attackers(game_state*, bool*, int*, action_group_list&) { return false; }

bool action_battle::step_start_attack(game_state*, bool*, int*, action_group_list&) { return false; }
