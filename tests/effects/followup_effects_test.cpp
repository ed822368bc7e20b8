/*
 * Tests the follow-up effects: exchanging pieces, changing the event that clears venom, spawning
 * for no cost, taking control of a disrupted piece, and, within a search step, removing, moving,
 * sacrificing and banishing pieces on triggers. FollowupTest extends piece_action_game with two
 * reserve pieces, four test abilities whose creation callbacks make effects, and listeners
 * recording moves and spawns; its helpers make effects, send events and play lone offers.
 * TakeControlTest adds a pending disruption of the Raider to D4. followup_step_game plays every
 * effect through one search step and undoes it, so snapshots can be compared and allocations
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_choose_disrupt_destination.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_spawn_piece.h"
#include "actions/piece_action_fixture.h"
#include "effects/effect_change_controller.h"
#include "effects/effect_exchange_pieces.h"
#include "effects/effect_modify_venom_clear_event.h"
#include "effects/effect_move_to_opponents_zone_if_target_destroyed.h"
#include "effects/effect_remove_from_game_if_target_destroyed.h"
#include "effects/effect_remove_piece_from_game_on_trigger.h"
#include "effects/effect_sacrifice_piece_on_trigger.h"
#include "effects/effect_spawn_piece_no_cost.h"
#include "effects/effect_take_control_if_disrupted.h"
#include "foundation/rules_config.h"
#include "game/zone.h"
#include "journal/events/event_info_piece_spawning.h"
#include "journal/events/listener_registration.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/test_abilities.h"

namespace {

// Silver's Raider (A) and Gold's Warden (B) share C3; Silver's Orc (a) and
// Elf (b) wait in Silver's reserves. Silver's Raider carries Swap, Venom
// and Call; Gold's Warden carries Seize.
struct FollowupTest : ::testing::Test, piece_action_game {
    piece* orc = g.add_piece(&g.silver, "Orc", "ZONE_SILVER_RESERVES");
    piece* elf = g.add_piece(&g.silver, "Elf", "ZONE_SILVER_RESERVES");
    test_effect_creator_ability swap{raider, "Swap"};
    test_effect_creator_ability venom{raider, "Venom"};
    test_effect_creator_ability call{raider, "Call"};
    test_effect_creator_ability seize{warden, "Seize"};
    std::vector<std::string> moved;
    // Records each move's text in order, so a test can compare the sequence of moves an effect
    // causes.
    event_listener on_moved = [this](int, game_state*, const std::string& text, void*) { moved.push_back(text); };
    std::vector<piece*> spawning;
    // Reads the event data as spawning info; it is registered only for the spawning event, so that
    // is the only data it sees.
    event_listener on_spawning = [this](int, game_state*, const std::string&, void* data) {
        spawning.push_back(static_cast<event_info_piece_spawning*>(data)->piece);
    };

    FollowupTest() {
        orc->set_name("Orc (a)");
        elf->set_name("Elf (b)");
        g.silver.spawn_pool = game->spawn_pools[0];
        g.gold.spawn_pool = game->spawn_pools[1];
        swap.player = venom.player = call.player = &g.silver;
        seize.player = &g.gold;
        // The listeners are registered by address, so they stay registered only as long as the
        // fixture that owns them.
        game->add_event_listener(EVENT_ID_PIECE_MOVED, &on_moved);
        game->add_event_listener(EVENT_ID_PIECE_SPAWNING, &on_spawning);
        // Commit, so the setup is not part of the first frame a test undoes.
        game->commit_frame(nullptr);
    }

    // Makes, without executing, an exchange of one piece against a group, acting for Silver with
    // Swap as its source.
    effect_exchange_pieces* exchange(piece* a, const std::vector<piece*>& b) {
        effect_exchange_pieces* e = game->take_pooled<effect_exchange_pieces>();
        e->init_with_group(&g.silver, &swap, a, b);
        return e;
    }
    effect_modify_venom_clear_event* venom_until(int clear_id, int expire_id) {
        effect_modify_venom_clear_event* made = nullptr;
        // The creation callback makes, applies and files the effect when the Venom ability
        // executes; made carries the result out of execute_action.
        venom.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_modify_venom_clear_event>();
            made->init(by->player, by, clear_id);
            made->apply(gs);
            gs->add_effect_until(expire_id, made);
        };
        game->execute_action(&venom);
        return made;
    }
    // Sends an event and, if that queued triggered groups, pushes them onto the resolution stack
    // so they are offered.
    void notify(int event_id) {
        event_entity::notify_event(event_id, game, nullptr);
        if (!game->triggered_queue.empty()) game->push_queued_groups();
    }
    // Plays the single offer while exactly one is offered, at most 20 times, so a chain of lone
    // offers cannot run forever.
    void run_singles() {
        for (int i = 0; i < 20 && offered().size() == 1; ++i) game->execute_action(offered_action(0));
    }
};

TEST_F(FollowupTest, AnExchangeMovesThePieceThenTheGroupAndNothingWithinOneZone) {
    effect_exchange_pieces* e = exchange(raider, {orc, elf});
    EXPECT_EQ("Swap: Exchange piece Raider (A) with Orc (a) Elf (b) ", e->to_string());
    const std::string before = dump_state(*game);
    // The single piece moves first and then each group member in order, each move announced with
    // Swap as its source.
    const int frame = game->execute_action(e);
    EXPECT_EQ((std::vector<std::string>{"Swap: Raider (A) was moved from C3 to Silver Reserves",
                                        "Swap: Orc (a) was moved from Silver Reserves to C3",
                                        "Swap: Elf (b) was moved from Silver Reserves to C3"}),
              moved);
    EXPECT_EQ(game->silver_reserves, raider->zone);
    // The group joins C3 after the Warden already there.
    EXPECT_EQ((std::vector<piece*>{warden, orc, elf}), g.cell("C3")->pieces);
    game->undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(*game));

    moved.clear();
    // Orc and Elf share the reserves, so this exchange moves nothing and leaves the state as it
    // was.
    game->execute_action(exchange(orc, {elf}));
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(before, dump_state(*game));
}

TEST_F(FollowupTest, ExchangesCompareTheirGroupsByNameFromTheFirstOnly) {
    effect_exchange_pieces* a_with_b = game->take_pooled<effect_exchange_pieces>();
    a_with_b->init(&g.silver, &swap, raider, orc);
    effect_exchange_pieces* b_with_a = game->take_pooled<effect_exchange_pieces>();
    b_with_a->init(&g.silver, &swap, orc, raider);
    effect_exchange_pieces* wider = game->take_pooled<effect_exchange_pieces>();
    wider->init_groups(&g.silver, &swap, {raider, warden}, {orc});
    // Equality is one-sided: swapping the two sides breaks it, and a_with_b matches wider, whose
    // first group has an extra piece, but not the other way round.
    EXPECT_FALSE(a_with_b->equals(*b_with_a));
    EXPECT_TRUE(a_with_b->equals(*wider));
    EXPECT_FALSE(wider->equals(*a_with_b));
    EXPECT_TRUE(a_with_b->equals(*exchange(raider, {orc})));
}

TEST_F(FollowupTest, TheVenomEventIsSetUntilExpiryThenBackToTheEndOfAPhase) {
    const int start = game->commit_frame(nullptr);
    effect_modify_venom_clear_event* e = venom_until(EVENT_ID_TURN_ENDED, EVENT_ID_TURN_ENDED);
    EXPECT_EQ("Venom: Modify event that clears venom", e->to_string());
    EXPECT_EQ(EVENT_ID_TURN_ENDED, game->venom_clear_event);
    // With no side searching, the change is announced on the info event with the new event id.
    EXPECT_EQ(std::vector<std::string>{"Venom now clears this turn @ event id 202"}, heard_of(EVENT_ID_INFO));
    // A second one, of another event, ending sooner: the first to expire
    // sets the starting value back though the other is still filed.
    venom_until(9999, EVENT_ID_PHASE_EXIT);
    EXPECT_EQ(9999, game->venom_clear_event);
    notify(EVENT_ID_PHASE_EXIT);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, game->venom_clear_event);
    notify(EVENT_ID_TURN_ENDED);
    // Turn ended now expires the first effect, which again writes back the starting value.
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, game->venom_clear_event);
    game->undo_to_frame(start);
    // Undoing to the start frame still leaves phase exit, which is also the value the game had at
    // the start.
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, game->venom_clear_event);

    // While a side searches: no text, the number all the same.
    heard.clear();
    g.set_searching(true);
    venom_until(EVENT_ID_TURN_ENDED, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, game->venom_clear_event);
    EXPECT_TRUE(heard_of(EVENT_ID_INFO).empty());

    // Equality goes by the clear event: two effects made alike for combat ended are equal, and e,
    // made for turn ended, is not equal to one of them.
    effect_modify_venom_clear_event other;
    other.init(&g.silver, &venom, EVENT_ID_COMBAT_ENDED);
    effect_modify_venom_clear_event same;
    same.init(&g.silver, &venom, EVENT_ID_COMBAT_ENDED);
    EXPECT_FALSE(e->equals(other));
    EXPECT_TRUE(same.equals(other));
}

TEST_F(FollowupTest, AFreeSpawnRunsTheUsualSpawnAndLeavesTheSpawnPointsAlone) {
    orc->spawn_cost = 5;
    // A cost of 5 against 1 point: the count still being 1 after the spawn shows no cost was
    // taken.
    g.silver.spawn_pool->points = 1;
    effect_spawn_piece_no_cost* e = game->take_pooled<effect_spawn_piece_no_cost>();
    // Gold's ability spawns Silver's Orc: Gold acts.
    e->init(&g.gold, &seize, orc, g.cell("C3"));
    EXPECT_EQ("Seize: Spawn Orc (a) to [C3] for no cost", e->to_string());
    effect_spawn_piece_no_cost* twin = game->take_pooled<effect_spawn_piece_no_cost>();
    twin->init(&g.gold, &seize, elf, g.cell("C3"));
    elf->set_name("Orc (a)");
    // Re-initialised after the Elf is renamed "Orc (a)", the twin equals e, so equality goes by
    // the spawned piece's name.
    twin->init(&g.gold, &seize, elf, g.cell("C3"));
    EXPECT_TRUE(e->equals(*twin));

    const std::string before = dump_state(*game);
    // Executing offers a single spawn action, acting for Gold with pay_cost false; run_singles
    // then plays the spawn through.
    const int frame = game->execute_action(e);
    ASSERT_EQ(1u, offered().size());
    action_spawn_piece* spawn = dynamic_cast<action_spawn_piece*>(offered_action(0));
    ASSERT_NE(nullptr, spawn);
    EXPECT_EQ(&g.gold, spawn->player);
    EXPECT_FALSE(spawn->pay_cost);
    run_singles();
    EXPECT_EQ(g.cell("C3"), orc->zone);
    EXPECT_EQ(1, orc->incarnation);
    EXPECT_EQ(std::vector<piece*>{orc}, spawning);
    EXPECT_EQ(1, g.silver.spawn_pool->points);
    // The spawn raises the usual two info lines, the spawning line before the spawned one.
    EXPECT_EQ((std::vector<std::string>{"[704] Spawning Orc (a) from Silver Reserves to C3", "[700] Orc (a) spawned in C3"}),
              heard_of(EVENT_ID_INFO));

    // Commit before undoing, so the undo also covers the actions run since the frame was taken.
    game->commit_frame(nullptr);
    game->undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(*game));
}

// Gold disrupts Silver's Raider from C3 to D4; Gold's Seize may take the
// Raider over in its cell instead.
struct TakeControlTest : FollowupTest {
    TakeControlTest() {
        // D4 is the only cell in the first score list, so disrupting the Raider offers D4 alone.
        game->cells_by_eval_score[0] = {g.cell("D4")};
        game->mark_for_disruption(raider);
        game->commit_frame(nullptr);
    }
    // Executes Seize, whose callback makes the effect for the target, passing the controller of
    // Seize's owner, and files it until combat ends; may makes the take-over a choice.
    effect_take_control_if_disrupted* seize_on(piece* target, bool may) {
        effect_take_control_if_disrupted* made = nullptr;
        seize.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_take_control_if_disrupted>();
            made->init(by->player, by, gs, target, by->owner->controller, may);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&seize);
        return made;
    }
    // The disruption up to the choice of D4, which announces the choice.
    int disrupt(piece* p) {
        action_disrupt* d = game->take_pooled<action_disrupt>();
        d->init(&g.gold, p, false);
        const int frame = game->execute_action(d);
        // Choosing D4 raises the destination-chosen event that the take-control effect listens
        // for.
        EXPECT_EQ(std::vector<std::string>{"Disrupt " + p->display_name + " to [D4]"}, offered());
        game->execute_action(offered_action(0));
        return frame;
    }
    // True while the effect is still registered on the destination-chosen event.
    bool listening(effect_take_control_if_disrupted* e) const {
        return is_listener_registered(game, action_choose_disrupt_destination::destination_chosen_event,
                                      &e->listener_function);
    }
    // Disruption lines of both kinds, moved ones first.
    std::vector<std::string> disruptions() const {
        std::vector<std::string> lines = heard_of(EVENT_ID_PIECE_DISRUPTED_MOVED);
        for (const std::string& line : heard_of(EVENT_ID_PIECE_DISRUPTED_NO_MOVE)) lines.push_back(line);
        return lines;
    }
};

TEST_F(TakeControlTest, TakenWithoutAskingThePieceStaysInItsCellUnderTheNewControllerUntilTheTurnEnds) {
    effect_take_control_if_disrupted* e = seize_on(raider, false);
    EXPECT_EQ("Seize: Take control of Raider (A) if disrupted : Seize", e->to_string());
    const std::string armed = dump_state(*game);
    const int frame = disrupt(raider);
    // Once D4 is chosen the effect stops listening, marks itself done and offers itself as the
    // only action.
    EXPECT_FALSE(listening(e));
    EXPECT_TRUE(e->done);
    ASSERT_EQ(std::vector<std::string>{e->to_string()}, offered());
    run_singles();
    EXPECT_TRUE(game->resolution_stack.empty());
    // The Raider stays in C3 under Gold and no disruption is announced, so the take-over replaced
    // the move.
    EXPECT_EQ(g.cell("C3"), raider->zone);
    EXPECT_EQ(&g.gold, raider->controller);
    EXPECT_TRUE(disruptions().empty());
    // Control outlasts combat end and goes back to Silver only when the turn ends.
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(&g.gold, raider->controller);
    notify(EVENT_ID_TURN_ENDED);
    EXPECT_EQ(&g.silver, raider->controller);

    game->commit_frame(nullptr);
    game->undo_to_frame(frame);
    EXPECT_EQ(armed, dump_state(*game));
}

TEST_F(TakeControlTest, WhenOptionalTheChangeOfControlComesFirstThenThePass) {
    struct pick_case {
        std::size_t pick;
        player* controller;
        zone* where;
    };
    // Pick 0 takes control, so the Raider stays in C3 under Gold; pick 1 passes, so the disruption
    // moves it to D4 under Silver.
    for (const pick_case& c : {pick_case{0, &g.gold, g.cell("C3")}, pick_case{1, &g.silver, g.cell("D4")}}) {
        SCOPED_TRACE(c.pick);
        const int start = game->commit_frame(nullptr);
        effect_take_control_if_disrupted* e = seize_on(raider, true);
        disrupt(raider);
        // Playing the effect's offer leads to two choices: taking control first, passing second.
        game->execute_action(offered_action(0));
        EXPECT_EQ((std::vector<std::string>{
                      "Take control of piece 'Raider (A)'",
                      "Pass on Warden (B)'s \"may\" ability 'Take control of Raider (A) if disrupted : Seize'"}),
                  offered());
        game->execute_action(offered_action(c.pick));
        run_singles();
        EXPECT_TRUE(game->resolution_stack.empty());
        EXPECT_EQ(c.where, raider->zone);
        EXPECT_EQ(c.controller, raider->controller);
        EXPECT_EQ(c.pick == 0 ? 0u : 1u, disruptions().size());
        // Only a taken control leaves an effect filed until turn ended.
        EXPECT_EQ(c.pick == 0 ? 1u : 0u, game->expiring_effects.at(EVENT_ID_TURN_ENDED)->size());
        notify(EVENT_ID_COMBAT_ENDED);
        EXPECT_FALSE(listening(e));
        game->commit_frame(nullptr);
        // Each case is undone back to its start and its heard lines cleared, so the next one
        // begins unarmed.
        game->undo_to_frame(start);
        heard.clear();
    }
}

TEST_F(TakeControlTest, AtTheStackingLimitControlIsRefusedAndThePieceMoves) {
    // Gold's added guards and the Warden make stacking_limit_creatures Gold creatures in C3, so
    // taking the Raider there would go over the limit.
    for (int i = 1; i < stacking_limit_creatures; ++i) g.creature(&g.gold, "Guard" + std::to_string(i), "C3");
    game->commit_frame(nullptr);
    seize_on(raider, false);
    disrupt(raider);
    run_singles();
    // The refusal is the second info line, announced with Seize as source.
    EXPECT_EQ(std::vector<std::string>{"Seize: Cannot take control of 'Raider (A)', would violate stacking limit."},
              std::vector<std::string>{heard_of(EVENT_ID_INFO).at(1)});
    EXPECT_EQ(g.cell("D4"), raider->zone);
    EXPECT_EQ(&g.silver, raider->controller);
    EXPECT_EQ(1u, disruptions().size());
}

TEST_F(TakeControlTest, OtherPiecesAndAReturnedTargetAreIgnoredAndTheCombatsEndStopsListening) {
    // Seize aimed at the Warden ignores the Raider's disruption, lets it move to D4 and keeps
    // listening.
    effect_take_control_if_disrupted* e = seize_on(warden, false);
    disrupt(raider);
    run_singles();
    EXPECT_TRUE(listening(e));
    EXPECT_EQ(g.cell("D4"), raider->zone);

    effect_take_control_if_disrupted* later = seize_on(raider, false);
    // The Raider leaves C3 and comes back after the effect was made; the disruption then moves it
    // to D4 under Silver and the effect keeps listening.
    game->move_piece(raider, raider->zone, game->silver_reserves, false, nullptr);
    game->move_piece(raider, raider->zone, g.cell("C3"), false, nullptr);
    game->mark_for_disruption(raider);
    disrupt(raider);
    run_singles();
    EXPECT_EQ(g.cell("D4"), raider->zone);
    EXPECT_EQ(&g.silver, raider->controller);
    EXPECT_TRUE(listening(later));
    // Combat end stops both effects listening, including those that never took control.
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_FALSE(listening(e));
    EXPECT_FALSE(listening(later));
    EXPECT_TRUE(e->done);
}

// One search step of Silver's through the follow-up effects: the venom
// event is changed, Silver's Keeper (C3) exchanged with the Orc in the
// reserves, Gold's Imp (D4) removed from the game instead of destroyed,
// Gold's Brute (C3) moved to Silver's graveyard instead (the move taken),
// the Elf spawned for no cost, and the Orc, now in C3, sacrificed at the end
// of the combat, the Elf removed from the game at the end of the turn; every
// offer is played, the events ended, and everything undone.
struct followup_step_game {
    runner_game g;
    game_state& game = g.game;
    piece* keeper = g.creature(&g.silver, "Keeper", "C3");
    piece* brute = g.creature(&g.gold, "Brute", "C3");
    piece* imp = g.creature(&g.gold, "Imp", "D4");
    piece* orc = g.add_piece(&g.silver, "Orc", "ZONE_SILVER_RESERVES");
    piece* elf = g.add_piece(&g.silver, "Elf", "ZONE_SILVER_RESERVES");
    test_effect_creator_ability maker{keeper, "A maker of follow-ups"};
    // What the last step saw; read by the test between steps.
    struct {
        int venom_event = 0;
        zone* keeper_zone = nullptr;
        zone* imp_zone = nullptr;
        zone* brute_zone = nullptr;
        player* brute_controller = nullptr;
        zone* elf_zone = nullptr;
        int spawn_points = 0;
        zone* orc_zone = nullptr;
        zone* elf_zone_at_end = nullptr;
    } seen;

    followup_step_game() {
        maker.player = &g.silver;
        g.silver.spawn_pool = game.spawn_pools[0];
        g.gold.spawn_pool = game.spawn_pools[1];
        // Silver is set searching, so each step runs as a search step.
        begin_searching(game, g.silver);
    }
    // Plays the first action of every pending offer until none is left.
    void play_out() {
        // At most 40 rounds; each pushes queued triggered groups, then plays the first action of
        // the newest group on the stack, stopping once the stack is empty.
        for (int i = 0; i < 40; ++i) {
            if (!game.triggered_queue.empty()) game.push_queued_groups();
            if (game.resolution_stack.empty()) break;
            game.execute_action(game.resolution_stack.back()->front()->front());
        }
    }
    // Gold destroys the piece, then every follow-up the destruction brings is played out.
    void destroy(piece* p) {
        action_destroy* d = game.take_pooled<action_destroy>();
        d->init(&g.gold, p, &g.gold);
        game.execute_action(d);
        play_out();
    }
    void end(int event_id) {
        event_entity::notify_event(event_id, &game, nullptr);
        play_out();
    }

    void step() {
        ++game.search_depth;
        // The frame taken at the step's start, undone when the step ends.
        const int first = game.commit_frame(nullptr);
        player* silver = &g.silver;

        auto* venom = game.take_pooled<effect_modify_venom_clear_event>();
        venom->init(silver, &maker, EVENT_ID_TURN_ENDED);
        apply_and_file(game, venom, EVENT_ID_TURN_ENDED);
        seen.venom_event = game.venom_clear_event;

        auto* exchange = game.take_pooled<effect_exchange_pieces>();
        exchange->init(silver, &maker, keeper, orc);
        game.execute_action(exchange);
        seen.keeper_zone = keeper->zone;

        auto* banish = game.take_pooled<effect_remove_from_game_if_target_destroyed>();
        banish->init(silver, &maker, &game, imp);
        // Filed until combat ends, so destroying the Imp below sends it out of play instead of to
        // the graveyard.
        apply_and_file(game, banish, EVENT_ID_COMBAT_ENDED);
        destroy(imp);
        seen.imp_zone = imp->zone;

        auto* instead = game.take_pooled<effect_move_to_opponents_zone_if_target_destroyed>();
        // The Brute's destruction is meant to end in Silver's graveyard rather than where it would
        // normally go.
        instead->init(silver, &maker, &game, brute, brute->zone, game.silver_graveyard, true);
        game.add_effect_until(EVENT_ID_COMBAT_ENDED, instead);
        destroy(brute);
        seen.brute_zone = brute->zone;
        seen.brute_controller = brute->controller;

        auto* spawn = game.take_pooled<effect_spawn_piece_no_cost>();
        // The Elf is spawned to B2 without cost; play_out runs the spawn it offers.
        spawn->init(silver, &maker, elf, g.cell("B2"));
        game.execute_action(spawn);
        play_out();
        seen.elf_zone = elf->zone;
        seen.spawn_points = g.silver.spawn_pool->points;

        auto* sacrifice = game.take_pooled<effect_sacrifice_piece_on_trigger>();
        sacrifice->init(silver, &maker, orc, EVENT_ID_COMBAT_ENDED);
        apply_and_file(game, sacrifice, EVENT_ID_COMBAT_ENDED);
        auto* removal = game.take_pooled<effect_remove_piece_from_game_on_trigger>();
        removal->init(silver, &maker, elf, EVENT_ID_TURN_ENDED);
        apply_and_file(game, removal, EVENT_ID_TURN_ENDED);
        // Combat end sacrifices the Orc, now in C3 after the exchange; turn end then removes the
        // Elf from the game.
        end(EVENT_ID_COMBAT_ENDED);
        seen.orc_zone = orc->zone;
        end(EVENT_ID_TURN_ENDED);
        seen.elf_zone_at_end = elf->zone;

        // Commit, undo back to the step's first frame and release, so the next step starts from
        // the same state with its objects back in their pools.
        game.commit_frame(nullptr);
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
};

TEST(FollowupSearchStep, AWarmStepThroughTheFollowUpEffectsAllocatesNothingAndUndoesExactly) {
    followup_step_game s;
    const std::string before = dump_state(s.game);
    const int points = s.g.silver.spawn_pool->points;
    // One step must leave the state exactly as it found it, while the seen values show what each
    // effect did along the way.
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_EQ(EVENT_ID_TURN_ENDED, s.seen.venom_event);
    EXPECT_EQ(s.game.silver_reserves, s.seen.keeper_zone);
    EXPECT_EQ(s.game.gold_out_of_play, s.seen.imp_zone);
    EXPECT_EQ(s.game.silver_graveyard, s.seen.brute_zone);
    EXPECT_EQ(&s.g.silver, s.seen.brute_controller);
    EXPECT_EQ(s.g.cell("B2"), s.seen.elf_zone);
    // The Elf's free spawn left Silver's spawn points as they were before the step.
    EXPECT_EQ(points, s.seen.spawn_points);
    EXPECT_EQ(s.game.silver_graveyard, s.seen.orc_zone);
    EXPECT_EQ(s.game.silver_out_of_play, s.seen.elf_zone_at_end);
    // Further steps from the restored state must also leave it unchanged.
    for (int i = 0; i < 3; ++i) s.step();
    EXPECT_EQ(before, dump_state(s.game));
}

// The journal's frames hand their record lists round from step to step, so
// the lists reach their working size only after some twenty steps; a search
// takes thousands.
TEST(FollowupSearchStep, AWarmStepAllocatesNothing) {
    followup_step_game s;
    const std::string before = dump_state(s.game);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Thirty warm-up steps, past the twenty the comment above says the record lists need.
    for (int i = 0; i < 30; ++i) s.step();

    // allocations_of counts allocations made while the callback runs; one more step must make
    // none.
    EXPECT_EQ(0, allocations_of(20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_TRUE(s.game.depth_objects[2]->empty());
}

}  // namespace
