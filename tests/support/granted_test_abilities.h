#pragma once

// Test abilities to grant, and the copiers that let clone_ability copy them
// for another piece.

#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "support/test_abilities.h"

class game_state;
class piece;

// "+1 power to its piece" that, when persistent, puts its hook in force
// itself when bound, as the persistent static abilities of the piece files
// do. Counts its bindings.
class self_applying_static_ability : public test_static_ability {
public:
    static constexpr int test_type_id = 19041;

    int binds;

    explicit self_applying_static_ability(piece* owner);
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
};

// Copiers of the two: a new ability of the class for the owner with the
// source's texts and persistent flag.
ability_copier test_static_ability_copier();
ability_copier self_applying_static_ability_copier();
