#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_gain_activated_abilities.h"
#include "effects/effect_gain_aspects.h"
#include "effects/effect_gain_static_abilities.h"
#include "effects/effect_gain_triggered_abilities.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/spawn_pool.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// The event Windfall triggers on; nothing else in these games hears it.
const int grant_heard_event = EVENT_ID_PHASE_ENTER;

// Silver's Keeper (A), power 2, stands in C3 and Gold's Raider (B) in D4;
// Silver acts in the turn's first spawn phase with 3 spawn points. The
// Keeper owns three abilities that are in none of its own lists, so it has
// them only when granted: Call (a spawn ability of cost 2), Might (+1 power
// while active) and Windfall (a bonus spawn point when grant_heard_event comes),
// both bound as at loading. Its ability Bestow makes the grants until the
// end of the turn.
struct grant_board {
    runner_game g;
    game_state* game = &g.game;
    piece* keeper = named(g.creature(&g.silver, "Keeper", "C3"), "Keeper (A)");
    piece* raider = named(g.creature(&g.gold, "Raider", "D4"), "Raider (B)");
    test_activated_ability call{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2};
    test_static_ability might{keeper};
    test_triggered_ability windfall{keeper, grant_heard_event};
    test_effect_creator_ability bestow{keeper, "Bestow"};

    grant_board() {
        keeper->power = 2;
        call.desc = "Call";
        g.silver.spawn_pool = game->spawn_pools[0];
        g.gold.spawn_pool = game->spawn_pools[1];
        game->first_player = &g.silver;
        game->second_player = &g.gold;
        g.set_phase(PHASE_ID_SPAWN_P1);
        game->spawn_pools[0]->add_points(game, 3, false);
        for (ability* a : std::vector<ability*>{&call, &might, &windfall, &bestow}) a->player = &g.silver;
        might.bind(game, game->all_pieces);
        windfall.bind(game, game->all_pieces);
        game->commit_frame(nullptr);
    }

    static piece* named(piece* p, const std::string& shown) {
        p->set_name(shown);
        return p;
    }

    // Bestow resolves through the engine (one frame): it takes a grant of
    // the class from its pool, grants the ability to the piece, runs the
    // grant and files it until the end of the turn.
    template <typename Grant, typename Ability>
    Grant* grant(Ability* granted, piece* to, bool owns = false) {
        Grant* made = nullptr;
        bestow.creation = [&made, granted, to, owns](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<Grant>();
            made->init(by->player, by, granted, to, owns);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game->execute_action(&bestow);
        return made;
    }

    std::vector<std::string> offered() {
        std::vector<std::string> texts;
        for (const action* a : *g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS)) texts.push_back(a->to_string());
        return texts;
    }
    std::vector<activated_ability*> activated(piece* p) {
        std::vector<activated_ability*> out;
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, p, out);
        return out;
    }
    std::vector<static_ability*> statics(piece* p) {
        std::vector<static_ability*> out;
        run_static_abilities_modifiers(game->static_abilities_modifiers, game, p, out);
        return out;
    }
    std::vector<triggered_ability*> triggered(piece* p) {
        std::vector<triggered_ability*> out;
        run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, out);
        return out;
    }
    std::vector<int> aspects(piece* p) {
        std::vector<int> out;
        run_aspect_modifiers(game->aspect_modifiers, game, p, out);
        return out;
    }
    int power() { return run_power_modifiers(game->power_modifiers, game, keeper); }
    // A plain move, with the zone events: from an off-board zone into a cell
    // the piece enters play again.
    void move(piece* p, const std::string& zone_name) {
        game->move_piece(p, p->zone, game->get_zone_by_name(zone_name), false, nullptr);
    }
    void end_turn() { event_entity::notify_event(EVENT_ID_TURN_ENDED, game, nullptr); }
    // Closes the open records into a frame and undoes back to the state of
    // the given frame number (that frame kept).
    void undo_after(int frame) {
        game->commit_frame(nullptr);
        game->undo_to_frame(frame + 1);
    }
};

