// The warpstrike chain and Deadeye Warpstrike on Skirmisher's board: the
// chain offers one attack per enemy in play with its defense as dice, goes
// on while its attack deals the target at least its defense, never offers
// a chained piece again and reports the chained pieces at its end; Deadeye
// answers the owner's disruption out of its cell with an attack on an enemy
// in another cell; undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/warpstrike_chain_x.h"
#include "abilities/library/special_attacks/warpstrike_deadeye.h"
#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/events/listener_registration.h"
#include "skirmisher_board.h"
#include "support/state_dump.h"

namespace {

struct WarpstrikeTest : skirmisher_board {
    // The targets of each resolution report, copied when it is heard.
    std::vector<std::vector<piece*>> reports;
    event_listener on_report;

    WarpstrikeTest() {
        on_report = [this](int, game_state*, const std::string&, void* data) {
            reports.push_back(static_cast<event_info_ability_resolved*>(data)->targets);
        };
        g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &on_report);
        g.commit_frame(nullptr);
    }

    std::vector<std::string> attack_targets() const {
        std::vector<std::string> shown;
        for (action_special_attack* a : offered_attacks()) {
            shown.push_back(a->defenders.front()->name + " " + std::to_string(a->num_attack_dice));
        }
        return shown;
    }
    // The targets of the last resolution report.
    std::vector<piece*> reported_targets() const { return reports.empty() ? std::vector<piece*>() : reports.back(); }
};

TEST_F(WarpstrikeTest, TheChainGoesOnWhileEachAttackDealsItsTargetItsDefense) {
    warpstrike_chain_x* chain = this->chain();
    ASSERT_NE(nullptr, chain);
    const std::string before = dump_state(g);
    face = '1';
    const int frame = activate(chain);
    EXPECT_TRUE(is_listener_registered(&g, EVENT_ID_DAMAGE_ASSIGNED, &chain->damage_listener));
    EXPECT_TRUE(is_listener_registered(&g, 2008, &chain->damage_listener));
    next_offer();
    // Every enemy in play, wherever it stands, with its own defense.
    EXPECT_EQ((std::vector<std::string>{"Brute 2", "Sentry 3", "Ant 1", "Bee 1", "Cat 1", "Dog 1", "Eel 1"}),
              attack_targets());
    for (action_special_attack* a : offered_attacks()) {
        EXPECT_EQ(std::vector<piece*>{skirmisher}, a->attackers);
        EXPECT_EQ(a->defenders.front()->zone, a->target_cell);
        EXPECT_EQ(static_cast<action*>(chain), a->parent);
    }
    take("Skirmisher: Warpstrike Chain: Attack in C3 against Brute");
    EXPECT_EQ(brute, chain->last_target);

    // Two damage on Brute, defense 2: the damage is handled, then the chain
    // goes on without Brute.
    EXPECT_EQ((std::vector<std::string>{"Mark Brute for disruption", "Mark Brute for destruction"}), next_offer());
    take("Mark Brute for destruction");
    EXPECT_EQ((std::vector<std::string>{"Deathblow in [C3]", "Continue on, done deathblows"}), next_offer());
    take("Continue on, done deathblows");
    next_offer();
    EXPECT_EQ(std::vector<piece*>{brute}, chain->chained_pieces);
    EXPECT_EQ((std::vector<std::string>{"Sentry 3", "Ant 1", "Bee 1", "Cat 1", "Dog 1", "Eel 1"}),
              attack_targets());
    EXPECT_TRUE(reports.empty());

    // Nothing dealt: the chain ends and reports both pieces.
    face = 'M';
    take("Skirmisher: Warpstrike Chain: Attack in E5 against Eel");
    next_offer();
    EXPECT_TRUE(offered_attacks().empty());
    EXPECT_EQ((std::vector<piece*>{brute, eel}), chain->chained_pieces);
    EXPECT_EQ((std::vector<piece*>{brute, eel}), reported_targets());
    EXPECT_FALSE(is_listener_registered(&g, EVENT_ID_DAMAGE_ASSIGNED, &chain->damage_listener));
    EXPECT_FALSE(is_listener_registered(&g, 2008, &chain->damage_listener));

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_TRUE(chain->chained_pieces.empty());
}

// Damage below the target's defense ends the chain at once; a new
// activation starts with an empty chain.
TEST_F(WarpstrikeTest, DamageBelowTheDefenseEndsTheChain) {
    warpstrike_chain_x* chain = this->chain();
    // One damage, whatever the number of dice.
    type_dice_by_count([](int count) { return "1" + std::string(static_cast<std::size_t>(count - 1), 'M'); });
    activate(chain);
    next_offer();
    take("Skirmisher: Warpstrike Chain: Attack in B3 against Sentry");
    EXPECT_TRUE(next_offer().empty()) << offered().front();
    EXPECT_EQ(1, g.get_damage(sentry));
    EXPECT_EQ(std::vector<piece*>{sentry}, reported_targets());

    activate(chain);
    next_offer();
    EXPECT_EQ(7u, offered_attacks().size());
}

TEST_F(WarpstrikeTest, DeadeyeAttacksAnEnemyOutsideTheCellTheOwnerWasMovedTo) {
    warpstrike_deadeye* deadeye = this->deadeye();
    ASSERT_NE(nullptr, deadeye);
    bind(deadeye);
    zone* d4 = g.get_zone_by_name("ZONE_D4");
    const std::string before = dump_state(g);
    const int frame = g.frame_counter + 1;
    // Moved from C3 into D4, beside Ant and Bee.
    g.move_piece(skirmisher, c3, d4, false, nullptr);
    event_info_piece_disrupted moved(skirmisher, c3, d4, 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, &moved);
    g.commit_frame(nullptr);
    next_offer();
    EXPECT_EQ((std::vector<std::string>{"Brute 2", "Sentry 3", "Cat 1", "Dog 1", "Eel 1"}), attack_targets());
    for (action_special_attack* a : offered_attacks()) {
        EXPECT_EQ(d4, a->cell);
        EXPECT_EQ(nullptr, a->parent);
        EXPECT_EQ(&t.silver, a->player);
    }
    take("Skirmisher: Deadeye Warpstrike X: Attack in B3 against Sentry");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ((std::vector<std::string>{"Skirmisher: Deadeye Warpstrike X starting in [B3]: number of attack dice 3"}),
              dice_counts());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

// Only the owner's disruption with a move triggers it.
TEST_F(WarpstrikeTest, DeadeyeIgnoresOtherDisruptions) {
    bind(deadeye());
    zone* d4 = g.get_zone_by_name("ZONE_D4");
    event_info_piece_disrupted stayed(skirmisher, c3, c3, 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_NO_MOVE, &g, &stayed);
    event_info_piece_disrupted ally_moved(squire, c3, d4, 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, &ally_moved);
    event_info_piece_disrupted enemy_moved(brute, c3, d4, 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, &enemy_moved);
    g.commit_frame(nullptr);
    EXPECT_TRUE(g.triggered_queue.empty());
    EXPECT_TRUE(next_offer().empty());
}

}  // namespace
