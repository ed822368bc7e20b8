// The situation conditions about the ability's own piece: where it stands,
// whether it is a creature, whether its zone holds a pair or a triple, and
// which allied and enemy creatures share its zone.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_labels.h"
#include "conditions/ability_owning_piece_current_zone_matches.h"
#include "conditions/has_pair.h"
#include "conditions/has_triple.h"
#include "conditions/in_graveyard.h"
#include "conditions/in_reserves.h"
#include "conditions/in_scoring_cell.h"
#include "conditions/is_ability_owning_piece_a_creature.h"
#include "conditions/local_ally_aspect.h"
#include "conditions/local_ally_lineage.h"
#include "conditions/local_enemy_aspect.h"
#include "conditions/local_enemy_lineage.h"
#include "conditions/owning_piece_in_play.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"
#include "support/condition_board.h"
#include "support/scoring_cells.h"

namespace {

// The answers of the place conditions, in the order scoring cell, reserves,
// graveyard, in play, creature.
std::vector<bool> place_answers(condition_board& b, ability* source) {
    // The conditions are built fresh on each call, so no state carries from one case to the next;
    // all five are asked through the base-class test_situation.
    in_scoring_cell scoring;
    in_reserves reserves;
    in_graveyard graveyard;
    owning_piece_in_play in_play;
    is_ability_owning_piece_a_creature creature;
    std::vector<bool> answers;
    for (condition* c : std::initializer_list<condition*>{&scoring, &reserves, &graveyard, &in_play, &creature})
        answers.push_back(c->test_situation(&b.game, source));
    return answers;
}

// Seer's ability asks where Seer stands. C3 scores for Silver only.
TEST(AbilityPiecePlaceConditions, WhereTheAbilitysPieceStandsForItsCurrentController) {
    // Each case names itself, changes a fresh board and lists the five answers it expects.
    struct place_case {
        const char* name;
        std::function<void(condition_board&)> change;
        std::vector<bool> expected;  // scoring cell, reserves, graveyard, in play, creature
    };
    // The first case is the board as set up: Seer stands in C3, which scores for Silver, so it is
    // in a scoring cell, in play and a creature.
    const place_case cases[] = {
        {"in a cell scoring for its side", [](condition_board&) {}, {true, false, false, true, true}},
        {"the cell's side lost control of it",
         [](condition_board& b) { b.seer->controller = &b.gold; },
         {false, false, false, true, true}},
        {"a cell scoring for nobody",
         [](condition_board& b) { b.move(b.seer, "B2"); },
         {false, false, false, true, true}},
        {"a location on the board",
         [](condition_board& b) {
             // A location still stands in C3, so the cell answer holds; only the creature answer
             // turns false.
             b.seer->is_creature = false;
             b.seer->is_location = true;
         },
         {true, false, false, true, false}},
        {"own reserves",
         [](condition_board& b) { b.move(b.seer, "ZONE_SILVER_RESERVES"); },
         {false, true, false, false, true}},
        {"the other side's reserves",
         [](condition_board& b) { b.move(b.seer, "ZONE_GOLD_RESERVES"); },
         {false, false, false, false, true}},
        {"the reserves of the side that took it",
         [](condition_board& b) {
             // Gold's reserves count once Gold controls Seer, just as the cell answer followed the
             // controller in the second case.
             b.seer->controller = &b.gold;
             b.move(b.seer, "ZONE_GOLD_RESERVES");
         },
         {false, true, false, false, true}},
        {"own graveyard",
         [](condition_board& b) { b.move(b.seer, "ZONE_SILVER_GRAVEYARD"); },
         {false, false, true, false, true}},
        {"the other side's graveyard",
         [](condition_board& b) { b.move(b.seer, "ZONE_GOLD_GRAVEYARD"); },
         {false, false, false, false, true}},
        {"own out of play",
         [](condition_board& b) { b.move(b.seer, "ZONE_SILVER_OUT_OF_PLAY"); },
         {false, false, false, false, true}},
        {"the other side's out of play",
         [](condition_board& b) { b.move(b.seer, "ZONE_GOLD_OUT_OF_PLAY"); },
         {false, false, false, false, true}},
    };
    // Each case gets its own board, so the changes of one never reach the next.
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        // After this, only C3 scores for side 0 and C4 for side 1, so the baseline cell answer
        // rests on these two calls.
        clear_scoring_cells(b.game);
        set_rules_scoring_cell(b.game, b.at("C3"), 0);
        set_rules_scoring_cell(b.game, b.at("C4"), 1);
        c.change(b);
        EXPECT_EQ(c.expected, place_answers(b, &b.seer_ability));
    }
    condition_board b;
    // With no ability there is no piece to place, and all five answers are false.
    EXPECT_EQ(std::vector<bool>(5, false), place_answers(b, nullptr));
}

