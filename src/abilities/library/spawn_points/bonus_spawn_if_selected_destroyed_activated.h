#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"

class calculation;

// "If the chosen piece is destroyed before the event, gain bonus spawn
// points": its resolve step offers every piece that meets the piece
// conditions (in the game's piece order, no pass); once one is chosen, a
// marker recording that piece, the ability's player and the calculation's
// value (fixed then) is filed until the expiry event.
//
// While a marker of this ability is filed, the ability hears every piece
// destruction: the destruction of a marked piece gives the recorded player
// the recorded amount (when above 0) as bonus spawn points, once per marker
// (the marker then forgets its piece, journaled). At the expiry event the
// marker ends without effect.
//
// The calculation and conditions are referred to, not owned.
class bonus_spawn_if_selected_destroyed_activated : public activated_ability {
public:
    static const int class_type_id = 10124;

    ::calculation* calculation;
    condition_list piece_conditions;
    // The EVENT_ID_* value at which a marker ends.
    int expire_id;

    bonus_spawn_if_selected_destroyed_activated(piece* owner, const condition_list& piece_conditions,
                                                ::calculation* calculation, int expire_id, const std::string& desc,
                                                const std::string& desc_long, int activation_type,
                                                int activation_cost);
    ~bonus_spawn_if_selected_destroyed_activated() override;

    // Registers the destruction listener (for the whole game).
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

    // Grants the bonus of every filed marker of this ability on the
    // destroyed piece.
    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    event_listener destroyed_listener_;
};
