// The rule modifiers and the disruption choice load from piece files as
// their own classes, keep what the file gave them, can be copied where the
// catalogue allows it, print their labels in the piece listing, and the
// Legendary limit refuses a second copy at game setup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/disruption_choice/disrupt_piece.h"
#include "abilities/library/disruption_choice/disrupt_piece_triggered.h"
#include "abilities/library/rule_modifiers/disruption_cells_modify.h"
#include "abilities/library/rule_modifiers/energy_feed.h"
#include "abilities/library/rule_modifiers/gets_spawn_phase.h"
#include "abilities/library/rule_modifiers/legendary.h"
#include "abilities/library/rule_modifiers/limit_can_enter_zone.h"
#include "abilities/library/rule_modifiers/limit_can_shift.h"
#include "abilities/library/rule_modifiers/modify_attack_dice_values.h"
#include "abilities/library/rule_modifiers/modify_attack_dice_values_activated.h"
#include "abilities/library/rule_modifiers/modify_can_claim.h"
#include "abilities/library/rule_modifiers/modify_initiative_roll.h"
#include "abilities/library/rule_modifiers/modify_num_attack_dice.h"
#include "abilities/library/rule_modifiers/modify_spawn_ability_cost.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/fixture_piece_game.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"

namespace rule_modifier_loading {

// Root of the ability piece files; each read appends a subfolder and file name, and each fixture
// passes it as the folder to load from.
const std::string data = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/";

// Looks only at the front static ability: it gives null when the read produced no piece, when the
// piece has no static abilities, or when the first one is not a Class. A file whose wanted
// modifier is not listed first would therefore fail the ASSERTs below.
template <typename Class>
Class* first_static(const piece_file_read& read) {
    if (!read.p || read.p->static_abilities.empty()) return nullptr;
    return dynamic_cast<Class*>(read.p->static_abilities.front());
}

// Each file is read on its own, outside any game, and its first static ability must cast to one
// concrete class whose fields hold what the file gave it.
TEST(RuleModifierLoading, EachStaticTypeIsItsOwnClassWithTheFilesValues) {
    piece_file_read warden = read_piece_file_capturing(data + "rule_modifiers/phase_warden.qpd");
    gets_spawn_phase* grant = first_static<gets_spawn_phase>(warden);
    ASSERT_NE(nullptr, grant);
    EXPECT_FALSE(grant->post_replacement);
    EXPECT_FALSE(grant->skips_phase);
    EXPECT_EQ(1u, grant->player_conditions.size());
    EXPECT_EQ("Warden", grant->desc);

    // The jailer sets both flags that the warden leaves false, so together the two files cover
    // each flag loaded as true and as false.
    piece_file_read jailer = read_piece_file_capturing(data + "rule_modifiers/spawn_jailer.qpd");
    ASSERT_NE(nullptr, first_static<gets_spawn_phase>(jailer));
    EXPECT_TRUE(first_static<gets_spawn_phase>(jailer)->post_replacement);
    EXPECT_TRUE(first_static<gets_spawn_phase>(jailer)->skips_phase);

    piece_file_read feeder = read_piece_file_capturing(data + "rule_modifiers/feeder.qpd");
    ASSERT_NE(nullptr, first_static<energy_feed>(feeder));
    EXPECT_EQ("Energy Feed", first_static<energy_feed>(feeder)->desc);

    // The limit's name holds the piece's own name, which is what the warband check in the last
    // test matches copies by.
    piece_file_read knight = read_piece_file_capturing(data + "rule_modifiers/relic_knight.qpd");
    legendary* limit = first_static<legendary>(knight);
    ASSERT_NE(nullptr, limit);
    EXPECT_EQ("Legendary", limit->desc);
    EXPECT_EQ("Relic Knight", limit->name);
    EXPECT_TRUE(limit->persistent);

    piece_file_read rift = read_piece_file_capturing(data + "rule_modifiers/rift_binder.qpd");
    disruption_cells_modify* cells = first_static<disruption_cells_modify>(rift);
    ASSERT_NE(nullptr, cells);
    EXPECT_TRUE(cells->replacement);
    EXPECT_EQ(1u, cells->piece_conditions.size());
    EXPECT_EQ(1u, cells->cell_conditions.size());

    // The read result is a temporary here; it lives until the end of the full expression, so the
    // cast and the check finish before it is destroyed. Only the class is checked.
    EXPECT_NE(nullptr, first_static<limit_can_enter_zone>(read_piece_file_capturing(data + "rule_modifiers/gate_warden.qpd")));
    piece_file_read fence = read_piece_file_capturing(data + "rule_modifiers/fence_keeper.qpd");
    ASSERT_NE(nullptr, first_static<limit_can_shift>(fence));
    EXPECT_EQ(1u, first_static<limit_can_shift>(fence)->piece_conditions.size());

    // The attack types load as a list; this file gives the regular attack alone, and the power
    // calculation must have been built.
    piece_file_read lord = read_piece_file_capturing(data + "rule_modifiers/dice_lord.qpd");
    modify_num_attack_dice* dice = first_static<modify_num_attack_dice>(lord);
    ASSERT_NE(nullptr, dice);
    EXPECT_EQ(std::vector<int>{ATTACK_TYPE_REGULAR}, dice->attack_types);
    EXPECT_NE(nullptr, dice->power_calculation);

    piece_file_read shaper = read_piece_file_capturing(data + "rule_modifiers/die_shaper.qpd");
    ASSERT_NE(nullptr, first_static<modify_attack_dice_values>(shaper));
    // Die faces are kept as single characters rather than numbers, so the expected values are the
    // characters '1' and '3'.
    EXPECT_EQ('1', first_static<modify_attack_dice_values>(shaper)->val_to_replace);
    EXPECT_EQ('3', first_static<modify_attack_dice_values>(shaper)->replacement_val);

    piece_file_read breaker = read_piece_file_capturing(data + "rule_modifiers/claim_breaker.qpd");
    ASSERT_NE(nullptr, first_static<modify_can_claim>(breaker));
    EXPECT_FALSE(first_static<modify_can_claim>(breaker)->can_claim);

    EXPECT_NE(nullptr, first_static<modify_initiative_roll>(read_piece_file_capturing(data + "rule_modifiers/quick_mind.qpd")));
    piece_file_read tax = read_piece_file_capturing(data + "rule_modifiers/tax_one.qpd");
    ASSERT_NE(nullptr, first_static<modify_spawn_ability_cost>(tax));
    EXPECT_TRUE(first_static<modify_spawn_ability_cost>(tax)->stackable);
}

// A face the loader cannot accept prints one line per field, val_to_replace first, and loading
// still returns the piece. The field then holds '?', checked here for val_to_replace only.
TEST(RuleModifierLoading, AQuestionMarkFaceIsReportedAndLoadingGoesOn) {
    piece_file_read blur = read_piece_file_capturing(data + "rule_modifiers/die_blur.qpd");
    EXPECT_EQ("ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES: Invalid character specified in XML file for 'val_to_replace'\n"
              "ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES: Invalid character specified in XML file for 'replacement_val'\n",
              blur.printed);
    ASSERT_NE(nullptr, first_static<modify_attack_dice_values>(blur));
    EXPECT_EQ('?', first_static<modify_attack_dice_values>(blur)->val_to_replace);
}

// A real game is set up here because cloning needs a game_state and a piece in it to own the copy.
TEST(RuleModifierLoading, TheActivatedAndTriggeredFormsLoadAndTheCataloguedOnesCopy) {
    fixture_piece_game f(data, "Disruptor % ZONE_B2\nDisruption Trap\n",
                         "Disruption Grub % ZONE_D4\n");
    ASSERT_TRUE(f.ready) << f.message;
    piece* disruptor = f.find("Disruptor");
    auto* upheave = dynamic_cast<disrupt_piece*>(disruptor->activated_abilities.at(0));
    ASSERT_NE(nullptr, upheave);
    EXPECT_TRUE(upheave->is_may_ability);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, upheave->activation_type);
    EXPECT_EQ("Upheave", upheave->desc);
    // The triggered form fires on a new turn, has no may-choice, and carries two piece conditions
    // from its file.
    auto* snare = dynamic_cast<disrupt_piece_triggered*>(f.find("Disruption Trap")->triggered_abilities.at(0));
    ASSERT_NE(nullptr, snare);
    EXPECT_FALSE(snare->is_may_ability);
    EXPECT_EQ(EVENT_ID_NEW_TURN, snare->trigger_event);
    EXPECT_EQ(2u, snare->piece_conditions.size());

