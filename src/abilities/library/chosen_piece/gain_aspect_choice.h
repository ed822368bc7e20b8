#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"

// Activated: the player chooses one matching piece of the game, then one of
// the listed aspects; the piece has that aspect beside its own until the
// expiry event. A single matching piece of an ability that is not optional
// is taken without asking, and a single listed aspect is granted without
// asking (then no resolution is reported). An optional ability offers a
// pass beside the pieces.
//
// Steps (the action state, journaled): 1 choose a piece, 2 choose an
// aspect, 3 declined.
class gain_aspect_choice : public activated_ability {
public:
    // The piece chosen in step 1 (journaled); null until then.
    piece* chosen_piece;
    bool is_may;
    // The EVENT_ID_* value at which the aspect goes.
    int expire_id;
    // ASPECT_* values, in the order given.
    std::vector<int> aspects;
    condition_list piece_conditions;

    gain_aspect_choice(piece* owner, const condition_list& piece_conditions, const std::vector<int>& aspects,
                       bool is_may, int expire_id, int activation_type, int activation_cost,
                       const std::string& desc, const std::string& desc_long);

    // Back to step 1 with no chosen piece.
    void reset(game_state* game) override;
    // True when the piece choice is offered (another step follows).
    bool resolve(game_state* game) override;
    // A chosen piece leads to step 2, a chosen aspect is granted and
    // reported, a pass is reported without a target.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

    // Gives the chosen piece the aspect until the expiry event. Nothing
    // without a chosen piece, or when the expiry event has no expiry list
    // (the grant would never end).
    void grant_aspect(game_state* game, int aspect);

private:
    bool offer_aspects(game_state* game);
    // The one-element list handed to the effect, reused.
    std::vector<int> granted_;
};