// A zone condition that accepts one zone and notes what it was asked.
class zone_is : public condition {
public:
    // The one zone test_zone accepts; the three pointers below keep the arguments of the latest
    // call.
    zone* wanted;
    piece* reference = nullptr;
    piece* subject = nullptr;
    player* asked_for = nullptr;

    explicit zone_is(zone* z) : condition("zone is"), wanted(z) {}
    // Records what it was handed and answers by pointer comparison alone.
    bool test_zone(game_state*, ability*, piece* ref, piece* subj, player* pl, zone* candidate) override {
        reference = ref;
        subject = subj;
        asked_for = pl;
        return candidate == wanted;
    }
};

TEST(AbilityPiecePlaceConditions, CurrentZoneMatchesAsksItsZoneConditionsFromThePiece) {
    condition_board b;
    // With no zone conditions any zone matches, on the board or off it; only a missing ability
    // fails.
    ability_owning_piece_current_zone_matches no_conditions{condition_list()};
    for (const char* where : {"C3", "ZONE_SILVER_RESERVES", "ZONE_GOLD_OUT_OF_PLAY"}) {
        b.move(b.seer, where);
        EXPECT_TRUE(no_conditions.test_situation(&b.game, &b.seer_ability)) << where;
    }
    EXPECT_FALSE(no_conditions.test_situation(&b.game, nullptr));

    zone_is in_c3(b.at("C3"));
    zone_is also_in_c3(b.at("C3"));
    // Both conditions must accept the zone. The piece is handed in as both reference and subject,
    // and the player is its current controller, Gold here.
    ability_owning_piece_current_zone_matches both({&in_c3, &also_in_c3});
    b.move(b.seer, "C3");
    b.seer->controller = &b.gold;
    EXPECT_TRUE(both.test_situation(&b.game, &b.seer_ability));
    EXPECT_EQ(b.seer, in_c3.reference);
    EXPECT_EQ(b.seer, in_c3.subject);
    EXPECT_EQ(&b.gold, in_c3.asked_for);
    b.move(b.seer, "C4");
    // With Seer in C4 both conditions refuse, so the match fails.
    EXPECT_FALSE(both.test_situation(&b.game, &b.seer_ability));
}

