#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class piece;

// Gives one piece further aspects (ASPECT_* values) for a while: a hook in
// layer 1 of the game state's aspect list adds them, so everything that asks
// for the piece's aspects sees them (aspect tests, spawn-cost discounts, the
// console). The grant covers the stay in play during which the effect was
// made: once the piece has entered play again it ends, while the piece keeps
// the aspects through a stay off the board.
class effect_gain_aspects : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_ASPECTS;

    // Bound once to hook; layer 1 of the aspect list holds its address
    // while the effect is in force.
    int_list_piece_hook hook_function;
    // The piece that gains the aspects; borrowed.
    ::piece* piece;
    // The piece's incarnation when init ran.
    int incarnation;
    // The granted aspects, in the order given.
    std::vector<int> aspects;

    effect_gain_aspects();

    void init(::player* controller, action* source_, const std::vector<int>& aspects_, ::piece* piece_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;
    // "Resolve " and the description; the source is not shown.
    std::string to_string() const override;

    // For the piece during the remembered stay, appends each granted aspect
    // the list does not hold yet (one listed twice goes in once) and answers
    // whether it appended any. For any other piece or stay, or with no
    // aspects, answers false.
    bool hook(std::vector<int>& current, game_state* game, ::piece* p);
};
