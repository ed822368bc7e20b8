/*
 * Parses one fixture piece file once, then gives clones of its activated abilities to pieces of a
 * live game, each clone acting for its new piece's owner.
 */
#include "support/fixture_ability_kit.h"

#include <gtest/gtest.h>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "game/piece.h"
#include "game/piece_definitions.h"

fixture_ability_kit::fixture_ability_kit(const std::string& file) {
    // Whatever the parser prints is captured and thrown away.
    testing::internal::CaptureStdout();
    source.reset(parse_piece_file(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file));
    testing::internal::GetCapturedStdout();
}

fixture_ability_kit::~fixture_ability_kit() {}

void fixture_ability_kit::give(game_state& game, piece* p) {
    // If an assertion fails, give returns at once, and the copies already appended stay on the
    // piece.
    ASSERT_NE(nullptr, source);
    for (activated_ability* a : source->activated_abilities) {
        ability* copy = clone_ability(&game, a, p);
        ASSERT_NE(nullptr, copy);
        copy->player = p->owner;
        p->activated_abilities.push_back(static_cast<activated_ability*>(copy));
    }
}