// Pieces are renamed to match: each named piece is given Seer's name. The
// answers are read from each piece's own ability.
TEST(AbilityPiecePlaceConditions, PairsAndTriplesCountSameNamedPiecesOfTheZoneOfEitherSide) {
    struct pair_case {
        const char* name;
        // May move Seer first; the returned pieces, Seer first, are renamed after the call.
        std::function<std::vector<piece*>(condition_board&)> twins;  // Seer first
        bool pair;
        bool triple;
    };
    // Counts are exact: two namesakes in one zone make a pair, three a triple, and four are
    // neither; the sides of the pieces do not matter.
    const pair_case cases[] = {
        {"alone", [](condition_board& b) { return std::vector<piece*>{b.seer}; }, false, false},
        {"two of one side in a cell",
         [](condition_board& b) {
             return std::vector<piece*>{b.seer, b.squire};
         },
         true, false},
        {"one of each side in a cell",
         [](condition_board& b) {
             return std::vector<piece*>{b.seer, b.bastion};
         },
         true, false},
        {"three in a cell",
         [](condition_board& b) {
             return std::vector<piece*>{b.seer, b.squire, b.bastion};
         },
         false, true},
        {"four in a cell",
         [](condition_board& b) {
             return std::vector<piece*>{b.seer, b.squire, b.beacon, b.bastion};
         },
         false, false},
        {"two in one reserves",
         [](condition_board& b) {
             // The same rule holds off the board: the zone is Silver's reserves, shared with
             // Recruit.
             b.move(b.seer, "ZONE_SILVER_RESERVES");
             return std::vector<piece*>{b.seer, b.recruit};
         },
         true, false},
        {"two in one graveyard",
         [](condition_board& b) {
             // Seer sits in Gold's graveyard with Ghoul; the zone's side does not matter.
             b.move(b.seer, "ZONE_GOLD_GRAVEYARD");
             return std::vector<piece*>{b.seer, b.ghoul};
         },
         true, false},
        {"the namesake stands elsewhere",
         [](condition_board& b) {
             // Scout shares the name but not the zone, so Seer stays alone.
             b.scout->name = "Seer";
             return std::vector<piece*>{b.seer};
         },
         false, false},
    };
    for (const pair_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        std::vector<piece*> twins = c.twins(b);
        // Renaming after twins has run lets a case move pieces first.
        for (piece* p : twins) p->name = "Seer";
        has_pair pair;
        has_triple triple;
        for (piece* p : twins) {
            // Asked from each twin's own ability, so the answer holds from every member of the
            // group, not only from Seer.
            ability* own = b.ability_of(p);
            EXPECT_EQ(c.pair, pair.test_situation(&b.game, own)) << p->display_name;
            EXPECT_EQ(c.triple, triple.test_situation(&b.game, own)) << p->display_name;
        }
    }
}

// The game's match checks decide what matches: a hook that lets Squire
// match Seer makes a pair of differently named pieces.
TEST(AbilityPiecePlaceConditions, PairsFollowTheMatchChecks) {
    condition_board b;
    bool_piece_piece_hook squire_matches_seer = [&b](bool* answer, game_state*, piece* x, piece* y) {
        // Answers only for Seer with Squire, in either order; for any other pair it returns false
        // and leaves the answer alone.
        if (!((x == b.seer && y == b.squire) || (x == b.squire && y == b.seer))) return false;
        *answer = true;
        return true;
    };
    has_pair pair;
    EXPECT_FALSE(pair.test_situation(&b.game, &b.seer_ability));
    // Registered in the replace layer, the hook makes the differently named Seer and Squire in C3
    // a pair.
    b.game.piece_match_checks.layers[HOOK_LAYER_REPLACE].push_back(&squire_matches_seer);
    EXPECT_TRUE(pair.test_situation(&b.game, &b.seer_ability));
    b.game.piece_match_checks.layers[HOOK_LAYER_REPLACE].clear();
    // With no ability there is no piece whose zone to search, so there is no pair.
    EXPECT_FALSE(pair.test_situation(&b.game, nullptr));
}

// The answers of the four local conditions for one value, read from Seer's
// ability: ally aspect, enemy aspect, ally lineage, enemy lineage.
struct local_answers {
    // Holds the four answers in one value, so a case can compare them with one EXPECT_EQ.
    bool ally_aspect, enemy_aspect, ally_lineage, enemy_lineage;
    bool operator==(const local_answers& o) const {
        return ally_aspect == o.ally_aspect && enemy_aspect == o.enemy_aspect && ally_lineage == o.ally_lineage &&
               enemy_lineage == o.enemy_lineage;
    }
};

