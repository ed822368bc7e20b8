// The abilities that replace or reward a destruction, read from their piece
// files and seated on the combat board: Regenerate, removal from the game in
// place of destruction (static and activated), Reincarnate and Reward. Each
// test ends by undoing everything it did and comparing the state dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/destruction_replacement/regenerate.h"
#include "abilities/library/destruction_replacement/reincarnate.h"
#include "abilities/library/destruction_replacement/remove_from_play_replaces_destruction.h"
#include "abilities/library/destruction_replacement/reward.h"
#include "actions/action_destroy.h"
#include "effects/effect_remove_from_game_if_target_destroyed.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/piece_destruction.h"
#include "players/player.h"
#include "support/ability_piece_board.h"
#include "support/program_run.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/undone_ability_board.h"

namespace destruction_replacement_tests {

typedef std::vector<std::string> texts;

// Builds on undone_ability_board with the destruction_replacement piece files; each fixture below
// seats its pieces as members.
struct DestructionBoard : undone_ability_board {
    DestructionBoard() : undone_ability_board("destruction_replacement") { turn_set_by_hand = true; }

    // Holds one line per ability-resolved, destroyed or banished event, formatted by
    // ability_report_line. Tests compare the whole list, so any unexpected event fails them.
    texts reports;
    event_listener report_listener = [this](int id, game_state*, const std::string& text, void* data) {
        reports.push_back(ability_report_line(id, text, data));
    };
    texts infos;
    // Holds the plain text of each info event, which tests search with in_texts rather than
    // compare whole.
    event_listener info_listener = [this](int, game_state*, const std::string& text, void*) {
        infos.push_back(text);
    };

    // Makes a creature with no abilities. Only the cost varies: it defaults to 1, and Reward's
    // prey passes 3.
    piece* add_creature(player* side, const std::string& name, const std::string& cell, int cost = 1) {
        return plain_creature(side, name, cell, 1, 2, cost);
    }
    void listen() override {
        // The listeners are members, so the addresses handed to the game stay valid for as long as
        // the board does.
        for (int id : {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_DESTROYED, EVENT_ID_PIECE_BANISHED})
            g.add_event_listener(id, &report_listener);
        g.add_event_listener(EVENT_ID_INFO, &info_listener);
    }
    // Destroys the piece through a destroy action credited to the player,
    // then plays on by the script.
    std::vector<texts> destroy(piece* p, player* by, std::vector<std::string> script = {}) {
        // The same player is passed in both places init takes one. Legal actions are rebuilt so
        // that play can match the script's texts against any choice the destruction opens.
        action_destroy* destruction = g.take_pooled<action_destroy>();
        destruction->init(by, p, by);
        g.execute_action(destruction);
        g.build_legal_actions();
        return play(script);
    }
    // Clears the ability's earlier alternatives first so that only this resolution's remain.
    // Anything not activated is cast to triggered_ability, so only those two kinds may be passed.
    texts offers(ability* a) {
        a->pending_actions.clear();
        if (activated_ability* activated = dynamic_cast<activated_ability*>(a))
            activated->resolve(&g);
        else
            static_cast<triggered_ability*>(a)->resolve(&g);
        texts out;
        // The texts come out in the order the resolution filed the alternatives, which the tests
        // compare exactly.
        for (const action* alternative : a->pending_actions) out.push_back(alternative->to_string());
        return out;
    }
    void pick(ability* a, const std::string& text) {
        // Executes the first alternative whose text matches; if none matches, the test fails and
        // nothing runs.
        for (action* alternative : a->pending_actions) {
            if (alternative->to_string() == text) {
                g.execute_action(alternative);
                return;
            }
        }
        ADD_FAILURE() << text << " not offered";
    }
    // Zone names take a ZONE_ prefix, so at("B2") finds ZONE_B2.
    zone* at(const std::string& name) { return g.get_zone_by_name("ZONE_" + name); }
    bool in_texts(const texts& list, const std::string& text) {
        for (const std::string& s : list)
            if (s == text) return true;
        return false;
    }
};

// The troll's foe shares B2 with it; the ally stands apart in B3.
struct Regenerate : DestructionBoard {
    piece* troll = seat("regenerating_troll.qpd", &t.silver, "ZONE_B2");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_B2");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_B3");
    // Members initialise in declaration order, so the troll is seated before its first static
    // ability is read here; the same holds for each fixture below.
    static_ability* regeneration = troll->static_abilities.at(0);
};

