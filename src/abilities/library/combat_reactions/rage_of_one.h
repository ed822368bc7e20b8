#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class activated_ability;

// "Rage of One": when another friendly creature in the owner's cell or an
// orthogonally adjacent one is declared as the only attacker of a regular
// or deathblow attack in a combat, it gains "Ferocity" until the combat
// ends. One ferocity is built for every piece of the game when the ability
// is bound, and a lone attacker is always lent its own. The game state keeps
// them with the record they are built from and frees them (as it does the
// copies of abilities), so that a rule copying the abilities the attacker
// has, Copy Enemies among them, can copy its ferocity too.
class rage_of_one : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RAGE_OF_ONE;

    // The lone attacker of the last trigger (journaled).
    piece* attacker;
    // One ferocity per piece of the game, by the piece's index; borrowed.
    std::vector<activated_ability*> ferocities;

    explicit rage_of_one(piece* owner);

    // Builds and binds the ferocities, then registers the trigger.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the lone attacker.
    void reset(game_state* game, void* event_data) override;
    // Lends the attacker its ferocity until the combat ends.
    bool resolve(game_state* game) override;
};
