/*
 * Runs a nested activated ability as a reaction to ability resolutions. The trigger conditions
 * come first, then the shared reaction test. Only when both pass does should_trigger reset the
 * nested ability. Each resolve step then runs one step of the nested ability under this reaction's
 * player and parent, and copies the actions the nested ability offered into this reaction's own
 * list.
 */
#include "abilities/library/reactive/reactive_activated_ability.h"

#include "abilities/framework/activated_ability.h"
#include "abilities/library/reactive/reactive_trigger.h"
#include "journal/events/event_ids.h"

reactive_activated_ability::reactive_activated_ability(piece* owner_, const std::string& desc_,
                                                       const std::vector<int>& reactive_ids_,
                                                       activated_ability* nested_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_ABILITY_RESOLVED),
      reactive_ids(reactive_ids_),
      nested(nested_) {
    nested->parent_ability = this;
    desc = desc_ + " % " + nested->desc;
    desc_long = nested->desc_long;
}

// The nested ability is not this one's to destroy.
reactive_activated_ability::~reactive_activated_ability() {}

void reactive_activated_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    nested->bind(game, all_pieces);
    triggered_ability::bind(game, all_pieces);
}

bool reactive_activated_ability::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    if (!reaction_provoked(this, reactive_ids, owner, event_data)) return false;
    // The reset comes only after both tests pass, so an occurrence that does not provoke the
    // reaction leaves the nested ability's state as it was.
    nested->reset(game);
    return true;
}

bool reactive_activated_ability::rules_out(game_state*, void* event_data) {
    return quiet_conditions && !reaction_provoked(this, reactive_ids, owner, event_data);
}

bool reactive_activated_ability::resolve(game_state* game) {
    // Clearing first means only this step's offers get copied; otherwise the actions from an
    // earlier step would be appended to this reaction's list again.
    nested->pending_actions.clear();
    nested->set_parent(game, parent);
    nested->set_player(game, player);
    const bool more = nested->resolve(game);
    pending_actions.insert(pending_actions.end(), nested->pending_actions.begin(), nested->pending_actions.end());
    return more;
}
