#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_gain_conquest_if_claimed.h"
#include "effects/effect_players_do_not_score_conquest_for_claiming.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"
#include "turns/phase_conquest.h"

namespace {

// C3 scores 2 for Silver, E5 scores 3 for Gold. Silver's First and Second
// stand in C3, Gold's Holder in E5; Silver's Herald stands in B2 and owns
// the two abilities that make the effects here, each filed until the end of
// the turn: Tribute (a claim bonus) and Bloodtax (no scoring for claims).
struct claim_board {
    test_game t;
    game_state& game = t.game;
    phase_conquest conquest;
    piece* first = t.add_piece(&t.silver, "First", "ZONE_C3");
    piece* second = t.add_piece(&t.silver, "Second", "ZONE_C3");
    piece* holder = t.add_piece(&t.gold, "Holder", "ZONE_E5");
    piece* herald = t.add_piece(&t.silver, "Herald", "ZONE_B2");
    test_effect_creator_ability tribute{herald, "Tribute"};
    test_effect_creator_ability bloodtax{herald, "Bloodtax"};

    claim_board() {
        make_scoring("ZONE_C3", 0, 2);
        make_scoring("ZONE_E5", 1, 3);
        tribute.player = &t.silver;
        bloodtax.player = &t.silver;
        game.commit_frame(nullptr);
    }

    void make_scoring(const char* name, int side, int value) {
        zone* z = game.get_zone_by_name(name);
        z->scoring_cell[side] = true;
        z->conquest_value[side] = value;
        game.scoring_cell_masks[side] |= z->mask;
    }

    // Tribute resolves through the engine: the piece earns amount more for
    // each claim until the end of the turn.
    effect_gain_conquest_if_claimed* bonus(piece* p, int amount) {
        effect_gain_conquest_if_claimed* made = nullptr;
        tribute.creation = [&made, p, amount](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_gain_conquest_if_claimed>();
            made->init(by->player, by, p, p->controller, amount);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game.execute_action(&tribute);
        return made;
    }
    // Bloodtax resolves through the engine: no claims score this turn.
    effect_players_do_not_score_conquest_for_claiming* no_claims() {
        effect_players_do_not_score_conquest_for_claiming* made = nullptr;
        bloodtax.creation = [&made](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_players_do_not_score_conquest_for_claiming>();
            made->init(by->player, by);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game.execute_action(&bloodtax);
        return made;
    }

    int silver_points() { return conquest.conquest_points(&game, &t.silver); }
    int gold_points() { return conquest.conquest_points(&game, &t.gold); }
    void end_turn() { event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr); }
};

TEST(ClaimBonus, EachClaimByThePieceAddsItsAmountWhileTheCellCountsOnce) {
    claim_board b;
    const std::string before = dump_state(b.game);
    const int start = b.game.frame_counter;
    ASSERT_EQ(2, b.silver_points());

    effect_gain_conquest_if_claimed* e = b.bonus(b.first, 3);
    EXPECT_EQ("Tribute: Player gains conquest points if piece claims a cell", e->to_string());
    EXPECT_EQ(5, b.silver_points());
    b.bonus(b.first, 1);    // two effects on one piece add up
    b.bonus(b.second, 2);   // each claiming piece earns its own
    b.bonus(b.herald, 10);  // B2 scores for nobody: never asked
    b.bonus(b.holder, -1);  // added as it is
    EXPECT_EQ(2 + 3 + 1 + 2, b.silver_points());
    EXPECT_EQ(3 - 1, b.gold_points());

    // The bonus follows the piece to its new controller's claim.
    b.game.change_controller(b.second, &b.t.gold);
    b.game.move_piece(b.second, b.second->zone, b.game.get_zone_by_name("ZONE_E5"), false, nullptr);
    EXPECT_EQ(2 + 3 + 1, b.silver_points());
    EXPECT_EQ(3 - 1 + 2, b.gold_points());

    // The conquest phase scores with the bonuses, then the turn's end takes
    // them away.
    event_recorder events;
    events.listen(b.game, {EVENT_ID_AWARD_WON_TURN});
    b.conquest.handle(&b.game, PHASE_STEP_BUILD_ACTIONS);
    EXPECT_EQ("4000 Silver won this turn: 6 - 4 -", events.lines().at(0));
    b.end_turn();
    EXPECT_TRUE(b.game.claim_conquest_bonus_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_EQ(2, b.silver_points());

    b.game.commit_frame(nullptr);
    b.game.undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(NoClaimScoring, NeitherPlayerScoresForClaimsOrClaimBonusesButBonusConquestCounts) {
    claim_board b;
    const std::string before = dump_state(b.game);
    const int start = b.game.frame_counter;
    b.bonus(b.first, 3);
    b.game.add_bonus_conquest(&b.t.gold, 1);
    ASSERT_EQ(5, b.silver_points());
    ASSERT_EQ(4, b.gold_points());

    effect_players_do_not_score_conquest_for_claiming* e = b.no_claims();
    EXPECT_EQ("Bloodtax: Players do not score conquest points for claiming cells this turn", e->to_string());
    EXPECT_EQ(0, b.silver_points());
    EXPECT_EQ(1, b.gold_points());

    // A hook that says yes does not lift it; a second one outlasts the
    // first's end.
    bool_player_hook allow = [](bool* answer, game_state*, player*) {
        *answer = true;
        return true;
    };
    register_hook(&b.game, b.game.scores_conquest_for_claiming_checks, HOOK_LAYER_REPLACE, &allow);
    EXPECT_EQ(0, b.silver_points());
    effect_players_do_not_score_conquest_for_claiming* other = b.no_claims();
    e->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(0, b.silver_points());
    other->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(5, b.silver_points());
    unregister_hook(&b.game, b.game.scores_conquest_for_claiming_checks, HOOK_LAYER_REPLACE, &allow);

    b.game.commit_frame(nullptr);
    b.game.undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(b.game));
}

}  // namespace
