#pragma once

#include <string>
#include <vector>

#include "conditions/condition.h"
#include "journal/journal_maps.h"

class ability;
class action;
class calculation;
class game_state;
class piece;

// "Choose up to N matching pieces and move each of them, then act on a
// piece": the rule that the activated and the triggered multiple move
// share. Its player first chooses pieces one at a time, then moves them one
// move at a time, each piece up to num_spaces_to_move moves (how far one
// move goes is for the destination conditions to say), by the movement rule
// of the move family (move_destinations.h); at last one piece that the post
// action's conditions accept may be sacrificed, banished, disrupted,
// destroyed or removed from the game.
//
// Steps (the ability's state): 1 choose pieces, 2 choose the next piece to
// move and its destination, 3 move the moving piece again, 4 post action,
// 5 finished. The step, the chosen pieces with their move counts, the
// moving piece, the pieces done moving and the number to choose change only
// through the journal, so that a search takes a whole use back exactly.
//
// The chosen pieces are visited by piece index (the order of cells_moved),
// never by address, so that worker copies replay the same choices.
class move_multiple {
public:
    // "<desc>: Done choosing pieces" and "<desc>: Done moving pieces".
    std::string done_choosing_text;
    std::string done_moving_text;
    // The pieces chosen in this use, each with the moves it has made.
    ptr_int_map cells_moved;
    // The piece that may move again (step 3); null otherwise.
    piece* moving_piece;
    // A piece must pass all of them to be chosen, and again each time it is
    // offered a move.
    condition_list piece_conditions;
    // A destination must pass all of them.
    condition_list dest_zone_conditions;
    // How many pieces may be chosen; evaluated by reset. Not owned.
    calculation* num_to_move_calculation;
    // How many successive moves each chosen piece may make.
    int num_spaces_to_move;
    // A piece_action_kind value, or -1 for no post action.
    int post_action_type;
    // The pieces offered for the post action (any piece, moved or not).
    condition_list post_action_piece_conditions;
    // Pieces that have made all the moves they will make, in order: the
    // targets of the resolution report.
    std::vector<piece*> moved_pieces;
    // The evaluated number of pieces to choose. Choosing stops by count only
    // when exactly this many are chosen: -1, 0 and numbers never reached
    // leave it open until no candidate is left or the player is done.
    int num_to_move;
    // The done choices are offered.
    bool is_may_ability;
    // The done choice is offered while choosing, not while moving (except
    // that the moving piece may always stop).
    bool may_at_start_only;
    // The id the ability's resolution reports are made under.
    int ability_category_type;

    move_multiple(const std::string& desc, calculation* num_to_move_calculation, int num_spaces_to_move,
                  const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                  int post_action_type, const condition_list& post_action_piece_conditions,
                  int ability_category_type, bool is_may_ability, bool may_at_start_only);

    // One step of the machine; true while the ability is to run again.
    bool resolve(ability* self, game_state* game);
    // Reads the chosen piece, move, done choice or post action.
    void on_sub_action_done(ability* self, game_state* game, action* child, bool child_more);
    // A new use: the number evaluated, step 1, nothing chosen or moved.
    void reset(ability* self, game_state* game);
    // Offers the post action on every matching piece it may be done to; with
    // none to offer, reports the moved pieces. Without a post action it
    // offers and reports nothing. True when something was offered.
    bool offer_post_action(ability* self, game_state* game);
    // The chosen pieces that have not moved yet.
    int count_unmoved() const;

private:
    bool choose_pieces(ability* self, game_state* game);
    bool choose_next_move(ability* self, game_state* game);
    bool move_again(ability* self, game_state* game);
    void offer_done(ability* self, game_state* game, const std::string& text);
    void finish_move(ability* self, game_state* game, piece* moved);
};
