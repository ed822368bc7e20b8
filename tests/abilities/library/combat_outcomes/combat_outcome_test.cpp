// Fade, Carnage Energize and Fracture, read from their piece files and
// seated beside Gold's creatures in C3: what each does to a combat, and the
// exact undo of every use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/combat_outcomes/fade.h"
#include "actions/action_regular_attack.h"
#include "actions/action_strike.h"
#include "effects/effect_add_blades_to_combat.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "abilities/library/combat_outcomes/basin_of_echoes_ability.h"
#include "abilities/library/combat_outcomes/glory_bloody.h"
#include "actions/action_special_attack.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "effects/effect_move_to_opponents_zone_if_target_destroyed.h"
#include "journal/hooks/hook_list.h"
#include "actions/action_sacrifice_piece.h"
#include "players/player.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/piece_file_read.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace combat_outcome_tests {

typedef std::vector<std::string> texts;

// Board with Gold's Foe and Brute in C3. Tests seat ability pieces beside them, then call
// `settle`. Each test that settled is undone in `TearDown` and checked against the dump taken
// then.
struct CombatOutcomes : combat_board {
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1);
    piece* brute = add_creature(&t.gold, "Brute", "ZONE_C3", 3);
    std::string before;
    int frame = -1;

    // New creatures start at power 0, so they roll no attack dice until a test sets a power;
    // `cost` becomes the spawn cost.
    piece* add_creature(player* side, const std::string& name, const std::string& cell, int cost) {
        piece* p = t.add_piece(side, name, cell);
        p->is_creature = true;
        p->power = 0;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = cost;
        return p;
    }
    piece* seat(const std::string& file, player* side, const std::string& cell = "ZONE_C3") {
        piece* p = seat_piece_file(t, ability_piece_path("combat_outcomes/" + file), side, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    // The first commit closes the setup frame before the dump. The second commit's returned frame
    // is the point that `undo_and_compare` undoes to, so everything the test does after this is
    // undone.
    void settle(player& first, player& second) {
        start_play();
        set_turn(first, second, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        g.commit_frame(nullptr);
        before = dump_state(g);
        frame = g.commit_frame(nullptr);
    }
    // The current frame is committed first so the test's last changes are part of what gets
    // undone. Resetting `frame` stops `TearDown` from undoing a second time.
    void undo_and_compare() {
        g.commit_frame(nullptr);
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
        frame = -1;
    }
    // Tests that never called `settle` leave `frame` at -1 and are not checked.
    void TearDown() override {
        if (frame >= 0) undo_and_compare();
    }
    // A strike by the player in C3, played through with blank faces rolled.
    void strike(player& by, const texts& script) {
        type_dice_by_count([](int count) { return std::string(count, 'M'); });
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&by, &by, c3);
        g.execute_action(s);
        play(script);
    }
    // Raises the declaration inside the running battle, so abilities that look at `current_battle`
    // see a combat.
    void declared(piece* attacker) {
        event_info_declared_attackers info(g.current_battle, {attacker}, ATTACK_TYPE_REGULAR);
        event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &g, &info);
    }
    void damage(player* by, piece* p, int amount) {
        event_info_damage_assigned info(by, amount, 0, p, g.current_battle);
        event_entity::notify_event(EVENT_ID_DAMAGE_ASSIGNED, &g, &info);
    }
    // `current_battle` is cleared before the event, so listeners see the combat as already over.
    void combat_ends() {
        g.current_battle = nullptr;
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    }
    // Returns a copy of the effects waiting on that event. It returns an empty list when the event
    // has no entry or a null list.
    std::vector<effect*> filed_until(int event_id) {
        auto it = g.expiring_effects.find(event_id);
        return it == g.expiring_effects.end() || it->second == nullptr ? std::vector<effect*>() : *it->second;
    }
    // Clears the old alternatives before resolving, so the returned texts are only what this
    // resolution offered.
    texts offers(ability* a) {
        a->pending_actions.clear();
        if (activated_ability* activated = dynamic_cast<activated_ability*>(a))
            activated->resolve(&g);
        else
            static_cast<triggered_ability*>(a)->resolve(&g);
        texts out;
        for (const action* alternative : a->pending_actions) out.push_back(alternative->to_string());
        return out;
    }
    // Executes the first alternative whose text contains `words`; when none matches, it records a
    // failure and plays nothing.
    void pick(ability* a, const std::string& words) {
        for (action* alternative : a->pending_actions) {
            if (alternative->to_string().find(words) != std::string::npos) {
                g.execute_action(alternative);
                return;
            }
        }
        ADD_FAILURE() << words << " not offered";
    }
    void destroyed(piece* p) {
        event_info_piece_destroyed info(p, p->zone, &t.silver);
        event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &g, &info);
    }
};

