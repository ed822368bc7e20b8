/*
 * Builds one offered set of attackers for a strike or a deathblow and announces it when chosen.
 * init copies the set and leaves parent null, equality goes by piece names, and execution refills
 * the member announcement and notifies EVENT_ID_DECLARED_ATTACKERS, leaving the recording of the
 * attackers to the battle that offered the set.
 */
#include "actions/action_declare_attackers.h"

#include "actions/action_attack.h"
#include "actions/action_battle.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

action_declare_attackers::action_declare_attackers()
    : for_strike(false), battle(nullptr), announcement(nullptr, std::vector<piece*>(), ATTACK_TYPE_REGULAR) {
    type_id = class_type_id;
}

void action_declare_attackers::init(::player* chooser, action* battle_action, const std::vector<piece*>& declared,
                                    bool strike) {
    attackers.assign(declared.begin(), declared.end());
    battle = battle_action;
    for_strike = strike;
    player = chooser;
    parent = nullptr;
}

bool action_declare_attackers::equals(const action& other) const {
    const action_declare_attackers* that = dynamic_cast<const action_declare_attackers*>(&other);
    if (that == nullptr) return action::equals(other);
    int matches = count_named_matches(attackers, that->attackers);
    // The match count must equal both sizes, so sets of different lengths never compare equal.
    if (matches != static_cast<int>(attackers.size()) || matches != static_cast<int>(that->attackers.size())) {
        return false;
    }
    return action::equals(other);
}

std::string action_declare_attackers::to_string() const {
    std::string text;
    if (attackers.empty()) {
        text = "Declare no attackers";
    } else {
        // A strike's declaration names the struck cell, which the strike set
        // as its attack's target cell.
        text = for_strike ? "[" + static_cast<const action_attack*>(battle)->target_cell->name + "]: Declare "
                          : "Declare ";
        for (std::size_t i = 0; i < attackers.size(); ++i) {
            text += attackers[i]->display_name;
            // Names are joined by ", " and the last is followed by a space: Ash and Bone give
            // "Declare Ash, Bone as attackers".
            text += i + 1 < attackers.size() ? ", " : " ";
        }
        text += attackers.size() < 2 ? "as an attacker" : "as attackers";
    }
    // Applies to the empty declaration as well, giving "Declare no attackers for deathblow".
    if (!for_strike) text += " for deathblow";
    return text;
}

bool action_declare_attackers::execute(game_state* game, action_group_list&) {
    announcement.origin = battle;
    announcement.attackers.assign(attackers.begin(), attackers.end());
    // The attack type is derived from the flag, not stored in the declaration.
    announcement.attack_type = for_strike ? ATTACK_TYPE_REGULAR : ATTACK_TYPE_DEATHBLOW;
    notify_event(EVENT_ID_DECLARED_ATTACKERS, game, &announcement);
    // Returns false: nothing further is queued.
    return false;
}
