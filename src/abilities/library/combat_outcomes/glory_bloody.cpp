/*
 * Bloody Glory arms itself when its owner is declared as an attacker. It then tallies the damage
 * its controller assigns until the combat ends and pays out if the tally meets the threshold.
 * should_trigger selects the declaration; reset and resolve run inside that trigger handling.
 * resolve registers one listener for both the damage and combat-end events and sets the journaled
 * armed flag. on_combat_event grows damage_count, and on combat end it awards the points if
 * earned, unregisters the listener and disarms. The next declaration then starts from zero.
 */
#include "abilities/library/combat_outcomes/glory_bloody.h"

#include <algorithm>
#include <string>

#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/events/event_info_declared_attackers.h"
#include "players/player.h"

glory_bloody::glory_bloody(piece* owner_, int damage_threshold_, int conquest_amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS),
      damage_threshold(damage_threshold_),
      conquest_amount(conquest_amount_),
      damage_count(0),
      armed(false) {
    // Resolves inside the trigger handling rather than being queued, so the listener is already in
    // place before any damage of the combat is assigned.
    queue_on_trigger = false;
    listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_combat_event(event_id, game, text, data);
    };
    const std::string x = std::to_string(damage_threshold);
    const std::string y = std::to_string(conquest_amount);
    desc = "Bloody Glory " + x + "-" + y;
    desc_long = "When this creature attacks, if you assign " + x + " or more damage this combat, gain " + y +
                " conquest points.";
}

glory_bloody::~glory_bloody() { listener = nullptr; }

bool glory_bloody::should_trigger(game_state* game, void* event_data, bool*) {
    if (game->current_battle == nullptr || event_data == nullptr) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    return std::find(declared->attackers.begin(), declared->attackers.end(), owner) != declared->attackers.end();
}

// The count is kept while armed, so a second declaration in the same combat keeps the damage
// counted so far.
void glory_bloody::reset(game_state* game, void*) {
    if (!armed) game->journal_set_int(&damage_count, 0);
}

bool glory_bloody::resolve(game_state* game) {
    // Guards against adding the same listener twice to each list.
    if (armed) return false;
    event_entity::add_event_listener(game, EVENT_ID_COMBAT_ENDED, &listener);
    event_entity::add_event_listener(game, EVENT_ID_DAMAGE_ASSIGNED, &listener);
    game->journal_set_bool(&armed, true);
    return false;
}

void glory_bloody::on_combat_event(int event_id, game_state* game, const std::string&, void* data) {
    if (event_id == EVENT_ID_DAMAGE_ASSIGNED) {
        const event_info_damage_assigned* assigned = static_cast<const event_info_damage_assigned*>(data);
        if (assigned != nullptr && assigned->player == owner->controller)
            game->journal_set_int(&damage_count, add_clamped(damage_count, assigned->amount));
        return;
    }
    if (event_id != EVENT_ID_COMBAT_ENDED) return;
    // For example, with a threshold of 3, assignments of 2 and then 1 reach 3 and pay out, while a
    // total of 2 pays nothing.
    if (damage_threshold <= damage_count) {
        // The informational text is skipped while a search is running, but the points below are
        // still awarded.
        if (!game->anyone_searching()) {
            event_entity::raise_event(EVENT_ID_INFO, game,
                                      desc + ": " + owner->controller->name + " awarded " +
                                          std::to_string(conquest_amount) + " conquest points",
                                      nullptr);
        }
        game->add_bonus_conquest(owner->controller, conquest_amount);
    }
    // Unregistering and disarming happen after every combat end, whether or not points were paid.
    // damage_count keeps its value until the next reset.
    event_entity::remove_event_listener(game, EVENT_ID_COMBAT_ENDED, &listener);
    event_entity::remove_event_listener(game, EVENT_ID_DAMAGE_ASSIGNED, &listener);
    game->journal_set_bool(&armed, false);
}
