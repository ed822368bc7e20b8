#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class calculation;
class piece;
class zone;

// A move after a watched destruction: the ability's player chooses one
// piece of the game that the destroy conditions accept (no pass, a single
// candidate taken unasked); a watcher then waits until the end of the
// current combat (or the next one, outside a combat). If the watched piece
// is destroyed during its present stay in play before then, the player may
// move a piece that the move conditions accept from one of the source zones
// into one of the destination zones, when its printed spawn cost is within
// the cost calculation's value (no bound without a calculation). The source
// and destination zones are fixed when the ability resolves. The watching
// and the move belong to the watcher effect; the ability reports the
// watched piece (none when nothing matched).
//
// Steps (the ability's state, journaled): 1 choose the watched piece, 2 arm
// the watcher. The conditions and the calculation are not owned.
class move_if_selected_destroyed : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_IF_SELECTED_DESTROYED;

    // Every one must accept a piece for it to be watched.
    condition_list destroy_piece_conditions;
    // Handed to the watcher: every one must accept the piece to move.
    condition_list move_piece_conditions;
    // Every one must accept a zone for pieces to be moved from it.
    condition_list src_zone_conditions;
    // Every one must accept a zone for pieces to be moved into it.
    condition_list dest_zone_conditions;
    // The watched piece (journaled); null after reset.
    piece* selected_piece;
    // The bound on the printed spawn cost of the piece to move.
    calculation* cost_calculation;
    // The move may be declined.
    bool is_may_ability;

    move_if_selected_destroyed(piece* owner, const condition_list& destroy_piece_conditions,
                               const condition_list& move_piece_conditions, const condition_list& src_zone_conditions,
                               const condition_list& dest_zone_conditions, calculation* cost_calculation,
                               bool is_may_ability, const std::string& desc, const std::string& desc_long,
                               int activation_type, int activation_cost);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // A new use starts with the choice of the watched piece. The chosen
    // piece and zone of the activation are left as they are.
    void reset(game_state* game) override;

private:
    // Working lists of the zones handed to the watcher (it keeps copies).
    std::vector<zone*> src_zones_;
    std::vector<zone*> dest_zones_;
};
