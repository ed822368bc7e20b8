// Splat 2 on Skirmisher's board: offered at the end of an initiative phase
// after which a player would skip the spawn phase; after the sacrifice one
// 2-dice attack on each enemy creature of its cell, then of the cells beside
// it in their order, never diagonal; the pass; undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/splat.h"
#include "actions/action_special_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "skirmisher_board.h"
#include "support/state_dump.h"

namespace {

struct SplatTest : skirmisher_board {
    splat* ability = splat_ability();

    SplatTest() {
        bind(ability);
        // Bee joins Brute in the splat cell.
        g.move_piece(bee, bee->zone, c3, false, nullptr);
        g.initiative_rolls[0] = 4;
        g.initiative_rolls[1] = 1;
        t.set_phase(PHASE_ID_INITIATIVE);
        g.commit_frame(nullptr);
    }

    // The end of the current phase; answers its frame.
    int phase_exit() {
        const int frame = g.frame_counter + 1;
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &g, nullptr);
        g.commit_frame(nullptr);
        return frame;
    }

    // The defenders of the finished attacks, in order.
    std::vector<piece*> attacked() const {
        std::vector<piece*> defenders;
        for (const event_recorder::entry& e : events.heard) {
            if (e.id == 2008) defenders.push_back(static_cast<action_special_attack*>(e.data)->defenders.front());
        }
        return defenders;
    }
};

TEST_F(SplatTest, TheSacrificeAttacksTheCellFirstThenTheCellsBesideItNeverDiagonal) {
    const std::string before = dump_state(g);
    const int frame = phase_exit();
    EXPECT_EQ((std::vector<std::string>{"Splat 2: Sacrifice piece Skirmisher",
                                        "Pass on Skirmisher's \"may\" ability 'Splat 2'"}),
              next_offer());
    for (action* a : g.legal_actions) EXPECT_EQ(&t.silver, a->player);
    take("Splat 2: Sacrifice piece Skirmisher");
    EXPECT_EQ(g.get_zone_by_name("ZONE_SILVER_GRAVEYARD"), skirmisher->zone);
    EXPECT_EQ(c3, ability->splat_cell);

    // The enemies of the splat cell are offered together.
    EXPECT_EQ((std::vector<std::string>{"Skirmisher: Splat 2: Attack in C3 against Brute",
                                        "Skirmisher: Splat 2: Attack in C3 against Bee"}),
              next_offer());
    for (action_special_attack* a : offered_attacks()) {
        EXPECT_EQ(2, a->num_attack_dice);
        EXPECT_EQ(std::vector<piece*>{skirmisher}, a->attackers);
        EXPECT_EQ(skirmisher->zone, a->cell);
        EXPECT_EQ(c3, a->target_cell);
    }
    take("Skirmisher: Splat 2: Attack in C3 against Bee");
    // Played until the attack has finished: damage is handled before the
    // next one.
    for (int guard = 0; guard < 20 && ability->attacked_pieces.empty(); ++guard) {
        g.build_legal_actions();
        if (!g.legal_actions.empty()) g.execute_action(g.legal_actions.front());
    }
    EXPECT_EQ(std::vector<piece*>{bee}, ability->attacked_pieces);
    EXPECT_TRUE(g.handle_damage_between_steps);
    EXPECT_TRUE(next_offer().empty());

    // Then the cells beside C3, in their order: Sentry in B3 and Cat in C2;
    // Dog and Ant stand diagonal, Eel far away.
    std::vector<piece*> expected = {bee, brute};
    for (zone* z : c3->adjacent) {
        if (z->name == "B3") expected.push_back(sentry);
        if (z->name == "C2") expected.push_back(cat);
    }
    EXPECT_EQ(expected, attacked());
    EXPECT_EQ(expected, ability->attacked_pieces);
    for (const event_recorder::entry& e : events.heard) {
        if (e.id == 2008) {
            EXPECT_EQ(nullptr, static_cast<action*>(e.data)->parent);
        }
    }
    EXPECT_EQ(4u, dice_counts().size());
    EXPECT_EQ("Skirmisher: Splat 2 starting in [C3]: number of attack dice 2", dice_counts().front());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_TRUE(ability->attacked_pieces.empty());
}

TEST_F(SplatTest, ThePassAttacksNothing) {
    phase_exit();
    next_offer();
    take("Pass on Skirmisher's \"may\" ability 'Splat 2'");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(c3, skirmisher->zone);
    EXPECT_EQ(3, ability->state);
    EXPECT_TRUE(attacked().empty());
}

// Another phase's end, or an initiative after which both players spawn,
// does not trigger it; a skip by either player does.
TEST_F(SplatTest, OnlyAnInitiativeEndWithASkippedSpawnPhaseTriggersIt) {
    struct trigger_case {
        int phase_id;
        int silver_roll;
        int gold_roll;
        bool triggers;
    };
    const trigger_case cases[] = {{PHASE_ID_INITIATIVE, 4, 1, true},
                                  {PHASE_ID_INITIATIVE, 1, 4, true},
                                  {PHASE_ID_INITIATIVE, 4, 5, false},
                                  {PHASE_ID_SPAWN_P1, 4, 1, false},
                                  {PHASE_ID_ACTION1_P1, 1, 1, false}};
    for (const trigger_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase_id) + " " + std::to_string(c.silver_roll) + std::to_string(c.gold_roll));
        t.set_phase(c.phase_id);
        g.initiative_rolls[0] = c.silver_roll;
        g.initiative_rolls[1] = c.gold_roll;
        const int frame = phase_exit();
        EXPECT_EQ(c.triggers, !g.triggered_queue.empty());
        g.undo_to_frame(frame);
    }
}

}  // namespace
