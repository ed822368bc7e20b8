#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/discrete_value.h"
#include "conditions/piece_power_ge_than.h"
#include "effects/effect_local_adjacent_allies_power_modify.h"
#include "effects/effect_set_power.h"
#include "effects/effect_spawn_cost_modify_piece_match.h"
#include "effects/effect_spawn_for_destroyed_modify.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/shipped_files.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Gold's Orc (a) (power 2, spawn cost 3) and a second Orc stand in C3 with
// Silver's Keeper; Silver's Scout stands in C4 beside them, Silver's Spy in
// D4 diagonal to them, Silver's location Shrine in C2 and Silver's Page in
// C2 too. Keeper carries Alter, which makes every effect here and files it
// until the end of the turn.
struct value_board {
    test_game t;
    game_state& game = t.game;
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* twin = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_C4");
    piece* spy = t.add_piece(&t.silver, "Spy", "ZONE_D4");
    piece* shrine = t.add_piece(&t.silver, "Shrine", "ZONE_C2");
    piece* page = t.add_piece(&t.silver, "Page", "ZONE_C2");
    test_effect_creator_ability alter{keeper, "Alter"};
    hook_keeper hooks;
    int first_frame;

    value_board() {
        orc->set_name("Orc (a)");
        twin->set_name("Orc (b)");
        for (piece* p : {orc, twin, keeper, scout, spy, shrine, page}) {
            p->power = 2;
            p->spawn_cost = 3;
        }
        shrine->is_creature = false;
        shrine->is_location = true;
        alter.player = &t.silver;
        game.commit_frame(nullptr);
        first_frame = game.frame_counter + 1;
    }

    template <typename X, typename... Args>
    X* make(Args... args) {
        X* made = nullptr;
        alter.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<X>();
            made->init(by->player, by, args...);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game.execute_action(&alter);
        return made;
    }

    zone* at(const char* name) { return game.get_zone_by_name(std::string("ZONE_") + name); }
    int power(piece* p) { return run_power_modifiers(game.power_modifiers, &game, p); }
    int spawn_for(piece* p) { return run_spawn_for_destroyed_modifiers(game.spawn_for_destroyed_modifiers, &game, p); }
    int cost(piece* p) { return run_spawn_cost_modifiers(game.spawn_cost_modifiers, &game, p, at("C3")); }
    void end_turn() { event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr); }
    void undo_all() {
        game.commit_frame(nullptr);
        game.undo_to_frame(first_frame);
    }
};

TEST(SetPower, ReplacesThePrintedPowerUnderTheBonusesAndTheLaterOfTwoWins) {
    value_board b;
    b.hooks.add(b.game.power_modifiers, HOOK_LAYER_MODIFY, [&b](int* value, game_state*, piece* p) {
        if (p != b.orc) return false;
        *value += 1;
        return true;
    });
    const std::string before = dump_state(b.game);

    effect_set_power* five = b.make<effect_set_power>(b.orc, 5);
    EXPECT_EQ("Set power for Orc (a)", five->to_string());
    EXPECT_EQ(6, b.power(b.orc));
    EXPECT_EQ(2, b.power(b.twin));    // same name, another piece
    EXPECT_EQ(2, b.power(b.keeper));
    b.make<effect_set_power>(b.keeper, -3);
    EXPECT_EQ(0, b.power(b.keeper));
    // Off the board and back, Orc keeps the set power.
    b.game.move_piece(b.orc, b.orc->zone, b.at("GOLD_RESERVES"), false, nullptr);
    EXPECT_EQ(6, b.power(b.orc));
    b.game.move_piece(b.orc, b.orc->zone, b.at("C3"), false, nullptr);
    EXPECT_EQ(6, b.power(b.orc));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
    b.game.power_modifiers.layers[HOOK_LAYER_MODIFY].clear();

    // 4, then 7: 7 decides; when it ends 4 again, then the printed power.
    effect_set_power* four = b.make<effect_set_power>(b.twin, 4);
    effect_set_power* seven = b.make<effect_set_power>(b.twin, 7);
    EXPECT_EQ(7, b.power(b.twin));
    b.game.commit_frame(nullptr);
    const int expiry = b.game.frame_counter + 1;
    // The earlier ending first leaves 7; undone, the layer is as it was.
    four->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(7, b.power(b.twin));
    b.game.commit_frame(nullptr);
    b.game.undo_to_frame(expiry);
    const auto& layer = b.game.power_modifiers.layers[HOOK_LAYER_REPLACE];
    ASSERT_EQ(2u, layer.size());
    EXPECT_EQ(&four->hook_function, layer[0]);
    EXPECT_EQ(&seven->hook_function, layer[1]);
    seven->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(4, b.power(b.twin));
    four->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(2, b.power(b.twin));
}