TEST_F(Regenerate, LoadsAndIsCopied) {
    ASSERT_NE(nullptr, dynamic_cast<regenerate*>(regeneration));
    EXPECT_EQ("Regenerate", regeneration->desc);
    EXPECT_FALSE(regeneration->desc_long.empty());
    // A copy made for another piece is again a regenerate.
    EXPECT_NE(nullptr, dynamic_cast<regenerate*>(clone_ability(&g, regeneration, foe)));
}

// Destroyed in combat, the troll goes back to its reserves instead: the
// banishment is reported, and nothing a destruction earns is granted.
TEST_F(Regenerate, ItsOwnerAboutToBeDestroyedIsBanishedWithoutRewards) {
    settle();
    // Both sides' bonuses are kept so that the destruction can be shown to have added none.
    const int bonus_spawn[2] = {g.bonus_spawn_points[0], g.bonus_spawn_points[1]};
    const int bonus_conquest[2] = {g.bonus_conquest[0], g.bonus_conquest[1]};
    destroy(troll, &t.gold);
    EXPECT_EQ(t.silver.reserves, troll->zone);
    EXPECT_EQ((texts{"3003"}), reports);
    EXPECT_TRUE(in_texts(infos, "Regenerate: Regenerating Troll banished from B2")) << infos.size();
    EXPECT_EQ(bonus_spawn[0], g.bonus_spawn_points[0]);
    EXPECT_EQ(bonus_spawn[1], g.bonus_spawn_points[1]);
    EXPECT_EQ(bonus_conquest[0], g.bonus_conquest[0]);
    EXPECT_EQ(bonus_conquest[1], g.bonus_conquest[1]);
    // Out of play its hooks are gone: the next destruction is a real one.
    EXPECT_TRUE(g.destruction_replacements.layers[HOOK_LAYER_REPLACE].empty());
}

TEST_F(Regenerate, AnotherPiecesDestructionProceeds) {
    settle();
    destroy(foe, &t.silver);
    EXPECT_EQ(t.gold.graveyard, foe->zone);
    // Another piece's destruction reports the destroyed line with the destroying player's name,
    // and the troll's ability adds nothing to it.
    EXPECT_EQ((texts{"3002 Foe destroyed by " + t.silver.name}), reports);
}

TEST_F(Regenerate, ItsOwnerMakesNoDeathblowWhileItIsUsable) {
    settle();
    // With the turn set, the deathblow check answers false for the troll, whose Regenerate can be
    // used, and true for the ally, which has no such ability.
    set_turn(t.gold, t.silver, PHASE_ID_ACTION1_P1);
    EXPECT_FALSE(run_can_deathblow_checks(g.can_deathblow_checks, &g, troll));
    EXPECT_TRUE(run_can_deathblow_checks(g.can_deathblow_checks, &g, ally));
}

// An ability that may not be used neither replaces the destruction nor
// answers the deathblow check.
TEST_F(Regenerate, UnusableItLetsTheDestructionHappen) {
    // Answers for the troll alone: for any other piece it returns false and sets nothing, and for
    // the troll it forbids the use of every ability.
    bool_piece_ability_hook forbid = [this](bool* allowed, game_state*, piece* p, ability*) {
        if (p != troll) return false;
        *allowed = false;
        return true;
    };
    settle();
    // The hook is a local, so it is popped again at the end; if it stayed in the list, the game
    // would hold its address past the test.
    g.can_use_ability_checks.layers[HOOK_LAYER_RESTRICT].push_back(&forbid);
    set_turn(t.gold, t.silver, PHASE_ID_ACTION1_P1);
    EXPECT_TRUE(run_can_deathblow_checks(g.can_deathblow_checks, &g, troll));
    destroy(troll, &t.gold);
    EXPECT_EQ(t.silver.graveyard, troll->zone);
    g.can_use_ability_checks.layers[HOOK_LAYER_RESTRICT].pop_back();
}