    piece* grub = f.find("Disruption Grub");
    // Cloning the activated form onto Gold's Grub must yield the same class, owned by the Grub,
    // with equal piece conditions and marked as a copy.
    auto* copy = dynamic_cast<disrupt_piece*>(clone_ability(f.game.get(), upheave, grub));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(grub, copy->owner);
    EXPECT_EQ(upheave->piece_conditions, copy->piece_conditions);
    EXPECT_TRUE(copy->is_copy);

    // The caster is read outside the game, yet its activated ability is cloned into it; the copy
    // must keep the file's faces and its cost of two spawn points.
    piece_file_read caster = read_piece_file_capturing(data + "rule_modifiers/spawn_caster.qpd");
    ASSERT_TRUE(caster.p);
    auto* sharpen = dynamic_cast<modify_attack_dice_values_activated*>(caster.p->activated_abilities.at(0));
    ASSERT_NE(nullptr, sharpen);
    auto* sharpened = dynamic_cast<modify_attack_dice_values_activated*>(clone_ability(f.game.get(), sharpen, grub));
    ASSERT_NE(nullptr, sharpened);
    EXPECT_EQ('B', sharpened->val_to_replace);
    EXPECT_EQ('3', sharpened->replacement_val);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS, sharpened->activation_cost);
}

