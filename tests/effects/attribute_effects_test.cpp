#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/discrete_value.h"
#include "conditions/condition.h"
#include "effects/effect_attribute_modify.h"
#include "effects/effect_attribute_modify_follow.h"
#include "effects/effect_become_creature.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// A piece condition that accepts the pieces standing in one cell, and notes
// the ability it was asked with.
struct stands_in_cell_condition : condition {
    zone* cell;
    ability* asked_with = nullptr;
    explicit stands_in_cell_condition(zone* c) : condition("stands in cell"), cell(c) { type_id = 100; }
    bool test_piece(game_state*, ability* source, piece* p) override {
        asked_with = source;
        return p->zone == cell;
    }
};

// Silver's Orc (power 2, defense 2, life 2) stands in C3, Gold's Ogre in
// D4 and Silver's Tower, a location (defense 5, life 5), in B2. Silver's
// Shaman in A1 owns Warcry, the ability that makes the effects here through
// the engine, each filed until the end of the turn.
struct warcry_board {
    runner_game g;
    game_state& game = g.game;
    piece* orc = g.creature(&g.silver, "Orc", "C3");
    piece* ogre = g.creature(&g.gold, "Ogre", "D4");
    piece* tower = g.location(&g.silver, "Tower", "B2");
    piece* shaman = g.creature(&g.silver, "Shaman", "A1");
    test_effect_creator_ability warcry{shaman, "Warcry"};
    discrete_value three{3}, two{2}, four{4};
    int start_frame;

    warcry_board() {
        orc->power = orc->defense = orc->life = 2;
        tower->defense = tower->life = 5;
        warcry.player = &g.silver;
        start_frame = game.commit_frame(nullptr);
    }

    // Warcry resolves through the engine: takes an effect of the class
    // from its pool, lets set initialise it, applies it and files it until
    // the end of the turn.
    template <typename X, typename Set>
    X* make(Set set) {
        X* made = nullptr;
        warcry.creation = [&made, set](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<X>();
            set(made, by);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game.execute_action(&warcry);
        return made;
    }
    effect_attribute_modify* modify(piece* p, std::vector<int> types, int amount) {
        return make<effect_attribute_modify>([p, types, amount](effect_attribute_modify* e, ability* by) {
            e->init(by->player, by, p, types, amount);
        });
    }
    effect_become_creature* awaken(piece* p) {
        return make<effect_become_creature>([this, p](effect_become_creature* e, ability* by) {
            e->init(by->player, by, p, &three, &two, &four);
        });
    }

    // Power, defense and life as the rules see them.
    std::vector<int> attributes(piece* p) {
        return {run_power_modifiers(game.power_modifiers, &game, p),
                run_defense_modifiers(game.defense_modifiers, &game, p),
                run_life_modifiers(game.life_modifiers, &game, p)};
    }
    // The number of hooks in one layer of the power, defense and life lists.
    std::vector<std::size_t> hooks(int layer) {
        return {game.power_modifiers.layers[layer].size(), game.defense_modifiers.layers[layer].size(),
                game.life_modifiers.layers[layer].size()};
    }
    void move(piece* p, const std::string& zone_name) {
        game.move_piece(p, p->zone, game.get_zone_by_name(zone_name), false, nullptr);
    }
    void end_turn() { event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr); }
    // Everything since the starting position taken back.
    void undo_all() {
        game.commit_frame(nullptr);
        game.undo_to_frame(start_frame + 1);
    }
};