// Besides the labels, the copies made onto Foe must keep each activated ability's type and both
// texts.
TEST_F(CombatOutcomes, EachLoadsWithItsLabelAndTheActivatedOnesAreCopied) {
    piece* wisp = seat("fading_wisp.qpd", &t.silver);
    piece* splitter = seat("carnage_splitter.qpd", &t.silver);
    settle(t.silver, t.gold);
    ASSERT_EQ(1u, wisp->triggered_abilities.size());
    EXPECT_EQ("Fade", wisp->triggered_abilities[0]->desc);
    ASSERT_EQ(2u, splitter->activated_abilities.size());
    EXPECT_EQ("Carnage Energize X", splitter->activated_abilities[0]->desc);
    EXPECT_EQ("Fracture 2", splitter->activated_abilities[1]->desc);
    EXPECT_NE(std::string::npos, ability_label(splitter->activated_abilities[1], true, false).find("Fracture 2 - "));
    const std::string fracture_long = splitter->activated_abilities[1]->desc_long;
    EXPECT_EQ("(B)(B).", fracture_long.substr(fracture_long.size() - 7));
    for (activated_ability* a : splitter->activated_abilities) {
        ability* copy = clone_ability(&g, a, foe);
        ASSERT_NE(nullptr, copy) << a->desc;
        EXPECT_EQ(a->type_id, copy->type_id);
        EXPECT_EQ(a->desc, copy->desc);
        EXPECT_EQ(a->desc_long, copy->desc_long);
    }
}

// The strike plays through Fade's banishment. Fade's own trigger event is not among those heard,
// since exactly one banishment event is the only entry. The `attacked` flag is cleared afterwards,
// ready for the next combat.
TEST_F(CombatOutcomes, AFadeCreatureThatAttackedInAStrikeGoesBackToItsReserves) {
    piece* wisp = seat("fading_wisp.qpd", &t.silver);
    settle(t.silver, t.gold);
    event_recorder banished{g, {EVENT_ID_PIECE_BANISHED, EVENT_ID_ABILITY_TRIGGERED}};
    strike(t.silver, {"[C3]: Declare Fading Wisp as an attacker"});
    EXPECT_EQ(g.get_zone_by_name("ZONE_SILVER_RESERVES"), wisp->zone);
    ASSERT_EQ(1u, banished.heard.size());
    EXPECT_EQ(EVENT_ID_PIECE_BANISHED, banished.heard[0].id);
    EXPECT_FALSE(static_cast<fade*>(wisp->triggered_abilities[0])->attacked);
}

TEST_F(CombatOutcomes, AFadeCreatureThatOnlyDefendedStays) {
    piece* wisp = seat("fading_wisp.qpd", &t.silver);
    brute->power = 2;
    settle(t.gold, t.silver);
    strike(t.gold, {"[C3]: Declare Brute as an attacker"});
    EXPECT_EQ(c3, wisp->zone);
}

// With power 0 the wisp's attack rolls no die, so it does not count and Fade leaves the wisp where
// it is.
TEST_F(CombatOutcomes, AFadeAttackThatCountedNoDieLeavesTheCreature) {
    piece* wisp = seat("fading_wisp.qpd", &t.silver);
    wisp->power = 0;
    settle(t.silver, t.gold);
    strike(t.silver, {"[C3]: Declare Fading Wisp as an attacker"});
    EXPECT_EQ(c3, wisp->zone);
}

