#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class calculation;

// Triggered: its player puts matching pieces into matching zones, one at a
// time, while the combined spawn cost stays within a budget computed at the
// trigger. A piece qualifies by its total spawn cost for its controller and
// a placement deducts its printed cost (a negative printed cost deducts
// nothing). Each piece is placed at most once per resolution; the offers
// are rebuilt after every placement, and a may-ability can stop at any
// offer.
class put_multiple_into_play_triggered : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_PUT_MULTIPLE_INTO_PLAY_TRIGGERED;

    // Referred to, not owned.
    condition_list piece_conditions;
    condition_list dest_zone_conditions;
    // The budget; may be null when the file gave none (then 0).
    calculation* combined_cost_calculation;
    bool is_may_ability;
    // The budget left in this resolution (journaled).
    int remaining_cost;

    put_multiple_into_play_triggered(piece* owner, calculation* combined_cost_calculation, bool is_may_ability,
                                     const condition_list& piece_conditions,
                                     const condition_list& dest_zone_conditions, int trigger_event,
                                     const condition_list& trigger_conditions, const std::string& desc,
                                     const std::string& desc_long);
    ~put_multiple_into_play_triggered() override;

    // A placement lowers the budget; the pass ends the resolution.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Sets the budget from the event; forgets the last resolution's
    // placements and pass.
    void reset(game_state* game, void* event_data) override;
    // One round of offers; true when something was offered.
    bool resolve(game_state* game) override;

private:
    bool already_placed(const piece* p) const;

    // The pieces placed in this resolution, in order (journaled).
    std::vector<piece*> placed_;
    // The player passed in this resolution (journaled).
    bool passed_;
};
