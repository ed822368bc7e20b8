#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

// "Provoke": once it has resolved in a turn, the opponent of the owner's
// controller may not choose to shift in his first action phase of that turn
// while one of his creatures stands in the owner's cell, so he must strike.
// The restriction is a hook in the replacing layer of the go-to-next-phase
// list, registered by the first resolution of the turn and taken away,
// with its turn-end listener, when the turn ends.
//
// Activations are counted when they are accepted (reset), before the
// ability resolves. A resolution registers the restriction unless it is in
// force already: when every accepted activation resolves before the next
// is accepted, that is the resolution of the turn's first activation. An
// activation accepted without resolving (a nested Provoke whose trigger is
// announced but not run) therefore cannot keep later ones from provoking.
class provoke : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_PROVOKE;

    event_listener turn_end_listener;
    bool_player_hook shift_hook;
    // Activations since the restriction was last lifted (journaled).
    int activations;

    provoke(piece* owner, int activation_type, int activation_cost);
    ~provoke() override;

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Counts the activation; keeps the context piece and zone, as the
    // ability chooses nothing.
    void reset(game_state* game) override;
    // Registers the restriction unless it is in force, and reports. Always
    // false.
    bool resolve(game_state* game) override;

    // No shifting for the opponent in a first action phase while one of
    // his creatures shares the owner's cell.
    bool can_shift_hook(bool* answer, game_state* game, ::player* asked);
    void on_turn_ended(int event_id, game_state* game, const std::string& text, void* data);
};
