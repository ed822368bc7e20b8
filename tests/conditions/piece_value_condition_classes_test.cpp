// What the piece conditions filtering by value share: their type ids and
// texts, the answers of the other test families, the pieces of the
// command-line listing (loaded one by one, with no ability) and a search
// step's worth of tests without allocation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action_activate_x_cost_ability.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_abilities_contain.h"
#include "conditions/piece_all_abilities_long_contain.h"
#include "conditions/piece_any.h"
#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_aspect_cost_ge_than.h"
#include "conditions/piece_aspect_cost_highest.h"
#include "conditions/piece_current_cost_le_than.h"
#include "conditions/piece_defense_equals.h"
#include "conditions/piece_defense_ge_than.h"
#include "conditions/piece_defense_le_than.h"
#include "conditions/piece_defense_lowest.h"
#include "conditions/piece_has_lineage.h"
#include "conditions/piece_has_no_lineage.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_in_set.h"
#include "conditions/piece_is_location.h"
#include "conditions/piece_is_not_in_set.h"
#include "conditions/piece_is_not_of_aspect.h"
#include "conditions/piece_is_not_of_current_aspects.h"
#include "conditions/piece_is_not_of_lineage.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "conditions/piece_is_of_rarity.h"
#include "conditions/piece_is_unique.h"
#include "conditions/piece_life_equals.h"
#include "conditions/piece_life_ge_than.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_life_lowest.h"
#include "conditions/piece_name_contains.h"
#include "conditions/piece_name_equals.h"
#include "conditions/piece_none.h"
#include "conditions/piece_power_equals.h"
#include "conditions/piece_power_ge_than.h"
#include "conditions/piece_power_greater_than_parent_ability_x_payment.h"
#include "conditions/piece_power_highest.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_equals.h"
#include "conditions/piece_spawn_cost_equals_ability_x_payment.h"
#include "conditions/piece_spawn_cost_equals_parent_ability_x_payment.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "conditions/piece_spawn_cost_highest.h"
#include "conditions/piece_spawn_cost_le_ability_owning_piece_spawn_cost.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "conditions/piece_spawn_cost_lowest.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"
#include "support/piece_directory_scope.h"
#include "support/temp_dir.h"
#include "support/test_attribute_ability.h"

