#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "effects/effect_no_assigning_damage_in_cell.h"
#include "effects/effect_trample.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/combat_board.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// Silver's Ash strikes Gold's Orc (defense 3, life 4) in C3 and tramples
// into D3, where Gold's Pike and Crow, Gold's location Tower and Silver's
// Elf stand. Ash carries Stomp, which makes the trample effect until the
// combat ends.
struct TrampleTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* pike = t.add_piece(&t.gold, "Pike", "ZONE_D3");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_D3");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_D3");
    piece* elf = t.add_piece(&t.silver, "Elf", "ZONE_D3");
    zone* d3 = g.get_zone_by_name("ZONE_D3");
    test_effect_creator_ability stomp{ash, "Stomp"};
    hook_keeper hooks;

    TrampleTest() {
        tower->is_creature = false;
        tower->is_location = true;
        orc->defense = 3;
        orc->life = 4;
        stomp.player = &t.silver;
        start_play();
        g.commit_frame(nullptr);
        first_frame = g.frame_counter + 1;
    }

    effect_trample* trample(zone* into) {
        effect_trample* made = nullptr;
        stomp.creation = [&made, into](game_state* game, test_effect_creator_ability* by) {
            made = game->take_pooled<effect_trample>();
            made->init(by->player, by, by->owner, into);
            made->apply(game);
            game->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        g.execute_action(&stomp);
        return made;
    }
    std::vector<piece*> gold_candidates() {
        std::vector<piece*> list;
        run_damage_targets_modifiers(g.damage_targets_modifiers, &g, c3, &t.gold, list);
        return list;
    }
    bool may_damage(piece* p, int flags) {
        return run_can_assign_damage_checks(g.can_assign_damage_checks, &g, p, flags);
    }
    void set_damage(piece* p, int amount) { g.journal_set_map_ptr_int(&g.damage, p, amount, true); }
    void undo_all() {
        g.commit_frame(nullptr);
        g.undo_to_frame(first_frame);
    }
};