// Prints the four answers as 0 or 1 digits in field order, so a failed case shows which answer
// differed.
std::ostream& operator<<(std::ostream& out, const local_answers& a) {
    return out << a.ally_aspect << a.enemy_aspect << a.ally_lineage << a.enemy_lineage;
}

// The aspect goes to both aspect conditions and the lineage to both lineage conditions, so one
// call tests both sides.
local_answers ask_locals(condition_board& b, int aspect, int lineage) {
    local_ally_aspect ally_aspect(aspect);
    local_enemy_aspect enemy_aspect(aspect);
    local_ally_lineage ally_lineage(lineage);
    local_enemy_lineage enemy_lineage(lineage);
    ability* source = &b.seer_ability;
    return {ally_aspect.test_situation(&b.game, source), enemy_aspect.test_situation(&b.game, source),
            ally_lineage.test_situation(&b.game, source), enemy_lineage.test_situation(&b.game, source)};
}

// In C3 Seer (the owner) stands with Squire, a friendly location and an
// enemy location; Brute joins them as the enemy creature where a case says
// so. Each case asks for one aspect and one lineage.
TEST(AbilityPiecePlaceConditions, LocalAlliesAndEnemiesAreTheOtherCreaturesOfThePiecesZone) {
    struct local_case {
        const char* name;
        std::function<void(condition_board&)> change;
        int aspect;
        int lineage;
        local_answers expected;
    };
    // Each case changes a fresh board, then compares all four answers for one aspect and one
    // lineage.
    const local_case cases[] = {
        {"an ally's own aspect and lineage",
         [](condition_board& b) {
             // Squire is a Silver creature in C3, so holding valor as one of two aspects is enough
             // for the ally aspect.
             b.squire->aspects = {ASPECT_FEAR, ASPECT_VALOR};
             b.squire->lineages = {LINEAGE_KESSEL};
         },
         ASPECT_VALOR,
         LINEAGE_KESSEL,
         {true, false, true, false}},
        {"the owner's own aspect and lineage never count",
         [](condition_board& b) {
             // Only the other creatures count, so Seer's own valor and Kessel are not seen.
             b.seer->aspects = {ASPECT_VALOR};
             b.seer->lineages = {LINEAGE_KESSEL};
         },
         ASPECT_VALOR,
         LINEAGE_KESSEL,
         {false, false, false, false}},
        {"none: an ally with no aspect and no lineage",
         [](condition_board&) {},
         ASPECT_NONE,
         LINEAGE_NONE,
         {true, false, true, false}},
        {"none: the only ally has both",
         [](condition_board& b) {
             // Squire, the only ally, holds an aspect and a lineage, so no ally is without either
             // and both NONE answers turn false.
             b.squire->aspects = {ASPECT_PASSION};
             b.squire->lineages = {LINEAGE_IXILAR};
         },
         ASPECT_NONE,
         LINEAGE_NONE,
         {false, false, false, false}},
        {"locations are neither allies nor enemies",
         [](condition_board& b) {
             // Squire leaves C3, so the only others there are the two locations, which do not
             // count for the aspect and lineage they hold.
             b.move(b.squire, "B2");
             for (piece* p : {b.beacon, b.bastion}) {
                 p->aspects = {ASPECT_MADNESS};
                 p->lineages = {LINEAGE_GORRANT};
             }
         },
         ASPECT_MADNESS,
         LINEAGE_GORRANT,
         {false, false, false, false}},
        {"locations made creatures count while they are",
         [](condition_board& b) {
             for (piece* p : {b.beacon, b.bastion}) {
                 // Once made creatures, Beacon counts as an ally and Bastion, Gold's, as an enemy,
                 // so all four answers are true.
                 p->is_creature = true;
                 p->aspects = {ASPECT_MADNESS};
                 p->lineages = {LINEAGE_GORRANT};
             }
         },
         ASPECT_MADNESS,
         LINEAGE_GORRANT,
         {true, true, true, true}},
        {"an enemy creature in the zone",
         [](condition_board& b) {
             // Brute is Gold's and stands in C3, so it answers the enemy conditions only.
             b.move(b.brute, "C3");
             b.brute->aspects = {ASPECT_FEAR};
             b.brute->lineages = {LINEAGE_MURROW};
         },
         ASPECT_FEAR,
         LINEAGE_MURROW,
         {false, true, false, true}},
        {"an enemy creature elsewhere",
         [](condition_board& b) {
             // Brute keeps fear and Murrow outside C3, so no answer turns true.
             b.brute->aspects = {ASPECT_FEAR};
             b.brute->lineages = {LINEAGE_MURROW};
         },
         ASPECT_FEAR,
         LINEAGE_MURROW,
         {false, false, false, false}},
        {"an ally taken by the opponent is an enemy",
         [](condition_board& b) {
             // The side follows the controller: Squire under Gold is an enemy to Seer's ability.
             b.squire->controller = &b.gold;
             b.squire->aspects = {ASPECT_VALOR};
             b.squire->lineages = {LINEAGE_CINDRAL};
         },
         ASPECT_VALOR,
         LINEAGE_CINDRAL,
         {false, true, false, true}},
        {"the owner in its reserves has the reserves' creatures around it",
         [](condition_board& b) {
             // In Silver's reserves, Seer's zone is the reserves, and Recruit there counts as its
             // ally.
             b.move(b.seer, "ZONE_SILVER_RESERVES");
             b.recruit->aspects = {ASPECT_VALOR};
             b.recruit->lineages = {LINEAGE_ORVITH};
         },
         ASPECT_VALOR,
         LINEAGE_ORVITH,
         {true, false, true, false}},
        {"the owner alone in its cell",
         [](condition_board& b) { b.move(b.seer, "B2"); },
         ASPECT_NONE,
         LINEAGE_NONE,
         {false, false, false, false}},
    };
    for (const local_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        c.change(b);
        EXPECT_EQ(c.expected, ask_locals(b, c.aspect, c.lineage));
    }
    condition_board b;
    local_ally_aspect ally_none(ASPECT_NONE);
    // Even ASPECT_NONE needs an ability: with none given, the condition is false.
    EXPECT_FALSE(ally_none.test_situation(&b.game, nullptr));
}