namespace {

typedef std::vector<std::string> names;

// One row per class under test: a built instance, the vocabulary name it should have (if any), the
// type id it must report and its exact description.
struct value_condition_class {
    std::shared_ptr<condition> made;
    // Null for the ids the vocabulary gives no name.
    const char* type_name;
    // Checked twice: against the instance's own type_id and, where type_name is set, against the
    // id that condition_type_from_name gives for that name.
    int type_id;
    const char* description;
};

// Each call builds new instances with make_shared, so every test that calls this gets its own set
// of objects.
std::vector<value_condition_class> every_value_class() {
    const condition_list none;
    // The two calculated-amount classes are given the address of this value, and their instances
    // are used after this function returns (the allocation test keeps them in its filter). The
    // static lifetime keeps that pointer valid.
    static discrete_value two(2);
    // Descriptions are compared character for character. Ids 128 and 173 share the text "spawn
    // cost le than calculated amount", so only the type id tells them apart. Spawn cost equals is
    // built with -1, the value the listing test uses for "spawn cost == X". Six rows have a null
    // name: none, in set, not in set, of rarity and the two ability-label classes.
    return {
        {std::make_shared<piece_spawn_cost_le_than>(&two), "CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN", 128,
         "spawn cost le than calculated amount"},
        {std::make_shared<piece_current_cost_le_than>(&two), "CONDITION_TYPE_PIECE_CURRENT_COST_LE_THAN", 173,
         "spawn cost le than calculated amount"},
        {std::make_shared<piece_power_le_than>(1), "CONDITION_TYPE_PIECE_POWER_LE_THAN", 131, "power <="},
        {std::make_shared<piece_power_ge_than>(1), "CONDITION_TYPE_PIECE_POWER_GE_THAN", 132, "power >="},
        {std::make_shared<piece_power_equals>(1), "CONDITION_TYPE_PIECE_POWER_EQUALS", 133, "power =="},
        {std::make_shared<piece_life_le_than>(1), "CONDITION_TYPE_PIECE_LIFE_LE_THAN", 134, "life le than piece"},
        {std::make_shared<piece_life_ge_than>(1), "CONDITION_TYPE_PIECE_LIFE_GE_THAN", 135, "life >="},
        {std::make_shared<piece_life_equals>(1), "CONDITION_TYPE_PIECE_LIFE_EQUALS", 136, "life =="},
        {std::make_shared<piece_defense_le_than>(1), "CONDITION_TYPE_PIECE_DEFENSE_LE_THAN", 137, "defense <="},
        {std::make_shared<piece_defense_ge_than>(1), "CONDITION_TYPE_PIECE_DEFENSE_GE_THAN", 138, "defense >="},
        {std::make_shared<piece_defense_equals>(1), "CONDITION_TYPE_PIECE_DEFENSE_EQUALS", 139, "defense =="},
        {std::make_shared<piece_spawn_cost_ge_than>(1), "CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN", 129,
         "spawn_cost_ge_than piece"},
        {std::make_shared<piece_spawn_cost_equals>(-1), "CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS", 130,
         "spawn_cost =="},
        {std::make_shared<piece_power_highest>(none), "CONDITION_TYPE_PIECE_POWER_HIGHEST", 145,
         "power highest piece"},
        {std::make_shared<piece_defense_lowest>(none), "CONDITION_TYPE_PIECE_DEFENSE_LOWEST", 148,
         "defense lowest piece"},
        {std::make_shared<piece_life_lowest>(none), "CONDITION_TYPE_PIECE_LIFE_LOWEST", 150, "life lowest piece"},
        {std::make_shared<piece_spawn_cost_highest>(none), "CONDITION_TYPE_PIECE_SPAWN_COST_HIGHEST", 143,
         "spawn_cost_highest piece"},
        {std::make_shared<piece_spawn_cost_lowest>(none), "CONDITION_TYPE_PIECE_SPAWN_COST_LOWEST", 144,
         "spawn cost lowest piece"},
        {std::make_shared<piece_spawn_cost_equals_ability_x_payment>(0),
         "CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_ABILITY_X_PAYMENT", 166, "spawn_cost == ability x payment"},
        {std::make_shared<piece_spawn_cost_equals_parent_ability_x_payment>(0),
         "CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_PARENT_ABILITY_X_PAYMENT", 174,
         "spawn_cost == parent ability x payment"},
        {std::make_shared<piece_spawn_cost_le_ability_owning_piece_spawn_cost>(),
         "CONDITION_TYPE_PIECE_SPAWN_COST_LE_ABILITY_OWNING_PIECE_SPAWN_COST", 178,
         "spawn cost le than ability owning piece spawn cost"},
        {std::make_shared<piece_power_greater_than_parent_ability_x_payment>(),
         "CONDITION_TYPE_PIECE_POWER_GREATER_THAN_PARENT_ABILITY_X_PAYMENT", 154,
         "power > than parent_ability x payment"},
        {std::make_shared<piece_is_of_aspect>(ASPECT_VALOR), "CONDITION_TYPE_PIECE_IS_OF_ASPECT", 109,
         "Piece is of aspect"},
        {std::make_shared<piece_is_not_of_aspect>(ASPECT_VALOR), "CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT", 110,
         "Piece is of not of aspect"},
        {std::make_shared<piece_is_not_of_current_aspects>(), "CONDITION_TYPE_PIECE_IS_NOT_OF_CURRENT_ASPECTS", 162,
         "Piece is of not of current aspects"},
        {std::make_shared<piece_is_of_lineage>(LINEAGE_KESSEL), "CONDITION_TYPE_PIECE_IS_OF_LINEAGE", 112,
         "Piece is of lineage"},
        {std::make_shared<piece_is_not_of_lineage>(LINEAGE_KESSEL), "CONDITION_TYPE_PIECE_IS_NOT_OF_LINEAGE", 113,
         "Piece is not of lineage"},
        {std::make_shared<piece_has_lineage>(), "CONDITION_TYPE_PIECE_HAS_LINEAGE", 184, "Piece has lineage"},
        {std::make_shared<piece_has_no_lineage>(), "CONDITION_TYPE_PIECE_HAS_NO_LINEAGE", 186,
         "Piece has no lineage"},
        {std::make_shared<piece_any>(), "CONDITION_TYPE_PIECE_ANY", 100, "Any piece"},
        {std::make_shared<piece_none>(), nullptr, 189, "none piece"},
        {std::make_shared<piece_is_creature>(), "CONDITION_TYPE_PIECE_IS_CREATURE", 115, "Piece is a creature"},
        {std::make_shared<piece_is_location>(), "CONDITION_TYPE_PIECE_IS_LOCATION", 116, "Piece is an location"},
        {std::make_shared<piece_is_in_set>(SET_OSTRAL), nullptr, 158, "Piece is in set"},
        {std::make_shared<piece_is_not_in_set>(SET_OSTRAL), nullptr, 179, "Piece is not in set"},
        {std::make_shared<piece_is_of_rarity>(RARITY_RARE), nullptr, 159, "Piece is of rarity"},
        {std::make_shared<piece_is_unique>(), "CONDITION_TYPE_PIECE_IS_UNIQUE", 187, "Piece is unique"},
        {std::make_shared<piece_name_equals>("Seer"), "CONDITION_TYPE_PIECE_NAME_EQUALS", 140, "Piece name equals"},
        {std::make_shared<piece_name_contains>("e"), "CONDITION_TYPE_PIECE_NAME_CONTAINS", 156,
         "Piece name contains"},
        {std::make_shared<piece_abilities_contain>("("), nullptr, 157, "Piece abilities contain"},
        {std::make_shared<piece_all_abilities_long_contain>("("), nullptr, 161,
         "Piece all abilities long contain"},
        {std::make_shared<piece_aspect_cost_equals>(0, 0, 0, 0), "CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS", 160,
         "aspect cost =="},
        {std::make_shared<piece_aspect_cost_ge_than>(1, 0, 0, 0), "CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN", 185,
         "aspect cost >="},
        {std::make_shared<piece_aspect_cost_highest>(none), "CONDITION_TYPE_PIECE_ASPECT_COST_HIGHEST", 188,
         "aspect cost highest piece"},
    };
}

// Every class carries its type id (named by the vocabulary, or by no name
// at all) and its fixed description; none sets a tag; the tests of the
// other families answer false.
TEST(PieceValueConditionClasses, EachCarriesItsTypeAndTextAndAnswersOnlyThePieceTest) {
    // Called before any condition_type_from_name lookup in the loop below.
    init_name_tables();
    condition_board b;
    for (const value_condition_class& c : every_value_class()) {
        // Two classes share one description, so a failure traced here is told apart by the type id
        // printed in the failed expectation.
        SCOPED_TRACE(c.description);
        condition& made = *c.made;
        EXPECT_EQ(c.type_id, made.type_id);
        if (c.type_name != nullptr) {
            // Only named rows are checked here: the number must round-trip from the vocabulary
            // text to the same id the class reports.
            EXPECT_EQ(c.type_id, condition_type_from_name(c.type_name));
        }
        EXPECT_EQ(c.description, made.get_description());
        // An empty tag is expected from every class, whatever arguments it was built with.
        EXPECT_EQ("", made.get_tag());
        EXPECT_FALSE(made.test_situation(&b.game, &b.seer_ability));
        // resolve starts true and must still be true afterwards, so a trigger test that answers
        // false must also leave this flag set.
        bool resolve = true;
        EXPECT_FALSE(made.test_trigger(&b.game, &b.seer_ability, nullptr, &resolve));
        EXPECT_TRUE(resolve);
        // The zone and player tests are asked with each board piece's own controller and zone, and
        // with Seer as the ability's piece. Every pairing must answer false.
        for (piece* p : b.game.all_pieces) {
            EXPECT_FALSE(made.test_zone(&b.game, &b.seer_ability, b.seer, p, p->controller, p->zone));
            EXPECT_FALSE(made.test_player(&b.game, &b.seer_ability, p, p->controller));
        }
    }
}

// Three piece files of a small pieces directory, loaded one by one as the
// command-line listing loads them: no owner, controller or zone, the
// aspects built from the costs.
struct listed_pieces {
    // Holds the three piece files. The loader reads them only inside the constructor.
    temp_dir directory;
    // Owned here, in load order Knight, Tower, Pawn. passing reports names in this same order,
    // which is why the expected lists follow it.
    std::vector<std::unique_ptr<piece>> pieces;

