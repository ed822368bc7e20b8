/*
 * Sends its creature back to its owner's reserves once a combat in which it attacked has ended.
 * The constructor wraps on_attack_ended in the listener, and bind registers that same listener for
 * two events: the end of a non-regular attack and the end of a combat. The first event only sets
 * the journaled attacked flag. The second also checks the closing attack, then queues this ability
 * as a single action group for the controller and clears the flag. resolve then does the
 * banishing, but only if the owner is still on a board cell.
 */
#include "abilities/library/combat_outcomes/fade.h"

#include <algorithm>
#include <string>

#include "actions/action_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

namespace {

// Raised when an attack that is not a strike's regular attack ends.
const int fade_other_attack_ended_event = 2008;
// The trigger event the base is built with; nothing raises it.
const int fade_unraised_trigger_event = 2;

}  // namespace

fade::fade(piece* owner_) : triggered_ability(class_type_id, owner_, fade_unraised_trigger_event), attacked(false) {
    listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_attack_ended(event_id, game, text, data);
    };
    desc = "Fade";
    desc_long = "At the end of a combat in which this creature attacked, return it to its owner's reserves.";
}

// Empties the callable, since that callable captured this and is what the game's listener lists
// point to.
fade::~fade() { listener = nullptr; }

void fade::bind(game_state* game, const std::vector<piece*>&) {
    event_entity::add_event_listener(game, fade_other_attack_ended_event, &listener);
    event_entity::add_event_listener(game, EVENT_ID_COMBAT_ENDED, &listener);
}

// The owner must be listed among the attack's attackers and must also be on a board cell at that
// moment; a creature already removed does not count.
bool fade::owner_attacked_in(const action_attack* attack) const {
    return std::find(attack->attackers.begin(), attack->attackers.end(), owner) != attack->attackers.end() &&
           is_board_cell(owner->zone);
}

void fade::on_attack_ended(int event_id, game_state* game, const std::string&, void* data) {
    // Events are ignored entirely while the ability cannot be used or is not active, so nothing is
    // noted for that attack.
    if (!can_use(game) || !is_active(game)) return;
    const action_attack* attack = static_cast<const action_attack*>(data);
    // Attacks whose counts_as_attack is false never mark the owner.
    if (attack == nullptr || !attack->counts_as_attack) return;
    if (event_id == fade_other_attack_ended_event) {
        // A non-regular attack that ends outside a running combat is ignored, so it cannot carry
        // over into a later combat.
        if (game->current_battle != nullptr && owner_attacked_in(attack)) game->journal_set_bool(&attacked, true);
        return;
    }
    if (event_id != EVENT_ID_COMBAT_ENDED) return;
    // At the end of the combat, the data is the regular attack, so that attack is checked here in
    // addition to any earlier mark.
    if (owner_attacked_in(attack)) game->journal_set_bool(&attacked, true);
    if (!attacked) return;
    // The queued action is assigned to the owner's current controller.
    set_player(game, owner->controller);
    game->queue_action_group(game->make_single_action_group(this));
    // The flag is cleared after queuing so the next combat starts unmarked; because it is
    // journaled, an undo restores it.
    game->journal_set_bool(&attacked, false);
}

bool fade::resolve(game_state* game) {
    // The cell check is repeated because the owner may leave the board between queuing and
    // resolving.
    if (is_board_cell(owner->zone)) game->banish_piece(owner, desc);
    return false;
}