// An attack other than the strike's own, made while the combat runs, counts
// from its end; the banishment waits for the combat's end.
TEST_F(CombatOutcomes, AFadeCreatureThatOnlyMadeAnotherAttackInTheCombatGoesAtItsEnd) {
    // Ally is the strike's declared attacker; the wisp only makes the separate attack built below.
    piece* wisp = seat("fading_wisp.qpd", &t.silver);
    add_creature(&t.silver, "Ally", "ZONE_C3", 1)->power = 2;
    settle(t.silver, t.gold);
    fade* f = static_cast<fade*>(wisp->triggered_abilities[0]);
    // While the strike runs, the wisp makes an attack of its own.
    action_regular_attack other;
    other.init(&t.silver, &t.silver, c3, c3, 2, {wisp}, {});
    other.counts_as_attack = true;
    bool noted = false;
    // During the declaration, event 2008 is raised with the extra attack. At that moment Fade has
    // noted the attack but has not moved the wisp yet.
    event_listener on_declared = [&](int, game_state* game, const std::string&, void*) {
        event_entity::notify_event(2008, game, &other);
        noted = f->attacked;
        EXPECT_EQ(c3, wisp->zone);
    };
    g.add_event_listener(EVENT_ID_DECLARED_ATTACKERS, &on_declared);
    strike(t.silver, {"[C3]: Declare Ally as an attacker"});
    g.remove_event_listener(EVENT_ID_DECLARED_ATTACKERS, &on_declared);
    EXPECT_TRUE(noted);
    EXPECT_FALSE(f->attacked);
    EXPECT_EQ(g.get_zone_by_name("ZONE_SILVER_RESERVES"), wisp->zone);
}

// Latecomer starts in C4 and is moved into C3 only after Carnage resolves, and Brute is moved out
// of C3. Of the four destructions, the splitter is Silver's own. The expected +2 fixes how many of
// the three Gold creatures count.
TEST_F(CombatOutcomes, CarnageEnergizeCountsTheNotedLocalEnemiesDestroyedBeforeTheCombatEnds) {
    piece* splitter = seat("carnage_splitter.qpd", &t.silver);
    piece* late = add_creature(&t.gold, "Latecomer", "ZONE_C4", 1);
    settle(t.silver, t.gold);
    activated_ability* carnage = splitter->activated_abilities[0];
    event_recorder resolved{g, {EVENT_ID_ABILITY_RESOLVED}};
    carnage->resolve(&g);
    EXPECT_EQ(1u, resolved.heard.size());
    g.move_piece(late, late->zone, c3, false, "Test");
    g.move_piece(brute, brute->zone, g.get_zone_by_name("ZONE_B2"), false, "Test");
    destroyed(foe);
    destroyed(brute);
    destroyed(late);
    destroyed(splitter);
    const int side = t.silver.is_silver ? 0 : 1;
    const int bonus = g.bonus_spawn_points[side];
    // The bonus is paid only when the combat-end expiry runs. A destruction after it adds nothing,
    // since the effect has expired.
    g.on_expiry_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    EXPECT_EQ(bonus + 2, g.bonus_spawn_points[side]);
    destroyed(foe);
    EXPECT_EQ(bonus + 2, g.bonus_spawn_points[side]);
}

// In A1 no enemy stands in the cell: the ability still reports resolved but files no combat-end
// effect.
TEST_F(CombatOutcomes, CarnageEnergizeWithoutALocalEnemyFilesNothingButStillResolves) {
    piece* splitter = seat("carnage_splitter.qpd", &t.silver, "ZONE_A1");
    settle(t.silver, t.gold);
    event_recorder resolved{g, {EVENT_ID_ABILITY_RESOLVED}};
    splitter->activated_abilities[0]->resolve(&g);
    EXPECT_EQ(1u, resolved.heard.size());
    EXPECT_TRUE(g.expiring_effects.find(EVENT_ID_COMBAT_ENDED) == g.expiring_effects.end() ||
                g.expiring_effects.at(EVENT_ID_COMBAT_ENDED)->empty());
}

