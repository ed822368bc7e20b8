/*
 * Re-runs a piece's comes-into-play ability on demand. The action is filled by init, compared by
 * its ability, and described by its owner's name and the ability's text. When it executes, it sets
 * the ability's player, resets it, reports the triggering and hands the ability on as the next
 * single action group. Nothing is paid and nothing is recorded as used.
 */
#include "actions/action_activate_cip_ability.h"

#include "abilities/framework/triggered_ability.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

action_activate_cip_ability::action_activate_cip_ability() : ability_player(nullptr), cip_ability(nullptr) {
    type_id = class_type_id;
}

void action_activate_cip_ability::init(::player* chooser, ::player* ability_player_, triggered_ability* cip) {
    player = chooser;
    ability_player = ability_player_;
    cip_ability = cip;
    parent = nullptr;
}

// Abilities compare through their own equals. Two null abilities count as equal, but a null
// against a non-null does not.
bool action_activate_cip_ability::equals(const action& other) const {
    const action_activate_cip_ability* that = dynamic_cast<const action_activate_cip_ability*>(&other);
    if (that == nullptr) return false;
    if (cip_ability == nullptr || that->cip_ability == nullptr) {
        if (cip_ability != that->cip_ability) return false;
    } else if (!cip_ability->equals(*that->cip_ability)) {
        return false;
    }
    return action::equals(other);
}

std::string action_activate_cip_ability::to_string() const {
    std::string text = "Activate " + cip_ability->owner->display_name + "'s {CiP} ability";
    std::string display = cip_ability->to_string();
    if (!display.empty()) text += ": " + display;
    return text;
}

bool action_activate_cip_ability::execute(game_state* game, action_group_list& out) {
    cip_ability->set_player(game, ability_player);
    cip_ability->reset(game, nullptr);
    // No text is built while anyone searches, but report_ability_triggered is still called, with
    // null, so the triggering is reported either way.
    if (!game->anyone_searching()) {
        std::string display = cip_ability->to_string();
        const std::string& owner = cip_ability->owner->display_name;
        // An ability with no text of its own is named by its owner alone, as in "Guard's ability
        // triggered"; otherwise its text is quoted.
        std::string text = display.empty() ? owner + "'s ability triggered"
                                           : owner + "'s ability '" + display + "' triggered via activation";
        game->report_ability_triggered(&text);
    } else {
        game->report_ability_triggered(nullptr);
    }
    out.push_back(game->make_single_action_group(cip_ability));
    // Returns false because this action's own work is done; the ability itself waits in out as the
    // next pending group.
    return false;
}