TEST(SpawnForDestroyedModify, AddsItsAmountForItsPieceOnly) {
    shipped_rules_scope rules;
    spawn_for_destroyed_piece = 1;
    value_board b;
    const std::string before = dump_state(b.game);
    effect_spawn_for_destroyed_modify* e = b.make<effect_spawn_for_destroyed_modify>(b.orc, 2);
    EXPECT_EQ("Modify spawn generated when destroyed for Orc (a)", e->to_string());
    EXPECT_EQ(3, b.spawn_for(b.orc));
    EXPECT_EQ(1, b.spawn_for(b.twin));
    b.make<effect_spawn_for_destroyed_modify>(b.twin, -1);
    EXPECT_EQ(0, b.spawn_for(b.twin));
    // A new stay in play changes nothing.
    b.game.move_piece(b.orc, b.orc->zone, b.at("GOLD_GRAVEYARD"), false, nullptr);
    b.game.move_piece(b.orc, b.orc->zone, b.at("C3"), false, nullptr);
    EXPECT_EQ(3, b.spawn_for(b.orc));
    b.end_turn();
    EXPECT_EQ(1, b.spawn_for(b.orc));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(SpawnCostModifyPieceMatch, AddsTheCalculationToMatchingPiecesOfTheFilterPlayerNeverBelowZero) {
    value_board b;
    const std::string before = dump_state(b.game);
    discrete_value minus_five(-5);
    discrete_value plus_one(1);

    // No conditions, no player: every piece of both sides, not below 0.
    effect_spawn_cost_modify_piece_match* cheap =
        b.make<effect_spawn_cost_modify_piece_match>(static_cast<player*>(nullptr), &minus_five, condition_list{});
    EXPECT_EQ("spawn cost is modified by TODO", cheap->to_string());
    EXPECT_EQ("Unknown effect", cheap->description);
    EXPECT_EQ(0, b.cost(b.orc));
    EXPECT_EQ(0, b.cost(b.keeper));
    cheap->expire(&b.game, EVENT_ID_TURN_ENDED);

    // For Gold's pieces of power 3 or more, by the controller of the
    // moment, with the amount as it is at each query.
    b.game.journal_set_int(&b.orc->power, 3);
    b.game.journal_set_int(&b.keeper->power, 3);
    piece_power_ge_than strong(3);
    b.make<effect_spawn_cost_modify_piece_match>(&b.t.gold, &plus_one, condition_list{&strong});
    EXPECT_EQ(4, b.cost(b.orc));
    EXPECT_EQ(3, b.cost(b.twin));    // too weak
    EXPECT_EQ(3, b.cost(b.keeper));  // Silver's
    b.game.journal_set_int(&plus_one.val, 2);
    EXPECT_EQ(5, b.cost(b.orc));
    b.game.change_controller(b.keeper, &b.t.gold);
    EXPECT_EQ(5, b.cost(b.keeper));
    b.game.change_controller(b.orc, &b.t.silver);
    EXPECT_EQ(3, b.cost(b.orc));

    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(LocalAdjacentAlliesPower, ChangesTheOtherFriendlyCreaturesInAndBesideThePiecesZone) {
    value_board b;
    const std::string before = dump_state(b.game);
    effect_local_adjacent_allies_power_modify* e = b.make<effect_local_adjacent_allies_power_modify>(b.keeper, 2);
    EXPECT_EQ("Alter: Modify local and adjacent allies' power", e->to_string());

    struct row {
        piece* p;
        int power;
    };
    // Scout beside, Page beside (C2); not Keeper itself, the Orcs (enemies),
    // Spy (diagonal) nor Shrine (a location).
    for (const row& r : std::vector<row>{{b.scout, 4}, {b.page, 4}, {b.keeper, 2}, {b.orc, 2}, {b.twin, 2},
                                         {b.spy, 2}, {b.shrine, 2}}) {
        EXPECT_EQ(r.power, b.power(r.p)) << r.p->name;
    }

    // Keeper's zone and controller are read at each question.
    b.game.move_piece(b.keeper, b.keeper->zone, b.at("D3"), false, nullptr);
    EXPECT_EQ(2, b.power(b.page));
    EXPECT_EQ(4, b.power(b.spy));
    b.game.change_controller(b.keeper, &b.t.gold);
    EXPECT_EQ(2, b.power(b.spy));
    EXPECT_EQ(4, b.power(b.orc));
    // In an off-board zone only that zone's own creatures are local.
    b.game.change_controller(b.keeper, &b.t.silver);
    b.game.move_piece(b.keeper, b.keeper->zone, b.at("SILVER_RESERVES"), false, nullptr);
    b.game.move_piece(b.page, b.page->zone, b.at("SILVER_RESERVES"), false, nullptr);
    EXPECT_EQ(4, b.power(b.page));
    EXPECT_EQ(2, b.power(b.scout));

    // A lowering never takes a power below 0.
    b.make<effect_local_adjacent_allies_power_modify>(b.keeper, -9);
    EXPECT_EQ(0, b.power(b.page));
    b.end_turn();
    EXPECT_EQ(2, b.power(b.page));

    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

}  // namespace
