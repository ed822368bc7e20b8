#include "support/fixture_ability_kit.h"

#include <gtest/gtest.h>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "game/piece.h"
#include "support/piece_file_read.h"

fixture_ability_kit::fixture_ability_kit(const std::string& file) : source(read_ability_piece_quietly(file)) {}

fixture_ability_kit::~fixture_ability_kit() {}

void fixture_ability_kit::give(game_state& game, piece* p) {
    ASSERT_NE(nullptr, source);
    for (activated_ability* a : source->activated_abilities) {
        ability* copy = clone_ability(&game, a, p);
        ASSERT_NE(nullptr, copy);
        copy->player = p->owner;
        p->activated_abilities.push_back(static_cast<activated_ability*>(copy));
    }
}
