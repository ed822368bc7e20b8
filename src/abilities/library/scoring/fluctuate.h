#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

// Fluctuate: the owner's controller rolls a d6, and until the turn ends the
// owner's cell is worth the rolled number of conquest points, instead of
// its configured value, to each player for whom it is a scoring cell.
//
// The rolled values live in the game state's custom counters under this
// type id, one entry per cell keyed by its zone id (-1 for none), shared by
// every Fluctuate of the game. Each Fluctuate installs, once and for the
// whole game, a hook in the replacing layer of the cell conquest values that
// answers a stored value, and a listener that clears all 25 values when a
// turn ends.
class fluctuate : public activated_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_FLUCTUATE;

    // cell_value_hook bound to this ability; the hook list points here, so
    // the ability stays at one address once bound.
    int_zone_player_hook hook_function;
    // on_turn_ended bound to this ability; the listener list points here.
    event_listener listener;

    fluctuate(piece* owner, int activation_type, int activation_cost);
    ~fluctuate() override;

    // Registers the listener and the hook, then sets every cell's value to
    // none, in the game's cell order (all journaled).
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // The owner stands in a scoring cell of its controller or of that
    // player's opponent.
    bool has_valid_target(game_state* game) override;
    // Rolls the d6 for the owner's controller, stores the value for the
    // owner's cell and, outside a search, says so. A piece no longer in a
    // cell changes no value. Always false.
    bool resolve(game_state* game) override;

    // The stored value of a cell that scores for the asked player; no answer
    // for a cell without a value or one that does not score for the player.
    bool cell_value_hook(int* out, game_state* game, ::zone* cell, ::player* asked);
    // At the turn's end: every cell's value back to none.
    void on_turn_ended(int event_id, game_state* game, const std::string& text, void* data);

private:
    void clear_values(game_state* game);
};
