#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/piece_power_ge_than.h"
#include "conditions/zone_is_local_to_reference.h"
#include "effects/effect_no_assigning_damage.h"
#include "effects/effect_no_assigning_damage_in_cell.h"
#include "effects/effect_no_move_when_shifting_in_cell.h"
#include "effects/effect_piece_cant_attack.h"
#include "effects/effect_piece_cant_move.h"
#include "effects/effect_piece_cant_shift.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Silver's Elf and Gold's Orc face each other in C3; Silver's Imp and the
// location Wall stand in B2, Gold's Brute and Runt in A1 with Silver's
// Warden, who carries Halt, the ability that makes every effect here and
// files it until the end of the turn.
struct restriction_board {
    test_game t;
    game_state& game = t.game;
    piece* elf = t.add_piece(&t.silver, "Elf", "ZONE_C3");
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* imp = t.add_piece(&t.silver, "Imp", "ZONE_B2");
    piece* wall = t.add_piece(&t.silver, "Wall", "ZONE_B2");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_A1");
    piece* runt = t.add_piece(&t.gold, "Runt", "ZONE_A1");
    piece* warden = t.add_piece(&t.silver, "Warden", "ZONE_A1");
    test_effect_creator_ability halt{warden, "Halt"};
    hook_keeper hooks;
    int first_frame;

    restriction_board() {
        wall->is_creature = false;
        wall->is_location = true;
        halt.player = &t.silver;
        game.commit_frame(nullptr);
        first_frame = game.frame_counter + 1;
    }

    zone* at(const char* name) { return game.get_zone_by_name(std::string("ZONE_") + name); }

    // Halt resolves through the engine: it takes an X from the pool, inits
    // it for the given player with the rest of the arguments, runs it and
    // files it until the end of the turn.
    template <typename X, typename... Args>
    X* make_for(player* controller, Args... args) {
        X* made = nullptr;
        halt.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<X>();
            made->init(controller, by, args...);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game.execute_action(&halt);
        return made;
    }
    template <typename X, typename... Args>
    X* make(Args... args) {
        return make_for<X>(&t.silver, args...);
    }

    // Journaled moves.
    void move(piece* p, const char* to) { game.move_piece(p, p->zone, at(to), false, nullptr); }
    // The piece leaves play and comes back into the cell it stood in.
    void reenter(piece* p) {
        zone* cell = p->zone;
        game.move_piece(p, cell, at(p->owner == &t.silver ? "SILVER_RESERVES" : "GOLD_RESERVES"), false, nullptr);
        game.move_piece(p, p->zone, cell, false, nullptr);
    }

    bool may_shift(piece* p) { return run_can_shift_checks(game.can_shift_checks, &game, p->controller, p); }
    bool may_move(piece* p) { return run_can_move_checks(game.can_move_checks, &game, p->controller, p); }
    bool may_attack(const piece_list& attackers) {
        return run_legal_attackers_checks(game.legal_attackers_checks, &game, attackers, ATTACK_TYPE_REGULAR);
    }
    bool may_damage(piece* p) {
        return run_can_assign_damage_checks(game.can_assign_damage_checks, &game, p, DAMAGE_TYPE_REGULAR_ATTACK);
    }
    void end_turn() { event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr); }
    // Takes back everything since the board was set.
    void undo_all() {
        game.commit_frame(nullptr);
        game.undo_to_frame(first_frame);
    }
};

// "-" when a hook passes, else its answer.
std::string answer_text(bool answered, bool answer) {
    if (!answered) return "-";
    return answer ? "yes" : "no";
}

// A zone condition that accepts every zone and notes what it was shown.
struct zone_argument_spy : condition {
    piece* reference = nullptr;
    piece* subject = nullptr;
    player* seen_player = nullptr;
    zone* candidate = nullptr;
    zone_argument_spy() : condition("spy") {}
    bool test_zone(game_state*, ability*, piece* reference_, piece* subject_, player* pl, zone* candidate_) override {
        reference = reference_;
        subject = subject_;
        seen_player = pl;
        candidate = candidate_;
        return true;
    }
};

