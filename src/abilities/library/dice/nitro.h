#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

// "Nitro X": when its player rolls a 1 for initiative, the roll counts as X
// wherever the game reads that player's rolled initiative for the rest of
// the turn, until the player's next roll or the next tie. A listener arms it
// on the roll; a hook in the replacing layer of the initiative roll list
// answers X while armed, for a roll made in the turn it armed in.
class nitro : public static_ability {
public:
    static const int class_type_id = ABILITY_TYPE_NITRO;

    // listener and hook bound to this ability; empty until bind.
    event_listener listener_function;
    int_player_hook hook_function;
    int number;
    // Its player rolled a 1 while it was active and usable (journaled).
    bool armed;
    // The turn in which it last armed (journaled; 0 before it ever did).
    int armed_turn;

    nitro(piece* owner, int number);
    ~nitro() override;

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Registers the hook, then the listener for the roll and for a tie.
    void apply(game_state* game) override;
    // Removes them in the same order; armed stays as it is.
    void unapply(game_state* game) override;

    // A roll of its player arms or disarms it; a tie disarms it.
    void listener(int event_id, game_state* game, const std::string& text, void* data);
    // While armed in this turn, answers the number for its player's roll;
    // a side that has not rolled (a new turn, a reroll) gets no answer, so
    // it is asked to roll.
    bool hook(int* out, game_state* game, ::player* asked);
};
