#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/condition.h"
#include "effects/effect_cant_spawn_match_piece.h"
#include "effects/effect_cant_spawn_miniatures_with_name.h"
#include "effects/effect_cant_strike_in_cell.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/runner_game.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// A piece condition with a fixed answer that counts how often it is asked
// and notes the ability it is asked with.
struct counted_piece_answer : condition {
    bool answer;
    int asked = 0;
    ability* asked_with = nullptr;
    explicit counted_piece_answer(bool a) : condition("counted answer"), answer(a) { type_id = 100; }
    bool test_piece(game_state*, ability* source, piece*) override {
        ++asked;
        asked_with = source;
        return answer;
    }
};

// A piece condition that accepts the pieces its player owns.
struct owned_by_condition : condition {
    player* owner;
    explicit owned_by_condition(player* p) : condition("owned by"), owner(p) { type_id = 100; }
    bool test_piece(game_state*, ability*, piece* p) override { return p->owner == owner; }
};

// In reserves: Silver's Orc (tagged "Orc (a)") and Gold's Orc and orc
// (tagged too), and Gold's Troll. In C3 Silver's Knight faces Gold's Ogre,
// so both may strike there; in D4 Silver's Scout faces Gold's Imp. Gold's
// Jailer in E5 owns Ban, which makes the effects here through the engine.
struct ban_board {
    runner_game g;
    game_state& game = g.game;
    piece* silver_orc = tagged(g.add_piece(&g.silver, "Orc", "ZONE_SILVER_RESERVES"), "Orc (a)");
    piece* gold_orc = tagged(g.add_piece(&g.gold, "Orc", "ZONE_GOLD_RESERVES"), "Orc (b)");
    piece* gold_small_orc = tagged(g.add_piece(&g.gold, "orc", "ZONE_GOLD_RESERVES"), "orc (c)");
    piece* troll = g.add_piece(&g.gold, "Troll", "ZONE_GOLD_RESERVES");
    piece* knight = g.creature(&g.silver, "Knight", "C3");
    piece* ogre = g.creature(&g.gold, "Ogre", "C3");
    piece* scout = g.creature(&g.silver, "Scout", "D4");
    piece* imp = g.creature(&g.gold, "Imp", "D4");
    piece* jailer = g.creature(&g.gold, "Jailer", "E5");
    test_effect_creator_ability ban{jailer, "Ban"};
    counted_piece_answer always{true};
    owned_by_condition gold_owned{&g.gold};
    int start_frame;

    ban_board() {
        ban.player = &g.gold;
        start_frame = game.commit_frame(nullptr);
    }

    static piece* tagged(piece* p, const std::string& shown) {
        p->set_name(shown);
        return p;
    }

    // Ban resolves through the engine: takes an effect of the class from
    // its pool, lets set initialise it, applies it and files it.
    template <typename X, typename Set>
    X* make(int until, Set set) {
        X* made = nullptr;
        ban.creation = [&made, set, until](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<X>();
            set(made, by);
            made->apply(gs);
            gs->add_effect_until(until, made);
        };
        game.execute_action(&ban);
        return made;
    }
    effect_cant_spawn_match_piece* forbid_matching(const condition_list& conditions) {
        return make<effect_cant_spawn_match_piece>(
            EVENT_ID_TURN_ENDED, [&conditions](effect_cant_spawn_match_piece* e, ability* by) {
                e->init(by->player, by, conditions, "No spawning of the listed");
            });
    }
    effect_cant_spawn_miniatures_with_name* forbid_name(const std::string& name) {
        return make<effect_cant_spawn_miniatures_with_name>(
            EVENT_ID_TURN_ENDED,
            [name](effect_cant_spawn_miniatures_with_name* e, ability* by) { e->init(by->player, by, name); });
    }
    effect_cant_strike_in_cell* bar(const std::string& cell, player* barred) {
        zone* z = g.cell(cell);
        return make<effect_cant_strike_in_cell>(EVENT_ID_PHASE_EXIT, [z, barred](effect_cant_strike_in_cell* e,
                                                                                 ability* by) {
            e->init(by->player, by, z, barred);
        });
    }

    // The reserves pieces that may be spawned, by display name.
    std::vector<std::string> spawnable() {
        std::vector<std::string> names;
        for (piece* p : {silver_orc, gold_orc, gold_small_orc, troll}) {
            if (run_can_spawn_checks(game.can_spawn_checks, &game, p)) names.push_back(p->display_name);
        }
        return names;
    }
    // Who may strike in the cell: "S" for Silver, "G" for Gold.
    std::string strikers(const std::string& cell) {
        std::string who;
        if (run_can_strike_in_cell_checks(game.can_strike_in_cell_checks, &game, g.cell(cell), &g.silver)) who += "S";
        if (run_can_strike_in_cell_checks(game.can_strike_in_cell_checks, &game, g.cell(cell), &g.gold)) who += "G";
        return who;
    }
    void undo_all() {
        game.commit_frame(nullptr);
        game.undo_to_frame(start_frame + 1);
    }
};

