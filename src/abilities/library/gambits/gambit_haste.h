#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"
#include "journal/journal_maps.h"

// Haste Gambit: when it triggers, its controller may let the opponent gain
// a victory point; once the award is seen, each other friendly creature on
// the board may move up to amount cells, one step at a time. The controller
// picks a piece and its first step, then further steps of that piece until
// it has used amount steps or is stopped, then the next piece; a piece that
// has moved is not picked again in the same resolution.
//
// Steps: 1 ready, 2 offer open, 3 award seen, 4 choose a new piece or stop,
// 5 choose another step of the moving piece or stop it, 6 finished. The
// award listener is removed as soon as the offer's choice completes.
class gambit_haste final : public triggered_ability {
public:
    event_listener award_listener;
    int amount;
    // The piece whose steps are being chosen; null between pieces
    // (journaled).
    piece* moving_piece;
    // The steps each piece has taken in this resolution (journaled).
    ptr_int_map cells_moved;
    // "Done this moving piece for <desc>" and "Done moving pieces for <desc>".
    std::string done_one_text;
    std::string done_all_text;

    gambit_haste(piece* owner, int amount, int trigger_event, const condition_list& trigger_conditions);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // No moving piece, step 1, no steps counted; journaled.
    void reset(game_state* game, void* event_data) override;

    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);

protected:
    // Its test changes nothing whatever it answers: a refusal by quiet
    // trigger conditions ends the listener early.
    bool rules_out(game_state* game, void* event_data) override;

private:
    bool can_take_step(game_state* game, piece* p) const;
    void offer_done(game_state* game, const std::string& text);
};
