#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

// While its piece is on the board, the selected pieces cannot be
// disrupted: a veto in the restrict layer of the can-be-disrupted list.
//
// With the follow-up on, it also listens, for the whole game and wherever
// its piece is (reserves, board or graveyard), for pieces being disrupted
// (moved or not) or destroyed: when such a piece passes the follow-up's
// trigger conditions, every piece of the game that passes its protected
// conditions cannot be disrupted until expire_id. The follow-up asks
// neither whether the ability is active nor its own situation conditions.
class cant_be_disrupted : public static_hook_ability<bool_piece_hook> {
public:
    // listener bound to this ability; empty unless the follow-up is on.
    event_listener listener_callback;
    bool do_effect_if_disrupted_or_destroyed;
    // Which disrupted or destroyed pieces start the follow-up.
    condition_list do_effect_piece_conditions;
    // Which pieces the follow-up protects.
    condition_list effect_piece_conditions;
    // The EVENT_ID_* value at which a follow-up's protection ends.
    int expire_id;

    cant_be_disrupted(piece* owner, const condition_list& piece_conditions, bool do_effect_if_disrupted_or_destroyed,
                      const condition_list& do_effect_piece_conditions,
                      const condition_list& effect_piece_conditions, int expire_id, const std::string& desc,
                      const std::string& desc_long);

    // Binds hook and, with the follow-up on, binds the listener and
    // registers it (journaled) for the destruction, the disruption without
    // a move and the disruption with a move, in that order.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers false for a selected piece.
    bool hook(bool* out, game_state* game, piece* subject);
    // The follow-up: notes the zone the piece stood in as the ability's
    // context zone (journaled), then grants the protection when the piece
    // passes the follow-up's trigger conditions.
    void listener(int event_id, game_state* game, const std::string& text, void* data);

private:
    // The pieces a follow-up protects, gathered anew each time.
    std::vector<piece*> kept_scratch_;
};
