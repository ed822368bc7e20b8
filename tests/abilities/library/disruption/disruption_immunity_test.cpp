// Disruption immunity, loaded from its piece files into seeded games: the
// standing veto, the follow-up that protects pieces until an event after a
// disruption or destruction, the triggered form that acts within its event,
// the refusal of an event that cannot end a protection, exact undo,
// identical replay and a warm search step that allocates nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/disruption/cant_be_disrupted.h"
#include "abilities/library/disruption/cant_be_disrupted_triggered.h"
#include "effects/effect_pieces_cannot_be_disrupted.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/piece_destruction.h"
#include "players/player.h"
#include "support/ability_piece_game.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/piece_file_read.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"

namespace disruption_immunity {

std::vector<int> immunity_condition_types(const condition_list& list) {
    std::vector<int> types;
    for (const condition* c : list) types.push_back(c->type_id);
    return types;
}

// The pieces protected by each immunity filed until the event, by name.
std::vector<std::vector<std::string>> protections_until(game_state& game, int event_id) {
    std::vector<std::vector<std::string>> out;
    auto filed = game.expiring_effects.find(event_id);
    if (filed == game.expiring_effects.end() || filed->second == nullptr) return out;
    for (effect* e : *filed->second) {
        auto* immunity = dynamic_cast<effect_pieces_cannot_be_disrupted*>(e);
        if (immunity == nullptr) continue;
        std::vector<std::string> names;
        for (piece* p : immunity->pieces) names.push_back(p->display_name);
        out.push_back(names);
    }
    return out;
}

bool may_disrupt(game_state& game, piece* p) {
    return run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, p);
}

long registrations(game_state& game, int event_id, event_listener* listener) {
    auto list = game.listeners.find(event_id);
    if (list == game.listeners.end() || list->second == nullptr) return 0;
    return std::count(list->second->begin(), list->second->end(), listener);
}

TEST(DisruptionImmunity, TheImmunitiesLoadAsTheirClassesAndAnEndlessProtectionIsRefused) {
    ability_piece_game g("Steadfast Warden % ZONE_C3\nStone Warden\nRallying Standard\nBroken Warden\n",
                         "Guard Footman % ZONE_E5\n");
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    const std::string path = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/disruption/broken_wardens.qpd";
    const piece_file_read read = read_piece_file_capturing(path);
    const std::string& printed = read.printed;
    const std::string f = path + ": ";
    EXPECT_NE(std::string::npos, printed.find(f + "static_abilities/static_ability: expire_id "
                                                    "EVENT_ID_PIECE_DESTROYED is not an expiry event, ability "
                                                    "skipped\n"))
        << printed;
    EXPECT_NE(std::string::npos,
              printed.find(f + "triggered_abilities/triggered_ability: expire_id 0 is not an expiry event, ability "
                                 "skipped\n"))
        << printed;
    piece* broken = g.find("Broken Warden", "ZONE_SILVER_RESERVES");
    ASSERT_NE(nullptr, broken);
    EXPECT_TRUE(broken->static_abilities.empty());
    EXPECT_TRUE(broken->triggered_abilities.empty());

    auto* steadfast =
        dynamic_cast<cant_be_disrupted*>(g.find("Steadfast Warden", "ZONE_C3")->static_abilities.at(0));
    auto* stone =
        dynamic_cast<cant_be_disrupted*>(g.find("Stone Warden", "ZONE_SILVER_RESERVES")->static_abilities.at(0));
    auto* rally = dynamic_cast<cant_be_disrupted_triggered*>(
        g.find("Rallying Standard", "ZONE_SILVER_RESERVES")->triggered_abilities.at(0));
    ASSERT_TRUE(steadfast && stone && rally);

    EXPECT_TRUE(steadfast->do_effect_if_disrupted_or_destroyed);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, steadfast->expire_id);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY, CONDITION_TYPE_PIECE_IS_LOCAL}),
              immunity_condition_types(steadfast->piece_conditions));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY}),
              immunity_condition_types(steadfast->do_effect_piece_conditions));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY, CONDITION_TYPE_PIECE_IS_CREATURE}),
              immunity_condition_types(steadfast->effect_piece_conditions));
    EXPECT_EQ("Steadfast - Allied miniatures in this cell cannot be disrupted.", steadfast->get_long_desc());
    for (int id : {EVENT_ID_PIECE_DESTROYED, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, EVENT_ID_PIECE_DISRUPTED_MOVED})
        EXPECT_EQ(1, registrations(game, id, &steadfast->listener_callback)) << id;

    // With the follow-up off nothing of it is read or registered.
    EXPECT_FALSE(stone->do_effect_if_disrupted_or_destroyed);
    EXPECT_EQ(0, stone->expire_id);
    EXPECT_TRUE(stone->effect_piece_conditions.empty());
    for (int id : {EVENT_ID_PIECE_DESTROYED, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, EVENT_ID_PIECE_DISRUPTED_MOVED})
        EXPECT_EQ(0, registrations(game, id, &stone->listener_callback)) << id;

    EXPECT_EQ(EVENT_ID_COMBAT_STARTED, rally->trigger_event);
    EXPECT_FALSE(rally->queue_on_trigger);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, rally->expire_id);
    EXPECT_EQ("Rally", rally->desc);

    // Neither form is copied.
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&game, steadfast, broken));
    EXPECT_EQ(nullptr, clone_ability(&game, rally, broken));
    testing::internal::GetCapturedStdout();
}

