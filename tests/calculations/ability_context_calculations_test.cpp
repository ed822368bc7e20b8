/*
 * Tests calculations that take their value from the asking ability or from the calculation_extra
 * context. These cover an ability's X payment or its combined parent's, a piece's attributes, the
 * spawn costs of pieces chosen by parts of a combined ability, damage from a damage-assigned
 * record, and conquest values of a zone. Each test builds a fresh condition_board and sets fields
 * on its pieces, abilities and zones directly. It then calls evaluate with the game, an asking
 * ability or nullptr, and an extra. A hook pushed onto a modifier layer is cleared before the
 * local hook object goes out of scope, so the game never keeps a pointer to it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "abilities/framework/activated_combined_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_regular_attack.h"
#include "calculations/ability_x_payment.h"
#include "calculations/context_damage_assigned.h"
#include "calculations/context_zone_conquest_value.h"
#include "calculations/local_cell_conquest_value.h"
#include "calculations/parent_ability_context_piece_spawn_cost.h"
#include "calculations/parent_ability_x_payment.h"
#include "calculations/piece_attribute.h"
#include "calculations/previous_ability_in_combined_context_piece_spawn_cost.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"
#include "players/spawn_pool.h"
#include "support/condition_board.h"
#include "support/test_abilities.h"

namespace {

// Seer's variable ability is activated with X = 3 and resolves; the X stays
// until the journal takes the activation back.
TEST(AbilityContextCalculations, AnXPaymentLastsUntilTheActivationIsUndone) {
    condition_board b;
    // A variable-cost activated ability of Seer; its x_payment is what the X calculations read.
    test_activated_ability call(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 0);
    b.seer->activated_abilities.push_back(&call);
    // Silver gets the game's first spawn pool with 5 points, so the activation below has points to
    // draw on.
    b.silver.spawn_pool = b.game.spawn_pools[0];
    b.silver.spawn_pool->add_points(&b.game, 5, false);
    // Committing a frame here gives the journal a state from before the activation to return to.
    b.game.commit_frame(nullptr);
    const ability_x_payment plus_two(2);
    EXPECT_EQ(CALCULATION_TYPE_ABILITY_X_PAYMENT, plus_two.type_id);
    EXPECT_EQ("ability x payment", plus_two.get_description());
    // Before any activation the reading is 1. The undo at the end must bring back exactly this
    // value.
    EXPECT_EQ(1, plus_two.evaluate(&b.game, &call, calculation_extra()));

    action_activate_x_cost_ability* activation = b.game.take_pooled<action_activate_x_cost_ability>();
    activation->init(&b.silver, &call, 0, 3, 0, 3, &b.silver);
    // execute_action returns the frame number that undo_to_frame later takes back.
    const int activated = b.game.execute_action(activation);
    // X is now 3, so 3 + 2 = 5.
    EXPECT_EQ(5, plus_two.evaluate(&b.game, &call, calculation_extra()));
    // Resolving the ability itself leaves its X in place: still 5 afterwards.
    b.game.execute_action(&call);
    EXPECT_EQ(1, call.resolve_calls);
    EXPECT_EQ(5, plus_two.evaluate(&b.game, &call, calculation_extra()));
    // With nothing added the raw X of 3 comes back.
    EXPECT_EQ(3, ability_x_payment(0).evaluate(&b.game, &call, calculation_extra()));

    // Undoing to the activation's frame restores the X from before it, so the reading falls back
    // to 1.
    b.game.undo_to_frame(activated);
    EXPECT_EQ(1, plus_two.evaluate(&b.game, &call, calculation_extra()));
}

// The X of the asking ability or of its composite parent; nothing to read
// gives 0, and a sum beyond the int range is clamped.
TEST(AbilityContextCalculations, XPaymentsNeedAnActivatedAbilityToReadFrom) {
    condition_board b;
    test_activated_ability part(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    test_triggered_ability heard(b.seer, EVENT_ID_PIECE_DESTROYED);
    // The combined ability is the parent that parent_ability_x_payment reaches from part; its own
    // X is 4.
    activated_combined_ability both(b.seer, {&part}, false, "Both", "",
                                    ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 0);
    both.x_payment = 4;
    part.x_payment = 1;
    const calculation_extra none;

    // Parent X 4 plus 1 gives 5, while part's own X 1 plus 1 gives 2 on the next line.
    EXPECT_EQ(5, parent_ability_x_payment(1).evaluate(&b.game, &part, none));
    EXPECT_EQ(2, ability_x_payment(1).evaluate(&b.game, &part, none));
    EXPECT_EQ(CALCULATION_TYPE_PARENT_ABILITY_X_PAYMENT, parent_ability_x_payment(0).type_id);
    EXPECT_EQ("parent ability x payment", parent_ability_x_payment(0).get_description());

    // No parent, a parent that is not activated, a triggered asker, none.
    EXPECT_EQ(0, parent_ability_x_payment(1).evaluate(&b.game, &b.seer_ability, none));
    // A triggered asker may still read its parent's X when that parent is activated: 1 + 1 = 2.
    heard.parent_ability = &part;
    EXPECT_EQ(2, parent_ability_x_payment(1).evaluate(&b.game, &heard, none));
    // A parent that is triggered has no X to read, so the result is 0, not the additional 1.
    part.parent_ability = &heard;
    EXPECT_EQ(0, parent_ability_x_payment(1).evaluate(&b.game, &part, none));
    // The additional amount is not given when there is no X to read; the result is 0, not 1.
    EXPECT_EQ(0, ability_x_payment(1).evaluate(&b.game, &heard, none));
    EXPECT_EQ(0, ability_x_payment(1).evaluate(&b.game, nullptr, none));
    EXPECT_EQ(0, parent_ability_x_payment(1).evaluate(&b.game, nullptr, none));

    part.x_payment = 5;
    // 5 + INT_MAX would overflow; the sum is clamped to INT_MAX.
    EXPECT_EQ(INT_MAX, ability_x_payment(INT_MAX).evaluate(&b.game, &part, none));
    // The lower end holds too: adding INT_MIN gives INT_MIN.
    EXPECT_EQ(INT_MIN, ability_x_payment(INT_MIN).evaluate(&b.game, &b.seer_ability, none));
}

TEST(AbilityContextCalculations, APieceAttributeIsReadFromThePieceHandedIn) {
    condition_board b;
    b.scout->power = 2;
    b.scout->defense = 0;
    b.scout->life = 4;
    b.scout->spawn_cost = -1;  // a variable cost, shown "*"
    b.brute->power = 3;
    // Lowers only the brute's power by 5, so its power of 3 becomes -2 before the floor of 0 is
    // applied.
    int_piece_hook weaken = [&b](int* v, game_state*, piece* p) {
        if (p == b.brute) *v -= 5;
        return true;
    };
    b.game.power_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&weaken);
    // An attack with no piece set, used to show that an attack extra gives no piece to read.
    action_regular_attack attack;

    // One row per reading: the attribute value handed to piece_attribute, the extra carrying the
    // piece, and the result expected.
    struct attribute_case {
        int val;
        calculation_extra extra;
        int expected;
    };
    const attribute_case cases[] = {
        {PIECE_ATTRIBUTE_POWER, calculation_extra::of_piece(b.scout), 2},
        {PIECE_ATTRIBUTE_POWER, calculation_extra::of_piece(b.brute), 0},  // never below 0
        {PIECE_ATTRIBUTE_DEFENSE, calculation_extra::of_piece(b.scout), 1},  // never below 1
        {PIECE_ATTRIBUTE_LIFE, calculation_extra::of_piece(b.scout), 4},
        {PIECE_ATTRIBUTE_SPAWN_COST, calculation_extra::of_piece(b.scout), -1},
        {PIECE_ATTRIBUTE_SPAWN_COST, calculation_extra::of_piece(b.brute), 1},
        {-1, calculation_extra::of_piece(b.scout), 0},  // a name that is no attribute
        {PIECE_ATTRIBUTE_LIFE, calculation_extra(), 0},
        {PIECE_ATTRIBUTE_LIFE, calculation_extra::of_attack(&attack), 0},
    };
    // The asking ability is nullptr, so each value can only come from the piece in the extra.
    for (const attribute_case& c : cases) {
        EXPECT_EQ(c.expected, piece_attribute(c.val).evaluate(&b.game, nullptr, c.extra)) << "attribute " << c.val;
    }
    EXPECT_EQ("piece attribute", piece_attribute(0).get_description());
    EXPECT_EQ(CALCULATION_TYPE_PIECE_ATTRIBUTE, piece_attribute(0).type_id);
    b.game.power_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

// The spawn cost of a piece another part of the same combined ability has
// chosen: by the first part of the asking part's own type.
TEST(AbilityContextCalculations, ChosenPieceCostsComeFromThePartsOfTheCombinedAbility) {
    condition_board b;
    // Distinct costs 4 and 6 show which chosen piece a reading came from.
    b.brute->spawn_cost = 4;
    b.stalker->spawn_cost = 6;
    const previous_ability_in_combined_context_piece_spawn_cost previous;
    const parent_ability_context_piece_spawn_cost parents;
    const calculation_extra none;
    EXPECT_EQ("previous ability in combined context piece spawn cost", previous.get_description());
    EXPECT_EQ("parent ability context piece spawn cost", parents.get_description());

    // Parts of different types: each reads its own chosen piece.
    test_mark_piece_ability a(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    // Of another type than a, so within mixed each part is the first of its own type.
    test_activated_ability c(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    activated_combined_ability mixed(b.seer, {&a, &c}, false, "Mixed", "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    a.context_piece = b.brute;
    // The brute chosen by a is not read for c; c is the first part of its own type and has chosen
    // nothing yet.
    EXPECT_EQ(0, previous.evaluate(&b.game, &c, none));  // c has chosen nothing
    c.context_piece = b.stalker;
    EXPECT_EQ(6, previous.evaluate(&b.game, &c, none));
    // a reads its own chosen piece, the brute with cost 4.
    EXPECT_EQ(4, previous.evaluate(&b.game, &a, none));

    // Parts of one type: the first part's piece for both.
    test_activated_ability first(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    // Same type as first, so in same both parts read the first part's choice.
    test_activated_ability second(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    activated_combined_ability same(b.seer, {&first, &second}, false, "Same", "",
                                    ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    first.context_piece = b.brute;
    second.context_piece = b.stalker;
    // The stalker chosen by second is ignored; both parts give the brute's 4.
    EXPECT_EQ(4, previous.evaluate(&b.game, &first, none));
    EXPECT_EQ(4, previous.evaluate(&b.game, &second, none));

    // Outside a combined ability, or none asking.
    EXPECT_EQ(0, previous.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(0, previous.evaluate(&b.game, nullptr, none));

    // The parent's own chosen piece.
    EXPECT_EQ(0, parents.evaluate(&b.game, &first, none));
    same.context_piece = b.stalker;
    EXPECT_EQ(6, parents.evaluate(&b.game, &first, none));
    // An ability outside any combined ability, or no asking ability, has no parent piece and gives
    // 0.
    EXPECT_EQ(0, parents.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(0, parents.evaluate(&b.game, nullptr, none));
}

TEST(AbilityContextCalculations, AssignedDamageIsReadFromTheDamageRecordOnly) {
    condition_board b;
    const context_damage_assigned assigned;
    // A record of 3 damage assigned by Silver to the brute.
    event_info_damage_assigned damage(&b.silver, 3, 0, b.brute, nullptr);
    EXPECT_EQ("context damage assigned", assigned.get_description());
    EXPECT_EQ(3, assigned.evaluate(&b.game, nullptr, calculation_extra::of_event(EVENT_ID_DAMAGE_ASSIGNED, &damage)));
    // The same record under another event id gives 0, so the event id decides whether the record
    // is read.
    EXPECT_EQ(0, assigned.evaluate(&b.game, nullptr, calculation_extra::of_event(EVENT_ID_PIECE_DESTROYED, &damage)));
    // A piece alone in the extra carries no damage and gives 0.
    EXPECT_EQ(0, assigned.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.brute)));
    EXPECT_EQ(0, assigned.evaluate(&b.game, nullptr, calculation_extra()));
}

// C3 is worth 2 to Silver and 5 to Gold; the value is the one of the side
// that controls the ability's piece, under the conquest rules.
TEST(AbilityContextCalculations, ConquestValuesAreThoseOfTheAbilityPiecesController) {
    condition_board b;
    zone* c3 = b.at("C3");
    c3->conquest_value[0] = 2;
    // Different values per side show which controller's value is used.
    c3->conquest_value[1] = 5;
    const context_zone_conquest_value tripled(3);
    const context_zone_conquest_value negative(-1);
    const local_cell_conquest_value local;
    const calculation_extra none;
    EXPECT_EQ("context scoring cell value", tripled.get_description());
    EXPECT_EQ("Reroll dice == scoring cell value", local.get_description());
    EXPECT_EQ(CALCULATION_TYPE_LOCAL_CELL_CONQUEST_VALUE, local.type_id);

    // Without a context zone the multiplier has nothing to scale and the result is 0.
    EXPECT_EQ(0, tripled.evaluate(&b.game, &b.seer_ability, none));  // no zone chosen yet
    b.seer_ability.context_zone = c3;
    // Silver controls Seer, so C3's Silver value 2 times 3 gives 6; with -1 the next line gives
    // -2.
    EXPECT_EQ(6, tripled.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(-2, negative.evaluate(&b.game, &b.seer_ability, none));
    // The local value agrees with C3's value for Silver.
    EXPECT_EQ(2, local.evaluate(&b.game, &b.seer_ability, none));
    b.seer->controller = &b.gold;
    // With Gold in control C3 is worth 5, so 5 times 3 gives 15 and the local value is 5.
    EXPECT_EQ(15, tripled.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(5, local.evaluate(&b.game, &b.seer_ability, none));
    // 5 times INT_MAX overflows and is clamped to INT_MAX.
    EXPECT_EQ(INT_MAX, context_zone_conquest_value(INT_MAX).evaluate(&b.game, &b.seer_ability, none));

    // In reserves the value is 0 unless a rule answers for the reserves.
    b.seer->controller = &b.silver;
    b.move(b.seer, "ZONE_SILVER_RESERVES");
    EXPECT_EQ(0, local.evaluate(&b.game, &b.seer_ability, none));
    // Answers only for Silver's reserves, returning false elsewhere so other zones keep their
    // value.
    int_zone_player_hook reserves_worth_one = [](int* v, game_state* g, zone* z, player*) {
        if (z != g->silver_reserves) return false;
        *v = 1;
        return true;
    };
    // On the replace layer the hook sets the value outright rather than adjusting it.
    b.game.cell_conquest_modifiers.layers[HOOK_LAYER_REPLACE].push_back(&reserves_worth_one);
    EXPECT_EQ(1, local.evaluate(&b.game, &b.seer_ability, none));
    b.game.cell_conquest_modifiers.layers[HOOK_LAYER_REPLACE].clear();

    // No asking ability, or a piece without a controller.
    EXPECT_EQ(0, local.evaluate(&b.game, nullptr, none));
    EXPECT_EQ(0, tripled.evaluate(&b.game, nullptr, none));
    b.seer->controller = nullptr;
    // Without a controller there is no side to pick a value for, so both calculations give 0.
    EXPECT_EQ(0, local.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(0, tripled.evaluate(&b.game, &b.seer_ability, none));
}

}  // namespace