TEST_F(CombatOutcomes, FractureInACombatMarksItsCreatureAndAddsTwoBlades) {
    piece* splitter = seat("carnage_splitter.qpd", &t.silver);
    settle(t.silver, t.gold);
    activated_ability* fracture = splitter->activated_abilities[1];
    event_recorder resolved{g, {EVENT_ID_ABILITY_RESOLVED}};
    // Outside a combat: nothing at all.
    fracture->pending_actions.clear();
    fracture->resolve(&g);
    EXPECT_TRUE(fracture->pending_actions.empty());
    EXPECT_FALSE(g.is_marked_for_disruption(splitter));
    EXPECT_TRUE(resolved.heard.empty());

    // Starts a running attack by the splitter, so a combat exists for Fracture to add blades to.
    action_regular_attack* running = silver_strike(splitter);
    const int blades = running->blades_left;
    fracture->resolve(&g);
    EXPECT_TRUE(g.is_marked_for_disruption(splitter));
    ASSERT_EQ(1u, fracture->pending_actions.size());
    EXPECT_EQ(int(effect_add_blades_to_combat::class_type_id), fracture->pending_actions[0]->type_id);
    EXPECT_EQ(1u, resolved.heard.size());
    g.execute_action(fracture->pending_actions[0]);
    EXPECT_EQ(blades + 2, running->blades_left);
}

TEST_F(CombatOutcomes, FractureAddsItsBladesEvenWhenItsCreatureMayNotBeDisrupted) {
    piece* splitter = seat("carnage_splitter.qpd", &t.silver);
    settle(t.silver, t.gold);
    // The hook answers only for the splitter, setting `allowed` to false. It returns false for any
    // other piece, so their checks are unchanged.
    bool_piece_hook steady = [splitter](bool* allowed, game_state*, piece* p) {
        if (p != splitter) return false;
        *allowed = false;
        return true;
    };
    g.can_be_disrupted_checks.layers[HOOK_LAYER_RESTRICT].push_back(&steady);
    action_regular_attack* running = silver_strike(splitter);
    activated_ability* fracture = splitter->activated_abilities[1];
    fracture->resolve(&g);
    EXPECT_FALSE(g.is_marked_for_disruption(splitter));
    ASSERT_EQ(1u, fracture->pending_actions.size());
    const int blades = running->blades_left;
    g.execute_action(fracture->pending_actions[0]);
    EXPECT_EQ(blades + 2, running->blades_left);
    // The hook points at a local variable, so it is removed before the test returns.
    g.can_be_disrupted_checks.layers[HOOK_LAYER_RESTRICT].pop_back();
}

TEST_F(CombatOutcomes, BloodyGloryScoresOnlyWhenItsControllersDamageReachesTheThreshold) {
    piece* reaver = seat("glory_reaver.qpd", &t.silver);
    EXPECT_EQ("Bloody Glory 3-2", reaver->triggered_abilities[0]->desc);
    EXPECT_EQ("Lethal Glory 1", reaver->activated_abilities[0]->desc);
    EXPECT_EQ("Inter", reaver->activated_abilities[1]->desc);
    settle(t.silver, t.gold);
    // Each case gives Silver's damage amounts, Gold's damage to the reaver, and the conquest
    // points expected. Worked examples: 2+1=3 reaches the threshold and scores 2; 2 alone scores
    // nothing; 1 with Gold dealing 4 scores nothing, since Gold's damage is not counted; 3 scores
    // 2.
    struct {
        std::vector<int> silver_damage;
        int gold_damage;
        int scored;
    } cases[] = {{{2, 1}, 0, 2}, {{2}, 0, 0}, {{1}, 4, 0}, {{3}, 0, 2}};
    const std::string start = dump_state(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silver_damage.size());
        event_recorder info{g, {EVENT_ID_INFO}};
        // Each case starts from its own frame and is undone back to `start`, so the cases do not
        // add up.
        const int at = g.commit_frame(nullptr);
        silver_strike(reaver);
        declared(reaver);
        for (int amount : c.silver_damage) damage(&t.silver, foe, amount);
        damage(&t.gold, reaver, c.gold_damage);
        const int conquest = g.bonus_conquest[0];
        combat_ends();
        EXPECT_EQ(conquest + c.scored, g.bonus_conquest[0]);
        std::size_t awarded = 0;
        for (const event_recorder::entry& e : info.heard) {
            if (e.text == "Bloody Glory 3-2: Silver awarded 2 conquest points") ++awarded;
        }
        EXPECT_EQ(c.scored > 0 ? 1u : 0u, awarded);
        // Damage after the combat no longer counts.
        EXPECT_FALSE(is_listener_registered(&g, EVENT_ID_DAMAGE_ASSIGNED,
                                            &static_cast<glory_bloody*>(reaver->triggered_abilities[0])->listener));
        g.commit_frame(nullptr);
        g.undo_to_frame(at);
        EXPECT_EQ(start, dump_state(g));
    }
}

