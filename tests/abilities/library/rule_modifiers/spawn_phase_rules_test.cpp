// Who gets a spawn phase: abilities that grant or take the phase away, in
// place of the default rule or after it, and Energy Feed, which keeps its
// controller's phase in a turn with an initiative roll of 1. The pieces come
// from their piece files, in a set-up game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/rule_modifiers/energy_feed.h"
#include "abilities/library/rule_modifiers/gets_spawn_phase.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"
#include "turns/phase_spawn.h"

namespace spawn_phase_rules {

const std::string rule_pieces = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// Silver holds every spawn-phase piece in its reserves; Gold two Rule Grubs,
// one of them a Feeder's opponent in D4.
struct SpawnPhaseRules : ::testing::Test {
    fixture_piece_game f{rule_pieces,
                         "Phase Warden\nSpawn Thief\nSpawn Jailer\nSpawn Herald\nFeeder\nRule Grub % ZONE_B2\n",
                         "Rule Grub % ZONE_D4\nFeeder\n"};
    game_state* g = f.game.get();

    void SetUp() override { ASSERT_TRUE(f.ready) << f.message; }

    bool gets(player* p) { return run_gets_spawn_phase_checks(g->gets_spawn_phase_checks, g, p); }
    void rolls(int silver, int gold) {
        g->initiative_rolls[0] = silver;
        g->initiative_rolls[1] = gold;
    }
    // The end of the initiative phase, as the engine announces it.
    void initiative_resolved() {
        event_entity::raise_event(energy_feed::initiative_resolved_event, g,
                                  "Both players have resolved rolling initiative", nullptr);
    }
};

TEST_F(SpawnPhaseRules, EachSettingOfTheTwoFlagsActsOnTheDefaultAsItsLayerSays) {
    struct row {
        const char* piece;
        int silver_roll;
        bool silver_gets;
        bool gold_gets;
    } rows[] = {
        // Only the controller matches: it keeps the phase the default takes.
        {"Phase Warden", 1, true, false},
        {"Phase Warden", 3, true, true},
        // Replacing the default: both skip whatever the rolls.
        {"Spawn Thief", 3, false, false},
        // Restricting afterwards: both skip whatever the rolls.
        {"Spawn Jailer", 3, false, false},
        // A true restriction changes nothing.
        {"Spawn Herald", 3, true, true},
        {"Spawn Herald", 1, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.piece) + " roll " + std::to_string(r.silver_roll));
        const int start = g->commit_frame(nullptr);
        const std::string before = dump_state(*g);
        f.move(f.find(r.piece), "C2");
        rolls(r.silver_roll, 4);
        EXPECT_EQ(r.silver_gets, gets(g->silver_player));
        EXPECT_EQ(r.gold_gets, gets(g->gold_player));
        g->commit_frame(nullptr);
        g->undo_to_frame(start + 1);
        rolls(-1, -1);
        EXPECT_EQ(before, dump_state(*g));
    }
    // Out of play, none of them answers.
    rolls(1, 4);
    EXPECT_FALSE(gets(g->silver_player));
    rolls(3, 4);
    EXPECT_TRUE(gets(g->silver_player));
}

TEST_F(SpawnPhaseRules, AGrantAndASkipInTheSameLayerMeanASkip) {
    f.move(f.find("Phase Warden"), "C2");
    f.move(f.find("Spawn Thief"), "A2");
    rolls(1, 4);
    EXPECT_FALSE(gets(g->silver_player));
}

TEST_F(SpawnPhaseRules, EnergyFeedKeepsItsControllersPhaseInATurnWithAOne) {
    event_recorder heard(*g, {EVENT_ID_INFO});
    g->first_player = g->silver_player;
    g->second_player = g->gold_player;
    f.move(f.find("Feeder"), "C2");
    heard.heard.clear();

    rolls(1, 4);
    initiative_resolved();
    EXPECT_FALSE(g->spawn_phase->should_skip(g, PHASE_ID_SPAWN_P1));
    EXPECT_TRUE(g->spawn_phase->should_skip(g, PHASE_ID_SPAWN_P2));

    // Without a 1 the flag drops again and the default holds for both.
    rolls(3, 5);
    initiative_resolved();
    EXPECT_FALSE(g->spawn_phase->should_skip(g, PHASE_ID_SPAWN_P1));
    EXPECT_FALSE(g->spawn_phase->should_skip(g, PHASE_ID_SPAWN_P2));

    std::vector<std::string> infos;
    for (const event_recorder::entry& e : heard.heard)
        if (e.text.find("spawn phase") != std::string::npos) infos.push_back(e.text);
    EXPECT_EQ((std::vector<std::string>{g->gold_player->name + " skips their spawn phase"}), infos);
}

TEST_F(SpawnPhaseRules, EnergyFeedCountsOnlyWhatItSawAndLosesToASkip) {
    energy_feed* feed = static_cast<energy_feed*>(f.find("Feeder")->static_abilities.at(0));
    // Entering play after the initiative of a turn with a 1: not noted.
    rolls(1, 4);
    initiative_resolved();
    f.move(f.find("Feeder"), "C2");
    EXPECT_FALSE(feed->one_rolled);
    EXPECT_FALSE(gets(g->silver_player));

    // Both sides feed: both keep the phase; a skip answer in the same
    // layer wins.
    f.move(f.find("Feeder", 1), "D2");
    initiative_resolved();
    EXPECT_TRUE(gets(g->silver_player));
    EXPECT_TRUE(gets(g->gold_player));
    f.move(f.find("Spawn Jailer"), "A2");
    EXPECT_FALSE(gets(g->silver_player));

    // Undo takes the flag, the hooks and the listener back.
    const int start = g->commit_frame(nullptr);
    const std::string before = dump_state(*g);
    f.move(f.find("Feeder"), "ZONE_SILVER_GRAVEYARD");
    initiative_resolved();
    g->commit_frame(nullptr);
    g->undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(*g));
    EXPECT_TRUE(feed->one_rolled);
}

}  // namespace spawn_phase_rules
