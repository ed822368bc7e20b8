#include "abilities/library/reactive/reactive_static_ability.h"

#include "abilities/framework/grant_support.h"
#include "abilities/framework/static_ability.h"
#include "abilities/library/reactive/reactive_trigger.h"
#include "effects/effect_gain_static_abilities.h"
#include "journal/events/event_ids.h"

reactive_static_ability::reactive_static_ability(piece* owner_, const std::string& desc_,
                                                 const std::vector<int>& reactive_ids_, int expire_id_,
                                                 static_ability* nested_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_ABILITY_RESOLVED),
      reactive_ids(reactive_ids_),
      expire_id(expire_id_),
      nested(nested_) {
    nested->parent_ability = this;
    desc = desc_ + " % " + nested->desc;
    desc_long = nested->desc_long;
}

// The nested ability is not this one's to destroy.
reactive_static_ability::~reactive_static_ability() {}

// A nested ability that is not persistent is applied by each grant (and
// unapplied when the grant ends), so it is not applied here as well: two
// registrations of its hook would count its rule twice.
void reactive_static_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    const std::size_t mark = open_records_mark(game);
    nested->bind(game, all_pieces);
    put_persistent_rule_in_force(game, nested, mark);
    triggered_ability::bind(game, all_pieces);
}

bool reactive_static_ability::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    return reaction_provoked(this, reactive_ids, owner, event_data);
}

bool reactive_static_ability::rules_out(game_state*, void* event_data) {
    return quiet_conditions && !reaction_provoked(this, reactive_ids, owner, event_data);
}

bool reactive_static_ability::resolve(game_state* game) {
    if (grant_can_end_at(expire_id)) {
        start_grant<effect_gain_static_abilities>(game, player, this, nested, owner, expire_id);
    }
    return false;
}
