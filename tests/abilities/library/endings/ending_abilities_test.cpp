// Stone Caller makes a location a creature for the turn; Doom Crier wins the
// game by its ability; Swarm Mother exchanges itself for a group of
// graveyard creatures whose spawn costs fit its amount.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/endings/alternate_win.h"
#include "abilities/library/endings/become_creature.h"
#include "abilities/library/endings/deathswarm.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_exchange_pieces.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace ending_abilities_test {

using texts = std::vector<std::string>;
using groups = std::vector<std::vector<std::string>>;

// Test harness around a fixture game: Silver's warband comes from the argument, Gold always has a
// single Bog Rat at ZONE_D4, and every resolution report and a chosen set of events are recorded
// for the tests to inspect.
struct ending_game {
    fixture_piece_game f;
    // g, silver and gold are read from f during construction, which works only because f is
    // declared first and members are initialized in declaration order.
    game_state* g = f.game.get();
    player* silver = g->silver_player;
    player* gold = g->gold_player;
    event_recorder heard;
    // Each resolution report as it comes: "targeted" or "untargeted" and the
    // number of targets.
    texts reports;
    // Registered with the game by address, and its lambda captures this, so an ending_game has to
    // stay where it was built while the game can still raise events.
    event_listener reporting;

    explicit ending_game(const std::string& silver_warband)
        : f(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces", silver_warband, "Bog Rat % ZONE_D4\n") {
        // Listening starts only after the fixture has built the game, so setup events are never
        // recorded.
        heard.listen(*g, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_DESTROYED, EVENT_ID_GAME_OVER});
        reporting = [this](int, game_state*, const std::string&, void* data) {
            // The cast is valid because this listener is registered only for
            // EVENT_ID_ABILITY_RESOLVED.
            const auto* report = static_cast<const event_info_ability_resolved*>(data);
            reports.push_back(std::string(report->untargeted ? "untargeted " : "targeted ") +
                              std::to_string(report->targets.size()));
        };
        g->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &reporting);
    }
    void commit() { g->commit_frame(nullptr); }
    // Plays the single actions of a resolution; answers when a choice of
    // several is offered or the resolution is over.
    bool choice_offered() {
        // The guard bounds the walk at 50 rounds. A round that finds no legal action still uses
        // one up, so a resolution that never ends or never offers anything falls through to the
        // failure below.
        for (int guard = 0; guard < 50; ++guard) {
            if (g->resolution_stack.empty() && g->triggered_queue.empty()) return false;
            g->build_legal_actions();
            if (g->legal_actions.empty()) continue;
            if (g->legal_actions.size() > 1) return true;
            // Exactly one legal action is taken at once. For example, a single location target is
            // executed without being offered as a choice.
            g->execute_action(g->legal_actions.front());
        }
        ADD_FAILURE() << "the resolution does not end";
        return false;
    }
    // The groups offered by the exchanges on offer, by name, and "pass" for
    // the pass.
    groups offered_groups() const {
        // Keeps the order of legal_actions, so tests can check the order of the offers. Actions
        // that are neither exchanges nor the pass are left out.
        groups out;
        for (action* a : g->legal_actions) {
            if (auto* exchange = dynamic_cast<effect_exchange_pieces*>(a)) {
                std::vector<std::string> names;
                for (piece* p : exchange->group_b) names.push_back(p->name);
                out.push_back(names);
            } else if (a->type_id == action_pass_on_may::class_type_id) {
                out.push_back({"pass"});
            }
        }
        return out;
    }
    std::vector<int> heard_ids() const { return heard.ids(); }
};

// These read values through the modifier chains, so they show what become_creature adds while it
// lasts.
int power_of(game_state* g, piece* p) { return run_power_modifiers(g->power_modifiers, g, p); }
int defense_of(game_state* g, piece* p) { return run_defense_modifiers(g->defense_modifiers, g, p); }
int life_of(game_state* g, piece* p) { return run_life_modifiers(g->life_modifiers, g, p); }

