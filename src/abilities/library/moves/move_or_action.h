#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class piece;
class zone;

// "Move pieces or suffer": when it triggers while its owner stands on a
// cell, the ability's player moves `amount` matching pieces, each into a
// zone it may enter, or declines; declining makes the owner suffer the
// file's piece action. The moves are made one piece at a time, each a
// choice of its own (the choices are built again from the new position
// after each), or, with move_all_at_once, as whole groups of `amount`
// pieces into one zone in a single choice. The decline choice always comes
// last. The ability reports no resolution.
//
// Steps (the ability's state, journaled): 1 offer the moves, 2 over, 3 the
// owner suffers a disruption or destruction, which is offered as an action
// of its own. The conditions are not owned.
class move_or_action : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_OR_ACTION;

    // The number of pieces to move.
    int amount;
    // Pieces moved so far in this use (journaled).
    int moves_made;
    // A piece_action_kind value the owner suffers on declining; any other
    // value does nothing.
    int action_type;
    // Offer groups of `amount` pieces into one zone instead of one piece at
    // a time.
    bool move_all_at_once;
    // Every one must accept a piece for it to be moved.
    condition_list piece_conditions;
    // Every one must accept a zone for a piece to be moved there.
    condition_list dest_zone_conditions;
    // desc, then ": Do not move piece?" (amount 1) or ": Do not move
    // piece(s)?" (more than one).
    std::string decline_text;

    move_or_action(piece* owner, int amount, int action_type, int trigger_event,
                   const condition_list& trigger_conditions, const condition_list& piece_conditions,
                   const condition_list& dest_zone_conditions, bool move_all_at_once, const std::string& desc,
                   const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

private:
    // Offers the one-piece moves, zone by zone.
    void offer_single_moves(game_state* game);
    // Offers the group moves, zone by zone.
    void offer_group_moves(game_state* game);

    // Working lists, refilled on each use and never journaled: the pieces
    // the piece conditions accept, the ones of them that may go into the
    // zone at hand, the positions of the members of the group at hand and
    // the group itself.
    std::vector<piece*> matching_;
    std::vector<piece*> qualifying_;
    std::vector<std::size_t> positions_;
    std::vector<piece*> group_;
};
