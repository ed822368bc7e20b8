// The abilities that add damage or blades to the running attack, sacrifice
// their owner when a combat ends, or deal damage to every matching piece,
// loaded from their test piece files and used on the piece-action board:
// the offered effect and its text, the attack's damage and blades, the
// sacrifices at the end of the combat, undo and a warm search step.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/combat_damage/add_to_combat_damage.h"
#include "abilities/library/combat_damage/add_to_combat_damage_x.h"
#include "abilities/library/combat_damage/add_to_combat_damage_x_target.h"
#include "abilities/library/combat_damage/bloodthirsty.h"
#include "abilities/library/combat_damage/crit_berzerk.h"
#include "abilities/library/combat_damage/deal_damage_activated.h"
#include "actions/action_regular_attack.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/hooks/hook_list.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/piece_action_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace combat_damage_abilities {

struct combat_damage_board : piece_action_board {
    piece* seat(const std::string& file, const std::string& zone_name = "ZONE_C3") {
        piece* p = seat_piece_file(b.t, ability_piece_path("combat_damage/" + file), &b.silver, zone_name);
        p->is_creature = true;
        g.commit_frame(nullptr);
        return p;
    }
    // Plays what is queued or stacked, the first offered each time, and no
    // action of the phase; answers how many actions were taken.
    std::size_t resolve_queued(bool take_last = false) {
        std::size_t taken = 0;
        for (int build = 0; build < 60; ++build) {
            if (g.resolution_stack.empty() && g.triggered_queue.empty()) break;
            g.build_legal_actions();
            if (g.legal_actions.empty()) continue;
            g.execute_action(take_last ? g.legal_actions.back() : g.legal_actions.front());
            ++taken;
        }
        return taken;
    }
    // Declares the attackers of the given kind in the running combat.
    void declare(std::vector<piece*> attackers, int attack_type = ATTACK_TYPE_REGULAR) {
        event_info_declared_attackers info(g.current_battle, attackers, attack_type);
        event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &g, &info);
    }
};

TEST(CombatDamageAbilities, TheFilesLoadWithTheirNamesAndTheActivatedFormsClone) {
    combat_damage_board board;
    piece* ravager = board.seat("ravager.qpd");
    ASSERT_EQ(5u, ravager->activated_abilities.size());
    std::vector<std::string> names;
    for (ability* a : ravager->activated_abilities) names.push_back(a->desc);
    EXPECT_EQ((std::vector<std::string>{"Fury", "Dread", "Borrow Strength", "Berzerk Crit X", "Scorch"}), names);
    for (ability* a : ravager->activated_abilities) {
        // The game keeps its copies.
        ability* copy = clone_ability(&board.g, a, ravager);
        ASSERT_NE(nullptr, copy) << a->desc;
        EXPECT_EQ(a->type_id, copy->type_id);
        EXPECT_EQ(a->desc, copy->desc);
    }
    piece* hound = board.seat("gorehound.qpd", "ZONE_C4");
    piece* zealot = board.seat("orvith_zealot.qpd", "ZONE_C4");
    piece* keg = board.seat("powderkeg.qpd", "ZONE_C4");
    EXPECT_EQ("Bloodthirsty", hound->triggered_abilities.at(0)->desc);
    EXPECT_EQ("Bloodthirsty", zealot->triggered_abilities.at(0)->desc);
    EXPECT_NE(std::string::npos, zealot->triggered_abilities.at(0)->desc_long.find("Orvith"));
    EXPECT_EQ("Detonate", keg->triggered_abilities.at(0)->desc);
    EXPECT_FALSE(hound->triggered_abilities.at(0)->desc_long.empty());
}

// Each activated form in a strike: the one effect it offers is taken without
// a choice, its text, the attack's damage after it, and undo.
TEST(CombatDamageAbilities, InAStrikeEachFormOffersOneDamageEffectThatRaisesTheAttack) {
    struct row {
        std::size_t ability;
        std::string text;
        int added;
    };
    // Six enemy creatures in the game, whatever their zone.
    const std::vector<row> rows = {{0, "Deal +3 damage this combat", 3}, {1, "Deal -6 damage this combat", -6}};
    for (const row& r : rows) {
        combat_damage_board board;
        piece* ravager = board.seat("ravager.qpd");
        action_regular_attack* attack = board.start_combat();
        const int damage_before = attack->damage_left;
        const std::string ready = dump_state(board.g);
        activated_ability* used = ravager->activated_abilities.at(r.ability);
        const int frame = board.activate(used);
        EXPECT_TRUE(board.play({}).empty()) << r.text;
        effect_add_to_combat_damage* damage =
            r.ability == 0 ? static_cast<add_to_combat_damage*>(used)->damage_effect.get()
                           : static_cast<add_to_combat_damage_x*>(used)->damage_effect.get();
        EXPECT_EQ(r.text, damage->description);
        EXPECT_EQ(DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE, damage->damage_source_flags);
        EXPECT_EQ(damage_before + r.added, attack->damage_left) << r.text;
        EXPECT_EQ(std::vector<std::string>{std::to_string(used->type_id)}, board.reports);
        board.g.undo_to_frame(frame);
        EXPECT_EQ(ready, dump_state(board.g)) << r.text;
    }
}

