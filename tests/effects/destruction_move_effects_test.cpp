#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_destroy.h"
#include "actions/piece_action_fixture.h"
#include "calculations/discrete_value.h"
#include "conditions/condition.h"
#include "effects/effect_move_creature_between_zones_if_target_destroyed.h"
#include "effects/effect_move_creature_if_all_targets_destroyed.h"
#include "effects/effect_move_piece_if_piece_destroyed.h"
#include "journal/events/listener_registration.h"
#include "support/test_abilities.h"

namespace {

// A piece condition that passes every piece but the one it names.
class all_but_condition : public condition {
public:
    const piece* refused = nullptr;
    all_but_condition() : condition("all but one") {}
    bool test_piece(game_state*, ability*, piece* candidate) override { return candidate != refused; }
};

// Silver's Raider (A) and Gold's Warden (B) share C3. Silver's graveyard
// holds the creatures Ghoul (cost 2) and Titan (cost 5) and the location
// Crypt; Gold's Imp lies there too, taken by Silver earlier. The Raider's
// abilities make the effects: Recall (the watched piece's destruction lets
// a piece of the graveyard come back), Deathboon (a target's destruction
// lets a creature of Silver's graveyard go to the reserves) and Rampage
// (once every target is destroyed, the mover may step aside after the
// combat). Destructions go through destroy actions that the engine runs.
struct DestructionMoveTest : ::testing::Test, piece_action_game {
    piece* ghoul = g.add_piece(&g.silver, "Ghoul", "ZONE_SILVER_GRAVEYARD");
    piece* titan = g.add_piece(&g.silver, "Titan", "ZONE_SILVER_GRAVEYARD");
    piece* crypt = g.add_piece(&g.silver, "Crypt", "ZONE_SILVER_GRAVEYARD");
    piece* imp = g.add_piece(&g.gold, "Imp", "ZONE_SILVER_GRAVEYARD");
    piece* brute = g.creature(&g.gold, "Brute", "D4");
    piece* hound = g.creature(&g.gold, "Hound", "D4");
    test_effect_creator_ability recall{raider, "Recall"};
    test_effect_creator_ability deathboon{raider, "Deathboon"};
    test_effect_creator_ability rampage{raider, "Rampage"};
    discrete_value bound{3};
    all_but_condition all_but;
    condition_list conditions{&all_but};
    std::vector<zone*> graveyard{game->silver_graveyard};
    std::vector<zone*> destinations{g.cell("B2"), g.cell("D4")};

    DestructionMoveTest() {
        ghoul->spawn_cost = 2;
        titan->spawn_cost = 5;
        crypt->spawn_cost = -1;  // a variable cost passes every bound
        crypt->is_creature = false;
        crypt->is_location = true;
        imp->controller = &g.silver;
        for (test_effect_creator_ability* a : {&recall, &deathboon, &rampage}) a->player = &g.silver;
        game->commit_frame(nullptr);
    }

    effect_move_piece_if_piece_destroyed* recall_on(piece* watched, bool is_may) {
        effect_move_piece_if_piece_destroyed* made = nullptr;
        recall.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_move_piece_if_piece_destroyed>();
            made->init(by->player, by, gs, &g.gold, watched, conditions, graveyard, destinations, &bound, is_may);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&recall);
        return made;
    }
    effect_move_creature_between_zones_if_target_destroyed* deathboon_on(piece* target, bool is_may) {
        effect_move_creature_between_zones_if_target_destroyed* made = nullptr;
        deathboon.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_move_creature_between_zones_if_target_destroyed>();
            made->init(by->player, by, gs, target, gs->silver_graveyard, gs->silver_reserves, is_may);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&deathboon);
        return made;
    }
    effect_move_creature_if_all_targets_destroyed* rampage_of(
        piece* mover, const std::vector<effect_move_creature_if_all_targets_destroyed::target_entry>& targets,
        bool is_may) {
        effect_move_creature_if_all_targets_destroyed* made = nullptr;
        rampage.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_move_creature_if_all_targets_destroyed>();
            made->init(by->player, by, gs, mover, targets, is_may);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&rampage);
        return made;
    }

    int destroy(piece* p) {
        action_destroy* d = game->take_pooled<action_destroy>();
        d->init(p->controller, p, p->controller);
        return game->execute_action(d);
    }
    void move(piece* p, zone* to) { game->move_piece(p, p->zone, to, false, nullptr); }
    bool listening(event_listener* listener) const {
        return is_listener_registered(game, EVENT_ID_PIECE_DESTROYED, listener);
    }
    // The end of the combat, as the engine's step that raises it.
    void end_combat() {
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, game, nullptr);
        if (!game->triggered_queue.empty()) game->push_queued_groups();
    }
    std::size_t pending() const { return game->resolution_stack.size(); }
};

