#pragma once

// Test abilities to grant, loaded through the ability loader as a type that
// can be copied, so that clone_ability copies them for another piece.

#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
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

// The static type the test abilities to grant are loaded as.
constexpr int granted_test_type_id = ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED;

// While it lives, the loader and clone_ability build granted_test_type_id as
// a test_static_ability (a self_applying_static_ability when asked) with the
// record's texts and the given persistent flag. With a refused owner name,
// it refuses to build one for a piece of that name.
class scoped_granted_test_class {
public:
    explicit scoped_granted_test_class(bool self_applying = false, bool persistent = false,
                                       const std::string& refused_owner = "");

private:
    scoped_ability_builder registration_;
};

// Loads a static ability of granted_test_type_id for the owner through the
// loader, as a piece file's static ability element with the texts; it goes
// to the owner's load store. Null when no class is registered for the type.
static_ability* load_granted_test_ability(piece* owner, const std::string& desc = "Might",
                                          const std::string& desc_long = "");
