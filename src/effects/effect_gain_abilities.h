#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"

class piece;

// What the three effects that give a piece further abilities for a while
// have in common: the piece, the list of abilities it gains (of one kind),
// and whether the effect owns them. While in force, each effect keeps one
// hook in layer 1 of the game state's list of the piece's current abilities
// of that kind and adds its abilities there; the piece's own lists are never
// touched, so the piece has the abilities only through that list.
//
// Owned abilities (made for the grant alone) are deleted when the list is
// cleared: at the next init of the same object, which the pool hands out
// only once nothing in force or undoable refers to it any more, or when the
// object itself is destroyed with its game state.
template <typename Ability>
class effect_gain_abilities : public effect {
public:
    // The piece that gains the abilities; borrowed.
    ::piece* piece;
    // The effect deletes the abilities of its list when the list is cleared.
    bool owns_abilities;
    // The granted abilities, in the order given.
    std::vector<Ability*> abilities;

    effect_gain_abilities() : piece(nullptr), owns_abilities(false) {}
    ~effect_gain_abilities() override { clear_abilities(); }

    // Deletes the listed abilities when the effect owns them, then empties
    // the list; owns_abilities stays as it is.
    void clear_abilities() {
        if (owns_abilities) {
            for (Ability* a : abilities) delete a;
        }
        abilities.clear();
    }

    // "Resolve " and the description; the source is not shown.
    std::string to_string() const override { return "Resolve " + description; }

protected:
    // The part every init shares: the previous use's owned abilities go,
    // then the controller, source, piece and ownership are set and the list
    // is left empty for the caller to fill.
    void init_grant(::player* controller, action* source_, ::piece* piece_, bool owns) {
        clear_abilities();
        init_base(controller, source_);
        piece = piece_;
        owns_abilities = owns;
    }
};