TEST_F(DestructionMoveTest, TheWatchedPiecesDestructionQueuesOneOfferOfEveryAllowedMoveThenAPass) {
    all_but.refused = titan;  // too dear anyway; the condition refuses it first
    effect_move_piece_if_piece_destroyed* e = recall_on(warden, true);
    EXPECT_EQ("Resolve Recall", e->to_string());
    EXPECT_TRUE(listening(&e->listener_function));
    destroy(brute);  // another piece: ignored
    EXPECT_EQ(0u, pending());
    const std::string armed = dump_state(*game);

    const int destruction = destroy(warden);
    ASSERT_EQ(std::vector<std::string>{"Resolve Recall"}, offered());
    EXPECT_TRUE(e->triggered);
    EXPECT_FALSE(listening(&e->listener_function));

    game->execute_action(offered_action(0));
    // Piece by piece in the graveyard's order, each to every destination;
    // the Imp is in Silver's graveyard too and passes the bound.
    EXPECT_EQ((std::vector<std::string>{"Recall: Move Ghoul to [B2]", "Recall: Move Ghoul to [D4]",
                                        "Recall: Move Crypt to [B2]", "Recall: Move Crypt to [D4]",
                                        "Recall: Move Imp to [B2]", "Recall: Move Imp to [D4]",
                                        "Pass on Raider (A)'s \"may\" ability 'Recall'"}),
              offered());
    game->execute_action(offered_action(1));
    EXPECT_EQ(g.cell("D4"), ghoul->zone);

    // Back in play and destroyed again: the listener is gone.
    move(warden, g.cell("C3"));
    destroy(warden);
    EXPECT_EQ(0u, pending());
    end_combat();  // nothing left to stop
    EXPECT_EQ(0u, pending());

    game->commit_frame(nullptr);
    game->undo_to_frame(destruction);
    EXPECT_EQ(armed, dump_state(*game));
    EXPECT_FALSE(e->triggered);
    EXPECT_TRUE(listening(&e->listener_function));
}

TEST_F(DestructionMoveTest, WithoutAPassAndWithNoAllowedMoveTheOfferShrinks) {
    // Only the Ghoul fits under a bound of 2 once the others are refused.
    all_but.refused = imp;
    bound.val = 2;
    crypt->spawn_cost = 3;
    destinations = {g.cell("B2")};
    recall_on(warden, false);
    destroy(warden);
    game->execute_action(offered_action(0));
    EXPECT_EQ(std::vector<std::string>{"Recall: Move Ghoul to [B2]"}, offered());
    game->execute_action(offered_action(0));
    EXPECT_EQ(g.cell("B2"), ghoul->zone);
    EXPECT_EQ(0u, pending());

    // A bound under every cost: nothing at all is offered, not even a pass.
    bound.val = 1;
    recall_on(brute, true);
    destroy(brute);
    game->execute_action(offered_action(0));
    EXPECT_EQ(0u, pending());
}

TEST_F(DestructionMoveTest, AWatchedPieceThatLeftPlayAndCameBackIsAnotherPiece) {
    effect_move_piece_if_piece_destroyed* recall_effect = recall_on(warden, true);
    effect_move_creature_between_zones_if_target_destroyed* boon = deathboon_on(warden, true);
    move(warden, game->gold_reserves);
    move(warden, g.cell("C3"));
    destroy(warden);
    EXPECT_EQ(0u, pending());
    EXPECT_TRUE(listening(&recall_effect->listener_function));
    end_combat();
    EXPECT_FALSE(listening(&recall_effect->listener_function));
    EXPECT_FALSE(listening(&boon->listener_function));
    EXPECT_EQ(0u, pending());
}

