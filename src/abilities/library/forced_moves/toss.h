#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"

// Toss: the player chooses a piece that meets the piece conditions; until
// the end of the combat that player may disrupt it into occupied cells (with
// occupied_only, into nothing else). Disrupted and moved, it makes every
// enemy creature of the cell it lands in a catch: the ability resolves again
// and the owner makes one special attack of amount dice on each catch, one
// at a time, in the order the player picks. The texts come from the piece
// file; desc labels every choice and attack.
//
// The conditions are referred to, not owned.
class toss : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_TOSS;

    // Attack dice of each special attack.
    int amount;
    // A disruption of the chosen piece may end only in an occupied cell.
    bool occupied_only;
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;
    // The chosen piece while the ability waits for its disruption
    // (journaled).
    piece* tossed_piece;
    // The catches still waiting for their attack, in order (journaled).
    std::vector<piece*> caught_pieces;
    // on_event, bound at bind; registered only while the ability waits.
    event_listener listener;

    toss(piece* owner, int amount, int activation_type, int activation_cost, const condition_list& piece_conditions,
         bool occupied_only, const std::string& desc, const std::string& desc_long);
    ~toss() override;

    // The chosen piece starts the wait; a finished attack leaves the
    // catches.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Step 1 offers the choice of a piece; step 2 offers the attacks on the
    // catches still enemies on the board, or ends.
    bool resolve(game_state* game) override;
    // Step 1 and no catches.
    void reset(game_state* game) override;
    // Hears the chosen piece disrupted and moved, or the end of the combat.
    void on_event(int event_id, game_state* game, const std::string& text, void* data);

private:
    // Stops waiting: no chosen piece, the listener removed (journaled).
    void stop_waiting(game_state* game);
    void empty_catches(game_state* game);
};
