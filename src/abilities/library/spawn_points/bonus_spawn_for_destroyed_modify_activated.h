#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

class calculation;

// "The chosen piece yields more spawn points when destroyed, until the
// event": its resolve step offers every piece that meets the piece
// conditions (in the game's piece order, no pass); once one is chosen, the
// calculation is evaluated once and an effect that adds that amount to the
// spawn points of that one piece's destruction is put in force and filed to
// end at the expiry event. No matching piece: nothing is offered and nothing
// happens.
//
// The calculation and conditions are referred to, not owned.
class bonus_spawn_for_destroyed_modify_activated : public activated_ability {
public:
    static const int class_type_id = 10122;

    ::calculation* calculation;
    condition_list piece_conditions;
    // The EVENT_ID_* value at which the granted bonus ends.
    int expire_id;

    bonus_spawn_for_destroyed_modify_activated(piece* owner, const condition_list& piece_conditions,
                                               ::calculation* calculation, int expire_id, const std::string& desc,
                                               const std::string& desc_long, int activation_type,
                                               int activation_cost);
    ~bonus_spawn_for_destroyed_modify_activated() override;

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
