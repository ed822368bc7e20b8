#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class static_ability;

// "<desc> % <nested desc>": when an ability of one of the listed types
// resolves with the owner among its targets, the owner has the nested static
// ability until the expire event is next raised, and only while it stays in
// play (a piece that leaves play and comes back has lost it). A reaction
// while an earlier one lasts adds a further grant, each ending at its own
// raising of the event.
//
// The nested ability belongs to the load store that read it; its parent
// ability is this one. Its rule takes part in the game only while a grant
// lists it among the owner's static abilities.
class reactive_static_ability final : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REACTIVE_STATIC_ABILITY;

    // The ABILITY_TYPE_* ids whose resolution provokes the reaction.
    std::vector<int> reactive_ids;
    // The EVENT_ID_* value at which each grant ends; the builder accepts
    // only an event that effects can be filed under.
    int expire_id;
    static_ability* nested;

    reactive_static_ability(piece* owner, const std::string& desc, const std::vector<int>& reactive_ids,
                            int expire_id, static_ability* nested);
    ~reactive_static_ability() override;

    // Binds the nested ability (a persistent one has its rule hook put in
    // force now, once), then the trigger listener.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // The trigger conditions, then the shared reaction test.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // One step, no choice: a grant of the nested ability to the owner starts
    // and is filed until expire_id. Always false.
    bool resolve(game_state* game) override;

protected:
    // With quiet trigger conditions, an occurrence that does not provoke
    // the reaction is refused without a change: the listener ends early.
    bool rules_out(game_state* game, void* event_data) override;
};