// Warden, foe and ally share B2, while Gold's own Regenerating Troll stands in C3, so that one
// piece has two replacements.
struct RemovalInPlace : DestructionBoard {
    piece* warden = seat("oblivion_warden.qpd", &t.silver, "ZONE_B2");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_B2");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_B2");
    piece* troll = seat("regenerating_troll.qpd", &t.gold, "ZONE_C3");
    static_ability* oblivion = warden->static_abilities.at(0);
    activated_ability* ward = warden->activated_abilities.at(0);
};

TEST_F(RemovalInPlace, BothFormsLoadAndOnlyTheActivatedOneIsCopied) {
    auto* rule = dynamic_cast<remove_from_play_replaces_destruction*>(oblivion);
    auto* activated = dynamic_cast<remove_from_play_replaces_destruction_activated*>(ward);
    ASSERT_NE(nullptr, rule);
    ASSERT_NE(nullptr, activated);
    EXPECT_EQ("Oblivion", rule->desc);
    // The static Oblivion is not persistent and has two piece conditions; the activated Banishing
    // Ward is not a may ability.
    EXPECT_FALSE(rule->persistent);
    EXPECT_EQ(2u, rule->piece_conditions.size());
    EXPECT_EQ("Banishing Ward", activated->desc);
    EXPECT_FALSE(activated->is_may);
    // The activated form copies with the same conditions, while clone_ability answers nullptr for
    // the static one.
    auto* copy = dynamic_cast<remove_from_play_replaces_destruction_activated*>(clone_ability(&g, ward, foe));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(activated->piece_conditions, copy->piece_conditions);
    EXPECT_EQ(nullptr, clone_ability(&g, oblivion, foe));
}

TEST_F(RemovalInPlace, ACoveredPieceLeavesTheGameInsteadOfBeingDestroyed) {
    settle();
    destroy(foe, &t.silver);
    // The foe ends out of play and none of the resolved, destroyed or banished events fires, so
    // reports stays empty; only the info line records the removal.
    EXPECT_EQ(t.gold.out_of_play, foe->zone);
    EXPECT_TRUE(in_texts(infos, "Foe removed from the game"));
    EXPECT_EQ(texts{}, reports);
    // An ally is not covered.
    destroy(ally, &t.gold);
    EXPECT_EQ(t.silver.graveyard, ally->zone);
}

TEST_F(RemovalInPlace, OutOfPlayTheRuleNoLongerHolds) {
    // Moving the warden to reserves before settle puts its rule out of play, and the foe is
    // destroyed as usual.
    g.move_piece(warden, warden->zone, t.silver.reserves, false, "Test");
    settle();
    destroy(foe, &t.silver);
    EXPECT_EQ(t.gold.graveyard, foe->zone);
}

// The activated form offers every creature in play, of either side; the
// protection it files replaces the destruction once per combat, and a
// second activation on the same piece files nothing.
TEST_F(RemovalInPlace, TheActivatedFormProtectsTheChosenPieceForTheCombat) {
    settle();
    // The offers name every creature in play in the order they were seated, Silver's and Gold's
    // alike, the warden itself included.
    ward->set_player(&g, &t.silver);
    EXPECT_EQ((texts{"Banishing Ward: Choose Oblivion Warden", "Banishing Ward: Choose Foe",
                     "Banishing Ward: Choose Ally", "Banishing Ward: Choose Regenerating Troll"}),
              offers(ward));
    pick(ward, "Banishing Ward: Choose Ally");
    EXPECT_EQ((texts{"1004 11726 Ally"}), reports);
    // Counts the removal effects filed to expire when the combat ends; a missing or null list
    // counts 0.
    auto filed = [this]() {
        int count = 0;
        auto it = g.expiring_effects.find(EVENT_ID_COMBAT_ENDED);
        if (it == g.expiring_effects.end() || it->second == nullptr) return 0;
        for (effect* e : *it->second)
            if (e->type_id == effect_remove_from_game_if_target_destroyed::class_type_id) ++count;
        return count;
    };
    EXPECT_EQ(1, filed());
    // Choosing the same piece again files no second effect and reports nothing more.
    offers(ward);
    pick(ward, "Banishing Ward: Choose Ally");
    EXPECT_EQ(1, filed());
    EXPECT_EQ(1u, reports.size());
    // The filed effect sends the ally out of play instead of to the graveyard.
    destroy(ally, &t.gold);
    EXPECT_EQ(t.silver.out_of_play, ally->zone);
    // The combat's end takes the protection back.
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    EXPECT_EQ(0, filed());
}