TEST_F(DestructionMoveTest, TheBetweenZonesEffectOffersOnlyItsSidesCreaturesUnderItsOwnName) {
    effect_move_creature_between_zones_if_target_destroyed* e = deathboon_on(warden, true);
    EXPECT_EQ("Resolve Move creature between zones if target destroyed : Deathboon", e->to_string());
    const std::string armed = dump_state(*game);

    const int destruction = destroy(warden);
    ASSERT_EQ(std::vector<std::string>{e->to_string()}, offered());
    EXPECT_TRUE(listening(&e->listener_function));  // until the end of the combat
    game->execute_action(offered_action(0));
    // Not the Crypt (a location), nor Gold's Warden lying in Gold's
    // graveyard; the Imp is controlled by Silver.
    const std::string prefix = "Resolve Move creature between zones if target destroyed : Deathboon: ";
    EXPECT_EQ((std::vector<std::string>{prefix + "Move Ghoul to [Silver Reserves]",
                                        prefix + "Move Titan to [Silver Reserves]",
                                        prefix + "Move Imp to [Silver Reserves]",
                                        "Pass on Raider (A)'s \"may\" ability 'Deathboon'"}),
              offered());
    const int moved = game->execute_action(offered_action(2));
    EXPECT_EQ(game->silver_reserves, imp->zone);
    EXPECT_EQ(0u, pending());
    end_combat();
    EXPECT_FALSE(listening(&e->listener_function));

    game->commit_frame(nullptr);
    game->undo_to_frame(moved);
    EXPECT_EQ(game->silver_graveyard, imp->zone);
    game->undo_to_frame(destruction);
    EXPECT_EQ(armed, dump_state(*game));
}

TEST_F(DestructionMoveTest, TheAllTargetsEffectMovesTheMoverAsideOnlyAfterTheCombatAndOnlyIfAllFell) {
    struct rampage_case {
        const char* what;
        bool destroy_both;
        bool mover_leaves;
        std::vector<std::string> offered;
    };
    const std::string prefix = "Resolve Move creature if all targets destroyed : Rampage: ";
    const std::vector<rampage_case> cases = {
        {"one target left", false, false, {}},
        {"mover gone", true, true, {}},
        {"all fell", true, false, {prefix + "Move Raider (A) to [B5]", prefix + "Move Raider (A) to [A4]"}},
    };
    for (const rampage_case& c : cases) {
        SCOPED_TRACE(c.what);
        const int start = game->commit_frame(nullptr);
        move(raider, g.cell("A5"));
        effect_move_creature_if_all_targets_destroyed* e =
            rampage_of(raider, {{brute, brute->incarnation}, {hound, hound->incarnation}}, false);
        EXPECT_EQ(0u, pending());  // the first run offers nothing
        destroy(brute);
        if (c.destroy_both) destroy(hound);
        if (c.mover_leaves) move(raider, game->silver_reserves);
        EXPECT_EQ(0u, pending());
        end_combat();
        ASSERT_EQ(std::vector<std::string>{e->to_string()}, offered());
        game->execute_action(offered_action(0));
        EXPECT_EQ(c.offered, offered());
        EXPECT_FALSE(listening(&e->listener_function));
        game->commit_frame(nullptr);
        game->undo_to_frame(start);
    }
}

TEST_F(DestructionMoveTest, TheAllTargetsEffectWithNoTargetsCountsAllDestroyed) {
    move(raider, g.cell("E1"));
    effect_move_creature_if_all_targets_destroyed* e = rampage_of(raider, {}, true);
    end_combat();
    game->execute_action(offered_action(0));
    const std::string prefix = e->to_string() + ": ";
    EXPECT_EQ((std::vector<std::string>{prefix + "Move Raider (A) to [D1]", prefix + "Move Raider (A) to [E2]",
                                        "Pass on Raider (A)'s \"may\" ability 'Rampage'"}),
              offered());
}

}  // namespace