// Declaring the same attacker again in one combat must not reset the count: 2 stays 2, then
// Brute's 1 makes 3, which scores 2.
TEST_F(CombatOutcomes, BloodyGloryDeclaredTwiceInOneCombatArmsOnce) {
    piece* reaver = seat("glory_reaver.qpd", &t.silver);
    settle(t.silver, t.gold);
    glory_bloody* glory = static_cast<glory_bloody*>(reaver->triggered_abilities[0]);
    silver_strike(reaver);
    declared(reaver);
    damage(&t.silver, foe, 2);
    declared(reaver);
    EXPECT_EQ(2, glory->damage_count);
    damage(&t.silver, brute, 1);
    EXPECT_EQ(3, glory->damage_count);
    const int conquest = g.bonus_conquest[0];
    combat_ends();
    EXPECT_EQ(conquest + 2, g.bonus_conquest[0]);
    // The next combat starts from nothing.
    silver_strike(reaver);
    declared(reaver);
    EXPECT_EQ(0, glory->damage_count);
}

// Foe and Brute are Gold's, while Ally is Silver's, so three destructions score 2. After the
// turn-end expiry, further destructions score nothing.
TEST_F(CombatOutcomes, LethalGloryScoresEachEnemyCreatureDestroyedUntilTheTurnEnds) {
    piece* reaver = seat("glory_reaver.qpd", &t.silver);
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3", 1);
    settle(t.silver, t.gold);
    event_recorder resolved{g, {EVENT_ID_ABILITY_RESOLVED}};
    const int conquest = g.bonus_conquest[0];
    reaver->activated_abilities[0]->resolve(&g);
    EXPECT_EQ(1u, resolved.heard.size());
    destroyed(foe);
    destroyed(ally);
    destroyed(brute);
    EXPECT_EQ(conquest + 2, g.bonus_conquest[0]);
    g.on_expiry_event(EVENT_ID_TURN_ENDED, &g, "", nullptr);
    destroyed(foe);
    EXPECT_EQ(conquest + 2, g.bonus_conquest[0]);
}

// Distant in A1 is not local, so only the C3 enemies are offered.
TEST_F(CombatOutcomes, InterFilesTheGraveyardMoveOfTheChosenLocalEnemyUntilTheCombatEnds) {
    piece* reaver = seat("glory_reaver.qpd", &t.silver);
    add_creature(&t.gold, "Distant", "ZONE_A1", 1);
    settle(t.silver, t.gold);
    activated_ability* inter = reaver->activated_abilities[1];
    event_recorder resolved{g, {EVENT_ID_ABILITY_RESOLVED}};
    inter->reset(&g);
    EXPECT_EQ(texts({"Inter: Choose Foe", "Inter: Choose Brute"}), offers(inter));
    // Picking the target does not finish Inter. The resolve called with no pending alternatives
    // returns false and reports resolved.
    pick(inter, "Brute");
    EXPECT_TRUE(resolved.heard.empty());
    inter->pending_actions.clear();
    EXPECT_FALSE(inter->resolve(&g));
    EXPECT_EQ(1u, resolved.heard.size());
    const std::vector<effect*> filed = filed_until(EVENT_ID_COMBAT_ENDED);
    ASSERT_EQ(1u, filed.size());
    // The filed effect holds the chosen Brute, Silver's graveyard as destination, and is a "may".
    ASSERT_EQ(int(effect_move_to_opponents_zone_if_target_destroyed::class_type_id), filed[0]->type_id);
    const auto* move = static_cast<effect_move_to_opponents_zone_if_target_destroyed*>(filed[0]);
    EXPECT_EQ(brute, move->piece);
    EXPECT_EQ(t.silver.graveyard, move->destination);
    EXPECT_TRUE(move->is_may);
}