// With two replacements that answer for the piece, its controller chooses
// which one applies.
TEST_F(RemovalInPlace, WithTwoReplacementsThePiecesControllerChooses) {
    settle();
    // The script picks Oblivion from the choice the destruction opens. seen[0] holds both offers,
    // and the troll ends out of play rather than in the reserves that Regenerate sends it to.
    const std::vector<texts> seen = destroy(troll, &t.silver, {"Select destroy replacement effect: Choose Oblivion"});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ((texts{"Select destroy replacement effect: Choose Oblivion",
                     "Select destroy replacement effect: Choose Regenerate"}),
              seen[0]);
    EXPECT_EQ(t.gold.out_of_play, troll->zone);
}

TEST_F(RemovalInPlace, WithNoCandidateTheActivatedFormReportsAtOnce) {
    // Every piece goes to its owner's reserves, so no creature is in play to choose: the activated
    // form offers nothing, and its report carries no name.
    for (piece* p : {warden, foe, ally, troll}) g.move_piece(p, p->zone, p->owner->reserves, false, "Test");
    settle();
    ward->set_player(&g, &t.silver);
    EXPECT_EQ(texts{}, offers(ward));
    EXPECT_EQ((texts{"1004 11726"}), reports);
}

// Fallen, Tower and Hero wait in Silver's graveyard. Tower is made a non-creature in the
// constructor, which runs after the members are seated, so only Fallen and Hero can come back.
struct Reincarnate : DestructionBoard {
    piece* monk = seat("reincarnating_monk.qpd", &t.silver, "ZONE_B2");
    piece* fallen = add_creature(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD");
    piece* tower = add_creature(&t.silver, "Tower", "ZONE_SILVER_GRAVEYARD");
    piece* hero = add_creature(&t.silver, "Hero", "ZONE_SILVER_GRAVEYARD");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_B2");
    triggered_ability* rebirth = monk->triggered_abilities.at(0);

    Reincarnate() { tower->is_creature = false; }
    // Builds the exact text of the offer to move the named piece to Silver's reserves.
    static std::string rebirth_of(const std::string& name) {
        return "Resolve Reincarnating Monk's ability 'Reincarnate': Move " + name + " to [Silver Reserves]";
    }
};

TEST_F(Reincarnate, DestroyedItBringsAnotherCreatureOfItsGraveyardToTheReserves) {
    ASSERT_NE(nullptr, dynamic_cast<reincarnate*>(rebirth));
    EXPECT_EQ("Reincarnate", rebirth->desc);
    settle();
    // Hero is chosen from the two offers, so it alone reaches the reserves, while Fallen and the
    // monk stay in the graveyard.
    const std::vector<texts> seen = destroy(monk, &t.gold, {rebirth_of("Hero")});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ((texts{rebirth_of("Fallen"), rebirth_of("Hero")}), seen[0]);
    EXPECT_EQ(t.silver.reserves, hero->zone);
    EXPECT_EQ(t.silver.graveyard, fallen->zone);
    EXPECT_EQ(t.silver.graveyard, monk->zone);
}

TEST_F(Reincarnate, NothingToBringBackOrAnotherPiecesDestructionOffersNothing) {
    // With Fallen and Hero in the reserves, only the non-creature Tower is left in the graveyard.
    g.move_piece(fallen, fallen->zone, t.silver.reserves, false, "Test");
    g.move_piece(hero, hero->zone, t.silver.reserves, false, "Test");
    settle();
    // The foe's destruction queues no trigger, and the monk's own destruction opens no choice, so
    // play returns no lists.
    destroy(foe, &t.silver);
    EXPECT_TRUE(g.triggered_queue.empty());
    EXPECT_EQ(std::vector<texts>{}, destroy(monk, &t.gold));
    EXPECT_EQ(t.silver.graveyard, monk->zone);
}

// The prey costs 3. Tower is no creature, Ally is Silver's own, and Far stands in C3, so only the
// prey can be chosen.
struct Reward : DestructionBoard {
    piece* hunter = seat("bounty_hunter.qpd", &t.silver, "ZONE_B2");
    piece* prey = add_creature(&t.gold, "Prey", "ZONE_B2", 3);
    piece* tower = add_creature(&t.gold, "Tower", "ZONE_B2");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_B2");
    piece* far = add_creature(&t.gold, "Far", "ZONE_C3");
    activated_ability* bounty = hunter->activated_abilities.at(0);