// Steadfast Warden in C3 keeps its allies there (not itself: a piece is
// not its own ally) from being disrupted; an ally elsewhere and the enemy
// in the cell may be.
TEST(DisruptionImmunity, TheStandingVetoCoversTheSelectedPiecesWhileItsPieceIsOnTheBoard) {
    ability_piece_game g("Steadfast Warden % ZONE_C3\nGuard Footman % ZONE_C3\nGuard Footman % ZONE_B2\n",
                         "Guard Footman % ZONE_C3\n");
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    piece* warden = g.find("Steadfast Warden", "ZONE_C3");
    piece* near = nullptr;
    piece* enemy = nullptr;
    for (piece* p : g.at("ZONE_C3")->pieces) {
        if (p->name != "Guard Footman") continue;
        (p->owner == game.silver_player ? near : enemy) = p;
    }
    piece* far = g.find("Guard Footman", "ZONE_B2");
    ASSERT_TRUE(near && enemy && far);
    EXPECT_TRUE(may_disrupt(game, warden));
    EXPECT_FALSE(may_disrupt(game, near));
    EXPECT_TRUE(may_disrupt(game, far));
    EXPECT_TRUE(may_disrupt(game, enemy));

    game.move_piece(warden, warden->zone, game.silver_graveyard, false, nullptr);
    EXPECT_TRUE(may_disrupt(game, near));
}

// The follow-up: each disruption (moved or not) and each destruction of an
// allied piece protects every allied creature of the game until the end
// of the turn, one protection per event, also once the warden itself lies
// in the graveyard (its own destruction protects nobody: it is not its own
// ally). An enemy's disruption protects nobody but is noted as
// the context zone. The end of the turn ends every protection.
struct follow_up_game {
    ability_piece_game g{"Steadfast Warden % ZONE_C3\nGuard Footman % ZONE_B2\nGuard Footman\n"
                         "Rallying Standard % ZONE_A1\n",
                         "Guard Footman % ZONE_D4\nStillness Warden\n"};
    game_state& game = *g.game;
    piece* warden = g.find("Steadfast Warden", "ZONE_C3");
    piece* ally = g.find("Guard Footman", "ZONE_B2");
    piece* enemy = g.find("Guard Footman", "ZONE_D4");
    piece* stillness = g.find("Stillness Warden", "ZONE_GOLD_RESERVES");
    cant_be_disrupted* steadfast = dynamic_cast<cant_be_disrupted*>(warden->static_abilities.at(0));

    // Stillness Warden keeps a disrupted piece where it stands while it is
    // on the board.
    void keep_still(bool still) {
        if (still == (stillness->zone == g.at("ZONE_E5"))) return;
        if (still)
            game.move_piece(stillness, stillness->zone, g.at("ZONE_E5"), true, nullptr);
        else
            game.move_piece(stillness, stillness->zone, game.gold_reserves, false, nullptr);
    }
    void disrupt(piece* p, const char* to) {
        resolve_piece_disruption(game.piece_disrupted_hooks, &game, p, g.at(to));
    }
    void destroy(piece* p) {
        resolve_piece_destruction(game.destruction_replacements, &game, p, nullptr, p->controller->opponent);
    }
    void end_turn() { event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr); }
};