TEST_F(CombatOutcomes, InterWithoutALocalEnemyFilesNothingAndStillResolves) {
    piece* reaver = seat("glory_reaver.qpd", &t.silver, "ZONE_A1");
    settle(t.silver, t.gold);
    activated_ability* inter = reaver->activated_abilities[1];
    event_recorder resolved{g, {EVENT_ID_ABILITY_RESOLVED}};
    inter->reset(&g);
    EXPECT_TRUE(offers(inter).empty());
    EXPECT_EQ(1u, resolved.heard.size());
    EXPECT_TRUE(filed_until(EVENT_ID_COMBAT_ENDED).empty());
}

// A Gold mimic also stands in C3, yet only Foe and Brute are offered.
TEST_F(CombatOutcomes, MimicTakesTheChosenCreaturesPowerUntilTheCombatEnds) {
    piece* mirror = seat("mirror_mimic.qpd", &t.silver);
    piece* twin = seat("mirror_mimic.qpd", &t.gold);
    brute->power = 3;
    settle(t.silver, t.gold);
    triggered_ability* mimic = mirror->triggered_abilities[0];
    bool now = false;
    // A declaration with no battle does not trigger Mimic; one inside the running strike does.
    event_info_declared_attackers outside(nullptr, {mirror}, ATTACK_TYPE_REGULAR);
    EXPECT_FALSE(mimic->should_trigger(&g, &outside, &now));
    silver_strike(mirror);
    event_info_declared_attackers inside(g.current_battle, {mirror}, ATTACK_TYPE_REGULAR);
    EXPECT_TRUE(mimic->should_trigger(&g, &inside, &now));
    EXPECT_EQ(texts({"Mimic: Choose Foe", "Mimic: Choose Brute"}), offers(mimic));
    (void)twin;
    pick(mimic, "Brute");
    // The power is taken when chosen: raising Brute to 5 afterwards leaves the mirror at 3. After
    // the combat-end expiry, the mirror is back to 1.
    EXPECT_EQ(3, run_power_modifiers(g.power_modifiers, &g, mirror));
    brute->power = 5;
    EXPECT_EQ(3, run_power_modifiers(g.power_modifiers, &g, mirror));
    g.on_expiry_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    EXPECT_EQ(1, run_power_modifiers(g.power_modifiers, &g, mirror));
    // Brute's power is put back to its value at `settle`, so the teardown dump matches.
    brute->power = 3;
}

// Silver's basin in C3 and Ally in C4, with Gold's Near in B3 and Corner in B2, to test which
// cells the basin reaches.
struct BasinOfEchoes : CombatOutcomes {
    piece* basin = seat_piece_file(t, ability_piece_path("combat_outcomes/basin_of_echoes.qpd"), &t.silver, "ZONE_C3");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C4", 1);
    piece* near = add_creature(&t.gold, "Near", "ZONE_B3", 1);
    piece* corner = add_creature(&t.gold, "Corner", "ZONE_B2", 1);
    triggered_ability* echo = basin->triggered_abilities[0];
};

TEST_F(BasinOfEchoes, ItsRulesTextIsItsWholeLabel) {
    settle(t.silver, t.gold);
    EXPECT_TRUE(echo->desc.empty());
    EXPECT_EQ(echo->desc_long, ability_label(echo, true, false));
}

TEST_F(BasinOfEchoes, ASacrificeNextToItOffersAnAttackOnEachEnemyCreatureInReach) {
    ally->power = 3;
    settle(t.silver, t.gold);
    g.sacrifice_piece(ally, &t.silver, "Test");
    // The sacrificed Ally's power 3 becomes the attack's power and its dice count. Corner in B2 is
    // not among the three targets.
    EXPECT_EQ(3, static_cast<basin_of_echoes_ability*>(echo)->attack_power);
    const texts attacks = offers(echo);
    ASSERT_EQ(3u, attacks.size());
    for (const std::string& text : attacks) EXPECT_NE(std::string::npos, text.find("Basin of Echoes's attack")) << text;
    std::vector<piece*> targets;
    for (action* a : echo->pending_actions) {
        const action_special_attack* attack = static_cast<action_special_attack*>(a);
        EXPECT_EQ(3, attack->num_attack_dice);
        targets.push_back(attack->defenders.at(0));
    }
    EXPECT_EQ((std::vector<piece*>{foe, brute, near}), targets);
}

