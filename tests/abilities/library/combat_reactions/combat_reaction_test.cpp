// Phantom, Relentless, Rampage and Rage of One, read from their piece files
// and seated in C3 beside Silver's creatures against Gold's: strikes played
// with typed dice and a scripted chooser, what each reaction changes in the
// combat and after it, when each triggers, and the exact undo of every use.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/combat_reactions/phantom.h"
#include "abilities/library/combat_reactions/rage_of_one.h"
#include "abilities/library/combat_reactions/rampage.h"
#include "abilities/library/combat_reactions/relentless.h"
#include "actions/action_regular_attack.h"
#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/game_with_copies.h"
#include "support/program_run.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/undone_ability_board.h"

namespace combat_reaction_tests {

typedef std::vector<std::string> texts;

struct CombatReactions : undone_ability_board {
    CombatReactions() : undone_ability_board("combat_reactions") {}

    piece* add_creature(player* side, const std::string& name, const std::string& cell, int defense, int life) {
        return plain_creature(side, name, cell, defense, life, 1);
    }
    // A strike by Silver in C3 with every die showing the face, played on
    // through the script; answers the offers of several actions seen.
    std::vector<texts> strike(char face, const texts& script) {
        type_dice_by_count([face](int count) { return std::string(count, face); });
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        g.execute_action(s);
        return play(script);
    }
    zone* at(const std::string& cell) { return g.get_zone_by_name("ZONE_" + cell); }
    std::vector<effect*> filed_until(int event_id) {
        auto it = g.expiring_effects.find(event_id);
        return it == g.expiring_effects.end() || it->second == nullptr ? std::vector<effect*>() : *it->second;
    }
    bool board_cell(const piece* p) { return p->zone != nullptr && p->zone->id > ZONE_GOLD_GRAVEYARD; }
};

TEST_F(CombatReactions, EachLoadsUnderItsKeyword) {
    struct {
        const char* file;
        const char* desc;
    } cases[] = {{"phantom_stalker.qpd", "Phantom"},
                 {"relentless_hound.qpd", "Relentless"},
                 {"rampaging_bull.qpd", "Rampage"},
                 {"rage_chieftain.qpd", "Rage of One"}};
    for (const auto& c : cases) {
        piece* p = seat(c.file, &t.silver);
        ASSERT_NE(nullptr, p) << c.file;
        ASSERT_EQ(1u, p->triggered_abilities.size()) << c.file;
        triggered_ability* a = p->triggered_abilities[0];
        EXPECT_EQ(c.desc, a->desc);
        EXPECT_FALSE(a->desc_long.empty());
        EXPECT_FALSE(a->queue_on_trigger) << c.file;
        EXPECT_EQ(EVENT_ID_DECLARED_ATTACKERS, a->trigger_event);
    }
}

// Phantom: the enemy creature that three damage would destroy can only be
// disrupted while the combat lasts; afterwards it can be destroyed again.
TEST_F(CombatReactions, PhantomKeepsTheLocalEnemyCreaturesFromBeingDestroyedUntilTheCombatEnds) {
    piece* stalker = seat("phantom_stalker.qpd", &t.silver);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 1);
    settle();
    strike('3', {"Disrupt Foe to [B3]"});
    EXPECT_EQ(at("B3"), foe->zone);
    EXPECT_EQ(c3, stalker->zone);
    EXPECT_EQ(nullptr, g.current_battle);
    EXPECT_TRUE(run_can_be_destroyed_checks(g.can_be_destroyed_checks, &g, foe));
    EXPECT_TRUE(filed_until(EVENT_ID_COMBAT_ENDED).empty());
}

TEST_F(CombatReactions, WithoutPhantomTheSameStrikeDestroysTheEnemy) {
    add_creature(&t.silver, "Stalker", "ZONE_C3", 1, 2)->power = 2;
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 1);
    settle();
    strike('3', {"Mark Foe for destruction", "Continue on, done deathblows"});
    EXPECT_EQ(t.gold.graveyard, foe->zone);
}

// Relentless: the enemy its attack damaged stays in its cell instead of
// being disrupted, for that combat only.
TEST_F(CombatReactions, RelentlessKeepsThePiecesItsAttackDamagedFromBeingDisrupted) {
    piece* hound = seat("relentless_hound.qpd", &t.silver);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 9);
    settle();
    strike('1', {});
    EXPECT_EQ(c3, foe->zone);
    EXPECT_EQ(nullptr, g.current_battle);
    EXPECT_TRUE(run_can_be_disrupted_checks(g.can_be_disrupted_checks, &g, foe));
    EXPECT_FALSE(static_cast<relentless*>(hound->triggered_abilities[0])->listening);
}