TEST(DisruptionImmunity, EachDisruptionOrDestructionOfAnAllyProtectsTheAlliedCreaturesUntilTheEvent) {
    follow_up_game s;
    ASSERT_TRUE(s.g.ready) << s.g.message;
    game_state& game = s.game;
    ASSERT_NE(nullptr, s.steadfast);
    game.commit_frame(nullptr);
    const std::string before = dump_state(game);
    const int first = game.frame_counter + 1;
    std::vector<std::string> silver_creatures;
    for (piece* p : game.all_pieces)
        if (p->owner == game.silver_player && p->is_creature && p != s.warden)
            silver_creatures.push_back(p->display_name);
    ASSERT_EQ(3u, silver_creatures.size());

    // An enemy disrupted: nobody protected, the zone it stood in noted.
    s.disrupt(s.enemy, "ZONE_D5");
    EXPECT_TRUE(protections_until(game, EVENT_ID_TURN_ENDED).empty());
    EXPECT_EQ(s.g.at("ZONE_D4"), s.steadfast->context_zone);

    // An ally disrupted and moved; then, held by Stillness, disrupted
    // without a move: two protections, each of every allied creature.
    EXPECT_TRUE(may_disrupt(game, s.ally));
    s.disrupt(s.ally, "ZONE_A2");
    EXPECT_EQ(s.g.at("ZONE_B2"), s.steadfast->context_zone);
    EXPECT_FALSE(may_disrupt(game, s.ally));
    s.keep_still(true);
    event_recorder stayed(game, {EVENT_ID_PIECE_DISRUPTED_NO_MOVE});
    s.disrupt(s.ally, "ZONE_A3");
    EXPECT_EQ(1u, stayed.heard.size());
    EXPECT_EQ(s.g.at("ZONE_A2"), s.ally->zone);
    EXPECT_EQ(s.g.at("ZONE_A2"), s.steadfast->context_zone);
    EXPECT_EQ((std::vector<std::vector<std::string>>{silver_creatures, silver_creatures}),
              protections_until(game, EVENT_ID_TURN_ENDED));

    // The warden itself destroyed protects nobody; the ally destroyed
    // after it does, the follow-up acting from the graveyard.
    s.destroy(s.warden);
    EXPECT_EQ(game.silver_graveyard, s.warden->zone);
    EXPECT_EQ(2u, protections_until(game, EVENT_ID_TURN_ENDED).size());
    s.destroy(s.ally);
    EXPECT_EQ(game.silver_graveyard, s.ally->zone);
    EXPECT_EQ(3u, protections_until(game, EVENT_ID_TURN_ENDED).size());
    EXPECT_FALSE(may_disrupt(game, s.ally));
    EXPECT_TRUE(may_disrupt(game, s.enemy));

    // The end of the turn ends them all.
    s.end_turn();
    EXPECT_TRUE(protections_until(game, EVENT_ID_TURN_ENDED).empty());
    EXPECT_TRUE(may_disrupt(game, s.ally));

    game.commit_frame(nullptr);
    game.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(game));
}

// Rallying Standard hears the strike's combat start and protects Silver's
// creatures at once, within the event: its resolution is never offered,
// and the protection ends with the combat. Taking the strike back leaves
// the game as it was.
TEST(DisruptionImmunity, TheTriggeredFormActsWithinItsEventAndIsNeverOffered) {
    ability_piece_game g("Rallying Standard % ZONE_B2\nGuard Footman % ZONE_C3\n", "Guard Footman % ZONE_C3\n", 4);
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    ASSERT_NE(nullptr, g.find("Rallying Standard", "ZONE_B2"));
    piece* footman = nullptr;
    for (piece* p : g.at("ZONE_C3")->pieces)
        if (p->owner == game.silver_player) footman = p;
    ASSERT_NE(nullptr, footman);

    const int silver_phase = game.action_first_player == game.silver_player ? PHASE_ID_ACTION1_P1 : PHASE_ID_ACTION1_P2;
    g.advance_to(PHASE_ID_ACTION1_P1);
    if (silver_phase == PHASE_ID_ACTION1_P2) {
        g.build();
        g.take_last();
        g.advance_to(PHASE_ID_ACTION1_P2);
    }
    g.build();
    g.take("Choose to strike for this action phase");
    game.commit_frame(nullptr);
    const std::string before = dump_state(game);
    const int first = game.frame_counter + 1;
    g.build();
    g.take("[C3]: Declare strike");

    // Through the combat: protected from its start, nothing offered.
    bool offered_rally = false;
    bool protected_in_combat = false;
    for (int guard = 0; guard < 60 && game.current_battle != nullptr; ++guard) {
        if (!protections_until(game, EVENT_ID_COMBAT_ENDED).empty()) {
            EXPECT_EQ((std::vector<std::vector<std::string>>{{footman->display_name}}),
                      protections_until(game, EVENT_ID_COMBAT_ENDED));
            protected_in_combat = protected_in_combat || !may_disrupt(game, footman);
        }
        for (const std::string& text : g.build())
            if (text.find("ability 'Rally'") != std::string::npos) offered_rally = true;
        g.take_last();
    }
    EXPECT_TRUE(protected_in_combat);
    EXPECT_FALSE(offered_rally);
    EXPECT_EQ(nullptr, game.current_battle);
    EXPECT_TRUE(protections_until(game, EVENT_ID_COMBAT_ENDED).empty());
    EXPECT_TRUE(may_disrupt(game, footman) || footman->zone == game.silver_graveyard);

    game.commit_frame(nullptr);
    game.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(game));
}

