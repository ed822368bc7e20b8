#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"

// A triggered ability that gives its own piece a static ability until an
// event: each resolution starts a grant of the granted ability to the owner,
// which lasts until expire_id is next raised and only while the owner has
// not entered play anew. The granted ability is a complete ability made for
// the same piece, whose parent ability is this one; it belongs to whoever
// made it (the piece file's loader).
class gain_static_ability_triggered : public triggered_ability {
public:
    // The EVENT_ID_* value at which each grant ends.
    int expire_id;
    static_ability* granted_ability;

    gain_static_ability_triggered(piece* owner, static_ability* granted_ability, int expire_id, int trigger_event,
                                  const condition_list& trigger_conditions, const std::string& desc,
                                  const std::string& desc_long);
    ~gain_static_ability_triggered() override;

    // Binds the granted ability; a persistent one has its rule hook put in
    // force now, once (unless its own bind did that), and it acts only while
    // a grant lists it. Then binds the trigger listener.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // One step, no choice: a grant of the granted ability to the owner, for
    // this ability's player, starts and is filed until expire_id. Nothing is
    // reported. A grant that could not be filed would never end, so with
    // such an expire_id none starts. Always false.
    bool resolve(game_state* game) override;
};