TEST(AttributeModify, AddsToTheChosenAttributesWithinTheRulesFloorsUntilItEnds) {
    struct modify_case {
        const char* name;
        std::vector<int> types;
        int amount;
        std::vector<int> attributes;      // power, defense, life in force
        std::vector<std::size_t> hooks;   // layer-1 hooks per list
        const char* text;
    };
    const std::vector<modify_case> cases = {
        {"power up", {PIECE_ATTRIBUTE_POWER}, 2, {4, 2, 2}, {1, 0, 0}, "Modify attribute(s) Power 2 for Orc"},
        {"power clamps at 0", {PIECE_ATTRIBUTE_POWER}, -3, {0, 2, 2}, {1, 0, 0},
         "Modify attribute(s) Power -3 for Orc"},
        {"defense and life clamp at 1", {PIECE_ATTRIBUTE_DEFENSE, PIECE_ATTRIBUTE_LIFE}, -5, {2, 1, 1}, {0, 1, 1},
         "Modify attribute(s) Defense Life -5 for Orc"},
        {"power and life", {PIECE_ATTRIBUTE_POWER, PIECE_ATTRIBUTE_LIFE}, 2, {4, 2, 4}, {1, 0, 1},
         "Modify attribute(s) Power Life 2 for Orc"},
        {"spawn cost is no attribute here", {PIECE_ATTRIBUTE_SPAWN_COST}, 2, {2, 2, 2}, {0, 0, 0},
         "Modify attribute(s) 2 for Orc"},
        {"listed twice counts twice", {PIECE_ATTRIBUTE_POWER, PIECE_ATTRIBUTE_POWER}, 1, {4, 2, 2}, {2, 0, 0},
         "Modify attribute(s) Power Power 1 for Orc"},
    };
    for (const modify_case& c : cases) {
        SCOPED_TRACE(c.name);
        warcry_board b;
        const std::string before = dump_state(b.game);

        effect_attribute_modify* e = b.modify(b.orc, c.types, c.amount);

        EXPECT_EQ(c.text, e->to_string());
        EXPECT_EQ(c.attributes, b.attributes(b.orc));
        EXPECT_EQ(c.hooks, b.hooks(HOOK_LAYER_MODIFY));
        EXPECT_EQ((std::vector<int>{0, 1, 1}), b.attributes(b.ogre));  // no other piece
        b.end_turn();
        EXPECT_EQ((std::vector<int>{2, 2, 2}), b.attributes(b.orc));
        EXPECT_EQ((std::vector<std::size_t>{0, 0, 0}), b.hooks(HOOK_LAYER_MODIFY));
        EXPECT_FALSE(b.game.is_in_force(e));
        b.undo_all();
        EXPECT_EQ(before, dump_state(b.game));
    }
}