TEST(EndingAbilities, ALocationBecomesACreatureForTheTurnAndAgainAfterAnUndo) {
    ending_game e("Stone Caller % ZONE_B2\nOld Tower % ZONE_C3\nOld Tower\n");
    ASSERT_TRUE(e.f.ready) << e.f.message;
    piece* caller = e.f.find("Stone Caller");
    piece* tower = e.f.find("Old Tower", 0);
    auto* stir = dynamic_cast<become_creature*>(caller->activated_abilities.at(0));
    ASSERT_NE(nullptr, stir);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, stir->expire_id);
    // The ability cannot be cloned onto the tower; clone_ability gives back null.
    EXPECT_EQ(nullptr, clone_ability(e.g, stir, tower));
    ASSERT_FALSE(tower->is_creature);
    e.commit();
    const std::string before = dump_state(*e.g);

    // The only location in play is taken without asking.
    const int frame = activate_unpaid(*e.g, e.silver, stir);
    EXPECT_FALSE(e.choice_offered());
    EXPECT_TRUE(tower->is_creature);
    EXPECT_EQ(3, power_of(e.g, tower));
    EXPECT_EQ(3, defense_of(e.g, tower));
    EXPECT_EQ(5, life_of(e.g, tower));
    // Raising the turn-end event by hand is enough to end the effect, matching expire_id.
    event_entity::raise_event(EVENT_ID_TURN_ENDED, e.g, "", nullptr);
    EXPECT_FALSE(tower->is_creature);
    // The state is committed before the undo, so the undo back to the activation frame must
    // restore the exact dump taken earlier.
    e.g->commit_frame(nullptr);
    e.g->undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(*e.g));

    // Leaving play ends it too.
    activate_unpaid(*e.g, e.silver, stir);
    e.choice_offered();
    ASSERT_TRUE(tower->is_creature);
    e.f.move(tower, "ZONE_SILVER_GRAVEYARD");
    EXPECT_FALSE(tower->is_creature);
}

TEST(EndingAbilities, AWinByTheAbilityEndsTheGameWithItsReasonAndASearchTakesItBack) {
    ending_game e("Doom Crier % ZONE_C3\n");
    ASSERT_TRUE(e.f.ready) << e.f.message;
    piece* crier = e.f.find("Doom Crier");
    auto* last_word = dynamic_cast<alternate_win*>(crier->triggered_abilities.at(0));
    ASSERT_NE(nullptr, last_word);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, last_word->trigger_event);
    begin_searching(*e.g, *e.silver);
    const std::string before = dump_state(*e.g);
    // undone_step runs the win inside a search step and then takes it back, so the winner and
    // reason are cleared again below.
    undone_step(*e.g, [&] {
        event_entity::raise_event(EVENT_ID_TURN_ENDED, e.g, "", nullptr);
        play_offers(*e.g, false);
        EXPECT_EQ(e.silver, e.g->winner);
        EXPECT_EQ("Last Word", e.g->win_reason);
        EXPECT_TRUE(e.g->is_game_over());
    });
    EXPECT_EQ(nullptr, e.g->winner);
    EXPECT_EQ("", e.g->win_reason);
    EXPECT_EQ(before, dump_state(*e.g));

    // With searching switched off the same win stands, and run_game then reports the game over
    // with its reason as the last event heard.
    e.silver->is_searching = false;
    e.g->search_depth = 0;
    event_entity::raise_event(EVENT_ID_TURN_ENDED, e.g, "", nullptr);
    play_offers(*e.g, false);
    e.heard.heard.clear();
    e.g->run_game();
    ASSERT_FALSE(e.heard.heard.empty());
    EXPECT_EQ("The game has ended, " + e.silver->name + " has won the game : Last Word", e.heard.heard.back().text);
}

TEST(EndingAbilities, DeathswarmOffersTheGroupsThatFitInBinaryOrderThenThePassAndExchangesByMoves) {
    ending_game e("Swarm Mother % ZONE_C3\nGrave Mite\nGrave Hound\nGrave Ogre\nOld Tower\n");
    ASSERT_TRUE(e.f.ready) << e.f.message;
    piece* mother = e.f.find("Swarm Mother");
    piece* mite = e.f.find("Grave Mite");
    piece* hound = e.f.find("Grave Hound");
    // The Old Tower goes to the graveyard too but is never offered, so the candidates are Mite,
    // Hound and Ogre in that order.
    for (const char* name : {"Grave Mite", "Old Tower", "Grave Hound", "Grave Ogre"})
        e.f.move(e.f.find(name), "ZONE_SILVER_GRAVEYARD");
    auto* swarm = dynamic_cast<deathswarm*>(mother->activated_abilities.at(0));
    ASSERT_NE(nullptr, swarm);
    EXPECT_EQ(3, swarm->amount);
    // A clone keeps the amount and an equal piece condition.
    auto* copy = dynamic_cast<deathswarm*>(clone_ability(e.g, swarm, mite));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(3, copy->amount);
    EXPECT_EQ(swarm->piece_condition, copy->piece_condition);
    e.commit();
    const std::string before = dump_state(*e.g);

    const int frame = activate_unpaid(*e.g, e.silver, swarm);
    ASSERT_TRUE(e.choice_offered());
    // Subsets come in binary order over Mite, Hound and Ogre: masks 1, 2, 3 and 4 appear, while
    // masks 5, 6 and 7, which pair the Ogre with others, do not fit amount 3.
    EXPECT_EQ((groups{{"Grave Mite"}, {"Grave Hound"}, {"Grave Mite", "Grave Hound"}, {"Grave Ogre"}, {"pass"}}),
              e.offered_groups());
    e.heard.heard.clear();
    e.reports.clear();
    for (action* a : e.g->legal_actions) {
        auto* exchange = dynamic_cast<effect_exchange_pieces*>(a);
        // Takes the one two-piece exchange, Mite and Hound.
        if (exchange != nullptr && exchange->group_b.size() == 2) {
            e.g->execute_action(a);
            break;
        }
    }
    EXPECT_FALSE(e.choice_offered());
    // The Mother goes to the graveyard and the two creatures take its cell.
    EXPECT_EQ(e.silver->graveyard, mother->zone);
    EXPECT_EQ(e.f.at("C3"), mite->zone);
    EXPECT_EQ(e.f.at("C3"), hound->zone);
    // Moves, not destructions.
    for (int id : e.heard_ids()) EXPECT_NE(EVENT_ID_PIECE_DESTROYED, id);
    // Exactly one report, targeted, with zero targets.
    EXPECT_EQ(texts{"targeted 0"}, e.reports);
    e.g->commit_frame(nullptr);
    e.g->undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(*e.g));

    // A pass reports the resolution with no target.
    activate_unpaid(*e.g, e.silver, swarm);
    ASSERT_TRUE(e.choice_offered());
    e.heard.heard.clear();
    e.reports.clear();
    // The pass is offered last, as offered_groups shows, so back() picks it.
    e.g->execute_action(e.g->legal_actions.back());
    EXPECT_EQ(texts{"untargeted 0"}, e.reports);
    EXPECT_EQ(e.f.at("C3"), mother->zone);
}

