// An activated ability whose act_type names no activation type, read from
// its piece file: the loader names the file, the element and the word, and
// the ability is never offered, where it was once a blade ability that
// cost no blade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/combat_board.h"
#include "support/piece_file_read.h"
#include "support/seated_piece.h"

namespace unknown_activation_type_tests {

typedef std::vector<std::string> texts;

// Silver's Free Rider strikes Gold's Bone in C3, every die a blade. Its
// first ability's act_type is misspelt; its second is a blade ability that
// costs a blade.
struct UnknownActivationType : combat_board {
    std::string printed;
    piece* rider = seat_piece_file(t, ability_piece_path("loader/free_rider.qpd"), &t.silver, "ZONE_C3", &printed);
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");

    UnknownActivationType() {
        rider->is_creature = true;
        bone->is_creature = true;
        bone->defense = 9;
        bone->life = 9;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        type_dice_by_count([](int count) { return std::string(static_cast<std::size_t>(count), 'B'); });
        g.commit_frame(nullptr);
    }
};

TEST_F(UnknownActivationType, TheWordIsNamedAndTheAbilityIsNeverOfferedForFree) {
    EXPECT_EQ(ability_piece_path("loader/free_rider.qpd") +
                  ": activated_abilities/activated_ability[1]/act_type: unknown name "
                  "ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWM, read as no activation type, the ability cannot be "
                  "activated\n",
              printed);
    ASSERT_EQ(2u, rider->activated_abilities.size());
    EXPECT_EQ(no_activation_type, rider->activated_abilities[0]->activation_type);

    action_strike* strike = g.take_pooled<action_strike>();
    strike->init(&t.silver, &t.silver, c3);
    g.execute_action(strike);
    // The blades go to the ability that pays for them, the one left to
    // take them: it is taken unasked. The misspelt one is never offered.
    for (const texts& offer : play({})) {
        for (const std::string& text : offer) EXPECT_EQ(std::string::npos, text.find("Free Claim")) << text;
    }
    EXPECT_TRUE(g.legal_actions.empty());
    EXPECT_EQ(1, g.bonus_conquest[0]);
}

}  // namespace unknown_activation_type_tests