TEST_F(CombatReactions, WithoutRelentlessTheSameStrikeDisruptsTheEnemy) {
    add_creature(&t.silver, "Hound", "ZONE_C3", 1, 2)->power = 2;
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 9);
    settle();
    strike('1', {"Disrupt Foe to [B3]"});
    EXPECT_EQ(at("B3"), foe->zone);
}

// Rampage: the regular attack destroyed the one local enemy creature; at the
// end of the combat the bull may move into an adjacent cell or stay.
TEST_F(CombatReactions, RampageOffersAOneCellMoveAfterARegularAttackThatDestroyedEveryLocalEnemy) {
    piece* bull = seat("rampaging_bull.qpd", &t.silver);
    add_creature(&t.gold, "Foe", "ZONE_C3", 9, 1);
    settle();
    const std::string move =
        "Resolve Move creature if all targets destroyed : Resolve Rampaging Bull's ability 'Rampage': "
        "Move Rampaging Bull to ";
    const auto seen = strike('3', {"Continue on, done deathblows", move + "[B3]"});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ((texts{move + "[C2]", move + "[C4]", move + "[B3]", move + "[D3]",
                     "Pass on Rampaging Bull's \"may\" ability 'Rampage'"}),
              seen.back());
    EXPECT_EQ(at("B3"), bull->zone);
}

TEST_F(CombatReactions, RampageOffersNothingWhenALocalEnemySurvives) {
    seat("rampaging_bull.qpd", &t.silver);
    add_creature(&t.gold, "Foe", "ZONE_C3", 9, 1);
    piece* giant = add_creature(&t.gold, "Giant", "ZONE_C3", 9, 9);
    settle();
    const auto seen = strike('3', {"[C3]: Assign 1 attack damage to Foe"});
    EXPECT_EQ(c3, giant->zone);
    for (const texts& offer : seen)
        for (const std::string& text : offer) EXPECT_EQ(std::string::npos, text.find("Move Rampaging Bull")) << text;
}

struct RageOfOne : CombatReactions {
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3", 1, 2);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 9);
    piece* chieftain = seat("rage_chieftain.qpd", &t.silver, "ZONE_C2");
    rage_of_one* rage = dynamic_cast<rage_of_one*>(chieftain->triggered_abilities.at(0));
    // The names of the ally's activated abilities when its dice were
    // rolled.
    texts at_roll;
    // A creature of Gold's, when a test seats one, and its activated
    // abilities when the dice were rolled.
    piece* foe_watched = nullptr;
    std::vector<activated_ability*> foe_watched_at_roll;
    event_listener on_roll = [this](int, game_state* game, const std::string&, void*) {
        if (foe_watched != nullptr)
            run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, foe_watched,
                                              foe_watched_at_roll);
        std::vector<activated_ability*> in_force;
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, ally, in_force);
        for (activated_ability* a : in_force) {
            const bool own = a == rage->ferocities.at(static_cast<std::size_t>(ally->index));
            at_roll.push_back(a->desc + " for " + a->player->name + (own ? ", its own" : ""));
        }
    };
    RageOfOne() { g.add_event_listener(EVENT_ID_ATTACK_DICE_ROLLED, &on_roll); }
    texts in_force_now(piece* p) {
        std::vector<activated_ability*> in_force;
        run_activated_abilities_modifiers(g.activated_abilities_modifiers, &g, p, in_force);
        texts names;
        for (activated_ability* a : in_force) names.push_back(a->desc);
        return names;
    }
};

// One ferocity per piece of the game, each its own piece's, built at bind.
TEST_F(RageOfOne, BindingBuildsAFerocityForEveryPiece) {
    ASSERT_NE(nullptr, rage);
    ASSERT_EQ(g.all_pieces.size(), rage->ferocities.size());
    for (std::size_t i = 0; i < g.all_pieces.size(); ++i) {
        EXPECT_EQ(g.all_pieces[i], rage->ferocities[i]->owner);
        EXPECT_EQ("Ferocity", rage->ferocities[i]->desc);
        EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, rage->ferocities[i]->activation_type);
        EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, rage->ferocities[i]->activation_cost);
    }
}