// Runs the program's piece listing over the same data folder. The first two expected texts end at
// the label so only the label is checked; the last two include the full text, and the activated
// line starts with its cost in brackets.
TEST(RuleModifierLoading, ThePieceListingPrintsTheLongLabels) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const std::string& expected :
         {std::string("Feeder\n2\n1 1|2\nEnergy Feed - "), std::string("Relic Knight\n3\n2 2|2\nLegendary - "),
          std::string("Phase Warden\n2\n1 1|2\nWarden - Its controller always gets a spawn phase.\n"),
          std::string("(2):Sharpen - Blades of the running attack count as 3.\n")})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

// A warband is legal with one Relic Knight beside three Grubs; a second Knight is refused at
// setup, and the message reports the current per-mini limit even though the Knight's own allowance
// stays one.
TEST(RuleModifierLoading, ALegendaryPieceFillsItsNamesAllowanceWhateverTheLimit) {
    const std::string pieces = data;
    {
        fixture_piece_game one(pieces, "Relic Knight\nRule Grub\nRule Grub\nRule Grub\n", "Rule Grub\n");
        EXPECT_TRUE(one.ready) << one.message;
    }
    {
        fixture_piece_game two(pieces, "Relic Knight\nRule Grub\nRelic Knight\n", "Rule Grub\n");
        EXPECT_FALSE(two.ready);
        EXPECT_EQ("Silver warband is not legal, 3 limit per mini exceeded ( Relic Knight )\n", two.message);
    }
    // The limit is a global, so it is saved and put back for the tests that run after this one;
    // the Gold fixture below is built while it is 5.
    const int saved = warband_miniature_limit_type;
    warband_miniature_limit_type = 5;
    {
        fixture_piece_game two(pieces, "Rule Grub\n", "Relic Knight\nRelic Knight\n");
        EXPECT_FALSE(two.ready);
        EXPECT_EQ("Gold warband is not legal, 5 limit per mini exceeded ( Relic Knight )\n", two.message);
    }
    warband_miniature_limit_type = saved;
}

}  // namespace rule_modifier_loading
