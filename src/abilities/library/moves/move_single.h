#pragma once

#include "conditions/condition.h"

class ability;
class action;
class game_state;
class player;

// "Move a matching piece to a matching zone", in one choice: the rule that
// the activated and the triggered single move share. One resolution offers
// every accepted pairing of piece and destination at once, pieces in
// all_pieces order and, for each, zones in all_zones order, by the movement
// rule of the move family (move_destinations.h). A "may" ability adds the
// pass behind the moves, never alone; with no accepted pairing nothing is
// offered and nothing reported.
//
// The ability keeps no step and nothing between uses: its parameters never
// change after construction. The condition lists point to conditions the
// ability does not own (copies of the ability share them).
class move_single {
public:
    // Every one must accept a piece for it to be moved.
    condition_list piece_conditions;
    // Every one must accept a zone for it to be a destination.
    condition_list dest_zone_conditions;
    // The id the ability's resolution reports are made under.
    int ability_category_type;
    // The opponent of the ability's player chooses the move and the pass.
    bool opponent_controls;
    // The player acting at this moment chooses the move (the pass stays
    // with the ability's player, or its opponent as above).
    bool active_player_controls;
    // A pass is offered beside the moves.
    bool is_may_ability;

    move_single(const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                int ability_category_type, bool is_may_ability, bool opponent_controls,
                bool active_player_controls);

    // Offers the moves (and the pass) of the ability; always false: the
    // resolution is over once the choice is made.
    bool resolve(ability* self, game_state* game);
    // A chosen move reports the moved piece, a chosen pass reports an
    // untargeted resolution; anything else reports nothing.
    void on_sub_action_done(ability* self, game_state* game, action* child);
    // Some piece passes every piece condition; destinations are not asked.
    bool has_valid_target(ability* self, game_state* game) const;

private:
    // Who chooses the pass: the ability's player, or its opponent.
    player* passing_player(ability* self) const;
};