TEST(AbilityGrants, AGrantedActivatedAbilityIsOfferedLikeThePiecesOwnAndFollowsThePieceBackIntoPlay) {
    grant_board b;
    const std::string before = dump_state(*b.game);
    const int start = b.game->frame_counter;
    EXPECT_EQ(std::vector<std::string>{"Proceed to next phase"}, b.offered());

    effect_gain_activated_abilities* e = b.grant<effect_gain_activated_abilities>(&b.call, b.keeper);
    EXPECT_EQ("Resolve Gain activated abilities", e->to_string());
    EXPECT_EQ((std::vector<std::string>{"Activate Keeper (A)'s ability: Call", "Proceed to next phase"}),
              b.offered());
    EXPECT_TRUE(b.activated(b.raider).empty());
    EXPECT_TRUE(b.keeper->activated_abilities.empty());  // never added to the piece's own list

    // Through the graveyard and back into play it keeps the ability, and a
    // new controller does not take it over.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(std::vector<activated_ability*>{&b.call}, b.activated(b.keeper));
    b.move(b.keeper, "ZONE_C3");
    EXPECT_EQ((std::vector<std::string>{"Activate Keeper (A)'s ability: Call", "Proceed to next phase"}),
              b.offered());
    b.game->change_controller(b.keeper, &b.g.gold);
    EXPECT_EQ(std::vector<activated_ability*>{&b.call}, b.activated(b.keeper));
    EXPECT_EQ(&b.g.silver, b.call.player);

    b.end_turn();
    EXPECT_TRUE(b.activated(b.keeper).empty());
    EXPECT_TRUE(b.game->activated_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_EQ(0, e->holds);

    b.undo_after(start);
    EXPECT_EQ(before, dump_state(*b.game));
}

TEST(AbilityGrants, AGrantedStaticAbilityAnswersOnlyWhileListedForTheStayItWasGrantedIn) {
    grant_board b;
    game_state* game = b.game;
    const std::string before = dump_state(*game);
    const int start = game->frame_counter;
    EXPECT_EQ(2, b.power());

    effect_gain_static_abilities* e = b.grant<effect_gain_static_abilities>(&b.might, b.keeper);
    const int granted_frame = game->frame_counter;
    const std::string granted = dump_state(*game);
    EXPECT_EQ("Resolve Gain static abilities", e->to_string());
    EXPECT_TRUE(e->applied);
    EXPECT_EQ(3, b.power());
    EXPECT_EQ(std::vector<static_ability*>{&b.might}, b.statics(b.keeper));
    EXPECT_TRUE(b.statics(b.raider).empty());

    // Still listed in the graveyard; after entering play again the hook of
    // Might stays registered until the grant ends, but Might is silent.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(3, b.power());
    b.move(b.keeper, "ZONE_C3");
    EXPECT_EQ(2, b.power());
    EXPECT_FALSE(b.might.is_active(game));
    EXPECT_EQ(1u, game->power_modifiers.layers[HOOK_LAYER_MODIFY].size());

    b.end_turn();
    EXPECT_FALSE(e->applied);
    EXPECT_TRUE(game->power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_TRUE(game->static_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());

    // Undoing the moves and the expiry brings back the flag with the
    // registrations; undoing the grant takes both away.
    b.undo_after(granted_frame);
    EXPECT_EQ(granted, dump_state(*game));
    EXPECT_TRUE(e->applied);
    EXPECT_EQ(3, b.power());
    b.undo_after(start);
    EXPECT_EQ(before, dump_state(*game));
    EXPECT_FALSE(e->applied);
    EXPECT_EQ(2, b.power());
}

TEST(AbilityGrants, APersistentGrantedStaticAbilityIsListedButLeftToPutItsRuleInForceItself) {
    grant_board b;
    b.might.persistent = true;
    b.grant<effect_gain_static_abilities>(&b.might, b.keeper);
    EXPECT_EQ(std::vector<static_ability*>{&b.might}, b.statics(b.keeper));
    EXPECT_TRUE(b.game->power_modifiers.layers[HOOK_LAYER_MODIFY].empty());

    // Applied by itself, it stays applied when the grant ends.
    b.might.apply(b.game);
    EXPECT_EQ(3, b.power());
    b.end_turn();
    EXPECT_EQ(1u, b.game->power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    EXPECT_EQ(2, b.power());  // no longer listed, so silent
}

TEST(AbilityGrants, AGrantThatWasNeverRunTakesNothingAwayAtItsEnd) {
    grant_board b;
    game_state* game = b.game;
    b.might.apply(game);  // in force by other means
    effect_gain_static_abilities* statics = game->take_pooled<effect_gain_static_abilities>();
    statics->init(&b.g.silver, &b.bestow, &b.might, b.keeper, false);
    game->add_effect_until(EVENT_ID_TURN_ENDED, statics);
    effect_gain_triggered_abilities* triggered = game->take_pooled<effect_gain_triggered_abilities>();
    triggered->init(&b.g.silver, &b.bestow, &b.windfall, b.keeper, false);
    game->add_effect_until(EVENT_ID_TURN_ENDED, triggered);
    const std::size_t records = game->open_change_count();

    b.end_turn();
    EXPECT_EQ(1u, game->power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    EXPECT_EQ(records + 2, game->open_change_count());  // the two filings taken out, nothing else
}

TEST(AbilityGrants, AGrantedTriggeredAbilityTriggersOnlyWhileListedForTheStayItWasGrantedIn) {
    grant_board b;
    game_state* game = b.game;
    event_entity::notify_event(grant_heard_event, game, nullptr);
    EXPECT_TRUE(game->triggered_queue.empty());

    effect_gain_triggered_abilities* e = b.grant<effect_gain_triggered_abilities>(&b.windfall, b.keeper);
    const int granted_frame = game->frame_counter;
    const std::string granted = dump_state(*game);
    EXPECT_EQ("Resolve Gain triggered abilities", e->to_string());
    EXPECT_TRUE(e->applied);
    EXPECT_TRUE(b.triggered(b.raider).empty());

    event_entity::notify_event(grant_heard_event, game, nullptr);
    ASSERT_EQ(1u, game->triggered_queue.size());
    EXPECT_EQ(std::vector<action*>{&b.windfall}, *game->triggered_queue[0]);
    game->push_queued_groups();
    game->execute_action(&b.windfall);
    EXPECT_EQ(1, game->bonus_spawn_points[0]);

    // Back into play: the grant is over for this piece.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(std::vector<triggered_ability*>{&b.windfall}, b.triggered(b.keeper));
    b.move(b.keeper, "ZONE_C3");
    event_entity::notify_event(grant_heard_event, game, nullptr);
    EXPECT_TRUE(game->triggered_queue.empty());

    b.end_turn();
    EXPECT_FALSE(e->applied);
    EXPECT_TRUE(game->triggered_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    b.undo_after(granted_frame);
    EXPECT_EQ(granted, dump_state(*game));
    EXPECT_TRUE(e->applied);
    b.undo_after(granted_frame - 1);
    EXPECT_FALSE(e->applied);
    EXPECT_TRUE(game->triggered_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
}

TEST(AbilityGrants, GrantedStaticAndTriggeredAbilitiesActForTheControllerOfTheMoment) {
    grant_board b;
    game_state* game = b.game;
    b.grant<effect_gain_activated_abilities>(&b.call, b.keeper);
    b.grant<effect_gain_static_abilities>(&b.might, b.keeper);
    b.grant<effect_gain_triggered_abilities>(&b.windfall, b.keeper);
    game->change_controller(b.keeper, &b.g.gold);

    b.activated(b.keeper);
    b.statics(b.keeper);
    b.triggered(b.keeper);
    EXPECT_EQ(&b.g.silver, b.call.player);
    EXPECT_EQ(&b.g.gold, b.might.player);
    EXPECT_EQ(&b.g.gold, b.windfall.player);
    EXPECT_EQ(&b.g.silver, b.windfall.previous_player);

    // Asked again, nothing changes: the player is set only when it differs.
    const std::size_t records = game->open_change_count();
    b.statics(b.keeper);
    b.triggered(b.keeper);
    EXPECT_EQ(records, game->open_change_count());

    event_entity::notify_event(grant_heard_event, game, nullptr);
    game->push_queued_groups();
    game->execute_action(&b.windfall);
    EXPECT_EQ(0, game->bonus_spawn_points[0]);
    EXPECT_EQ(1, game->bonus_spawn_points[1]);
}

// Counts its deletions.
struct counted_static_ability : test_static_ability {
    int* deleted;
    counted_static_ability(piece* owner_, int* deleted_) : test_static_ability(owner_), deleted(deleted_) {}
    ~counted_static_ability() override { ++*deleted; }
};

TEST(AbilityGrants, AGrantDeletesTheAbilitiesItOwnedAtItsNextInitOrWithItself) {
    grant_board b;
    int deleted = 0;
    {
        effect_gain_static_abilities e;
        e.init(&b.g.silver, &b.bestow, new counted_static_ability(b.keeper, &deleted), b.keeper, true);
        e.init_list(&b.g.silver, &b.bestow, {&b.might}, b.keeper, false);
        EXPECT_EQ(1, deleted);
        // Not owned: left alone by the next init.
        e.init_list(&b.g.silver, &b.bestow,
                    {new counted_static_ability(b.keeper, &deleted), new counted_static_ability(b.keeper, &deleted)},
                    b.keeper, true);
        EXPECT_EQ(1, deleted);
        EXPECT_EQ("Might", b.might.desc);
    }
    EXPECT_EQ(3, deleted);
}

TEST(AbilityGrants, TheHooksAnswerOnlyForTheirPieceAndTrueWithAnEmptyList) {
    grant_board b;
    game_state* game = b.game;
    effect_gain_static_abilities statics;
    statics.init_list(&b.g.silver, &b.bestow, {}, b.keeper, false);
    effect_gain_triggered_abilities triggered;
    triggered.init_list(&b.g.silver, &b.bestow, {}, b.keeper, false);
    effect_gain_activated_abilities activated;
    activated.init(&b.g.silver, &b.bestow, &b.call, b.keeper, false);

    std::vector<static_ability*> s;
    std::vector<triggered_ability*> t;
    std::vector<activated_ability*> a;
    EXPECT_TRUE(statics.hook(s, game, b.keeper));
    EXPECT_TRUE(triggered.hook(t, game, b.keeper));
    EXPECT_FALSE(statics.hook(s, game, b.raider));
    EXPECT_FALSE(triggered.hook(t, game, b.raider));
    EXPECT_FALSE(activated.hook(a, game, b.raider));
    EXPECT_TRUE(s.empty() && t.empty() && a.empty());

    // No test for duplicates: what the list holds already is appended again.
    a.push_back(&b.call);
    EXPECT_TRUE(activated.hook(a, game, b.keeper));
    EXPECT_EQ((std::vector<activated_ability*>{&b.call, &b.call}), a);

    // An effect made while the piece is off the board stops granting once
    // the piece enters play.
    b.move(b.keeper, "ZONE_SILVER_RESERVES");
    statics.init(&b.g.silver, &b.bestow, &b.might, b.keeper, false);
    EXPECT_TRUE(statics.hook(s, game, b.keeper));
    b.move(b.keeper, "ZONE_C3");
    EXPECT_FALSE(statics.hook(s, game, b.keeper));
}

TEST(AspectGrant, ValorShowsInAspectTestsAndSpawnCostsForTheStayItWasGrantedIn) {
    grant_board b;
    game_state* game = b.game;
    // Squire costs 2 and one valor; only aspects shown on the board or in a
    // graveyard pay for it.
    piece* squire = b.g.add_piece(&b.g.silver, "Squire", "ZONE_SILVER_RESERVES");
    squire->spawn_cost = 2;
    squire->aspect_cost_valor = 1;
    // The Paladin shows valor, but from the reserves it pays for nothing.
    piece* paladin = b.g.add_piece(&b.g.silver, "Paladin", "ZONE_SILVER_RESERVES");
    paladin->aspects = {ASPECT_VALOR};
    const std::string before = dump_state(*game);
    const int start = game->frame_counter;

    auto grant_valor = [&](piece* to) {
        effect_gain_aspects* made = nullptr;
        b.bestow.creation = [&made, to](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_gain_aspects>();
            made->init(by->player, by, {ASPECT_VALOR}, to);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game->execute_action(&b.bestow);
        return made;
    };
    auto aspect_cost = [&]() {
        int spawn_cost = 0;
        int aspect_cost = 0;
        game->spawn_pools[0]->aspect_cost_after_discounts(game, squire, b.g.cell("A5"), &b.g.silver, spawn_cost,
                                                          aspect_cost);
        return aspect_cost;
    };
    EXPECT_TRUE(b.aspects(b.keeper).empty());
    EXPECT_FALSE(game->piece_has_aspect(b.keeper, ASPECT_VALOR));
    EXPECT_TRUE(game->piece_has_aspect(b.keeper, ASPECT_NONE));
    EXPECT_EQ(3, game->get_total_spawn_cost(squire));
    EXPECT_EQ(1, aspect_cost());

    effect_gain_aspects* e = grant_valor(b.keeper);
    EXPECT_EQ("Resolve Gain aspect(s)", e->to_string());
    EXPECT_EQ(std::vector<int>{ASPECT_VALOR}, b.aspects(b.keeper));
    EXPECT_TRUE(game->piece_has_aspect(b.keeper, ASPECT_VALOR));
    EXPECT_FALSE(game->piece_has_aspect(b.keeper, ASPECT_NONE));
    EXPECT_EQ(2, game->get_total_spawn_cost(squire));
    EXPECT_EQ(0, aspect_cost());
    EXPECT_TRUE(b.aspects(b.raider).empty());

    // A piece that shows valor already shows it once, and the hook says it
    // added nothing.
    grant_valor(paladin);
    EXPECT_EQ(std::vector<int>{ASPECT_VALOR}, b.aspects(paladin));
    std::vector<int> shown{ASPECT_VALOR};
    EXPECT_FALSE(e->hook(shown, game, b.keeper));
    EXPECT_EQ(std::vector<int>{ASPECT_VALOR}, shown);

    // The graveyard keeps the grant; entering play again ends it.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(0, aspect_cost());
    b.move(b.keeper, "ZONE_C3");
    EXPECT_TRUE(b.aspects(b.keeper).empty());
    EXPECT_EQ(1, aspect_cost());

    b.end_turn();
    EXPECT_TRUE(game->aspect_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    b.undo_after(start);
    EXPECT_EQ(before, dump_state(*game));
}

}  // namespace