    listed_pieces() {
        // The only creature with stats written out: power 3, defense 2, life 2, spawn cost 3, and
        // aspect costs of 1 in valor and fear. Its lineage, set and rarity are named.
        directory.write("listed/knight.qpd",
                        "<piece><name>Valiant Knight</name><util_name>valiant_knight</util_name>"
                        "<power>3</power><defense>2</defense><life>2</life><spawn_cost>3</spawn_cost>"
                        "<aspect_cost_valor>1</aspect_cost_valor><aspect_cost_fear>1</aspect_cost_fear>"
                        "<lineage>LINEAGE_KESSEL</lineage><set>SET_OSTRAL</set><rarity>RARITY_RARE</rarity>"
                        "</piece>");
        // A location with spawn cost -1 and no stats. Its lineage tag names LINEAGE_NONE
        // explicitly, which the cases below expect to count as having a lineage.
        directory.write("listed/tower.qpd",
                        "<piece><name>Wild Tower</name><util_name>wild_tower</util_name>"
                        "<is_location>TRUE</is_location><spawn_cost>-1</spawn_cost>"
                        "<lineage>LINEAGE_NONE</lineage></piece>");
        // Gives only a name and spawn cost 0, so every other field keeps the loader's default.
        directory.write("listed/pawn.qpd",
                        "<piece><name>Plain Pawn</name><util_name>plain_pawn</util_name>"
                        "<spawn_cost>0</spawn_cost></piece>");
        // The scope lives only across this loop, so every load below runs while it is in force.
        piece_directory_scope scope(directory.path());
        for (const char* name : {"Valiant Knight", "Wild Tower", "Plain Pawn"}) {
            // Pieces are looked up by display name, not by file name.
            pieces.emplace_back(load_piece_by_name(name));
            // Each piece is loaded on its own and never placed on a board, so its aspects are
            // built here from its costs. Knight gets valor and fear; Tower and Pawn get none.
            pieces.back()->build_aspects();
        }
    }