// Aspects and lineages granted through the rule hooks count, though the
// printed values do not show them: Squire (the ally) is granted valor and
// Vantreth, Brute (the enemy beside Seer) passion and Gorrant.
TEST(AbilityPiecePlaceConditions, LocalCreaturesShowTheirGrantedAspectsAndLineages) {
    condition_board b;
    // Putting Brute in C3 beside Seer and Squire makes the enemy side of each answer testable.
    b.move(b.brute, "C3");
    int_list_piece_hook grant_aspect = [&b](std::vector<int>& aspects, game_state*, piece* p) {
        // Other pieces return false, and their lists are left as printed.
        if (p != b.brute && p != b.squire) return false;
        aspects.push_back(p == b.brute ? ASPECT_PASSION : ASPECT_VALOR);
        return true;
    };
    int_list_piece_hook grant_lineage = [&b](std::vector<int>& lineages, game_state*, piece* p) {
        if (p != b.brute && p != b.squire) return false;
        lineages.push_back(p == b.brute ? LINEAGE_GORRANT : LINEAGE_VANTRETH);
        return true;
    };
    // Nobody in C3 has passion or Vantreth printed, so all four answers are false.
    EXPECT_EQ((local_answers{false, false, false, false}), ask_locals(b, ASPECT_PASSION, LINEAGE_VANTRETH));
    b.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&grant_aspect);
    b.game.lineage_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&grant_lineage);
    // With the hooks, Brute's granted passion answers the enemy aspect and Squire's granted
    // Vantreth answers the ally lineage.
    EXPECT_EQ((local_answers{false, true, true, false}), ask_locals(b, ASPECT_PASSION, LINEAGE_VANTRETH));
    // Swapped: Squire's granted valor is the ally aspect and Brute's granted Gorrant is the enemy
    // lineage.
    EXPECT_EQ((local_answers{true, false, false, true}), ask_locals(b, ASPECT_VALOR, LINEAGE_GORRANT));
    // With something granted, nobody in the zone is without.
    EXPECT_EQ((local_answers{false, false, false, false}), ask_locals(b, ASPECT_NONE, LINEAGE_NONE));
    // Removes the hooks, which point at locals of this test.
    b.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    b.game.lineage_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

