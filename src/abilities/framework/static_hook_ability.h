#pragma once

#include <string>

#include "abilities/framework/static_ability.h"
#include "conditions/condition.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

class piece;

// The common shape of a static ability whose whole rule is one function in
// one layer of one of the game state's rule hook lists, answering for the
// pieces that its piece conditions select.
//
// The concrete class fills hook_callback in bind with its hook function
// bound to itself; apply and unapply then add it to and remove it from the
// list's layer through the journal, so the function is listed exactly while
// the piece is on the board (or, for a persistent ability, from whenever the
// class applies it). At every question the hook function asks
// answers_for(game, piece) first: the ability is still one of its piece's
// current static abilities, it may be used (the can-use list and its own
// situation conditions), and the asked piece passes every piece condition,
// tested with this ability as their context, in order. Only then does it
// write its answer and return true; otherwise it returns false and leaves
// the answer alone.
//
// The texts come unchanged from the piece file; the ability keeps no state
// beyond its parameters besides the journaled registration.
template <typename Hook>
class static_hook_ability : public static_ability {
public:
    typedef hook_list<Hook> game_state::*list_member;

    // The bound hook function; empty until bind.
    Hook hook_callback;
    // Which pieces the rule speaks for; an empty list lets every piece
    // through. The conditions are shared, never owned.
    condition_list piece_conditions;

    static_hook_ability(int type_id, piece* owner, list_member list, int layer,
                        const condition_list& piece_conditions_, const std::string& desc_,
                        const std::string& desc_long_)
        : static_ability(type_id, owner), piece_conditions(piece_conditions_), list_(list), layer_(layer) {
        desc = desc_;
        desc_long = desc_long_;
    }

    // Journaled registration of hook_callback as the last entry of its layer.
    void apply(game_state* game) override { add_hook(game, game->*list_, layer_, &hook_callback); }
    // Journaled removal of its first registration.
    void unapply(game_state* game) override { remove_hook(game, game->*list_, layer_, &hook_callback); }

protected:
    // The asked piece passes every piece condition.
    bool selects(game_state* game, piece* subject) {
        return piece_conditions_met(piece_conditions, game, this, subject);
    }
    // is_active, then can_use, then the piece conditions.
    bool answers_for(game_state* game, piece* subject) {
        return is_active(game) && can_use(game) && selects(game, subject);
    }

private:
    list_member list_;
    int layer_;
};