TEST(RestrictionEffects, EachHookAnswersNoForWhatItCoversAndPassesForEverythingElse) {
    restriction_board b;
    auto* attack = b.make<effect_piece_cant_attack>(b.imp);
    auto* shift = b.make<effect_piece_cant_shift>(b.imp);
    auto* in_cell = b.make<effect_no_move_when_shifting_in_cell>(b.at("B2"));
    auto* move = b.make<effect_piece_cant_move>(b.imp);
    auto* no_damage = b.make<effect_no_assigning_damage>(condition_list{}, condition_list{});
    auto* no_damage_in_cell = b.make<effect_no_assigning_damage_in_cell>(b.at("B2"));

    struct row {
        const char* what;
        piece* subject;
        std::string shift, in_cell, move, no_damage, no_damage_in_cell;
    };
    // An empty no-damage effect covers every piece of both players; the
    // cell effects cover what stands there (the shift ban creatures only).
    const std::vector<row> rows = {
        {"Imp", b.imp, "no", "no", "no", "no", "no"},
        {"Wall", b.wall, "-", "-", "-", "no", "no"},
        {"Elf", b.elf, "-", "-", "-", "no", "-"},
        {"Orc", b.orc, "-", "-", "-", "no", "-"},
    };
    for (const row& r : rows) {
        for (int flip = 0; flip < 2; ++flip) {
            bool answer = flip == 0;  // each hook leaves an answer it passes on alone
            const bool shift_answered = shift->hook(&answer, &b.game, &b.t.gold, r.subject);
            EXPECT_EQ(r.shift, answer_text(shift_answered, answer)) << r.what;
            answer = flip == 0;
            const bool cell_answered = in_cell->hook(&answer, &b.game, &b.t.gold, r.subject);
            EXPECT_EQ(r.in_cell, answer_text(cell_answered, answer)) << r.what;
            answer = flip == 0;
            const bool move_answered = move->hook(&answer, &b.game, &b.t.gold, r.subject);
            EXPECT_EQ(r.move, answer_text(move_answered, answer)) << r.what;
            answer = flip == 0;
            const bool damage_answered = no_damage->hook(&answer, &b.game, r.subject, DAMAGE_TYPE_REGULAR_ATTACK);
            EXPECT_EQ(r.no_damage, answer_text(damage_answered, answer)) << r.what;
            answer = flip == 0;
            const bool damage_cell_answered =
                no_damage_in_cell->hook(&answer, &b.game, r.subject, DAMAGE_TYPE_DEATHBLOW_ATTACK);
            EXPECT_EQ(r.no_damage_in_cell, answer_text(damage_cell_answered, answer)) << r.what;
        }
    }

    // Attacker sets: any that holds Imp is refused, for a strike or a
    // deathblow; others, the empty set included, get no answer.
    struct attackers_row {
        piece_list attackers;
        int attack_type;
        std::string expected;
    };
    const std::vector<attackers_row> sets = {
        {{b.imp}, ATTACK_TYPE_REGULAR, "no"},
        {{b.elf, b.imp}, ATTACK_TYPE_DEATHBLOW, "no"},
        {{b.elf}, ATTACK_TYPE_REGULAR, "-"},
        {{}, ATTACK_TYPE_REGULAR, "-"},
    };
    for (const attackers_row& s : sets) {
        bool answer = true;
        const bool answered = attack->hook(&answer, &b.game, s.attackers, s.attack_type);
        EXPECT_EQ(s.expected, answer_text(answered, answer)) << s.attackers.size();
    }

    // The texts: the shift and move bans quote the ability in their own
    // description and keep no source.
    EXPECT_EQ("Halt: Piece cannot attack", attack->to_string());
    EXPECT_EQ("Piece can't shift : Halt", shift->to_string());
    EXPECT_EQ(nullptr, shift->source);
    EXPECT_EQ("Halt: Creatures in this cell cannot move when they shift", in_cell->to_string());
    EXPECT_EQ("Piece can't be moved : Halt", move->to_string());
    EXPECT_EQ(nullptr, move->source);
    EXPECT_EQ("Halt: Damage cannot be assigned this combat", no_damage->to_string());
    EXPECT_EQ("Halt: Damage cannot be assigned this in this cell", no_damage_in_cell->to_string());
}

