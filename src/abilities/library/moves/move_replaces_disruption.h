#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class piece;

// A move in place of a disruption: when the destination of a matching
// piece's disruption has just been chosen (the announcement the
// disruption's destination choice makes before the piece moves), the
// ability calls the disruption's move off as it triggers and offers
// instead to move the piece into one of the zones its zone conditions
// accept (asked with the ability's owner as the subject piece), within the
// stacking limits, and, from a cell to a cell, only when the can-move hooks
// let the piece move. The ability's player chooses, or its opponent; there
// is no pass. After the move the piece has no damage and is off the
// destruction lists, though still marked as disrupted. With no destination
// the piece stays where it is, spared all the same (damage and destruction
// marks gone), so that the disruption is not made and called off again and
// again. No resolution is reported.
class move_replaces_disruption : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_REPLACES_DISRUPTION;

    // The piece whose disruption triggered the ability (journaled).
    piece* disrupted_piece;
    // The opponent of the ability's player chooses the destination.
    bool opponent_controls;
    // Every one must accept the disrupted piece.
    condition_list piece_conditions;
    // Every one must accept a zone for it to be offered.
    condition_list zone_conditions;

    move_replaces_disruption(piece* owner, const condition_list& piece_conditions,
                             const condition_list& zone_conditions, bool opponent_controls, const std::string& desc,
                             const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // The owner is in play and the disrupted piece matches; then, as a
    // side effect, the disruption's move is called off (journaled).
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

private:
    // The disrupted piece has no damage and no destruction mark; its
    // disruption mark stays. Journaled; repeating it changes nothing.
    void spare_disrupted_piece(game_state* game);
};