TEST_F(TrampleTest, TheTargetCellsDefendersJoinTheCandidatesAfterTheAttackedCellsOwnOnce) {
    const std::string before = dump_state(g);
    ASSERT_EQ(std::vector<piece*>{orc}, gold_candidates());
    effect_trample* e = trample(d3);
    EXPECT_EQ("Stomp: Trample", e->to_string());
    // Neither the location nor Silver's Elf; a second trample into the same
    // cell adds nobody twice.
    EXPECT_EQ((std::vector<piece*>{orc, pike, crow}), gold_candidates());
    trample(d3);
    EXPECT_EQ((std::vector<piece*>{orc, pike, crow}), gold_candidates());
    std::vector<piece*> silver_side;
    run_damage_targets_modifiers(g.damage_targets_modifiers, &g, c3, &t.silver, silver_side);
    EXPECT_EQ((std::vector<piece*>{ash, elf}), silver_side);

    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    EXPECT_EQ(std::vector<piece*>{orc}, gold_candidates());
    for (const auto& layer : g.can_assign_damage_checks.layers) EXPECT_TRUE(layer.empty());

    undo_all();
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(TrampleTest, RegularDamageReachesTheTargetCellOnceTheEnemiesBesideTheAttackerHaveEnough) {
    effect_trample* e = trample(d3);
    struct row {
        int orc_damage;
        bool orc_in_c3;
        bool pike_allowed;
    };
    // Defense 3, life 4: damage 3 reaches the defense; with Orc gone from
    // the attacker's cell the way is open at once.
    const std::vector<row> rows = {{0, true, false}, {2, true, false}, {3, true, true}, {4, true, true},
                                   {0, false, true}};
    for (const row& r : rows) {
        const std::size_t mark = g.open_change_count();
        set_damage(orc, r.orc_damage);
        if (!r.orc_in_c3) g.move_piece(orc, c3, g.get_zone_by_name("ZONE_C4"), false, nullptr);
        EXPECT_EQ(r.pike_allowed, may_damage(pike, DAMAGE_TYPE_REGULAR_ATTACK)) << r.orc_damage;
        // The location is answered alike, the default skipped.
        EXPECT_EQ(r.pike_allowed, may_damage(tower, DAMAGE_TYPE_REGULAR_ATTACK)) << r.orc_damage;
        // Other damage gets no answer: the default decides.
        bool answer = true;
        EXPECT_FALSE(e->assign_hook(&answer, &g, pike, DAMAGE_TYPE_DEATHBLOW_ATTACK));
        EXPECT_FALSE(e->assign_hook(&answer, &g, pike, DAMAGE_TYPE_SPECIAL_ATTACK));
        EXPECT_TRUE(may_damage(pike, DAMAGE_TYPE_DEATHBLOW_ATTACK));
        EXPECT_FALSE(may_damage(tower, DAMAGE_TYPE_DEATHBLOW_ATTACK));
        // Pieces outside the target cell get no answer either.
        EXPECT_FALSE(e->assign_hook(&answer, &g, orc, DAMAGE_TYPE_REGULAR_ATTACK));
        g.undo_open_changes_to(mark);
    }

    // A defense bonus raises the bar; the life still counts.
    hooks.add(g.defense_modifiers, HOOK_LAYER_MODIFY, [this](int* value, game_state*, piece* p) {
        if (p == orc) *value += 3;
        return p == orc;
    });
    set_damage(orc, 3);
    EXPECT_FALSE(may_damage(pike, DAMAGE_TYPE_REGULAR_ATTACK));
    set_damage(orc, 4);
    EXPECT_TRUE(may_damage(pike, DAMAGE_TYPE_REGULAR_ATTACK));

    // A restrict-layer ban still holds for a piece the trample allows.
    effect_no_assigning_damage_in_cell* ban = g.take_pooled<effect_no_assigning_damage_in_cell>();
    ban->init(&t.gold, &stomp, d3);
    ban->apply(&g);
    EXPECT_FALSE(may_damage(pike, DAMAGE_TYPE_REGULAR_ATTACK));
    g.undo_open_changes();
}

TEST_F(TrampleTest, InACombatTheDamageSpillsOverOnceOrcHasEnough) {
    trample(d3);
    const std::string before = dump_state(g);
    const int start = g.frame_counter + 1;
    action_regular_attack* attack = silver_strike(ash);
    attack->state = action_attack::STATE_ASSIGN_DAMAGE;
    attack->num_attack_dice = 3;
    attack->dice_text = "222";
    attack->damage_left = 5;
    g.commit_frame(nullptr);
    g.execute_action(attack);

    // Only Orc may take damage first, and only as much as opens D3.
    const std::vector<std::vector<std::string>> seen =
        play({"[C3]: Assign 3 attack damage to Orc", "[C3]: Assign 1 attack damage to Pike"});
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"[C3]: Assign 3 attack damage to Orc", "[C3]: Assign 4 attack damage to Orc",
                                        "[C3]: Assign 5 attack damage to Orc"}),
              seen[0]);
    // Then D3's creatures, with every amount for a person; never the
    // location nor Silver's Elf.
    EXPECT_EQ((std::vector<std::string>{
                  "[C3]: Assign 0 attack damage to Pike", "[C3]: Assign 1 attack damage to Pike",
                  "[C3]: Assign 2 attack damage to Pike", "[C3]: Assign 0 attack damage to Crow",
                  "[C3]: Assign 1 attack damage to Crow", "[C3]: Assign 2 attack damage to Crow"}),
              seen[1]);
    EXPECT_EQ(3, g.get_damage(orc));
    EXPECT_EQ(1, g.get_damage(pike));
    EXPECT_EQ(1, g.get_damage(crow));
    EXPECT_EQ(0, g.get_damage(tower));

    g.undo_open_changes();
    g.undo_to_frame(start);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