TEST(RestrictionEffects, ShiftAndMoveBansHoldThroughAllowancesAndLapseOnANewStayInPlay) {
    restriction_board b;
    const std::string before = dump_state(b.game);
    ASSERT_TRUE(b.may_shift(b.imp));
    ASSERT_TRUE(b.may_move(b.imp));
    ASSERT_TRUE(b.may_attack({b.imp}));

    b.make<effect_piece_cant_shift>(b.imp);
    b.make<effect_piece_cant_move>(b.imp);
    b.make<effect_piece_cant_attack>(b.imp);
    // A replace-layer hook that lets every piece shift, move and attack
    // lifts none of the bans.
    b.hooks.add(b.game.can_shift_checks, HOOK_LAYER_REPLACE, [](bool* answer, game_state*, player*, piece*) {
        *answer = true;
        return true;
    });
    b.hooks.add(b.game.can_move_checks, HOOK_LAYER_REPLACE, [](bool* answer, game_state*, player*, piece*) {
        *answer = true;
        return true;
    });
    b.hooks.add(b.game.legal_attackers_checks, HOOK_LAYER_REPLACE,
                [](bool* answer, game_state*, const piece_list&, int) {
                    *answer = true;
                    return true;
                });
    EXPECT_FALSE(b.may_shift(b.imp));
    EXPECT_FALSE(b.may_move(b.imp));
    EXPECT_FALSE(b.may_attack({b.elf, b.imp}));
    EXPECT_TRUE(b.may_shift(b.elf));  // the allowance beats Elf's engagement

    // From cell to cell the bans hold.
    b.move(b.imp, "B3");
    EXPECT_FALSE(b.may_shift(b.imp));
    EXPECT_FALSE(b.may_move(b.imp));

    // Back in play after leaving it, Imp is another piece for the shift and
    // move bans, not for the attack ban.
    b.reenter(b.imp);
    EXPECT_TRUE(b.may_shift(b.imp));
    EXPECT_TRUE(b.may_move(b.imp));
    EXPECT_FALSE(b.may_attack({b.imp}));

    b.end_turn();
    EXPECT_TRUE(b.may_attack({b.imp}));
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(layer == HOOK_LAYER_REPLACE ? 1u : 0u, b.game.can_shift_checks.layers[layer].size()) << layer;
    }

    b.undo_all();
    for (auto* list : {&b.game.can_shift_checks, &b.game.can_move_checks}) list->layers[HOOK_LAYER_REPLACE].clear();
    b.game.legal_attackers_checks.layers[HOOK_LAYER_REPLACE].clear();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(RestrictionEffects, TheCellShiftBanFollowsTheCellAndTwoBansExpireOneByOne) {
    restriction_board b;
    const std::string before = dump_state(b.game);
    auto* first = b.make<effect_no_move_when_shifting_in_cell>(b.at("B2"));
    auto* second = b.make<effect_no_move_when_shifting_in_cell>(b.at("B2"));
    EXPECT_FALSE(b.may_shift(b.imp));

    // A creature that leaves is free; one that enters, of either side, is
    // covered.
    b.move(b.imp, "B3");
    EXPECT_TRUE(b.may_shift(b.imp));
    b.move(b.orc, "B2");
    EXPECT_FALSE(b.may_shift(b.orc));
    b.move(b.elf, "B2");
    EXPECT_FALSE(b.may_shift(b.elf));
    // The ban leaves moving by other means alone.
    EXPECT_TRUE(b.may_move(b.elf));

    first->expire(&b.game, EVENT_ID_TURN_ENDED);
    EXPECT_FALSE(b.may_shift(b.orc));
    second->expire(&b.game, EVENT_ID_TURN_ENDED);
    b.move(b.elf, "C3");  // Orc stands alone in B2 again
    EXPECT_TRUE(b.may_shift(b.orc));

    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(RestrictionEffects, NoDamageTestsItsConditionsWhenDamageIsAssignedFromTheSourcesPiece) {
    restriction_board b;
    const std::string before = dump_state(b.game);
    b.game.journal_set_int(&b.brute->power, 3);
    b.game.journal_set_int(&b.orc->power, 3);
    b.game.journal_set_int(&b.runt->power, 1);
    piece_power_ge_than strong(2);
    zone_is_local_to_reference beside_warden;
    zone_argument_spy spy;
    // Made on Gold's behalf: the zone conditions still see Halt's piece and
    // its controller.
    effect_no_assigning_damage* e = b.make_for<effect_no_assigning_damage>(
        &b.t.gold, condition_list{&strong}, condition_list{&beside_warden, &spy});

    EXPECT_FALSE(b.may_damage(b.brute));
    EXPECT_EQ(b.warden, spy.reference);
    EXPECT_EQ(b.brute, spy.subject);
    EXPECT_EQ(&b.t.silver, spy.seen_player);
    EXPECT_EQ(b.at("A1"), spy.candidate);
    EXPECT_TRUE(b.may_damage(b.runt));  // too weak
    EXPECT_TRUE(b.may_damage(b.orc));   // not beside Warden

    // Asked anew each time: Runt grows strong enough, Warden walks to C3.
    b.game.journal_set_int(&b.runt->power, 2);
    EXPECT_FALSE(b.may_damage(b.runt));
    b.move(b.warden, "C3");
    EXPECT_FALSE(b.may_damage(b.orc));
    EXPECT_TRUE(b.may_damage(b.brute));

    // A replace-layer allowance does not lift the ban.
    b.hooks.add(b.game.can_assign_damage_checks, HOOK_LAYER_REPLACE, [](bool* answer, game_state*, piece*, int) {
        *answer = true;
        return true;
    });
    EXPECT_FALSE(b.may_damage(b.orc));
    EXPECT_TRUE(b.may_damage(b.brute));

    e->expire(&b.game, EVENT_ID_COMBAT_ENDED);
    EXPECT_TRUE(b.may_damage(b.orc));

    b.undo_all();
    b.game.can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].clear();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(RestrictionEffects, NoDamageInCellFollowsTheCellAndOutlastsAnotherThatExpires) {
    restriction_board b;
    const std::string before = dump_state(b.game);
    auto* first = b.make<effect_no_assigning_damage_in_cell>(b.at("C3"));
    auto* second = b.make<effect_no_assigning_damage_in_cell>(b.at("C3"));
    b.hooks.add(b.game.can_assign_damage_checks, HOOK_LAYER_REPLACE, [](bool* answer, game_state*, piece*, int) {
        *answer = true;
        return true;
    });
    EXPECT_FALSE(b.may_damage(b.orc));
    EXPECT_FALSE(b.may_damage(b.elf));
    EXPECT_TRUE(b.may_damage(b.brute));

    b.move(b.orc, "C4");
    EXPECT_TRUE(b.may_damage(b.orc));
    b.move(b.brute, "C3");
    EXPECT_FALSE(b.may_damage(b.brute));

    b.end_turn();  // expires both, the first filed first
    EXPECT_TRUE(b.may_damage(b.brute));
    EXPECT_EQ(0, first->holds);
    EXPECT_EQ(0, second->holds);
    EXPECT_TRUE(b.game.can_assign_damage_checks.layers[HOOK_LAYER_RESTRICT].empty());

    b.undo_all();
    b.game.can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].clear();
    EXPECT_EQ(before, dump_state(b.game));
}

}  // namespace