// The ally attacks alone from the cell beside the chieftain's: it has its
// own ferocity, for Silver, while the combat lasts, and loses it after.
TEST_F(RageOfOne, ALoneFriendlyAttackerBesideItsOwnerGainsFerocityForTheCombat) {
    settle();
    strike('M', {"[C3]: Declare Ally as an attacker"});
    EXPECT_EQ((texts{"Ferocity for Silver, its own"}), at_roll);
    EXPECT_EQ(ally, rage->attacker);
    EXPECT_EQ(texts{}, in_force_now(ally));
}

// A Copy Enemies creature facing the lone attacker has the blade abilities
// the attacker has, the lent ferocity among them: a copy of its own, for
// the combat only, and made without a notice.
TEST_F(RageOfOne, ACopierFacingTheLoneAttackerCopiesItsLentFerocity) {
    piece* fiend = seat_piece_file(t, ability_piece_path("copies/mirror_fiend.qpd"), &t.gold, "ZONE_C3");
    ASSERT_NE(nullptr, fiend);
    fiend->is_creature = true;
    foe_watched = fiend;
    settle();
    testing::internal::CaptureStdout();
    strike('M', {"[C3]: Declare Ally as an attacker"});
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_EQ(1u, foe_watched_at_roll.size());
    activated_ability* copy = foe_watched_at_roll[0];
    EXPECT_EQ("Ferocity", copy->desc);
    EXPECT_TRUE(copy->is_copy);
    EXPECT_EQ(fiend, copy->owner);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, copy->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, copy->activation_cost);
    EXPECT_EQ(texts{}, in_force_now(fiend));
}

TEST_F(RageOfOne, AnAllyDiagonalToItsOwnerGainsNothing) {
    g.move_piece(chieftain, chieftain->zone, at("B2"), false, "Test");
    settle();
    strike('M', {"[C3]: Declare Ally as an attacker"});
    EXPECT_EQ(texts{}, at_roll);
}

// When each reaction triggers: the declarations a combat makes (regular and
// deathblow) and one made while no combat runs, or by a special attack.
TEST_F(CombatReactions, EachReactsOnlyToTheDeclarationsItsRuleNames) {
    piece* stalker = seat("phantom_stalker.qpd", &t.silver);
    piece* hound = seat("relentless_hound.qpd", &t.silver);
    piece* bull = seat("rampaging_bull.qpd", &t.silver);
    piece* chieftain = seat("rage_chieftain.qpd", &t.silver);
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3", 1, 2);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 2);
    piece* far_ally = add_creature(&t.silver, "Far Ally", "ZONE_A1", 1, 2);
    settle();
    action_strike battle;
    struct {
        bool in_battle;
        int attack_type;
        std::vector<piece*> attackers;
        // Phantom, Relentless, Rampage, Rage of One.
        std::vector<bool> triggers;
    } cases[] = {
        {true, ATTACK_TYPE_REGULAR, {stalker, hound, bull}, {true, true, true, false}},
        {true, ATTACK_TYPE_DEATHBLOW, {stalker, hound, bull}, {true, true, false, false}},
        {true, ATTACK_TYPE_SPECIAL, {stalker, hound, bull}, {true, true, false, false}},
        {false, ATTACK_TYPE_REGULAR, {stalker, hound, bull}, {false, false, false, false}},
        {true, ATTACK_TYPE_REGULAR, {ally}, {false, false, false, true}},
        {true, ATTACK_TYPE_DEATHBLOW, {ally}, {false, false, false, true}},
        {true, ATTACK_TYPE_SPECIAL, {ally}, {false, false, false, false}},
        {false, ATTACK_TYPE_REGULAR, {ally}, {false, false, false, false}},
        {true, ATTACK_TYPE_REGULAR, {ally, foe}, {false, false, false, false}},
        {true, ATTACK_TYPE_REGULAR, {chieftain}, {false, false, false, false}},
        {true, ATTACK_TYPE_REGULAR, {foe}, {false, false, false, false}},
        {true, ATTACK_TYPE_REGULAR, {far_ally}, {false, false, false, false}},
    };
    const std::vector<piece*> owners{stalker, hound, bull, chieftain};
    int n = 0;
    for (const auto& c : cases) {
        g.current_battle = c.in_battle ? &battle : nullptr;
        event_info_declared_attackers declared(&battle, c.attackers, c.attack_type);
        for (std::size_t i = 0; i < owners.size(); ++i) {
            bool resolve = true;
            EXPECT_EQ(c.triggers[i], owners[i]->triggered_abilities[0]->should_trigger(&g, &declared, &resolve))
                << "case " << n << ", " << owners[i]->triggered_abilities[0]->desc;
        }
        ++n;
    }
    g.current_battle = nullptr;
}

