#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/venom_mechanic.h"

// Venom Cloud X: X venom points on every creature of the cell the owner
// stood in when the ability was activated, the owner and both sides'
// creatures included, one at a time in the order the player picks. A
// creature that has left that cell before its turn gets none.
class venom_cloud : public activated_ability, private venom_mechanic {
public:
    static const int class_type_id = ABILITY_TYPE_VENOM_CLOUD;

    int amount;
    // The creatures served by the running resolution (journaled).
    std::vector<piece*> assigned;
    // The owner's zone at the activation (journaled); null until then.
    ::zone* venom_zone;

    venom_cloud(piece* owner, int amount, int activation_type, int activation_cost);
    ~venom_cloud() override;

    // An assignment done: its piece is served.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Binds the venom rule.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Offers an assignment for each creature of the zone not yet served;
    // once none is left, reports the served ones and ends.
    bool resolve(game_state* game) override;
    // Nobody served, and the owner's zone recorded.
    void reset(game_state* game) override;
};