TEST(SpawnBans, ForbidTheMatchingOrNamedPiecesOfBothSidesUntilTheyEnd) {
    struct ban_case {
        const char* name;
        // Makes the ban on the board.
        void (*make)(ban_board&);
        std::vector<std::string> spawnable;
        const char* text;
    };
    const std::vector<ban_case> cases = {
        {"an empty list forbids everything",
         [](ban_board& b) { b.forbid_matching({}); },
         {},
         "Ban: No spawning of the listed"},
        {"conditions decide, the side too",
         [](ban_board& b) { b.forbid_matching({&b.always, &b.gold_owned}); },
         {"Orc (a)"},
         "Ban: No spawning of the listed"},
        {"the untagged name, letter case included",
         [](ban_board& b) { b.forbid_name("Orc"); },
         {"orc (c)", "Troll"},
         "Ban: Miniatures with the name 'Orc' cannot be spawned this turn"},
        {"a tagged name matches nothing",
         [](ban_board& b) { b.forbid_name("Orc (a)"); },
         {"Orc (a)", "Orc (b)", "orc (c)", "Troll"},
         "Ban: Miniatures with the name 'Orc (a)' cannot be spawned this turn"},
    };
    for (const ban_case& c : cases) {
        SCOPED_TRACE(c.name);
        ban_board b;
        const std::string before = dump_state(b.game);
        ASSERT_EQ((std::vector<std::string>{"Orc (a)", "Orc (b)", "orc (c)", "Troll"}), b.spawnable());

        c.make(b);

        EXPECT_EQ(c.spawnable, b.spawnable());
        EXPECT_EQ(c.text, b.game.expiring_effects[EVENT_ID_TURN_ENDED]->back()->to_string());
        event_entity::notify_event(EVENT_ID_TURN_ENDED, &b.game, nullptr);
        EXPECT_EQ(4u, b.spawnable().size());
        EXPECT_TRUE(b.game.can_spawn_checks.layers[HOOK_LAYER_REPLACE].empty());
        b.undo_all();
        EXPECT_EQ(before, dump_state(b.game));
    }
}

TEST(SpawnBans, TheFirstRefusingConditionEndsTheTestAndTheSourceIsTheContext) {
    ban_board b;
    counted_piece_answer no(false);
    counted_piece_answer never_asked(true);
    b.forbid_matching({&no, &never_asked});
    EXPECT_EQ(4u, b.spawnable().size());
    EXPECT_EQ(4, no.asked);
    EXPECT_EQ(&b.ban, no.asked_with);
    EXPECT_EQ(0, never_asked.asked);
}

TEST(StrikeBans, BarOnePlayerInOneCellAndEndIndependently) {
    ban_board b;
    const std::string before = dump_state(b.game);
    ASSERT_EQ("SG", b.strikers("C3"));

    effect_cant_strike_in_cell* first = b.bar("C3", &b.g.silver);
    EXPECT_EQ("Cannot strike in this cell this phase : Ban", first->to_string());
    EXPECT_EQ(nullptr, first->source);
    EXPECT_EQ("G", b.strikers("C3"));
    EXPECT_EQ("SG", b.strikers("D4"));

    b.bar("C3", &b.g.gold);
    EXPECT_EQ("", b.strikers("C3"));
    effect_cant_strike_in_cell* again = b.bar("C3", &b.g.silver);
    first->expire(&b.game, EVENT_ID_PHASE_EXIT);
    EXPECT_EQ("", b.strikers("C3"));  // the second bar on Silver holds
    again->expire(&b.game, EVENT_ID_PHASE_EXIT);
    EXPECT_EQ("S", b.strikers("C3"));

    // The end of the phase ends what is still in force (and finds the bars
    // that ended early gone); the default rule decides again.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &b.game, nullptr);
    EXPECT_EQ("SG", b.strikers("C3"));
    EXPECT_TRUE(b.game.can_strike_in_cell_checks.layers[HOOK_LAYER_REPLACE].empty());
    EXPECT_TRUE(b.game.expiring_effects[EVENT_ID_PHASE_EXIT]->empty());
    EXPECT_FALSE(b.game.is_in_force(first));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(StrikeBans, UndoingTheStepThatMadeABarTakesItBack) {
    ban_board b;
    const std::string before = dump_state(b.game);
    b.bar("C3", &b.g.gold);
    b.game.undo_to_frame(b.start_frame + 1);
    EXPECT_EQ("SG", b.strikers("C3"));
    EXPECT_EQ(before, dump_state(b.game));
}

}  // namespace