// A whole seeded game of the immunities, with random choices on both
// sides, plays the same way twice.
std::vector<std::string> play_immunities(int seed) {
    ability_piece_game g("Steadfast Warden % ZONE_C3\nRallying Standard\nGuard Footman % ZONE_C3\nGuard Footman\n",
                         "Stone Warden % ZONE_C3\nGuard Footman % ZONE_D3\nRallying Standard % ZONE_D4\n", seed);
    if (!g.ready) return {g.message};
    random_chooser silver(seed + 1), gold(seed + 2);
    silver.avoid_undo = gold.avoid_undo = true;
    silver.install(g.game.get(), g.game->silver_player);
    gold.install(g.game.get(), g.game->gold_player);
    event_recorder events(*g.game, {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_PIECE_DESTROYED,
                                    EVENT_ID_PIECE_DISRUPTED_MOVED, EVENT_ID_GAME_OVER});
    g.game->run_game();
    std::vector<std::string> lines = events.texts();
    lines.push_back(dump_state_by_value(*g.game));
    return lines;
}

TEST(DisruptionImmunity, ASeededGameWithTheImmunitiesReplaysIdentically) {
    const std::vector<std::string> first = play_immunities(23);
    ASSERT_GT(first.size(), 50u);
    EXPECT_NE(std::string::npos, first[first.size() - 2].find("The game has ended"));
    EXPECT_EQ(first, play_immunities(23));
}

// A search step through the follow-up or the triggered form: disruptions
// and a destruction file protections, or a combat start files one, the ends
// of the combat and the turn expire them, and all is undone. Once warm it
// allocates nothing and leaves the game as it was, also when the two forms
// take turns and one pooled protection serves both sources.
struct immunity_step_game : follow_up_game {
    immunity_step_game() {
        game.init_depth_pools(4);
        game.search_depth = 1;
        game.silver_player->is_searching = true;
        game.commit_frame(nullptr);
    }

    void step(bool follow_up) {
        ++game.search_depth;
        const int first = game.commit_frame(nullptr);
        if (follow_up) {
            disrupt(ally, "ZONE_A2");
            keep_still(true);
            disrupt(ally, "ZONE_A3");
            destroy(warden);
            destroy(ally);
        } else {
            event_entity::notify_event(EVENT_ID_COMBAT_STARTED, &game, nullptr);
        }
        // Counted without building anything.
        filed = 0;
        for (effect* e : *game.expiring_effects.at(follow_up ? EVENT_ID_TURN_ENDED : EVENT_ID_COMBAT_ENDED))
            filed += dynamic_cast<effect_pieces_cannot_be_disrupted*>(e) != nullptr ? 1 : 0;
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &game, nullptr);
        end_turn();
        game.commit_frame(nullptr);
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }

    std::size_t filed = 0;
};

TEST(DisruptionImmunity, AWarmSearchStepThroughEitherFormAllocatesNothingAndUndoesExactly) {
    // The exact undo of each form, in every build.
    for (bool follow_up : {true, false}) {
        immunity_step_game s;
        ASSERT_TRUE(s.g.ready) << s.g.message;
        const std::string before = dump_state(s.game);
        s.step(follow_up);
        EXPECT_EQ(follow_up ? 3u : 1u, s.filed);
        EXPECT_EQ(before, dump_state(s.game)) << follow_up;
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (bool follow_up : {true, false}) {
        immunity_step_game s;
        ASSERT_TRUE(s.g.ready) << s.g.message;
        const std::string before = dump_state(s.game);
        for (int i = 0; i < 30; ++i) s.step(follow_up);
        start_counting_allocations();
        for (int i = 0; i < 20; ++i) s.step(follow_up);
        EXPECT_EQ(0, stop_counting_allocations()) << follow_up;
        // Both forms by turns.
        for (int i = 0; i < 30; ++i) s.step(i % 2 == 0);
        start_counting_allocations();
        for (int i = 0; i < 20; ++i) s.step(i % 2 == 0);
        EXPECT_EQ(0, stop_counting_allocations()) << "by turns";
        EXPECT_EQ(before, dump_state(s.game));
    }
}

}  // namespace disruption_immunity