// Relentless hears only the damage of the attack it was declared in: not
// another attack's, not a blade's; a deathblow's damage names the
// deathblow's attack, which it knows by its attackers. After the combat it
// hears nothing.
TEST_F(CombatReactions, RelentlessProtectsOnlyWhatItsOwnAttackDamagedDuringTheCombat) {
    piece* hound = seat("relentless_hound.qpd", &t.silver);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1, 9);
    settle();
    triggered_ability* keyword = hound->triggered_abilities[0];
    action_regular_attack own;
    action_regular_attack other;
    action_regular_attack deathblow_attack;
    const std::vector<piece*> with_hound{hound};
    deathblow_attack.init(&t.silver, &t.silver, c3, c3, 1, with_hound, {});
    action_strike battle;
    g.journal_set_ptr(reinterpret_cast<void**>(&g.current_battle), &battle);
    const auto declare = [&](void* origin, int attack_type) {
        event_info_declared_attackers declared(origin, with_hound, attack_type);
        event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &g, &declared);
    };
    const auto damage = [&](void* source, int flags) {
        event_info_damage_assigned info(&t.silver, 1, flags, foe, source);
        event_entity::notify_event(EVENT_ID_DAMAGE_ASSIGNED, &g, &info);
        return filed_until(EVENT_ID_COMBAT_ENDED).size();
    };
    declare(&own, ATTACK_TYPE_REGULAR);
    EXPECT_EQ(0u, damage(&other, DAMAGE_TYPE_REGULAR_ATTACK));
    EXPECT_EQ(0u, damage(keyword, DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE));
    EXPECT_TRUE(run_can_be_disrupted_checks(g.can_be_disrupted_checks, &g, foe));
    EXPECT_EQ(1u, damage(&own, DAMAGE_TYPE_REGULAR_ATTACK | DAMAGE_TYPE_CREATURE));
    EXPECT_FALSE(run_can_be_disrupted_checks(g.can_be_disrupted_checks, &g, foe));
    // A second declaration in the combat keeps the one registration.
    declare(&battle, ATTACK_TYPE_DEATHBLOW);
    EXPECT_EQ(2u, damage(&deathblow_attack, DAMAGE_TYPE_DEATHBLOW_ATTACK));
    EXPECT_EQ(2u, damage(&own, DAMAGE_TYPE_REGULAR_ATTACK));
    g.journal_set_ptr(reinterpret_cast<void**>(&g.current_battle), nullptr);
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    EXPECT_TRUE(run_can_be_disrupted_checks(g.can_be_disrupted_checks, &g, foe));
    EXPECT_EQ(0u, damage(&deathblow_attack, DAMAGE_TYPE_DEATHBLOW_ATTACK));
    EXPECT_FALSE(static_cast<relentless*>(keyword)->listening);
}

TEST(CombatReactionListing, ThePieceListingPrintsTheKeywords) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Phantom - ", "Relentless - ", "Rampage - ", "Rage of One - "})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

// Whole seeded games in which each side's first piece carries the combat
// reactions and the sacrifice abilities, played by random choosers with
// worker copies following the main game: the same seed plays the same
// game, and the copies end equal to it.
game_with_copies::outcome play_with_combat_reactions(int seed) {
    game_with_copies played(
        seed, 2,
        game_with_copies::with_file_abilities(
            {"combat_reactions/phantom_stalker.qpd", "combat_reactions/relentless_hound.qpd",
             "combat_reactions/rampaging_bull.qpd", "combat_reactions/rage_chieftain.qpd",
             "sacrifice/parting_archer.qpd", "sacrifice/sacrificial_zealot.qpd", "sacrifice/altar_keeper.qpd"}));
    return played.play_out(
        81, 82,
        {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_PIECE_MOVED,
         EVENT_ID_PASS_ON_MAY, EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_GAME_OVER});
}

TEST(CombatReactionSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_combat_reactions(47);
    EXPECT_TRUE(first.over);
    std::size_t ability_lines = 0;
    for (const std::string& line : first.lines) {
        for (const char* name : {"Phantom", "Relentless", "Rampage", "Rage of One", "Parting Shot 2",
                                 "Sacrificial Strike 3", "Offering", "Blood Toll"}) {
            if (line.find(name) != std::string::npos) {
                ++ability_lines;
                break;
            }
        }
    }
    EXPECT_GT(ability_lines, 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_combat_reactions(47);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace combat_reaction_tests