TEST(EndingAbilities, DeathswarmOffersOnlyGroupsThatFitTheRoomLeftAndNothingUnderAnotherController) {
    // The Bog Rat sharing ZONE_C3 leaves less room, so the Mite and Hound pair seen in the
    // previous test is no longer offered.
    ending_game e("Swarm Mother % ZONE_C3\nBog Rat % ZONE_C3\nGrave Mite\nGrave Hound\nGrave Ogre\n");
    ASSERT_TRUE(e.f.ready) << e.f.message;
    piece* mother = e.f.find("Swarm Mother");
    for (const char* name : {"Grave Mite", "Grave Hound", "Grave Ogre"})
        e.f.move(e.f.find(name), "ZONE_SILVER_GRAVEYARD");
    auto* swarm = dynamic_cast<deathswarm*>(mother->activated_abilities.at(0));
    e.commit();
    const int frame = activate_unpaid(*e.g, e.silver, swarm);
    ASSERT_TRUE(e.choice_offered());
    EXPECT_EQ((groups{{"Grave Mite"}, {"Grave Hound"}, {"Grave Ogre"}, {"pass"}}), e.offered_groups());
    e.g->commit_frame(nullptr);
    e.g->undo_to_frame(frame);

    // Once Gold controls the Mother, Silver's activation offers nothing, reports nothing and
    // leaves the Mother in place.
    e.g->journal_set_player(&mother->controller, e.gold);
    e.commit();
    e.reports.clear();
    activate_unpaid(*e.g, e.silver, swarm);
    EXPECT_FALSE(e.choice_offered());
    EXPECT_EQ(e.f.at("C3"), mother->zone);
    EXPECT_EQ(texts{}, e.reports);
}

TEST(EndingAbilities, SearchStepsThroughTheActivatedEndingsAreUndoneAndAllocateNothingOnceWarm) {
    ending_game e("Swarm Mother % ZONE_C3\nStone Caller % ZONE_B2\nOld Tower % ZONE_C4\nGrave Mite\nGrave Hound\n");
    ASSERT_TRUE(e.f.ready) << e.f.message;
    for (const char* name : {"Grave Mite", "Grave Hound"}) e.f.move(e.f.find(name), "ZONE_SILVER_GRAVEYARD");
    activated_ability* swarm = e.f.find("Swarm Mother")->activated_abilities.at(0);
    activated_ability* stir = e.f.find("Stone Caller")->activated_abilities.at(0);
    begin_searching(*e.g, *e.silver);
    // Pool space for action groups is set up before the first step, so later steps can reuse it.
    give_action_groups_room(*e.g);
    auto step = [&] {
        for (activated_ability* a : {swarm, stir}) {
            // Each ability is stepped through by search_step_both_ways, which must leave the state
            // dump unchanged.
            search_step_both_ways(*e.g, [&e, a](game_state&) { return activate_unpaid(*e.g, e.silver, a); });
        }
    };
    const std::string before = dump_state(*e.g);
    step();
    EXPECT_EQ(before, dump_state(*e.g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocations cannot be counted here";
    // The test's own recorders hear every report of the steps: room for all
    // of them, so that only the steps themselves are counted.
    e.heard.heard.reserve(1000);
    e.reports.reserve(1000);
    // Thirty warm-up rounds fill pools and buffers before any allocation is counted.
    for (int i = 0; i < 30; ++i) step();
    // Ten more rounds of both abilities must then allocate nothing.
    EXPECT_EQ(0, allocations_of(10, step));
}

}  // namespace ending_abilities_test