TEST(AbilityPiecePlaceConditions, TagsNameThePlaceTheAllysAspectOrLineage) {
    struct tag_case {
        std::shared_ptr<condition> made;
        const char* tag;
    };
    // Tags for each place condition and for each aspect and lineage value; in_graveyard,
    // LINEAGE_NONE and the unknown values 5, -1 and 8 all give an empty tag.
    const tag_case cases[] = {
        {std::make_shared<in_scoring_cell>(), "{S}"},
        {std::make_shared<in_reserves>(), "{Reserves}"},
        {std::make_shared<in_graveyard>(), ""},
        {std::make_shared<owning_piece_in_play>(), ""},
        {std::make_shared<ability_owning_piece_current_zone_matches>(condition_list()), ""},
        {std::make_shared<is_ability_owning_piece_a_creature>(), "{Creature}"},
        {std::make_shared<has_pair>(), "{Pair}"},
        {std::make_shared<has_triple>(), "{Triple}"},
        {std::make_shared<local_ally_aspect>(ASPECT_NONE), "{Kettlewrought}"},
        {std::make_shared<local_ally_aspect>(ASPECT_VALOR), "{V}"},
        {std::make_shared<local_ally_aspect>(ASPECT_FEAR), "{F}"},
        {std::make_shared<local_ally_aspect>(ASPECT_MADNESS), "{U}"},
        {std::make_shared<local_ally_aspect>(ASPECT_PASSION), "{P}"},
        {std::make_shared<local_ally_aspect>(5), ""},
        {std::make_shared<local_ally_aspect>(-1), ""},
        {std::make_shared<local_ally_lineage>(LINEAGE_NONE), ""},
        {std::make_shared<local_ally_lineage>(LINEAGE_ORVITH), "{Or}"},
        {std::make_shared<local_ally_lineage>(LINEAGE_KESSEL), "{Ke}"},
        {std::make_shared<local_ally_lineage>(LINEAGE_MURROW), "{Mu}"},
        {std::make_shared<local_ally_lineage>(LINEAGE_CINDRAL), "{Ci}"},
        {std::make_shared<local_ally_lineage>(LINEAGE_VANTRETH), "{Va}"},
        {std::make_shared<local_ally_lineage>(LINEAGE_GORRANT), "{Go}"},
        {std::make_shared<local_ally_lineage>(LINEAGE_IXILAR), "{Ix}"},
        {std::make_shared<local_ally_lineage>(8), ""},
    };
    // The description is printed with a failure to show which condition had the wrong tag.
    for (const tag_case& c : cases) EXPECT_EQ(c.tag, c.made->get_tag()) << c.made->get_description();
    // The enemy conditions have no tag for any value from -1 to 8, known or not.
    for (int value = -1; value <= 8; ++value) {
        EXPECT_EQ("", local_enemy_aspect(value).get_tag());
        EXPECT_EQ("", local_enemy_lineage(value).get_tag());
    }

    condition_board b;
    // A static ability on Seer with two conditions, used to see how their tags join in a label.
    test_static_ability guard(b.seer);
    guard.desc = "Twin Guard";
    in_scoring_cell scoring;
    has_pair pair;
    guard.conditions = {&scoring, &pair};
    // The label joins the conditions' tags with commas in list order, then adds a colon and the
    // description.
    EXPECT_EQ("{S},{Pair}:Twin Guard", ability_label(&guard, false, false));
}

}  // namespace