TEST(AttributeModify, CountsOnlyWhileThePieceStandsInACellAndAgainWhenItReturns) {
    warcry_board b;
    b.modify(b.orc, {PIECE_ATTRIBUTE_POWER}, 2);
    ASSERT_EQ(4, b.attributes(b.orc)[0]);
    b.move(b.orc, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(2, b.attributes(b.orc)[0]);
    b.move(b.orc, "ZONE_E5");
    EXPECT_EQ(4, b.attributes(b.orc)[0]);
}

TEST(AttributeModify, EqualityComparesPieceNamesAndAmountsOnly) {
    warcry_board b;
    effect_attribute_modify* first = b.modify(b.orc, {PIECE_ATTRIBUTE_POWER}, 2);
    effect_attribute_modify* same = b.modify(b.orc, {PIECE_ATTRIBUTE_LIFE}, 2);
    effect_attribute_modify* more = b.modify(b.orc, {PIECE_ATTRIBUTE_POWER}, 3);
    effect_attribute_modify* other = b.modify(b.ogre, {PIECE_ATTRIBUTE_POWER}, 2);
    EXPECT_TRUE(first->equals(*same));
    EXPECT_FALSE(first->equals(*more));
    EXPECT_FALSE(first->equals(*other));
}

TEST(AttributeModifyFollow, GivesTheAmountToEveryPieceTheConditionsAcceptWhenAsked) {
    warcry_board b;
    const std::string before = dump_state(b.game);
    // An empty list: every piece asked about, on the board or not.
    b.make<effect_attribute_modify_follow>([&b](effect_attribute_modify_follow* e, ability* by) {
        e->init(by->player, by, b.shaman, {}, {PIECE_ATTRIBUTE_POWER}, 1);
    });
    b.move(b.ogre, "ZONE_GOLD_GRAVEYARD");
    EXPECT_EQ(3, b.attributes(b.orc)[0]);
    EXPECT_EQ(1, b.attributes(b.ogre)[0]);

    // A condition that holds in C3 only, asked with Warcry at each query.
    stands_in_cell_condition in_c3(b.g.cell("C3"));
    effect_attribute_modify_follow* e =
        b.make<effect_attribute_modify_follow>([&b, &in_c3](effect_attribute_modify_follow* made, ability* by) {
            made->init(by->player, by, b.shaman, {&in_c3}, {PIECE_ATTRIBUTE_DEFENSE}, 2);
        });
    EXPECT_EQ("Modify attribute(s) relative to followed piece Defense 2 for Shaman", e->to_string());
    EXPECT_EQ(4, b.attributes(b.orc)[1]);
    EXPECT_EQ(&b.warcry, in_c3.asked_with);
    b.move(b.orc, "ZONE_C4");
    EXPECT_EQ(2, b.attributes(b.orc)[1]);
    b.move(b.ogre, "ZONE_C3");
    EXPECT_EQ(3, b.attributes(b.ogre)[1]);

    b.end_turn();
    EXPECT_EQ((std::vector<int>{2, 2, 2}), b.attributes(b.orc));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(BecomeCreature, ALocationBecomesACreatureWithTheCalculatedValuesUntilTheTurnEnds) {
    warcry_board b;
    event_recorder info(b.game, {EVENT_ID_INFO});
    b.start_frame = b.game.commit_frame(nullptr);
    const std::string before = dump_state(b.game);

    effect_become_creature* e = b.awaken(b.tower);

    EXPECT_EQ(std::vector<std::string>{"Warcry: Tower is a creature"}, info.texts());
    EXPECT_EQ("Miniature is now a creature 'Tower'", e->to_string());
    EXPECT_TRUE(b.tower->is_creature);
    // Defense and life count from the runners' start of 1.
    EXPECT_EQ((std::vector<int>{3, 3, 5}), b.attributes(b.tower));
    EXPECT_EQ((std::vector<std::size_t>{1, 1, 1}), b.hooks(HOOK_LAYER_REPLACE));
    // Layer-1 modifiers apply on top; a second such effect adds up.
    b.modify(b.tower, {PIECE_ATTRIBUTE_POWER}, 1);
    EXPECT_EQ(4, b.attributes(b.tower)[0]);
    b.awaken(b.tower);
    EXPECT_EQ((std::vector<int>{7, 5, 9}), b.attributes(b.tower));

    // The first to end leaves the piece a creature while the other holds.
    e->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_TRUE(b.tower->is_creature);
    EXPECT_EQ((std::vector<int>{4, 3, 5}), b.attributes(b.tower));
    b.end_turn();
    EXPECT_FALSE(b.tower->is_creature);
    EXPECT_EQ((std::vector<int>{0, 5, 5}), b.attributes(b.tower));
    EXPECT_EQ((std::vector<std::size_t>{0, 0, 0}), b.hooks(HOOK_LAYER_REPLACE));
    EXPECT_FALSE(b.game.is_in_force(e));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(BecomeCreature, EndsAtOnceWhenThePieceLeavesPlaySoTheExpiryDoesNothing) {
    warcry_board b;
    effect_become_creature* e = b.awaken(b.tower);
    const std::string applied = dump_state(b.game);
    ASSERT_TRUE(e->applied);

    b.move(b.tower, "ZONE_SILVER_GRAVEYARD");

    EXPECT_FALSE(b.tower->is_creature);
    EXPECT_FALSE(e->applied);
    EXPECT_EQ((std::vector<std::size_t>{0, 0, 0}), b.hooks(HOOK_LAYER_REPLACE));
    // Back on the board it is a location again: a new stay.
    b.move(b.tower, "ZONE_B2");
    EXPECT_EQ((std::vector<int>{0, 5, 5}), b.attributes(b.tower));
    const std::string left = dump_state(b.game);
    e->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(left, dump_state(b.game));

    // Undoing the departure brings the creature back exactly.
    b.game.commit_frame(nullptr);
    b.game.undo_to_frame(b.start_frame + 2);
    EXPECT_EQ(applied, dump_state(b.game));
    EXPECT_TRUE(b.tower->is_creature);
}

TEST(BecomeCreature, APieceOffTheBoardIsLeftAloneForGood) {
    warcry_board b;
    event_recorder info(b.game, {EVENT_ID_INFO});
    b.move(b.tower, "ZONE_SILVER_RESERVES");
    b.start_frame = b.game.commit_frame(nullptr);
    info.clear();
    const std::string before = dump_state(b.game);

    effect_become_creature* e = b.awaken(b.tower);
    b.end_turn();

    EXPECT_TRUE(info.texts().empty());
    EXPECT_FALSE(e->applied);
    EXPECT_FALSE(b.tower->is_creature);
    EXPECT_EQ((std::vector<std::size_t>{0, 0, 0}), b.hooks(HOOK_LAYER_REPLACE));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

}  // namespace