TEST(CombatDamageAbilities, OutsideACombatTheActivatedFormsOfferNothing) {
    combat_damage_board board;
    piece* ravager = board.seat("ravager.qpd");
    for (std::size_t i = 0; i < 4; ++i) {
        board.activate(ravager->activated_abilities[i]);
        EXPECT_TRUE(board.offered().empty()) << ravager->activated_abilities[i]->desc;
    }
    EXPECT_TRUE(board.reports.empty());
    EXPECT_EQ(board.b.at("C3"), ravager->zone);
}

// The chosen piece's power counts as the rules give it at the choice.
TEST(CombatDamageAbilities, BorrowedStrengthAddsTheChosenPiecesCurrentPower) {
    combat_damage_board board;
    piece* ravager = board.seat("ravager.qpd");
    board.b.brute->power = 4;
    int_piece_hook raise_brute = [&board](int* out, game_state*, piece* p) {
        if (p != board.b.brute) return false;
        *out += 2;
        return true;
    };
    board.g.power_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&raise_brute);
    action_regular_attack* attack = board.start_combat();
    const int damage_before = attack->damage_left;
    const std::string ready = dump_state(board.g);
    add_to_combat_damage_x_target* borrow =
        static_cast<add_to_combat_damage_x_target*>(ravager->activated_abilities.at(2));
    const int frame = board.activate(borrow);
    const std::vector<std::vector<std::string>> offers = board.play({"Borrow Strength: Choose Brute"});
    ASSERT_EQ(1u, offers.size());
    EXPECT_EQ((std::vector<std::string>{"Borrow Strength: Choose Sentry", "Borrow Strength: Choose Brute",
                                        "Borrow Strength: Choose Stalker"}),
              offers[0]);
    EXPECT_EQ(6, borrow->x_value);
    EXPECT_EQ(damage_before + 6, attack->damage_left);
    EXPECT_EQ("Deal +6 damage this combat", borrow->damage_effect->description);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
    EXPECT_EQ(0, borrow->x_value);
    EXPECT_EQ(1, borrow->state);
    board.g.power_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
}

TEST(CombatDamageAbilities, BerzerkAddsTheOwnersLifeAndTheOwnerIsSacrificedWhenTheCombatEnds) {
    combat_damage_board board;
    piece* ravager = board.seat("ravager.qpd");
    int_piece_hook raise_life = [ravager](int* out, game_state*, piece* p) {
        if (p != ravager) return false;
        *out += 2;
        return true;
    };
    board.g.life_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&raise_life);
    action_regular_attack* attack = board.start_combat();
    const int damage_before = attack->damage_left;
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(ravager->activated_abilities.at(3));
    board.play({});
    EXPECT_EQ(damage_before + 5, attack->damage_left);
    EXPECT_EQ(board.b.at("C3"), ravager->zone);
    attack->end(&board.g);
    board.play({});
    EXPECT_EQ(board.b.silver.graveyard, ravager->zone);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
    board.g.life_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
}

