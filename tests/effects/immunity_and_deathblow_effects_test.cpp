#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_piece_gets_deathblow.h"
#include "effects/effect_pieces_cannot_be_destroyed.h"
#include "effects/effect_pieces_cannot_be_disrupted.h"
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
#include "foundation/enumerations.h"

namespace {

// Gold's Orc (a) and Silver's Elf (b) face each other in C3; Gold's Troll
// stands in D4; Silver's Sage in A1 carries Ward, the ability that makes the
// effects here and files them until the end of the phase. Silver plays
// first this turn, and it is Silver's first action phase.
struct immunity_board {
    test_game t;
    game_state& game = t.game;
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* elf = t.add_piece(&t.silver, "Elf", "ZONE_C3");
    piece* troll = t.add_piece(&t.gold, "Troll", "ZONE_D4");
    piece* sage = t.add_piece(&t.silver, "Sage", "ZONE_A1");
    test_effect_creator_ability ward{sage, "Ward"};
    hook_keeper hooks;
    // The pieces whose combat damage has been judged (journaled).
    std::vector<piece*> handled;
    std::vector<action*> choices;
    int first_frame;

    immunity_board() {
        orc->set_name("Orc (a)");
        elf->set_name("Elf (b)");
        ward.player = &t.silver;
        game.first_player = &t.silver;
        game.second_player = &t.gold;
        t.set_phase(PHASE_ID_ACTION1_P1);
        game.commit_frame(nullptr);
        first_frame = game.frame_counter + 1;
    }

    zone* at(const char* name) { return game.get_zone_by_name(std::string("ZONE_") + name); }

    template <typename X, typename... Args>
    X* make(Args... args) {
        X* made = nullptr;
        ward.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<X>();
            made->init(by->player, by, args...);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_PHASE_EXIT, made);
        };
        game.execute_action(&ward);
        return made;
    }
    effect_pieces_cannot_be_destroyed* indestructible(const std::vector<piece*>& pieces) {
        std::vector<effect_pieces_cannot_be_destroyed::entry> entries;
        for (piece* p : pieces) entries.push_back({p, p->incarnation});
        return make<effect_pieces_cannot_be_destroyed>(&game, entries);
    }
    effect_piece_gets_deathblow* deathblow(piece* p, bool gets) {
        return make<effect_piece_gets_deathblow>(p, gets);
    }

    void move(piece* p, const char* to) { game.move_piece(p, p->zone, at(to), false, nullptr); }
    void reenter(piece* p) {
        zone* cell = p->zone;
        game.move_piece(p, cell, at(p->owner == &t.silver ? "SILVER_GRAVEYARD" : "GOLD_GRAVEYARD"), false, nullptr);
        game.move_piece(p, p->zone, cell, false, nullptr);
    }
    bool may_destroy(piece* p) { return run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, p); }
    bool may_disrupt(piece* p) { return run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, p); }
    bool may_deathblow(piece* p) { return run_can_deathblow_checks(game.can_deathblow_checks, &game, p); }
    void end_phase() { event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr); }
    void undo_all() {
        game.commit_frame(nullptr);
        game.undo_to_frame(first_frame);
    }
};

