#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

// Double Stakes: the owner is removed from the game, and whoever wins the
// current turn scores exactly 2 victory points for it, instead of the
// configured number.
//
// The use is a flag the game state keeps under this type id in its ability
// values (journaled), shared by every Double Stakes of the game: 1 from a
// resolution to the end of that turn, else 0. Each Double Stakes installs,
// once and for the whole game, a hook on the won-turn victory points that
// answers 2 while the flag is set, and a listener that clears the flag when
// a turn ends.
class double_stakes : public activated_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_DOUBLE_STAKES;

    // on_turn_ended bound to this ability; the game's listener list points
    // here, so the ability stays at one address once bound.
    event_listener listener;
    // won_turn_hook bound to this ability; the hook list points here.
    int_player_hook hook_function;

    double_stakes(piece* owner, int activation_type, int activation_cost);
    ~double_stakes() override;

    // Creates the shared flag (0) when the game has none, then registers the
    // listener for the turn's end and the hook in the replacing layer of the
    // won-turn victory points (all journaled).
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Offers the owner's move out of play as the one follow-up, sets the
    // flag and reports the resolution, in that order. Always false.
    bool resolve(game_state* game) override;

    // Clears the flag; registered for the turn's end only.
    void on_turn_ended(int event_id, game_state* game, const std::string& text, void* data);
    // While the flag is set: outside a search says "Double Stakes: <winner>
    // awarded 2 victory points", answers 2 and returns true. Otherwise no
    // answer. Every registered hook answers, whichever ability was used.
    bool won_turn_hook(int* out, game_state* game, ::player* winner);
};