    Reward() { tower->is_creature = false; }
};

TEST_F(Reward, ADestroyedChosenLocalEnemyPaysItsCostAsBonusConquest) {
    ASSERT_NE(nullptr, dynamic_cast<reward*>(bounty));
    EXPECT_EQ("Reward X", bounty->desc);
    EXPECT_NE(nullptr, dynamic_cast<reward*>(clone_ability(&g, bounty, prey)));
    settle();
    bounty->set_player(&g, &t.silver);
    EXPECT_EQ((texts{"Reward X: Choose Prey"}), offers(bounty));
    pick(bounty, "Reward X: Choose Prey");
    EXPECT_EQ((texts{"1004 11713 Prey"}), reports);
    // Another destroyed enemy gives the conquest of a destruction alone; the
    // chosen one adds its spawn cost on top.
    const int before_far = g.bonus_conquest[0];
    destroy(far, &t.silver);
    // plain is whatever one destruction alone adds, and the prey then adds plain + 3, its cost.
    // With plain = 1, for example, the total rises by 1 + 1 + 3 = 5.
    const int plain = g.bonus_conquest[0] - before_far;
    destroy(prey, &t.silver);
    EXPECT_EQ(before_far + plain + plain + 3, g.bonus_conquest[0]);
}

// Removed from the game in place of its destruction, the chosen piece pays
// nothing.
TEST_F(Reward, APieceRemovedInsteadOfDestroyedPaysNothing) {
    settle();
    bounty->set_player(&g, &t.silver);
    offers(bounty);
    pick(bounty, "Reward X: Choose Prey");
    // The removal effect is built by hand on the chosen prey, applied, and filed to expire with
    // the combat.
    auto* removal = g.take_pooled<effect_remove_from_game_if_target_destroyed>();
    removal->init(&t.silver, bounty, &g, prey);
    removal->apply(&g);
    g.add_effect_until(EVENT_ID_COMBAT_ENDED, removal);
    const int conquest = g.bonus_conquest[0];
    destroy(prey, &t.silver);
    EXPECT_EQ(t.gold.out_of_play, prey->zone);
    // Out of play rather than destroyed, the prey leaves Silver's conquest unchanged.
    EXPECT_EQ(conquest, g.bonus_conquest[0]);
}

TEST_F(Reward, WithoutAnEnemyCreatureInItsCellItReportsAtOnce) {
    // With the prey in Gold's reserves, the hunter's cell holds only the non-creature Tower and
    // Silver's ally, so nothing is offered and the report carries no name.
    g.move_piece(prey, prey->zone, t.gold.reserves, false, "Test");
    settle();
    bounty->set_player(&g, &t.silver);
    EXPECT_EQ(texts{}, offers(bounty));
    EXPECT_EQ((texts{"1004 11713"}), reports);
}

TEST(DestructionReplacementListing, ThePieceListingPrintsTheirTexts) {
    // Run with these arguments on the test data, the program must exit with 0 and print each
    // ability's name followed by " - " and its text.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Regenerate - ", "Reincarnate - ", "Reward X - ", "Oblivion - Destroyed enemy",
                                 "Banishing Ward - A creature in play"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace destruction_replacement_tests
