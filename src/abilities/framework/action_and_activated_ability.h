#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, use this further ability": the acting player chooses one
// piece that the piece conditions accept and performs the piece action on
// it; when the action really took place, the follow-up ability resolves for
// the same player, unpaid and not recorded as used.
//
// Steps: 1 offers the piece actions (and the pass of a "may" ability, last);
// the finished piece action sets 2 when it took place, 3 when it did not
// (or the player passed); 2 hands the follow-up to the engine as the next
// choice, when the ability's own conditions still hold; 3 does nothing.
//
// The conditions and the follow-up are referred to, not owned.
class action_and_activated_ability : public activated_ability {
public:
    static const int class_type_id = 10029;

    // A piece_action_kind value.
    int action_type;
    // The player may decline: a pass is offered beside the piece actions.
    bool is_may_ability;
    // All must accept a piece for it to be offered; empty accepts every piece.
    condition_list piece_conditions;
    // Runs when the piece action took place; its parent ability is this
    // ability. Null runs nothing.
    ability* follow_up_ability;

    action_and_activated_ability(piece* owner, const condition_list& piece_conditions, int action_type,
                                 bool is_may_ability, ability* follow_up_ability, int activation_type,
                                 int activation_cost, const std::string& desc, const std::string& desc_long);
    ~action_and_activated_ability() override;

    bool resolve(game_state* game) override;
    // Step 1, no chosen piece or zone.
    void reset(game_state* game) override;
    // Reads the finished piece action or the pass.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