TEST(CombatDamageAbilities, DealingDamageHitsEachMatchingCreatureOnceInTheChosenOrder) {
    combat_damage_board board;
    piece* ravager = board.seat("ravager.qpd");
    // One damage disrupts none of them; the location Bastion and the
    // creatures out of play do not match.
    for (piece* enemy : {board.b.sentry, board.b.brute, board.b.stalker}) enemy->defense = 2;
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(ravager->activated_abilities.at(4));
    const std::vector<std::vector<std::string>> offers =
        board.play({"Scorch: Assign 1 damage to Brute", "Scorch: Assign 1 damage to Stalker"});
    // The play goes on to the deathblows on the damaged pieces.
    ASSERT_LE(2u, offers.size());
    EXPECT_EQ((std::vector<std::string>{"Scorch: Assign 1 damage to Sentry", "Scorch: Assign 1 damage to Brute",
                                        "Scorch: Assign 1 damage to Stalker"}),
              offers[0]);
    EXPECT_EQ((std::vector<std::string>{"Scorch: Assign 1 damage to Sentry", "Scorch: Assign 1 damage to Stalker"}),
              offers[1]);
    for (piece* enemy : {board.b.sentry, board.b.brute, board.b.stalker}) {
        EXPECT_EQ(1, board.g.get_damage(enemy)) << enemy->name;
    }
    EXPECT_EQ(std::vector<std::string>{"10326"}, board.reports);
    EXPECT_TRUE(static_cast<deal_damage_activated*>(ravager->activated_abilities.at(4))->targets.empty());
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(CombatDamageAbilities, BladesAreAddedOnAStrikesDeclarationOnly) {
    combat_damage_board board;
    board.seat("warcaller.qpd", "ZONE_C4");
    action_regular_attack* attack = board.start_combat();
    const int blades_before = attack->blades_left;
    board.declare({board.b.seer}, ATTACK_TYPE_DEATHBLOW);
    board.play({});
    EXPECT_EQ(blades_before, attack->blades_left);
    board.declare({board.b.seer});
    board.play({});
    EXPECT_EQ(blades_before + 2, attack->blades_left);
}

// The end of the combat sacrifices Bloodthirsty unless an enemy creature
// was destroyed; it arms once however often its owner is declared.
TEST(CombatDamageAbilities, BloodthirstyIsSacrificedWhenNoEnemyCreatureWasDestroyed) {
    for (bool enemy_destroyed : {false, true}) {
        combat_damage_board board;
        piece* hound = board.seat("gorehound.qpd");
        bloodthirsty* thirst = static_cast<bloodthirsty*>(hound->triggered_abilities.at(0));
        action_regular_attack* attack = board.start_combat();
        const std::string ready = dump_state(board.g);
        const int frame = board.g.frame_counter + 1;
        board.declare({hound});
        board.declare({hound}, ATTACK_TYPE_DEATHBLOW);
        EXPECT_TRUE(thirst->listening);
        if (enemy_destroyed) {
            // A destruction elsewhere, by anything, counts; a friendly one
            // does not.
            event_info_piece_destroyed friendly(board.b.scout, board.b.scout->zone, &board.b.gold);
            event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &board.g, &friendly);
            event_info_piece_destroyed enemy(board.b.stalker, board.b.stalker->zone, &board.b.silver);
            event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &board.g, &enemy);
        }
        attack->end(&board.g);
        EXPECT_FALSE(thirst->listening);
        EXPECT_EQ(enemy_destroyed ? board.b.at("C3") : board.b.silver.graveyard, hound->zone);
        board.g.commit_frame(nullptr);
        board.g.undo_to_frame(frame);
        EXPECT_EQ(ready, dump_state(board.g));
    }
}

TEST(CombatDamageAbilities, DetonateSacrificesAnOwnerStillOnTheBoard) {
    combat_damage_board board;
    piece* keg = board.seat("powderkeg.qpd");
    action_regular_attack* attack = board.start_combat();
    board.declare({keg});
    attack->end(&board.g);
    EXPECT_EQ(board.b.silver.graveyard, keg->zone);
}

// The triggered forms: Volley deals its damage like the activated form when
// a turn begins; Warcry adds to a running attack and does nothing outside
// one.
TEST(CombatDamageAbilities, TheTriggeredFormsDealDamageAndAddToARunningAttackOnly) {
    combat_damage_board board;
    board.seat("warcaller.qpd", "ZONE_C4");
    for (piece* enemy : {board.b.sentry, board.b.brute, board.b.stalker}) enemy->defense = 2;
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_NEW_TURN, &board.g, nullptr);
    const std::vector<std::vector<std::string>> offers =
        board.play({"Volley: Assign 1 damage to Stalker", "Volley: Assign 1 damage to Sentry"});
    ASSERT_LE(2u, offers.size());
    EXPECT_EQ(3u, offers[0].size());
    EXPECT_EQ((std::vector<std::string>{"Volley: Assign 1 damage to Sentry", "Volley: Assign 1 damage to Brute"}),
              offers[1]);
    for (piece* enemy : {board.b.sentry, board.b.brute, board.b.stalker}) {
        EXPECT_EQ(1, board.g.get_damage(enemy)) << enemy->name;
    }
    EXPECT_EQ(std::vector<std::string>{"10337"}, board.reports);
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));

    // No attack runs: Warcry offers nothing. (Frame numbers are never used
    // again, so each undo names the frame its own stretch began with.)
    const int warcry_frame = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &board.g, nullptr);
    EXPECT_EQ(1u, board.resolve_queued());
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(warcry_frame);
    action_regular_attack* attack = board.start_combat();
    const int damage_before = attack->damage_left;
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &board.g, nullptr);
    EXPECT_EQ(2u, board.resolve_queued());
    EXPECT_EQ(damage_before + 2, attack->damage_left);
}

