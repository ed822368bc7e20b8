/*
 * Tests four effects: a change of controller, conquest points for a claimed cell, destruction in
 * place of disruption, and disruption into occupied cells. maker_board holds a runner_game with
 * Silver's Warlord and Gold's Brute, plus an ability whose creation callback takes a pooled
 * effect, initialises it, applies it and files it until an event. Each board derived from it adds
 * the pieces and helpers for one effect. A typical test commits the start, makes an effect, checks
 * pieces, hooks and heard events, ends the effect by notifying its event, then undoes back and
 * compares state dumps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/effect_change_controller.h"
#include "effects/effect_conquest_for_cell_if_claimed.h"
#include "effects/effect_destroy_if_target_disrupted.h"
#include "effects/effect_disrupt_to_occupied_cells.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/piece_destruction.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "turns/phase_conquest.h"

namespace {

// A board for the effects of one ability of Silver's Warlord (in A1),
// which makes them through the engine and files them. Gold's Brute, tagged
// "Brute (b)", is the usual target.
struct maker_board {
    runner_game g;
    game_state& game = g.game;
    piece* warlord = g.creature(&g.silver, "Warlord", "A1");
    piece* brute = tagged(g.creature(&g.gold, "Brute", "C3"), "Brute (b)");
    // Built in the constructor from warlord, which works because members initialise in declaration
    // order and warlord is declared above.
    test_effect_creator_ability maker;
    event_recorder heard;
    // The frame number that start() commits; undo_all counts from it.
    int start_frame = 0;

    explicit maker_board(const std::string& ability_name) : maker(warlord, ability_name) {
        // The ability acts for Silver, so each effect's by->player is Silver.
        maker.player = &g.silver;
    }
    // Commits the starting position, with whatever the test added to it.
    void start() { start_frame = game.commit_frame(nullptr); }

    static piece* tagged(piece* p, const std::string& shown) {
        // The shown name is what every expected text such as 'Brute (b)' quotes.
        p->set_name(shown);
        return p;
    }

    // The ability resolves through the engine: takes an effect of the class
    // from its pool, lets set initialise it, applies it and files it.
    template <typename X, typename Set>
    X* make(int until, Set set) {
        // Captured by reference: the callback runs inside execute_action, so made is set by the
        // time execute_action returns, and stays nullptr if the ability never calls creation.
        X* made = nullptr;
        maker.creation = [&made, set, until](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<X>();
            set(made, by);
            made->apply(gs);
            // Filing with the event id lets end(until) expire the effect later.
            gs->add_effect_until(until, made);
        };
        game.execute_action(&maker);
        return made;
    }
    // Notifying with no source is how the tests end a turn or a combat, which expires effects
    // filed until that event.
    void end(int event_id) { event_entity::notify_event(event_id, &game, nullptr); }
    void undo_all() {
        // Commits the open changes first so they belong to a frame; then everything after the
        // starting frame is undone, which the tests check against the dump taken right after
        // start().
        game.commit_frame(nullptr);
        game.undo_to_frame(start_frame + 1);
    }
    std::vector<std::string> names(const std::vector<zone*>& zones) {
        std::vector<std::string> out;
        // Names in list order, so tests can also check the order of cells.
        for (const zone* z : zones) out.push_back(z->name);
        return out;
    }
};

// --- Control ---

struct seize_board : maker_board {
    seize_board() : maker_board("Seize") {
        // Heard texts are the announcements of control changes only.
        heard.listen(game, {effect_change_controller::control_changed_event});
    }
    effect_change_controller* seize(piece* p, bool change_owner) {
        // The new controller is always Silver; only the target and whether ownership passes vary.
        return make<effect_change_controller>(EVENT_ID_TURN_ENDED, [this, p, change_owner](effect_change_controller* e,
                                                                                          ability* by) {
            e->init(by->player, by, p, &g.silver, change_owner);
        });
    }
};

TEST(ChangeController, TakesControlMovingAPieceOffTheBoardToTheNewControllersZoneOfItsKind) {
    struct row {
        const char* from;
        const char* to;
        const char* text;
        bool back_to_gold_at_expiry;
    };
    // Each row gives the Brute's starting zone, the zone it should end in, the announced text, and
    // who controls it after expiry.
    const std::vector<row> rows = {
        {"ZONE_GOLD_RESERVES", "Silver Reserves", "Seize: Taking control of (and moving) 'Brute (b)'", false},
        {"ZONE_GOLD_GRAVEYARD", "Silver Graveyard", "Seize: Taking control of (and moving) 'Brute (b)'", false},
        {"ZONE_GOLD_OUT_OF_PLAY", "Silver Out of Play", "Seize: Taking control of (and moving) 'Brute (b)'", false},
        // In none of Gold's three zones: it stays, and is still said to move.
        {"ZONE_SILVER_RESERVES", "Silver Reserves", "Seize: Taking control of (and moving) 'Brute (b)'", false},
        {"ZONE_C3", "C3", "Seize: Taking control of 'Brute (b)'", true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.from);
        seize_board b;
        // Moved before start() and before clearing, so the move is neither heard nor undone by
        // undo_all.
        b.game.move_piece(b.brute, b.brute->zone, b.game.get_zone_by_name(r.from), false, nullptr);
        b.heard.clear();
        b.start();
        // Snapshot of the committed start, compared after undo.
        const std::string before = dump_state(b.game);

        effect_change_controller* e = b.seize(b.brute, false);

        // The effect's own text names the target, not the ability.
        EXPECT_EQ("Take control of piece 'Brute (b)'", e->to_string());
        EXPECT_EQ(r.to, b.brute->zone->name);
        EXPECT_EQ(&b.g.silver, b.brute->controller);
        EXPECT_EQ(&b.g.gold, b.brute->owner);
        // Besides the controller field, the Brute joins Silver's piece list.
        EXPECT_NE(b.g.silver.pieces.end(), std::find(b.g.silver.pieces.begin(), b.g.silver.pieces.end(), b.brute));
        EXPECT_EQ(std::vector<std::string>{r.text}, b.heard.texts());

        // Gold Reserves row: the Brute now sits in Silver Reserves, so after this expiry it stays
        // Silver's; only the C3 row returns to Gold.
        b.end(EVENT_ID_TURN_ENDED);
        // On the board it goes back to its owner; off the board it stays.
        EXPECT_EQ(r.back_to_gold_at_expiry ? &b.g.gold : &b.g.silver, b.brute->controller);
        b.undo_all();
        EXPECT_EQ(before, dump_state(b.game));
    }
}

TEST(ChangeController, TakingOwnershipLastsBeyondTheExpiry) {
    seize_board b;
    b.start();
    const std::string before = dump_state(b.game);
    // With change_owner true the owner passes too, and the announcement speaks of ownership.
    b.seize(b.brute, true);
    EXPECT_EQ(std::vector<std::string>{"Seize: Taking ownership of 'Brute (b)'"}, b.heard.texts());
    b.end(EVENT_ID_TURN_ENDED);
    EXPECT_EQ(&b.g.silver, b.brute->owner);
    EXPECT_EQ(&b.g.silver, b.brute->controller);
    b.undo_all();
    // Undo restores Gold as owner even though expiry left Silver both owner and controller.
    EXPECT_EQ(&b.g.gold, b.brute->owner);
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(ChangeController, AUniquePieceHandedBackIsCheckedAgainstItsOwnersPieces) {
    for (bool owner_has_another : {false, true}) {
        SCOPED_TRACE(owner_has_another);
        seize_board b;
        b.brute->is_unique = true;
        b.brute->unique_name = "Grok";
        // With owner_has_another the second Grok stands on the board in E5; otherwise it waits in
        // Gold's reserves.
        piece* other = b.g.add_piece(&b.g.gold, "Grok", owner_has_another ? "ZONE_E5" : "ZONE_GOLD_RESERVES");
        other->is_unique = true;
        other->unique_name = "Grok";
        b.start();
        b.seize(b.brute, false);
        // While Silver controls the Brute no conflict is flagged in either case.
        EXPECT_FALSE(b.game.unique_conflict_pending);
        b.end(EVENT_ID_TURN_ENDED);
        EXPECT_EQ(&b.g.gold, b.brute->controller);
        // Handing the Brute back flags a conflict only when Gold's other Grok is in E5, not when
        // it is in reserves.
        EXPECT_EQ(owner_has_another, b.game.unique_conflict_pending);
    }
}

TEST(ChangeController, EqualityComparesTargetNamesButNotTheNewController) {
    seize_board b;
    // A different piece with the same shown name, standing in D4.
    piece* twin = maker_board::tagged(b.g.creature(&b.g.gold, "Brute", "D4"), "Brute (b)");
    piece* imp = b.g.creature(&b.g.gold, "Imp", "D4");
    effect_change_controller* first = b.seize(b.brute, false);
    // Taken from the pool and initialised only, never applied or filed, since equals needs no
    // more.
    effect_change_controller* to_gold = b.game.take_pooled<effect_change_controller>();
    // Differs from first in target piece, new controller and change_owner, yet equals it below
    // because the target names match.
    to_gold->init(&b.g.silver, &b.maker, twin, &b.g.gold, true);
    effect_change_controller* other = b.game.take_pooled<effect_change_controller>();
    // Same new controller as first, but the target named Imp makes it unequal.
    other->init(&b.g.silver, &b.maker, imp, &b.g.silver, false);
    EXPECT_TRUE(first->equals(*to_gold));
    EXPECT_FALSE(first->equals(*other));
}

// --- Conquest of a claimed cell ---

// Neither side's rules make C3 a scoring cell; it would be worth 1 to
// Silver and 4 to Gold. Gold's Brute stands there unengaged.
struct colonize_board : maker_board {
    zone* c3 = g.cell("C3");
    // Used both to count conquest points and to build the turn's award.
    phase_conquest conquest;

    colonize_board() : maker_board("Colonize") {
        // Index 0 is Silver's side and 1 Gold's, matching the index that scores() picks from
        // is_silver.
        c3->conquest_value[0] = 1;
        c3->conquest_value[1] = 4;
    }
    effect_conquest_for_cell_if_claimed* colonize(player* scorer, int value, bool claim) {
        return make<effect_conquest_for_cell_if_claimed>(
            EVENT_ID_TURN_ENDED, [this, scorer, value, claim](effect_conquest_for_cell_if_claimed* e, ability* by) {
                e->init(by->player, by, scorer, value, c3, claim);
            });
    }
    // True when C3's bit is set in that player's scoring mask.
    bool scores(player* p) { return (game.scoring_cell_masks[p->is_silver ? 0 : 1] & c3->mask) != 0; }
    // The cell's value for the player after every registered conquest modifier has run.
    int value(player* p) { return run_cell_conquest_modifiers(game.cell_conquest_modifiers, &game, c3, p); }
};

TEST(ConquestForClaimedCell, AClaimMakesTheCellScoreItsValueForThePlayerWhileItLasts) {
    colonize_board b;
    b.start();
    const std::string before = dump_state(b.game);
    // Without a claim C3 is not Gold's scoring cell, so its value of 4 earns nothing.
    ASSERT_EQ(0, b.conquest.conquest_points(&b.game, &b.g.gold));

    // Claim of 2 for Gold: C3 enters Gold's mask and its value drops from 4 to 2.
    effect_conquest_for_cell_if_claimed* e = b.colonize(&b.g.gold, 2, true);

    EXPECT_EQ("Colonize: Gold scores 2 for cell C3 this turn", e->to_string());
    EXPECT_TRUE(b.scores(&b.g.gold));
    EXPECT_EQ(2, b.conquest.conquest_points(&b.game, &b.g.gold));
    // Silver's side of the cell is untouched.
    EXPECT_FALSE(b.scores(&b.g.silver));
    EXPECT_EQ(1, b.value(&b.g.silver));
    EXPECT_EQ(0, b.conquest.conquest_points(&b.game, &b.g.silver));
    // The layer-1 modifiers apply on top; of two claims the later decides.
    int_zone_player_hook plus_one = [](int* v, game_state*, zone*, player*) {
        *v += 1;
        return true;
    };
    register_hook(&b.game, b.game.cell_conquest_modifiers, HOOK_LAYER_MODIFY, &plus_one);
    // 2 from the claim plus 1 from the modify-layer hook gives 3.
    EXPECT_EQ(3, b.value(&b.g.gold));
    b.colonize(&b.g.gold, 5, true);
    // The later claim of 5 replaces 2: 5 + 1 = 6.
    EXPECT_EQ(6, b.value(&b.g.gold));

    // The conquest phase counts it.
    event_recorder won(b.game, {EVENT_ID_AWARD_WON_TURN});
    b.conquest.handle(&b.game, PHASE_STEP_BUILD_ACTIONS);
    // Gold's 6 points against Silver's 0 make Gold the turn's winner.
    EXPECT_EQ(std::vector<std::string>{"4000 Gold won this turn: 6 - 0 -"}, won.lines());
    // The recorder stops listening before the turn ends.
    b.game.remove_event_listener(EVENT_ID_AWARD_WON_TURN, &won.listener);

    // Both claims were filed until turn end, so both expire here; with the hook gone too, the
    // value is the cell's own 4 again.
    b.end(EVENT_ID_TURN_ENDED);
    unregister_hook(&b.game, b.game.cell_conquest_modifiers, HOOK_LAYER_MODIFY, &plus_one);
    EXPECT_FALSE(b.scores(&b.g.gold));
    EXPECT_EQ(4, b.value(&b.g.gold));
    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(ConquestForClaimedCell, AtItsEndTheCellScoresAsTheRulesAndTheClaimsStillInForceMakeIt) {
    struct end_case {
        const char* name;
        // Set before start(), so it is part of the starting state.
        bool rules_scoring;       // the rules make C3 Gold's scoring cell
        bool second_gold_claim;   // made after the first, still in force
        bool silver_claim;        // Silver claims the cell as well
        bool gold_scores_after;   // after the first claim has ended
    };
    const std::vector<end_case> cases = {
        {"a claimed cell stops scoring", false, false, false, false},
        {"a rules scoring cell keeps scoring", true, false, false, true},
        {"another claim keeps it scoring", false, true, false, true},
        {"the other side's claim does not", false, false, true, false},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.name);
        colonize_board b;
        if (c.rules_scoring) {
            b.c3->scoring_cell[1] = true;
            // The mask has to be set as well as the flag, since scores() reads only the mask.
            b.game.scoring_cell_masks[1] |= b.c3->mask;
        }
        b.start();
        const std::string before = dump_state(b.game);
        effect_conquest_for_cell_if_claimed* first = b.colonize(&b.g.gold, 2, true);
        effect_conquest_for_cell_if_claimed* second = c.second_gold_claim ? b.colonize(&b.g.gold, 3, true) : nullptr;
        if (c.silver_claim) b.colonize(&b.g.silver, 3, true);

        // Only the first Gold claim expires here; any second claim and Silver's stay in force.
        first->expire(&b.game, EVENT_ID_TURN_ENDED);

        EXPECT_EQ(c.gold_scores_after, b.scores(&b.g.gold));
        // Silver's own claim keeps C3 in Silver's mask regardless of Gold's.
        EXPECT_EQ(c.silver_claim, b.scores(&b.g.silver));
        if (second != nullptr) {
            second->expire(&b.game, EVENT_ID_TURN_ENDED);
            // With the last Gold claim gone, C3 leaves Gold's mask.
            EXPECT_FALSE(b.scores(&b.g.gold));
        }
        b.undo_all();
        EXPECT_EQ(before, dump_state(b.game));
    }
}

TEST(ConquestForClaimedCell, WithoutAClaimTheValueCountsOnlyWhereTheCellScores) {
    colonize_board b;
    b.start();
    // claim false: the effect sets no mask bit, but still holds the value 2.
    b.colonize(&b.g.gold, 2, false);
    EXPECT_FALSE(b.scores(&b.g.gold));
    // C3 does not score for Gold, so the value stays the cell's 4.
    EXPECT_EQ(4, b.value(&b.g.gold));
    // Journaled, so undo would reverse this like any other change.
    b.game.journal_set_int(&b.game.scoring_cell_masks[1], b.c3->mask);
    // Now that C3 scores for Gold, the effect's 2 applies.
    EXPECT_EQ(2, b.value(&b.g.gold));
    b.end(EVENT_ID_TURN_ENDED);
    // The mask bit was set outside the effect, so its expiry leaves it.
    EXPECT_TRUE(b.scores(&b.g.gold));  // not the effect's to clear
    EXPECT_EQ(4, b.value(&b.g.gold));
}

// --- Destruction instead of disruption ---

// Gold's Brute (the target) and Imp stand in C3; D4 is where a disruption
// sends them.
struct ferocity_board : maker_board {
    piece* imp = g.creature(&g.gold, "Imp", "C3");
    zone* d4 = g.cell("D4");

    ferocity_board() : maker_board("Ferocity") {
        // Heard texts are disruption announcements, with or without a move.
        heard.listen(game, {EVENT_ID_PIECE_DISRUPTED_MOVED, EVENT_ID_PIECE_DISRUPTED_NO_MOVE});
    }
    effect_destroy_if_target_disrupted* ferocity(bool mark_only) {
        // Filed until combat ends; the target is always the Brute.
        return make<effect_destroy_if_target_disrupted>(
            EVENT_ID_COMBAT_ENDED, [this, mark_only](effect_destroy_if_target_disrupted* e, ability* by) {
                e->init(by->player, by, brute, mark_only);
            });
    }
    // Disruption of p to D4, run through the replaceable hooks.
    void disrupt(piece* p) { resolve_piece_disruption(game.piece_disrupted_hooks, &game, p, d4); }
    std::vector<std::string> queued() {
        std::vector<std::string> texts;
        for (const action_group* group : game.triggered_queue) {
            // Each queued action's text with the player it acts for.
            for (const action* a : *group) texts.push_back(a->to_string() + " for " + a->player->name);
        }
        return texts;
    }
};

TEST(DestroyIfTargetDisrupted, TheTargetIsMarkedOrDestroyedInsteadUnlessItCannotBeDestroyed) {
    struct disruption_case {
        const char* name;
        bool mark_only;
        bool indestructible;
        std::vector<std::string> queued;
        const char* brute_zone;
        std::vector<std::string> events;
    };
    const std::vector<disruption_case> cases = {
        {"marked", true, false, {"Mark Brute (b) for destruction for Silver"}, "C3", {}},
        {"destroyed", false, false, {"Destroy Brute (b) for Silver"}, "C3", {}},
        {"indestructible", true, true, {}, "D4", {"Piece Brute (b) disrupted to D4"}},
    };
    // Declared outside the loop, so it outlives every board that registers it.
    bool_piece_hook indestructible = [](bool* answer, game_state*, piece*) {
        *answer = false;
        return true;
    };
    for (const disruption_case& c : cases) {
        SCOPED_TRACE(c.name);
        ferocity_board b;
        if (c.indestructible) {
            // Registered before start(), so undo_all keeps it for the rest of that board's life.
            register_hook(&b.game, b.game.can_be_destroyed_checks, HOOK_LAYER_REPLACE, &indestructible);
        }
        b.start();
        const std::string before = dump_state(b.game);

        effect_destroy_if_target_disrupted* e = b.ferocity(c.mark_only);
        EXPECT_EQ("Destroy creature if target disrupted : Ferocity", e->to_string());
        b.disrupt(b.brute);

        EXPECT_EQ(c.queued, b.queued());
        EXPECT_EQ(c.brute_zone, b.brute->zone->name);
        EXPECT_EQ(c.events, b.heard.texts());
        // Handling the disruption leaves the effect's busy flag cleared.
        EXPECT_FALSE(e->busy);
        b.undo_all();
        EXPECT_EQ(before, dump_state(b.game));
    }
}

TEST(DestroyIfTargetDisrupted, TheQueuedMarkingRunsAfterwardsAndOtherPiecesAreDisruptedAsUsual) {
    ferocity_board b;
    b.start();
    b.ferocity(true);
    // Only the target is affected; Imp is disrupted to D4 and nothing is queued.
    b.disrupt(b.imp);
    EXPECT_EQ(b.d4, b.imp->zone);
    EXPECT_TRUE(b.queued().empty());

    b.disrupt(b.brute);
    // Moves the queued groups onto the resolution stack, where the mark is the first action of the
    // top group.
    b.game.push_queued_groups();
    b.game.execute_action(b.game.resolution_stack.back()->front()->front());
    EXPECT_TRUE(b.game.is_marked_for_destruction(b.brute));
    // Silver, the ability's player, is recorded as the destroyer.
    EXPECT_EQ(&b.g.silver, b.game.get_destroying_player(b.brute));
    b.end(EVENT_ID_COMBAT_ENDED);
    // Ending the combat removes the effect's replace hook.
    EXPECT_TRUE(b.game.piece_disrupted_hooks.layers[HOOK_LAYER_REPLACE].empty());
}

// --- Disruption into occupied cells ---

// Besides the Brute (target, C3) Silver's Knight stands in B1, Gold's Imp
// in D4 and Silver's Scout in E5. Silver, the chooser, would by default
// send the Brute to the empty A1 and E1, its evaluation's cells.
struct exile_board : maker_board {
    piece* knight = g.creature(&g.silver, "Knight", "B1");
    piece* imp = g.creature(&g.gold, "Imp", "D4");
    piece* scout = g.creature(&g.silver, "Scout", "E5");

    exile_board() : maker_board("Exile") {
        // The asserted default for Silver is A1, E1; D4 is listed here but left out while Imp
        // occupies it.
        game.cells_by_eval_score[1] = {g.cell("A1"), g.cell("E1"), g.cell("D4")};
        // Gold's own order; Gold adds its portal, E1, for its own piece.
        game.cells_by_eval_score[0] = {g.cell("A1"), g.cell("D4")};
        // The Warlord waits in reserves, so that A1 is empty.
        game.move_piece(warlord, warlord->zone, game.silver_reserves, false, nullptr);
    }
    effect_disrupt_to_occupied_cells* exile(player* attacker, bool allow_own_cell, bool occupied_only) {
        // Filed until combat ends; Silver is the attacker and the Brute the target.
        return make<effect_disrupt_to_occupied_cells>(
            EVENT_ID_COMBAT_ENDED,
            [this, attacker, allow_own_cell, occupied_only](effect_disrupt_to_occupied_cells* e, ability* by) {
                e->init(by->player, by, attacker, brute, allow_own_cell, occupied_only);
            });
    }
    std::vector<std::string> destinations(player* chooser, piece* p) {
        zone_list cells;
        // Starts from an empty list and lets every registered modifier fill it.
        run_disrupt_cells_modifiers(game.disrupt_cells_modifiers, &game, chooser, p, cells);
        return names(cells);
    }
};

TEST(DisruptToOccupiedCells, AddsTheOccupiedCellsInBoardOrderOrListsOnlyThem) {
    struct cells_case {
        const char* name;
        bool allow_own_cell;
        bool occupied_only;
        std::vector<std::string> cells;
    };
    const std::vector<cells_case> cases = {
        {"after the defaults", false, false, {"A1", "E1", "B1", "D4", "E5"}},
        {"with its own cell", true, false, {"A1", "E1", "B1", "C3", "D4", "E5"}},
        {"occupied only", false, true, {"B1", "D4", "E5"}},
        {"occupied only, own cell too", true, true, {"B1", "C3", "D4", "E5"}},
    };
    for (const cells_case& c : cases) {
        SCOPED_TRACE(c.name);
        exile_board b;
        b.start();
        const std::string before = dump_state(b.game);
        // Checked before the effect so the comparison below shows exactly what it adds.
        ASSERT_EQ((std::vector<std::string>{"A1", "E1"}), b.destinations(&b.g.silver, b.brute));

        effect_disrupt_to_occupied_cells* e = b.exile(&b.g.silver, c.allow_own_cell, c.occupied_only);

        EXPECT_EQ("Exile: Brute (b) can be disrupted to occupied cells this combat by Silver", e->to_string());
        EXPECT_EQ(c.cells, b.destinations(&b.g.silver, b.brute));
        // Another chooser or another piece is not concerned.
        EXPECT_EQ((std::vector<std::string>{"A1", "E1"}), b.destinations(&b.g.gold, b.brute));
        EXPECT_EQ((std::vector<std::string>{"A1", "E1"}), b.destinations(&b.g.silver, b.imp));
        b.end(EVENT_ID_COMBAT_ENDED);
        EXPECT_EQ((std::vector<std::string>{"A1", "E1"}), b.destinations(&b.g.silver, b.brute));
        b.undo_all();
        EXPECT_EQ(before, dump_state(b.game));
    }
}

TEST(DisruptToOccupiedCells, ListsNoCellTwiceIgnoresTheEntryRulesAndMayLeaveNone) {
    exile_board b;
    b.start();
    // A rule that lists D4 already, and one that closes D4 to everyone.
    zone_list_player_piece_hook lists_d4 = [&b](zone_list& cells, game_state*, player*, piece*) {
        cells.push_back(b.g.cell("D4"));
        return true;
    };
    can_enter_zone_hook closes_d4 = [&b](bool* answer, game_state*, zone* z, piece*, player*, bool, bool) {
        // Returning false leaves every cell but D4 to the other checks.
        if (z != b.g.cell("D4")) return false;
        *answer = false;
        return true;
    };
    register_hook(&b.game, b.game.disrupt_cells_modifiers, HOOK_LAYER_MODIFY, &lists_d4);
    register_hook(&b.game, b.game.can_enter_zone_checks, HOOK_LAYER_RESTRICT, &closes_d4);
    b.exile(&b.g.silver, false, false);
    // D4 appears once, where the earlier rule put it, and stays listed though D4 cannot be
    // entered.
    EXPECT_EQ((std::vector<std::string>{"A1", "E1", "D4", "B1", "E5"}), b.destinations(&b.g.silver, b.brute));

    // With no other cell occupied, occupied-only leaves nothing.
    unregister_hook(&b.game, b.game.disrupt_cells_modifiers, HOOK_LAYER_MODIFY, &lists_d4);
    // Sends the Knight, Imp and Scout to their owners' reserves, so no cell besides C3 is
    // occupied.
    for (piece* p : {b.knight, b.imp, b.scout}) b.game.move_piece(p, p->zone, p->owner->reserves, false, nullptr);
    b.exile(&b.g.silver, false, true);
    // A second exile effect, occupied-only, now leaves the list empty.
    EXPECT_TRUE(b.destinations(&b.g.silver, b.brute).empty());
    // Unregistered while closes_d4, a local the hook list points to, still exists.
    unregister_hook(&b.game, b.game.can_enter_zone_checks, HOOK_LAYER_RESTRICT, &closes_d4);
}

}  // namespace
