#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

// While in force, neither player scores conquest points for the cells its
// pieces claim: neither the cells' values nor the claim bonuses. A hook in
// layer 0 of the list that asks whether a player scores for claiming
// answers no for everyone, and the answers of that layer are combined with
// AND, so no other hook lifts it. Bonus conquest not won by claiming still
// counts.
class effect_players_do_not_score_conquest_for_claiming : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PLAYERS_DO_NOT_SCORE_CONQUEST_FOR_CLAIMING;

    // Bound once to hook; layer 0 of the list holds its address while the
    // effect is in force.
    bool_player_hook hook_function;

    effect_players_do_not_score_conquest_for_claiming();

    void init(::player* controller, action* source_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // Answers false for every player.
    bool hook(bool* answer, game_state* game, ::player* p);
};