TEST_F(BasinOfEchoes, OnlyItsControllersCreaturesInOrNextToItsCellTriggerIt) {
    piece* gold_near = add_creature(&t.gold, "Gold Near", "ZONE_C4", 1);
    piece* silver_corner = add_creature(&t.silver, "Silver Corner", "ZONE_B2", 1);
    settle(t.silver, t.gold);
    struct {
        piece* p;
        player* by;
        bool triggers;
    } cases[] = {{ally, &t.silver, true}, {silver_corner, &t.silver, false}, {gold_near, &t.gold, false},
                 {gold_near, &t.silver, true}, {basin, &t.silver, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p->name);
        event_info_piece_sacrificed info(c.p, c.p->zone, 2, c.by);
        bool now = false;
        EXPECT_EQ(c.triggers, echo->should_trigger(&g, &info, &now));
    }
    (void)corner;
}

TEST_F(CombatOutcomes, GrandMeleeBorrowsTheChosenCellsAlliesForTheCombatWithTheSameCopies) {
    piece* captain = seat("melee_captain.qpd", &t.silver);
    piece* splitter = seat("carnage_splitter.qpd", &t.silver, "ZONE_C4");
    splitter->power = 2;
    add_creature(&t.silver, "Ally", "ZONE_C4", 1)->power = 3;
    add_creature(&t.gold, "Enemy", "ZONE_C4", 1)->power = 4;
    settle(t.silver, t.gold);
    triggered_ability* melee = captain->triggered_abilities[0];
    EXPECT_EQ("Grand Melee", melee->desc);
    bool now = false;
    event_info_declared_attackers regular(nullptr, {splitter, captain}, ATTACK_TYPE_REGULAR);
    // Only the regular declaration triggers Grand Melee; the deathblow one does not.
    event_info_declared_attackers deathblow(nullptr, {captain}, ATTACK_TYPE_DEATHBLOW);
    EXPECT_TRUE(melee->should_trigger(&g, &regular, &now));
    EXPECT_FALSE(melee->should_trigger(&g, &deathblow, &now));
    EXPECT_EQ(4u, offers(melee).size());
    const int power = run_power_modifiers(g.power_modifiers, &g, captain);
    std::vector<activated_ability*> first;
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        offers(melee);
        pick(melee, "[C4]");
        // Borrowing C4 adds the splitter's 2 and Ally's 3, making +5; Gold's Enemy's 4 is not
        // added.
        EXPECT_EQ(power + 5, run_power_modifiers(g.power_modifiers, &g, captain));
        std::vector<activated_ability*> held;
        run_activated_abilities_modifiers(g.activated_abilities_modifiers, &g, captain, held);
        ASSERT_EQ(2u, held.size());
        EXPECT_EQ("Carnage Energize X", held[0]->desc);
        EXPECT_EQ("Fracture 2", held[1]->desc);
        EXPECT_EQ(captain, held[0]->owner);
        if (use == 0) first = held;
        // The second use must hand back the same ability copies as the first, owned by the
        // captain.
        EXPECT_EQ(first, held);
        // After the combat ends, both the borrowed power and the borrowed abilities are gone.
        g.on_expiry_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
        EXPECT_EQ(power, run_power_modifiers(g.power_modifiers, &g, captain));
        held.clear();
        run_activated_abilities_modifiers(g.activated_abilities_modifiers, &g, captain, held);
        EXPECT_TRUE(held.empty());
    }
}