// Bloodthirsty of the Orvith: spared while its controller has another Orvith
// piece anywhere, even in the graveyard; otherwise sacrificed, with the
// rules text naming the lineage.
TEST(CombatDamageAbilities, BloodthirstyOfALineageIsSparedByAnotherPieceOfThatLineage) {
    for (bool kin : {false, true}) {
        combat_damage_board board;
        piece* zealot = board.seat("orvith_zealot.qpd");
        EXPECT_NE(std::string::npos, zealot->triggered_abilities.at(0)->desc_long.find("Orvith"));
        if (kin) board.b.fallen->lineages.push_back(LINEAGE_ORVITH);
        action_regular_attack* attack = board.start_combat();
        const std::string ready = dump_state(board.g);
        const int frame = board.g.frame_counter + 1;
        board.declare({zealot});
        attack->end(&board.g);
        EXPECT_EQ(kin ? board.b.at("C3") : board.b.silver.graveyard, zealot->zone) << kin;
        bool logged = false;
        for (const event_recorder::entry& e : board.texts.heard) {
            logged = logged || e.text == "Bloodthirsty: Orvith Zealot sacrificed from C3";
        }
        EXPECT_EQ(!kin, logged);
        board.g.commit_frame(nullptr);
        board.g.undo_to_frame(frame);
        EXPECT_EQ(ready, dump_state(board.g));
    }
}

// Each use as a search step: undone exactly (listeners, flags, effect
// filings, steps), and once warm without allocating.
TEST(CombatDamageAbilities, ASearchStepThroughEachUseIsUndoneExactlyAndAllocatesNothingOnceWarm) {
    combat_damage_board board;
    piece* ravager = board.seat("ravager.qpd");
    piece* hound = board.seat("gorehound.qpd", "ZONE_C4");
    piece* zealot = board.seat("orvith_zealot.qpd", "ZONE_C4");
    piece* keg = board.seat("powderkeg.qpd", "ZONE_C4");
    board.seat("warcaller.qpd", "ZONE_C4");
    for (piece* enemy : {board.b.sentry, board.b.brute, board.b.stalker}) enemy->defense = 5;
    action_regular_attack* attack = board.start_combat();
    game_state& g = board.g;
    g.silver_player->is_searching = true;
    auto play_on = [&board](bool take_last) { board.resolve_queued(take_last); };
    using use = std::function<void(bool)>;
    std::vector<use> uses;
    for (std::size_t i = 0; i < ravager->activated_abilities.size(); ++i) {
        activated_ability* used = ravager->activated_abilities[i];
        uses.push_back([&board, &play_on, used](bool take_last) {
            board.activate(used);
            play_on(take_last);
        });
    }
    // Berzerk through to the end of the combat and its queued sacrifice.
    uses.push_back([&board, &play_on, ravager, attack](bool take_last) {
        board.activate(ravager->activated_abilities.at(3));
        play_on(take_last);
        attack->end(&board.g);
        play_on(take_last);
    });
    // The declarations and the combat's end: blades, Bloodthirsty (with and
    // without an enemy destroyed), Detonate.
    // The records are made once: the declaration's copies its list.
    event_info_declared_attackers declared(attack, {hound, zealot, keg}, ATTACK_TYPE_REGULAR);
    event_info_piece_destroyed enemy_gone(board.b.stalker, board.b.stalker->zone, &board.b.silver);
    uses.push_back([&board, &play_on, &declared, &enemy_gone, attack](bool take_last) {
        event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &board.g, &declared);
        play_on(take_last);
        if (take_last) event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &board.g, &enemy_gone);
        attack->end(&board.g);
        play_on(take_last);
    });
    uses.push_back([&board, &play_on](bool take_last) {
        event_entity::notify_event(EVENT_ID_NEW_TURN, &board.g, nullptr);
        play_on(take_last);
    });
    uses.push_back([&board, &play_on](bool take_last) {
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &board.g, nullptr);
        play_on(take_last);
    });
    auto step = [&g](const use& u, bool take_last) { undone_step(g, [&u, take_last] { u(take_last); }); };
    // The board notes every ability report, searching or not: room for all
    // of them, so that only the game's own allocations are counted.
    board.reports.reserve(4096);
    const std::string start = dump_state(g);
    for (std::size_t i = 0; i < uses.size(); ++i) {
        for (bool take_last : {false, true}) {
            step(uses[i], take_last);
            EXPECT_EQ(start, dump_state(g)) << "use " << i << (take_last ? " last" : " first");
        }
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    EXPECT_EQ(0, warm_allocations_of(30, 10, [&] { undone_steps_both_ways(g, uses); }));
    EXPECT_EQ(start, dump_state(g));
    g.silver_player->is_searching = false;
}

}  // namespace combat_damage_abilities