TEST(ImmunityEffects, IndestructibilityCoversOneStayInPlayAndUnDisruptabilityThePieceObject) {
    immunity_board b;
    const std::string before = dump_state(b.game);
    auto* destroyed = b.indestructible({b.orc, b.elf});
    auto* disrupted = b.make<effect_pieces_cannot_be_disrupted>(&b.game, std::vector<piece*>{b.orc});
    // Texts quote the ability and keep no source.
    EXPECT_EQ("Pieces cannot be destroyed : Ward", destroyed->to_string());
    EXPECT_EQ("Pieces cannot be disrupted : Ward", disrupted->to_string());
    EXPECT_EQ(nullptr, destroyed->source);
    EXPECT_EQ(nullptr, disrupted->source);

    // Either player's pieces; the unlisted get no answer.
    bool answer = true;
    EXPECT_FALSE(destroyed->hook(&answer, &b.game, b.troll));
    EXPECT_FALSE(disrupted->hook(&answer, &b.game, b.elf));
    EXPECT_TRUE(answer);
    EXPECT_FALSE(b.may_destroy(b.orc));
    EXPECT_FALSE(b.may_destroy(b.elf));
    EXPECT_TRUE(b.may_destroy(b.troll));
    EXPECT_FALSE(b.may_disrupt(b.orc));
    EXPECT_TRUE(b.may_disrupt(b.elf));

    // A replace-layer hook that allows it lifts neither.
    b.hooks.add(b.game.can_be_destroyed_checks, HOOK_LAYER_REPLACE, [](bool* a, game_state*, piece*) {
        *a = true;
        return true;
    });
    EXPECT_FALSE(b.may_destroy(b.orc));

    // Cell to cell keeps both; a new stay in play ends the first only.
    b.move(b.orc, "C4");
    EXPECT_FALSE(b.may_destroy(b.orc));
    b.reenter(b.orc);
    EXPECT_TRUE(b.may_destroy(b.orc));
    EXPECT_FALSE(b.may_disrupt(b.orc));
    EXPECT_FALSE(b.may_destroy(b.elf));

    // A second effect on Elf outlasts the first.
    auto* again = b.indestructible({b.elf});
    destroyed->expire(&b.game, EVENT_ID_PHASE_EXIT);
    EXPECT_FALSE(b.may_destroy(b.elf));
    again->expire(&b.game, EVENT_ID_PHASE_EXIT);
    EXPECT_TRUE(b.may_destroy(b.elf));

    // An empty list protects nothing.
    b.indestructible({});
    EXPECT_TRUE(b.may_destroy(b.elf));

    b.undo_all();
    b.game.can_be_destroyed_checks.layers[HOOK_LAYER_REPLACE].clear();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(ImmunityEffects, DamageReachingLifeAndDefenseOfAnIndestructiblePieceStillMarksItForDisruption) {
    immunity_board b;
    const std::string before = dump_state(b.game);
    b.game.journal_set_int(&b.orc->defense, 2);
    b.game.journal_set_int(&b.orc->life, 3);
    b.game.journal_set_int(&b.troll->life, 3);
    b.game.journal_set_map_ptr_int(&b.game.damage, b.orc, 3, true);
    b.game.journal_set_map_ptr_int(&b.game.damage, b.troll, 3, true);
    b.indestructible({b.orc});
    b.make<effect_pieces_cannot_be_disrupted>(&b.game, std::vector<piece*>{b.troll});

    // Orc may only be disrupted and Troll only destroyed: no choice either.
    b.game.mark_damaged_pieces(&b.handled, b.choices);
    EXPECT_TRUE(b.choices.empty());
    EXPECT_TRUE(b.game.is_marked_for_disruption(b.orc));
    EXPECT_FALSE(b.game.is_marked_for_destruction(b.orc));
    EXPECT_TRUE(b.game.is_marked_for_destruction(b.troll));
    EXPECT_FALSE(b.game.is_marked_for_disruption(b.troll));

    b.undo_all();
    EXPECT_EQ(before, dump_state(b.game));
}

TEST(DeathblowEffect, TakingItAwayBeatsEveryGrantAndGrantingItIgnoresPhaseAndPlayer) {
    immunity_board b;
    const std::string before = dump_state(b.game);
    // By the phase rule only Gold, the second player, gets deathblows now.
    ASSERT_TRUE(b.may_deathblow(b.orc));
    ASSERT_FALSE(b.may_deathblow(b.elf));

    auto* denied = b.deathblow(b.orc, false);
    EXPECT_EQ("Ward: Orc (a) does not get a deathblow", denied->to_string());
    EXPECT_FALSE(b.may_deathblow(b.orc));
    EXPECT_TRUE(b.may_deathblow(b.troll));  // others keep the phase rule
    b.hooks.add(b.game.can_deathblow_checks, HOOK_LAYER_REPLACE, [](bool* a, game_state*, piece*) {
        *a = true;
        return true;
    });
    EXPECT_FALSE(b.may_deathblow(b.orc));
    b.game.can_deathblow_checks.layers[HOOK_LAYER_REPLACE].clear();

    // Elf gets one, in Gold's phase and in a spawn phase alike, also after a
    // new stay in play; Troll keeps the phase rule.
    auto* granted = b.deathblow(b.elf, true);
    EXPECT_EQ("Ward: Elf (b) gets a deathblow", granted->to_string());
    for (int phase : {PHASE_ID_ACTION1_P1, PHASE_ID_ACTION2_P2, PHASE_ID_SPAWN_P1}) {
        b.t.set_phase(phase);
        EXPECT_TRUE(b.may_deathblow(b.elf)) << phase;
        EXPECT_EQ(phase == PHASE_ID_ACTION1_P1, b.may_deathblow(b.troll)) << phase;
    }
    b.reenter(b.elf);
    EXPECT_TRUE(b.may_deathblow(b.elf));
    // Granted and denied at once: denied.
    b.deathblow(b.elf, false);
    EXPECT_FALSE(b.may_deathblow(b.elf));

    // Each comes off the layer it went into, at the end of the phase.
    EXPECT_EQ(1u, b.game.can_deathblow_checks.layers[HOOK_LAYER_REPLACE].size());
    EXPECT_EQ(2u, b.game.can_deathblow_checks.layers[HOOK_LAYER_RESTRICT].size());
    b.end_phase();
    for (const auto& layer : b.game.can_deathblow_checks.layers) EXPECT_TRUE(layer.empty());
    EXPECT_FALSE(b.may_deathblow(b.elf));  // the spawn phase's rule again

    b.undo_all();
    b.t.set_phase(PHASE_ID_ACTION1_P1);
    EXPECT_EQ(before, dump_state(b.game));
}

}  // namespace
