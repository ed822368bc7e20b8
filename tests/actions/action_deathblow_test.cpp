/*
 * Tests the deathblow. action_deathblow offers the defender one declaration per set of its pieces
 * marked for destruction in a cell. action_deathblow_attack rolls, counts and offers damage
 * through numbered states. The fixture leaves Silver's strike as the running combat, with C3
 * listed as Gold's deathblow cell. The deathblow offers its declarations and consumes that entry;
 * a chosen declaration records the attackers and moves to state 3, and the next execution yields
 * an attack whose dice equal the attackers' total power. Rolls come from typed faces, so every
 * count is fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_deathblow.h"
#include "actions/action_deathblow_attack.h"
#include "actions/action_declare_attackers.h"
#include "actions/action_regular_attack.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"

namespace {

// Silver, the turn's first player, has struck Gold in C3 during its first
// action phase; Gold's Bone (power 2) and Ash (power 1) stand there marked
// for destruction, so Gold may make a deathblow. Gold is a person who types
// the faces of each roll.
struct DeathblowTest : combat_board {
    // Raider is the only Silver piece in C3, so later it takes all of the deathblow damage.
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    piece* ash = t.add_piece(&t.gold, "Ash", "ZONE_C3");
    // Besides info texts the recorder hears combat endings and dice calculations, so tests that
    // want texts alone filter by id.
    event_recorder info{g, {EVENT_ID_INFO, EVENT_ID_COMBAT_ENDED, EVENT_ID_ATTACK_DICE_CALCULATED}};
    // Returned through type_dice as the faces of each roll.
    std::string typed = "2B3";
    action_regular_attack* combat = nullptr;
    action_deathblow* deathblow = nullptr;

    DeathblowTest() {
        raider->power = 3;
        bone->power = 2;
        ash->power = 1;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.gold.is_human = true;
        type_dice([this] { return typed; });
        combat = silver_strike(raider);
        // The cell where Gold may make a deathblow; executing the deathblow removes this entry.
        combat->defender_deathblow_cells = {c3};
        // With both Gold pieces marked, the sets on offer are Ash and Bone together, Bone alone,
        // and Ash alone.
        g.marked_for_destruction[0] = {bone, ash};
        deathblow = g.take_pooled<action_deathblow>();
        deathblow->init(&t.gold, &t.gold, c3);
        // Committing here makes this board the baseline for undo_open_changes and undo_to_frame.
        g.commit_frame(nullptr);
    }
    // Collects the menu texts of a group in order.
    static std::vector<std::string> texts_of(const action_group& group) {
        std::vector<std::string> texts;
        for (const action* a : group) texts.push_back(a->to_string());
        return texts;
    }
};

TEST_F(DeathblowTest, OffersEverySetOfMarkedPiecesWholeSetFirstAndUsesUpTheCell) {
    EXPECT_EQ("Deathblow in [C3]", deathblow->to_string());
    action_group_list out;
    // True: the deathblow continues once a declaration is chosen.
    EXPECT_TRUE(deathblow->execute(&g, out));
    ASSERT_EQ(1u, out.size());
    // Sorted by name: Ash before Bone; the whole set first, the first piece
    // alone last.
    EXPECT_EQ((std::vector<std::string>{"Declare Ash, Bone as attackers for deathblow",
                                        "Declare Bone as an attacker for deathblow",
                                        "Declare Ash as an attacker for deathblow"}),
              texts_of(*out[0]));
    for (const action* a : *out[0]) EXPECT_EQ(deathblow, a->parent);
    EXPECT_TRUE(combat->defender_deathblow_cells.empty());
    // State 1 while a declaration is awaited.
    EXPECT_EQ(1, deathblow->state);
}

TEST_F(DeathblowTest, ComputerOrSearchSeesTheWholeSetOnly) {
    // A computer chooser gets only the whole set.
    t.gold.is_human = false;
    action_group_list out;
    EXPECT_TRUE(deathblow->execute(&g, out));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ((std::vector<std::string>{"Declare Ash, Bone as attackers for deathblow"}), texts_of(*out[0]));
}

TEST_F(DeathblowTest, PiecesNotMarkedForDestructionOrNotAllowedAreNeverOffered) {
    // Ash is only marked for disruption; Raider is not Gold's.
    g.marked_for_destruction[0] = {bone, raider};
    // A mark for disruption does not count as a mark for destruction.
    g.marked_for_disruption = {ash};
    action_group_list out;
    EXPECT_TRUE(deathblow->execute(&g, out));
    EXPECT_EQ((std::vector<std::string>{"Declare Bone as an attacker for deathblow"}), texts_of(*out[0]));

    // In Gold's own action phase nobody may make a deathblow: the deathblow
    // ends at once, silently, and the cell's entry is gone all the same.
    g.undo_open_changes();
    // In Gold's own action phase the deathblow is not allowed.
    t.set_phase(PHASE_ID_ACTION1_P2);
    info.clear();
    action_group_list none;
    EXPECT_FALSE(deathblow->execute(&g, none));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(info.heard.empty());
    EXPECT_TRUE(combat->defender_deathblow_cells.empty());
}

TEST_F(DeathblowTest, DeclarationIsRecordedAndStartsAnAttackWithTheAttackersPower) {
    action_group_list out;
    deathblow->execute(&g, out);
    action* whole_set = out[0]->front();
    // Executing the whole set records the attackers in name order on both the deathblow and the
    // combat.
    g.execute_action(whole_set);
    EXPECT_EQ((std::vector<piece*>{ash, bone}), deathblow->attackers);
    EXPECT_EQ((std::vector<piece*>{ash, bone}), combat->deathblow_pieces);
    EXPECT_EQ(3, deathblow->state);
    EXPECT_EQ("Continue deathblow in [C3] done declaring attackers", deathblow->to_string());

    action_group_list next;
    // False: the deathblow's own work ends by handing on the attack.
    EXPECT_FALSE(deathblow->execute(&g, next));
    ASSERT_EQ(1u, next.size());
    action_deathblow_attack* attack = dynamic_cast<action_deathblow_attack*>(next[0]->front());
    ASSERT_NE(nullptr, attack);
    // Three dice: Ash's power 1 plus Bone's power 2.
    EXPECT_EQ(3, attack->num_attack_dice);
    EXPECT_EQ(ATTACK_TYPE_DEATHBLOW, attack->attack_type);
    EXPECT_EQ(DAMAGE_TYPE_DEATHBLOW_ATTACK, attack->damage_source_flags);
    EXPECT_EQ(&t.gold, attack->attacking_player);
    EXPECT_EQ(c3, attack->cell);
    EXPECT_EQ(c3, attack->target_cell);
    EXPECT_EQ((std::vector<piece*>{ash, bone}), attack->attackers);
    EXPECT_TRUE(attack->defenders.empty());
}

TEST_F(DeathblowTest, AttackRollsCountsAndOffersTheDamage) {
    action_deathblow_attack* attack = g.take_pooled<action_deathblow_attack>();
    // Built directly, so the attack starts at its first state.
    attack->init(&t.gold, &t.gold, c3, c3, 3, {ash, bone}, {});
    info.clear();
    action_group_list out;
    EXPECT_EQ("[C3]: Deathblow starting", attack->to_string());
    EXPECT_TRUE(attack->execute(&g, out));
    EXPECT_EQ("[C3]: Rolling deathblow attack dice", attack->to_string());
    EXPECT_TRUE(attack->execute(&g, out));
    // The roll reads the typed faces unchanged.
    EXPECT_EQ("2B3", attack->dice_text);
    EXPECT_EQ("[C3]: Calculating damage from deathblow roll", attack->to_string());
    EXPECT_TRUE(attack->execute(&g, out));
    // Damage 5 is 2 plus 3; the B face adds nothing.
    EXPECT_EQ(5, attack->damage_left);
    EXPECT_EQ("[C3]: Assigning (remaining) damage", attack->to_string());
    EXPECT_TRUE(out.empty());

    // Raider is the only piece of the other side in the cell: the one
    // assignment offered settles all the damage, and the attack is over.
    EXPECT_FALSE(attack->execute(&g, out));
    ASSERT_EQ(1u, out.size());
    ASSERT_EQ(1u, out[0]->size());
    EXPECT_EQ("[C3]: Assign 5 attack damage to Raider", out[0]->front()->to_string());
    EXPECT_EQ((std::vector<std::string>{"[C3]: Deathblow attack starting, number of attack dice 3",
                                        "Rolled 3 attack dice, results 2B3",
                                        "Assigning deathblow damage, 5 left to assign"}),
              [&] {
                  std::vector<std::string> texts;
                  // Only info texts are kept; the dice-calculated and combat-ended ids are
                  // dropped.
                  for (const event_recorder::entry& e : info.heard)
                      if (e.id == EVENT_ID_INFO) texts.push_back(e.text);
                  return texts;
              }());
}

// State 3 of the deathblow attack, from the faces as rolled.
struct deathblow_count_case {
    const char* name;
    const char* faces;
    bool ones_become_threes;
    int expected_damage;
    const char* expected_faces;
};

class DeathblowCountTest : public DeathblowTest, public ::testing::WithParamInterface<deathblow_count_case> {};

TEST_P(DeathblowCountTest, DamageComesFromTheFacesAsRolled) {
    const deathblow_count_case& c = GetParam();
    // Rewrites each rolled 1 as a 3 in the shown faces.
    text_attack_hook threes = [](std::string& faces, game_state*, action_attack*) {
        for (char& face : faces)
            if (face == '1') face = '3';
        return true;
    };
    if (c.ones_become_threes) g.attack_dice_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&threes);
    action_deathblow_attack* attack = g.take_pooled<action_deathblow_attack>();
    attack->init(&t.gold, &t.gold, c3, c3, 2, {bone}, {});
    attack->state = action_attack::STATE_COUNT_RESULTS;
    attack->dice_text = c.faces;
    info.clear();
    action_group_list out;
    // Counted from the faces as rolled: "11" gives 2 though the hook shows "33", "2B3" gives 5 and
    // "BMm" gives 0.
    const bool more = attack->execute(&g, out);
    EXPECT_EQ(c.expected_damage, attack->damage_left);
    EXPECT_EQ(c.expected_faces, attack->dice_text);
    // The attack goes on only when there is damage to assign.
    EXPECT_EQ(c.expected_damage > 0, more);
    // No damage: the deathblow attack ends without a word and without ending
    // the combat it belongs to.
    EXPECT_TRUE(info.heard.empty());
    EXPECT_EQ(combat, g.current_battle);
    // Removed because the hook is local to this test.
    g.attack_dice_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

INSTANTIATE_TEST_SUITE_P(Faces, DeathblowCountTest,
                         ::testing::Values(deathblow_count_case{"TwoBladeThree", "2B3", false, 5, "2B3"},
                                           deathblow_count_case{"NoNumberFace", "BMm", false, 0, "BMm"},
                                           deathblow_count_case{"ChangedFacesKeepTheirDamage", "11", true, 2, "33"}),
                         [](const ::testing::TestParamInfo<deathblow_count_case>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DeathblowTest, TextsOfOtherStates) {
    deathblow->state = 2;
    // State 2 of the deathblow has no text of its own.
    EXPECT_EQ("Deathblow unknown state \"2\"", deathblow->to_string());
    action_deathblow_attack* attack = g.take_pooled<action_deathblow_attack>();
    attack->init(&t.gold, &t.gold, c3, c3, 1, {bone}, {});
    // In these states the attack shows no text and ends at once.
    for (int s : {0, 4, 5, 7, 8, 9}) {
        attack->state = s;
        EXPECT_EQ("", attack->to_string()) << "state " << s;
        action_group_list out;
        EXPECT_FALSE(attack->execute(&g, out)) << "state " << s;
    }
}

TEST_F(DeathblowTest, WholeDeathblowUndoesExactly) {
    const std::string before = dump_state(g);
    const int frame = g.execute_action(deathblow);
    // Takes the first declaration offered, which is the whole set.
    g.execute_action(g.resolution_stack.back()->front()->front());
    g.build_legal_actions();
    EXPECT_NE(before, dump_state(g));
    // Undoing to the deathblow's frame restores the dump, the cell entry and an empty attacker
    // list.
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ((std::vector<zone*>{c3}), combat->defender_deathblow_cells);
    EXPECT_TRUE(deathblow->attackers.empty());
}

}  // namespace