// A whole strike: the reaver's blade pays for Inter on Brute, whose four
// damage destroy it; its player accepts, and Brute goes to Silver's
// graveyard under Silver's control instead of being destroyed.
TEST_F(CombatOutcomes, InterAcceptedThroughARealDestructionPutsTheEnemyInTheOpponentsGraveyard) {
    seat("glory_reaver.qpd", &t.silver);
    settle(t.silver, t.gold);
    // Only the three-die roll is scripted; every other roll gets blank faces.
    type_dice_by_count([](int count) { return count == 3 ? std::string("B22") : std::string(count, 'M'); });
    event_recorder destroyed_events{g, {EVENT_ID_PIECE_DESTROYED}};
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    const std::vector<texts> seen =
        play({"Activate Glory Reaver's ability: Inter", "Inter: Choose Brute", "[C3]: Assign 4 attack damage to Brute",
              "Mark Brute for destruction", "Continue on, done deathblows",
              "Resolve Inter: If Brute is destroyed you may move it to Silver Graveyard instead: Move Brute to "
              "[Silver Graveyard]"});
    ASSERT_FALSE(seen.empty());
    // The last choice offered is between accepting Inter's move and passing on it. The script
    // accepted it, so Brute changes controller without any destroyed event.
    EXPECT_EQ(texts({"Resolve Inter: If Brute is destroyed you may move it to Silver Graveyard instead: Move Brute "
                     "to [Silver Graveyard]",
                     "Pass on Glory Reaver's \"may\" ability 'Inter'"}),
              seen.back());
    EXPECT_EQ(t.silver.graveyard, brute->zone);
    EXPECT_EQ(&t.silver, brute->controller);
    EXPECT_TRUE(destroyed_events.heard.empty());
    EXPECT_EQ(c3, foe->zone);
}

// Silver's sacrifice of a power-3 creature next to the basin puts the basin
// on the resolution stack by itself; its attack on Near rolls three dice and
// lands its damage.
TEST_F(BasinOfEchoes, ASacrificeFiresItFromTheTriggerQueueWithThreeDice) {
    ally->power = 3;
    settle(t.silver, t.gold);
    std::vector<int> counts;
    // Every roll's die count is recorded, so the test can check that exactly one roll of three
    // dice happened.
    type_dice_by_count([&counts](int count) {
        counts.push_back(count);
        return std::string(count, '1');
    });
    action_sacrifice_piece* s = g.take_pooled<action_sacrifice_piece>();
    s->init(&t.silver, ally, "Offering");
    g.execute_action(s);
    EXPECT_EQ(t.silver.graveyard, ally->zone);
    const std::vector<texts> seen = play({"Basin of Echoes's attack: Attack in B3 against Near"});
    ASSERT_FALSE(seen.empty());
    // The first offers list all three enemies in reach; the script picks Near.
    EXPECT_EQ(texts({"Basin of Echoes's attack: Attack in C3 against Foe",
                     "Basin of Echoes's attack: Attack in C3 against Brute",
                     "Basin of Echoes's attack: Attack in B3 against Near"}),
              seen[0]);
    EXPECT_EQ(std::vector<int>{3}, counts);
    EXPECT_EQ(3, g.get_damage(near));
    EXPECT_EQ(0, g.get_damage(foe));
    (void)corner;
}

// A whole strike by the captain with the allies of C4 borrowed: the
// attack's damage may go to the enemy standing in C4, and does.
TEST_F(CombatOutcomes, GrandMeleesDamageLandsOnAPieceOfTheChosenCell) {
    seat("melee_captain.qpd", &t.silver);
    add_creature(&t.silver, "Ally", "ZONE_C4", 1)->power = 2;
    piece* enemy = add_creature(&t.gold, "Enemy", "ZONE_C4", 1);
    settle(t.silver, t.gold);
    std::vector<int> counts;
    type_dice_by_count([&counts](int count) {
        counts.push_back(count);
        return std::string(count, '1');
    });
    // The strike is declared in C3; the damage assignment then names Enemy in C4.
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    const std::vector<texts> seen = play({"Grand Melee: Choose [C4]", "[C3]: Assign 3 attack damage to Enemy"});
    // The captain's power 1 and the ally's 2 roll three dice.
    EXPECT_EQ(std::vector<int>{3}, counts);
    EXPECT_EQ(3, g.get_damage(enemy));
    EXPECT_EQ(0, g.get_damage(foe));
    EXPECT_EQ(0, g.get_damage(brute));
}

}  // namespace combat_outcome_tests
