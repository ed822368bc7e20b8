#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, put every piece that matches into the first matching
// zone": once the chosen piece action took place, the destination is the
// first zone of the game (in zone order) that every destination condition
// accepts, seen from the ability's piece; then every piece of the game that
// meets the piece conditions and may enter it is moved there, one after
// another, so the stacking limits fill up as they go. A move between two
// cells also needs the piece to be allowed to move.
//
// Steps: 1 offers the piece actions (and the pass of a "may" ability,
// last); the finished piece action sets 2 when it took place, 3 when it did
// not (or the player passed); 2 moves the pieces; 3 does nothing. The
// conditions are referred to, not owned.
class action_and_put_all_matching : public activated_ability {
public:
    static const int class_type_id = 10030;

    // A piece_action_kind value.
    int action_type;
    // All must accept a piece for it to be offered for the piece action.
    condition_list action_piece_conditions;
    // All must accept a piece for it to be moved.
    condition_list piece_conditions;
    // All must accept the destination.
    condition_list dest_zone_conditions;
    bool is_may_ability;
    // The pieces moved by the running step 2; rebuilt each time.
    std::vector<piece*> moved_pieces;

    action_and_put_all_matching(piece* owner, int action_type, const condition_list& action_piece_conditions,
                                const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                                bool is_may_ability, int activation_type, int activation_cost,
                                const std::string& desc, const std::string& desc_long);
    ~action_and_put_all_matching() override;

    bool resolve(game_state* game) override;
    // Step 1; the chosen piece and zone are kept until the piece action
    // reports.
    void reset(game_state* game) override;
    // Reads the finished piece action or the pass.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