    // Asks test_piece of each loaded piece in turn. The game and the ability are passed through
    // unchanged, so callers can pass a null ability.
    names passing(condition& c, game_state* game, ability* source) {
        names accepted;
        for (const std::unique_ptr<piece>& p : pieces) {
            if (c.test_piece(game, source, p.get())) accepted.push_back(p->name);
        }
        return accepted;
    }
};

// The classes the command line's text form builds answer a piece loaded by
// itself, and answer the same with no ability as with one; only spawn cost
// == X reads the ability, and without one it lets every piece through.
TEST(PieceValueConditionClasses, TheListingClassesAnswerALoadedPieceWithOrWithoutAnAbility) {
    listed_pieces listed;
    // ASSERT stops the test here, before a missing piece could be dereferenced in the loop.
    ASSERT_EQ(3u, listed.pieces.size());
    for (const std::unique_ptr<piece>& p : listed.pieces) {
        ASSERT_NE(nullptr, p);
        // Each loaded piece has no zone and no owner. That is why no class that reads board
        // position or ownership is among the cases.
        EXPECT_EQ(nullptr, p->zone);
        EXPECT_EQ(nullptr, p->owner);
    }
    condition_board b;
    action_group_list out;
    action_activate_x_cost_ability variable;
    // Per the comment near the end of this test, this activates Seer's ability with X 3 for
    // Silver. The change stays open until undo_open_changes at the end.
    variable.init(&b.silver, &b.seer_ability, 0, 3, 0, 3, nullptr);
    variable.execute(&b.game, out);

    struct listing_case {
        std::shared_ptr<condition> made;
        names expected;
    };
    const names all = {"Valiant Knight", "Wild Tower", "Plain Pawn"};
    // The case table below holds this value's address, so it must outlive the loop that uses the
    // cases.
    discrete_value two(2);
    // Worked values: spawn cost le than 2 passes Tower (-1) and Pawn (0) but not Knight (3). Spawn
    // cost ge than 0 passes Knight and Pawn but not Tower. Knight alone has non-zero aspect costs,
    // so the all-zero equality picks the other two.
    const listing_case cases[] = {
        {std::make_shared<piece_is_of_aspect>(ASPECT_VALOR), {"Valiant Knight"}},
        {std::make_shared<piece_is_of_aspect>(ASPECT_NONE), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_is_not_of_aspect>(ASPECT_FEAR), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_is_of_lineage>(LINEAGE_KESSEL), {"Valiant Knight"}},
        // The file naming LINEAGE_NONE gives its piece a lineage entry.
        {std::make_shared<piece_is_of_lineage>(LINEAGE_NONE), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_is_not_of_lineage>(LINEAGE_NONE), {"Valiant Knight"}},
        {std::make_shared<piece_has_lineage>(), {"Valiant Knight", "Wild Tower"}},
        {std::make_shared<piece_is_creature>(), {"Valiant Knight", "Plain Pawn"}},
        {std::make_shared<piece_is_location>(), {"Wild Tower"}},
        {std::make_shared<piece_spawn_cost_le_than>(&two), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_spawn_cost_ge_than>(0), {"Valiant Knight", "Plain Pawn"}},
        {std::make_shared<piece_spawn_cost_equals>(3), {"Valiant Knight"}},
        {std::make_shared<piece_power_le_than>(0), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_power_ge_than>(3), {"Valiant Knight"}},
        {std::make_shared<piece_power_equals>(3), {"Valiant Knight"}},
        // The printed defaults stand: defense and life 1.
        {std::make_shared<piece_life_le_than>(1), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_life_ge_than>(2), {"Valiant Knight"}},
        {std::make_shared<piece_life_equals>(2), {"Valiant Knight"}},
        {std::make_shared<piece_defense_le_than>(1), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_defense_ge_than>(2), {"Valiant Knight"}},
        {std::make_shared<piece_defense_equals>(1), {"Wild Tower", "Plain Pawn"}},
        {std::make_shared<piece_name_equals>("valiant KNIGHT"), {"Valiant Knight"}},
        {std::make_shared<piece_name_contains>("WILD"), {"Wild Tower"}},
        {std::make_shared<piece_aspect_cost_equals>(1, 1, 0, 0), {"Valiant Knight"}},
        {std::make_shared<piece_aspect_cost_ge_than>(0, 1, 0, 0), {"Valiant Knight"}},
        {std::make_shared<piece_aspect_cost_equals>(0, 0, 0, 0), {"Wild Tower", "Plain Pawn"}},
    };
    for (const listing_case& c : cases) {
        SCOPED_TRACE(c.made->get_description());
        // The same expected list is checked with a null ability and with Seer's ability. These
        // classes must not depend on the ability, and must cope when it is absent.
        EXPECT_EQ(c.expected, listed.passing(*c.made, &b.game, nullptr));
        EXPECT_EQ(c.expected, listed.passing(*c.made, &b.game, &b.seer_ability));
    }
    // Spawn cost == X: every piece without an ability, the X's cost with the
    // ability activated with X 3.
    piece_spawn_cost_equals x_cost(-1);
    // With no ability there is no X to compare against, and every piece passes.
    EXPECT_EQ(all, listed.passing(x_cost, &b.game, nullptr));
    // With X 3 recorded, only Knight, with spawn cost 3, passes. Tower (-1) and Pawn (0) do not.
    EXPECT_EQ(names({"Valiant Knight"}), listed.passing(x_cost, &b.game, &b.seer_ability));
    // Reverts the open changes the X activation made, before the board goes out of scope.
    b.game.undo_open_changes();
}

// A search step's worth of these tests, asked of every piece with hooks in
// force and as one filter, allocates nothing once warm. The ability-label
// tests, which build the labels they search, are left out.
TEST(PieceValueConditionClasses, AWarmSearchStepThroughTheseTestsAllocatesNothing) {
    // Allocation counting exists only in some builds. Elsewhere the test is reported as skipped,
    // not as passed.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    condition_board b;
    // Aspects and lineages are set directly on two pieces, so the aspect and lineage classes find
    // matches besides the effect's grants.
    b.seer->aspects = {ASPECT_VALOR, ASPECT_FEAR};
    b.stalker->lineages = {LINEAGE_KESSEL};
    // The effect covers Seer, Brute and Stalker: power +2, life -1, plus a granted aspect and
    // lineage. The value tests therefore read modified stats while the effect is in force.
    test_attribute_ability effect(nullptr, {b.seer, b.brute, b.stalker});
    effect.power_change = 2;
    effect.life_change = -1;
    effect.granted_aspects = {ASPECT_PASSION};
    effect.granted_lineages = {LINEAGE_ORVITH};
    effect.apply(&b.game);
    // Committed after the effect is applied and before either timed step runs.
    b.game.commit_frame(nullptr);
    // A part whose parent is Seer's ability gives the parent-ability X-payment classes a parent to
    // read.
    test_activated_ability* part = b.ability_of(b.seer);
    part->parent_ability = &b.seer_ability;
    // every_value_class returns a temporary vector that is destroyed when the loop ends. kept
    // holds the shared pointers so the raw pointers in filter stay valid.
    std::vector<std::shared_ptr<condition>> kept;
    condition_list filter;
    for (const value_condition_class& c : every_value_class()) {
        if (c.type_id == piece_abilities_contain::class_type_id ||
            c.type_id == piece_all_abilities_long_contain::class_type_id)
            continue;
        kept.push_back(c.made);
        filter.push_back(c.made.get());
    }
    // Unlike the empty lists given to the highest and lowest classes above, this inner list is not
    // empty. The highest-cost search therefore really compares pieces of the passion aspect.
    piece_is_of_aspect passion(ASPECT_PASSION);
    piece_aspect_cost_highest most_in_kind(condition_list{&passion});
    filter.push_back(&most_in_kind);

    // Each condition is asked alone, then the whole filter at once through piece_conditions_met.
    // The step returns the number of passes so the two runs can be compared.
    auto step = [&]() {
        int accepted = 0;
        for (piece* p : b.game.all_pieces) {
            for (condition* c : filter) accepted += c->test_piece(&b.game, part, p);
            accepted += piece_conditions_met(filter, &b.game, part, p);
        }
        return accepted;
    };
    // The first run is not counted, so allocations made only on first use fall outside the
    // measured step.
    const int warm = step();

    start_counting_allocations();
    const int again = step();
    const long allocations = stop_counting_allocations();
    EXPECT_EQ(0, allocations);
    // Equal counts show that the counted step saw the same state as the warm one.
    EXPECT_EQ(warm, again);
    // A positive count shows the step really accepted pieces, so the zero allocations above did
    // not come from an empty run.
    EXPECT_GT(warm, 0);
}

}  // namespace
