#pragma once

#include <utility>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Turbo: the player targets a local enemy creature; should it be destroyed
// before the combat ends, the owner may move one cell at the end of the
// combat (or pass). The watch and the move offer are the effect this files.
class turbo : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_TURBO;

    // The chosen enemy; null before the choice (journaled).
    piece* target;

    turbo(piece* owner, int activation_type, int activation_cost);
    ~turbo() override;

    // The chosen enemy becomes the target; the next step files the watch.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Step 1 offers the local enemies that may be targeted (ending at once
    // when there is none); step 2 files the watch until the end of the
    // combat and reports the target.
    bool resolve(game_state* game) override;
    // No target, step 1.
    void reset(game_state* game) override;

private:
    // The watch list handed to the effect, kept to be reused.
    std::vector<std::pair<piece*, int>> watched_;
};
