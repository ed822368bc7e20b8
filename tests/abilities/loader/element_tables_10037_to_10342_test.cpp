// Ability elements of the types from 10037 to 10342: the argument record of
// every case, the defaults and the reads that depend on a flag, the lists
// and their unknown names, the keyword types that read no texts, the single
// conditions and nested abilities a class cannot do without, and the first
// missing required element that ends the program.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "journal/events/event_ids.h"
#include "support/log_capture.h"
#include "support/piece_file_read.h"
#include "support/recording_abilities.h"
#include "support/temp_dir.h"

namespace {

// The blade_warden, ward_warden and doom_warden fixtures read below live in this directory, under
// the test data root that OSKELMOOR_TEST_DATA names at build time.
const std::string tables_10037_fixtures = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/10037_to_10342";

// The kind of the class of each type from 10037 to 10342 that has a case.
const std::map<int, int> kinds_10037_to_10342 = {
    {ABILITY_TYPE_ACTIVATE_BLADE_ABILITY_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ADD_BLADES_TO_COMBAT_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ATTRIBUTE_MODIFY_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ACTION_MULTIPLE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_MULTIPLE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_BLOODTAX, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_BODYGUARD, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_BEACON, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_BLOODTHIRSTY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_BLOODTHIRSTY_LINEAGE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_BLACKMAIL, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_BANISH_SINGLE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_BANISH_SINGLE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_BONUS_SPAWN_FOR_DESTROYED_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_BONUS_SPAWN_FOR_DESTROYED_MODIFY_ACTIVATED, ABILITY_STYLE_ACTIVATED},

    {ABILITY_TYPE_BECOME_CREATURE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_BONUS_SPAWN_IF_SELECTED_DESTROYED_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_COLONIZE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_COPY_ENEMIES, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CRIT_BERZERK, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_CHARGE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_CHAOS_DRIVE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_CHECK_LEGAL_ATTACKER, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_USE_ABILITY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_BE_TARGET, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CONQUEST_FOR_DESTROYED_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CONTRIBUTION_WARBAND_LIMIT_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_BE_DISRUPTED, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_BE_DISRUPTED_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_CONTRIBUTES_TOWARDS_PAIR_OR_TRIPLE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CONDITIONAL_SPAWN_POINTS_MATCH_PIECE_ACTIVATED, ABILITY_STYLE_ACTIVATED},

    {ABILITY_TYPE_CONDITIONAL_SPAWN_POINTS_MATCH_PIECE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_CANT_MOVE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_SPAWN_UNLESS_CONDITIONS, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_SPAWN_MATCH_ATTRIBUTE_X, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_CONTROLLER_CHOOSES_DISRUPT_CELL, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_GAIN_VICTORY_POINTS, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CAN_MOVE_WHEN_SHIFTING_IF_ENGAGED, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_CANT_SPAWN_MATCH_PIECE_NAME, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_CANT_BE_DESTROYED, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_DAZE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DEATHBOON, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DETONATE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_DICESTRIKE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_DOUBLE_STAKES, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_OSKELLORD, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_DEATHBLAST, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_DISARM, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_DEATHSWARM, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DEATH_CYCLE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DEAL_DAMAGE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DEAL_DAMAGE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_DEATHBLOW_ANY_ACTION_PHASE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_DESTROY_PIECE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DISRUPTION_CELLS_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_DEAL_DAMAGE_DICE_MODIFY, ABILITY_STYLE_STATIC},
};

// A piece file of the given abilities, written into the directory.
std::string write_piece_10037(temp_dir& dir, const std::string& file, const std::string& abilities)
{
    // Every probe gets the same name, spawn cost and util_name, so two written pieces differ only
    // in the ability elements passed in; the caller's fragment is placed between util_name and the
    // closing piece tag.
    dir.write(file, "<piece><name>Probe</name><spawn_cost>1</spawn_cost><util_name>probe</util_name>" + abilities +
                        "</piece>");
    // The full path is what read_piece_file_capturing and parse_piece_file take; the file name
    // alone would only be relative to the temporary directory.
    return dir.path() + "/" + file;
}

// Every ability of the piece in list order (static, activated, triggered),
// each as its type id and record text.
std::vector<std::pair<int, std::string>> records_10037(const piece& p)
{
    // The three lists hold different pointer types (activated_ability*, triggered_ability* and the
    // static one), so each is copied into one vector of const ability* before they can be walked
    // together; the order static, activated, triggered is the order the expected lists are written
    // in.
    std::vector<const ability*> all(p.static_abilities.begin(), p.static_abilities.end());
    all.insert(all.end(), p.activated_abilities.begin(), p.activated_abilities.end());
    all.insert(all.end(), p.triggered_abilities.begin(), p.triggered_abilities.end());
    std::vector<std::pair<int, std::string>> records;
    for (const ability* a : all) {
        // kept_record returns the argument record that the recording class kept for this ability.
        // A null record is reported and the ability is left out, so the whole-list comparison
        // fails too instead of dereferencing null.
        const ability_record* record = kept_record(a);
        EXPECT_NE(record, nullptr) << a->type_id;
        // Skipping keeps the loop going, so one missing record still lets the other abilities of
        // the piece be compared and reported.
        if (record == nullptr)
            continue;
        // at() throws for a type id outside the table, which gtest reports as an error; operator[]
        // would instead insert a zero style and compare against that.
        EXPECT_EQ(kinds_10037_to_10342.at(a->type_id), a->style) << a->type_id;
        // record_text renders the kept arguments as name=value pairs joined by "; " in constructor
        // order, with condition lists as [ids] and calculations as calc:id:value, as the expected
        // strings show.
        records.push_back({a->type_id, record_text(*record)});
    }
    // Each element is a type id with its text, so a mismatch in either the order, the type or any
    // single argument makes the vector comparison fail.
    return records;
}

// Expected lists use the same pair shape that records_10037 returns, so the two can be compared
// with one EXPECT_EQ.
typedef std::vector<std::pair<int, std::string>> expected_records_10037;

// One fixture file with the exact stdout its load must print and the records its abilities must
// produce, in list order.
struct range_fixture_10037 {
    // A file name relative to tables_10037_fixtures.
    const char* file;
    // Compared whole, so any extra or missing notice fails; only ward_warden expects a line.
    std::string printed;
    // Ordered static, then activated, then triggered, as records_10037 walks them.
    expected_records_10037 records;
};

// One fixture per table, every element of every case filled with a value
// of its own; the keyword types carry desc and desc_long that they must
// not read. Each case hands its values over in constructor order.
TEST(ElementTables10037To10342, EveryCaseGivesTheRecordOfItsConstructorLine)
{
    // Built from the whole kinds table, so every type in the range loads through a recording class
    // of its listed style and the kept record can be read back.
    scoped_recording_classes classes(kinds_10037_to_10342);
    // Each type of the range appears in exactly one of the three fixtures. The 10108 record uses
    // std::to_string(LINEAGE_KESSEL) so the expected text follows the enum's value rather than a
    // fixed number.
    const range_fixture_10037 fixtures[] = {
        {"blade_warden.qpd",
         "",
         {
             {10104, ""},
             {10121, "piece_conditions=[107]; calculation=calc:3:2; replacement=true; desc=\"Tithe of Bones\"; "
                     "desc_long=\"Destroyed allies give 2 more.\""},
             {10039, "calculation=calc:3:1; piece_conditions=[107]; attribute_types=[0,1]; expire_id=204; act_type=2; "
                     "act_cost=3; desc=\"Surge\"; desc_long=\"Allies grow until the phase ends.\""},
             {10040, "piece_conditions=[107]; damage_calculation=calc:3:3; ability_category_type=10102; action_type=0; "
                     "desc=\"Bloodprice\"; desc_long=\"Sacrifice an ally: deal 3 damage.\"; act_type=2; act_cost=4"},
             {10042, "act_type=2; act_cost=5; action_type=2; action_piece_conditions=[108]; "
                     "num_to_action_calculation=calc:3:2; ability_category_type=10111; is_may_ability=false; "
                     "desc=\"Purge\"; desc_long=\"Disrupt up to two enemies.\""},
             {10105, "discount_calculation=calc:3:2; piece_conditions=[115]; is_may_ability=true; act_type=3; "
                     "act_cost=0; desc=\"Beacon\"; desc_long=\"Spawn an ally for 2 less.\""},
             {10117, "act_type=1; act_cost=23"},
             {10119, "act_type=2; act_cost=6; piece_conditions=[108]; ability_category_type=10112; is_may_ability=true; "
                     "desc=\"Exile\"; desc_long=\"Banish an enemy.\""},
             {10122, "piece_conditions=[108]; calculation=calc:3:1; expire_id=203; desc=\"Bounty\"; "
                     "desc_long=\"Destroyed enemies give 1 more.\"; act_type=2; act_cost=7"},
             {10037, "piece_conditions=[107]; trigger_id=203; trigger_conditions=[29]; pay_cost=false; "
                     "is_may_ability=true; dont_allow_combat_abilities=true; desc=\"Call to Arms\"; "
                     "desc_long=\"An ally uses a blade ability.\""},
             {10038, "piece_conditions=[115]; num_blades_calculation=calc:3:2; desc=\"Whet\"; "
                     "desc_long=\"Two more blades.\""},
             {10041, "piece_conditions=[108]; damage_calculation=calc:3:4; ability_category_type=10109; action_type=1; "
                     "desc=\"Backlash\"; desc_long=\"Banish an enemy: deal 4 damage.\"; trigger_id=2007; "
                     "trigger_conditions=[29]"},
             {10043, "trigger_id=3002; trigger_conditions=[0]; action_type=3; action_piece_conditions=[115]; "
                     "num_to_action_calculation=calc:3:1; ability_category_type=10116; is_may_ability=true; "
                     "desc=\"Cull\"; desc_long=\"Destroy a creature.\""},
             {10044, "piece_conditions=[107]; action_type=4; invert_condition=true; trigger_conditions=[29]; "
                     "activated_ability=10122; desc=\"Vengeance\"; desc_long=\"Remove an ally in combat, then Reprisal.\""},
             {10103, "trigger_id=204; trigger_conditions=[29]"},
             {10107, ""},
             {10108, "lineage=" + std::to_string(LINEAGE_KESSEL) + "; desc=\"Kessel Hunger\""},
             // The single trigger_condition becomes a list of one; the
             // trigger_conditions list beside it is not read.
             {10120, "piece_conditions=[108]; trigger_id=702; trigger_conditions=[29]; ability_category_type=10113; "
                     "is_may_ability=false; desc=\"Banishing Ward\"; desc_long=\"Banish an enemy that enters.\""},
         }},
        {"ward_warden.qpd",
         // The item without text is left out.
         "Could not find string under activation_types\n",
         {
             {10204, ""},
             // An unknown attack type gives 0.
             {10218, "amount=1; piece_conditions=[108]; cant_attack_conditions=[29]; attack_types=[1,3,0]; "
                     "desc=\"Hold the Line\"; desc_long=\"Enemies cannot attack in combat.\""},
             // An unknown activation type gives -100.
             {10219, "activation_types=[4,2,-100]; piece_conditions=[115]; desc=\"Silence\"; "
                     "desc_long=\"Creatures cannot use shields or spawn abilities.\""},
             {10220, "piece_conditions=[107]; ability_piece_conditions=[108]; desc=\"Veiled\"; "
                     "desc_long=\"Enemy abilities cannot target allies.\""},
             {10221, "amount=2; piece_conditions=[108]; desc=\"Trophies\"; desc_long=\"Destroyed enemies give 2 conquest.\""},
             {10222, "name=\"Ghoul\"; num_to_not_count=3; amount_towards=2; desc=\"Horde\"; "
                     "desc_long=\"Ghouls count less.\""},
             {10223, "piece_conditions=[107]; do_effect_if_disrupted_or_destroyed=true; do_effect_piece_conditions=[108]; "
                     "effect_piece_conditions=[115]; expire_id=204; desc=\"Steadfast\"; "
                     "desc_long=\"Allies cannot be disrupted.\""},
             {10227, "piece_conditions=[115]; desc=\"Kin\"; desc_long=\"Counts towards pairs.\""},
             {10123, "piece_conditions=[107]; power_calculation=calc:3:3; defense_calculation=calc:3:2; "
                     "life_calculation=calc:3:4; expire_id=204; act_type=2; act_cost=8; desc=\"Awaken\"; "
                     "desc_long=\"This location becomes a creature.\""},
             {10124, "piece_conditions=[108]; calculation=calc:3:2; expire_id=203; desc=\"Marked Bounty\"; "
                     "desc_long=\"A marked enemy gives 2 more.\"; act_type=2; act_cost=9"},
             {10202, "amount=3; act_type=2; act_cost=10"},
             {10210, "act_type=0; act_cost=24"},
             {10225, "cell_conditions=[0]; expire_id=204; act_type=4; act_cost=27; desc=\"Snare\"; "
                     "desc_long=\"Nothing shifts out of scoring cells.\""},
             {10228, "spawn_point_calculation=calc:3:2; piece_conditions=[108]; one_shot=true; spawning_only=false; "
                     "act_type=2; act_cost=11; desc=\"Harvest Rite\"; desc_long=\"Enemies give 2 spawn points once.\""},
             {10212, "amount=2"},
             {10215, ""},
             {10224, "piece_conditions=[107]; trigger_id=3002; trigger_conditions=[29]; expire_id=204; "
                     "desc=\"Rally Point\"; desc_long=\"Allies hold when one falls.\""},
             {10226, "cell_conditions=[1]; expire_id=203; trigger_id=2007; trigger_conditions=[29]; desc=\"Quagmire\"; "
                     "desc_long=\"Nothing shifts after combat.\""},
         }},
        {"doom_warden.qpd",
         "",
         {
             {10230, "piece_conditions=[108]; desc=\"Rooted\"; desc_long=\"Enemies cannot move.\""},
             {10231, "piece_conditions=[107]; allow_spawn_conditions=[0]; enable_when_not_in_play=true; "
                     "desc=\"Gatekeeper\"; desc_long=\"Allies spawn only into scoring cells.\""},
             {10236, "piece_conditions=[107]; desc=\"Sway\"; desc_long=\"You choose where allies are disrupted to.\""},
             {10237, "piece_conditions=[115]; opponent_cant_gain=true; desc=\"Stalemate\"; "
                     "desc_long=\"No one gains victory points.\""},
             {10238, "piece_conditions=[108]; desc=\"Slip Away\"; desc_long=\"Enemies may shift while engaged.\""},
             {10240, "piece_conditions=[107]; desc=\"Unbreakable\"; desc_long=\"Allies cannot be destroyed.\""},
             {10339, "piece_conditions=[107]; desc=\"Relentless\"; desc_long=\"Deathblows in any action phase.\""},
             {10341, "piece_conditions=[107]; cell_conditions=[0]; replacement=false; desc=\"Disorder\"; "
                     "desc_long=\"Allies are disrupted to scoring cells.\""},
             // "MM" gives its first character; an unknown attack type 0.
             {10342, "piece_conditions=[115]; multiplier_calculation=calc:3:2; attack_types=[2,1,0]; "
                     "dice_sides=['B','M']; desc=\"Loaded Dice\"; desc_long=\"Blades and misses count double.\""},
             {10232, "piece_conditions=[108]; attribute_type=3; x_calculation=calc:3:2; act_type=2; act_cost=12; "
                     "desc=\"Bar the Mighty\"; desc_long=\"Enemies of spawn cost X cannot spawn.\""},
             {10234, "choice=true; act_type=2; act_cost=13; desc=\"Seize the Day\"; desc_long=\"Choose who acts first.\""},
             {10239, "act_type=2; act_cost=14"},
             {10309, "act_type=0; act_cost=22"},
             {10310, "act_type=2; act_cost=15"},
             {10313, "act_type=2; act_cost=16"},
             {10320, "amount=2; piece_condition=115; act_type=2; act_cost=17; desc=\"Deathswarm\"; "
                     "desc_long=\"Two creatures rise.\""},
             {10321, "act_type=2; act_cost=18"},
             {10326, "act_type=1; act_cost=22; amount_calculation=calc:3:2; ability_category_type=10325; "
                     "piece_conditions=[108]; num_targets=2; desc=\"Firebolt\"; "
                     "desc_long=\"Deal 2 damage to two enemies.\""},
             // The activation type and cost come last.
             {10340, "piece_conditions=[108]; ability_category_type=10314; is_may_ability=true; opponent_controls=true; "
                     "mark_in_combat=false; desc=\"Execute\"; desc_long=\"Destroy an enemy.\"; act_type=2; act_cost=19"},
             {10229, "spawn_point_calculation=calc:3:1; piece_conditions=[108]; one_shot=false; spawning_only=true; "
                     "trigger_id=203; trigger_conditions=[29]; desc=\"Grave Tithe\"; "
                     "desc_long=\"Enemies give 1 spawn point while spawning.\""},
             {10235, "choice=false; trigger_id=203; trigger_conditions=[29]; desc=\"Foresight\"; "
                     "desc_long=\"The opponent chooses who acts first.\""},
             {10311, ""},
             {10312, "dice=2; damage=3; blades=1; desc=\"Dicestrike\"; desc_long=\"Roll two dice for damage.\""},
             {10316, ""},
             {10317, "amount_calculation=calc:3:2; desc=\"Deathblast\"; desc_long=\"Deal 2 damage when destroyed.\""},
             {10319, "amount=1"},
             {10337, "trigger_id=2007; trigger_conditions=[29]; amount_calculation=calc:3:1; ability_category_type=10338; "
                     "piece_conditions=[115]; num_targets=3; desc=\"Retribution\"; "
                     "desc_long=\"Deal 1 damage to three creatures.\""},
         }},
    };
    // Counts how often each type id appears across all expected lists; std::map operator[] starts
    // a new key at zero.
    std::map<int, int> seen;
    for (const range_fixture_10037& fixture : fixtures) {
        // Loads the fixture and returns the piece together with what was printed to stdout and
        // what was logged during the load.
        piece_file_read read = read_piece_file_capturing(tables_10037_fixtures + "/" + fixture.file);
        ASSERT_NE(read.p, nullptr) << fixture.file;
        // The printed text must match exactly, including the empty string for blade_warden and
        // doom_warden.
        EXPECT_EQ(fixture.printed, read.printed) << fixture.file;
        // No fixture may log anything; notices about dropped list items go to stdout and are
        // checked above.
        EXPECT_EQ("", read.logged) << fixture.file;
        // Compares the whole ordered list, so an ability in the wrong list, a reordered argument
        // or a changed value all fail here.
        EXPECT_EQ(fixture.records, records_10037(*read.p)) << fixture.file;
        for (const auto& record : fixture.records)
            ++seen[record.first];
    }
    // Every type of the range once.
    EXPECT_EQ(kinds_10037_to_10342.size(), seen.size());
    // With the size check above, a count of one for every table key means no type is missing, none
    // is repeated and no type outside the table is expected.
    for (const auto& entry : kinds_10037_to_10342)
        EXPECT_EQ(1, seen[entry.first]) << entry.first;
}

// The nested activated ability of 10044 is a whole ability of its own,
// completed, owned by the same piece and in none of its lists; the single
// trigger condition of 10120 is the ability's one trigger condition.
TEST(ElementTables10037To10342, NestedAbilitiesAndSingleTriggerConditionsReachTheClass)
{
    // The nested ability of 10044 is built through the same recording classes, so its record can
    // be read as well.
    scoped_recording_classes classes(kinds_10037_to_10342);
    piece_file_read read = read_piece_file_capturing(tables_10037_fixtures + "/blade_warden.qpd");
    ASSERT_NE(read.p, nullptr);
    // In blade_warden the triggered list runs 10037, 10038, 10041, 10043, 10044, ..., so index 4
    // is the 10044 ability.
    const triggered_ability* vengeance = read.p->triggered_abilities[4];
    ASSERT_EQ(ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT, vengeance->type_id);
    // nested(4) takes the constructor argument at position 4 counted from zero; in the 10044
    // record that is activated_ability, after piece_conditions, action_type, invert_condition and
    // trigger_conditions.
    const ability* reprisal = kept_record(vengeance)->nested(4);
    ASSERT_NE(reprisal, nullptr);
    EXPECT_EQ("Reprisal", reprisal->desc);
    EXPECT_EQ(read.p.get(), reprisal->owner);
    // The nested type is of activated style in the kinds table, so the static_cast to
    // activated_ability is valid and exposes the activation cost that ability lacks.
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE,
              static_cast<const activated_ability*>(reprisal)->activation_cost);
    // The nested ability's own record shows it was completed with its own conditions, calculation,
    // texts and activation before being handed to the outer ability.
    EXPECT_EQ("piece_conditions=[107]; calculation=calc:3:2; expire_id=204; desc=\"Reprisal\"; "
              "desc_long=\"Allied losses pay 2 more.\"; act_type=1; act_cost=25",
              record_text(*kept_record(reprisal)));
    // The nested ability must not appear on the piece's activated list, or it would be shown and
    // usable on its own.
    for (const activated_ability* a : read.p->activated_abilities)
        EXPECT_NE(reprisal, a);
    // The load store holds every listed ability plus the one nested ability, so its count is one
    // more than the three lists together.
    EXPECT_EQ(read.p->static_abilities.size() + read.p->activated_abilities.size() +
                  read.p->triggered_abilities.size() + 1,
              read.p->load_store->ability_count());

    // Index 8 is the last triggered ability of blade_warden, the 10120 one.
    const triggered_ability* ward = read.p->triggered_abilities[8];
    ASSERT_EQ(ABILITY_TYPE_BANISH_SINGLE_TRIGGERED, ward->type_id);
    // The single trigger_condition element becomes a list of exactly one; a second entry would
    // mean the trigger_conditions list beside it had also been read.
    ASSERT_EQ(1u, ward->trigger_conditions.size());
    EXPECT_EQ(CONDITION_TYPE_IN_COMBAT, ward->trigger_conditions[0]->type_id);
    // The trigger_id element reaches the class as its trigger_event member.
    EXPECT_EQ(EVENT_ID_PIECE_ENTERED_CELL, ward->trigger_event);
}

// Missing optional elements take the case's defaults; 10223 reads its
// follow-up elements only when its flag asks for them; an unknown piece
// attribute gives -1.
TEST(ElementTables10037To10342, DefaultsAndReadsThatDependOnAFlag)
{
    // Registered again because this test writes its own piece and reads the kept records of its
    // abilities.
    scoped_recording_classes classes(kinds_10037_to_10342);
    // Texts every ability reads, kept short so the expected records stay readable.
    const std::string texts = "<desc>D</desc><desc_long>L</desc_long>";
    // One activation type and cost shared by all activated abilities and the nested one; they show
    // up in the records as act_type=2 and act_cost=2.
    const std::string act = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                            "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>";
    temp_dir dir;
    // The 10223 ability has its flag false but still carries the follow-up elements, which must
    // not be read; 10326 lacks piece_conditions and num_targets; 10340 has an unknown category X
    // and omits opponent_controls and mark_in_combat; 10232 names an unknown piece attribute;
    // 10044's nested DAZE has only type and activation.
    const std::string path = write_piece_10037(
        dir, "defaults.qpd",
        "<static_abilities><static_ability><type>ABILITY_TYPE_CANT_BE_DISRUPTED</type>" + texts +
            "<do_effect_if_disrupted_or_destroyed>false</do_effect_if_disrupted_or_destroyed>"
            "<do_effect_piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ENEMY</id></condition>"
            "</do_effect_piece_conditions>"
            "<effect_piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ALLY</id></condition>"
            "</effect_piece_conditions></static_ability></static_abilities>"
            "<activated_abilities>"
            "<activated_ability><type>ABILITY_TYPE_DEAL_DAMAGE_ACTIVATED</type>" + act + texts +
            "<ability_category_type>ABILITY_TYPE_DRAIN</ability_category_type>"
            "<amount_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></amount_calculation>"
            "</activated_ability>"
            "<activated_ability><type>ABILITY_TYPE_DESTROY_PIECE</type>" + act + texts +
            "<is_may_ability>false</is_may_ability><ability_category_type>X</ability_category_type>"
            "</activated_ability>"
            "<activated_ability><type>ABILITY_TYPE_CANT_SPAWN_MATCH_ATTRIBUTE_X</type>" + act + texts +
            "<x_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></x_calculation>"
            "<attribute_type>PIECE_ATTRIBUTE_WEIGHT</attribute_type></activated_ability>"
            "</activated_abilities><triggered_abilities>"
            "<triggered_ability><type>ABILITY_TYPE_DEAL_DAMAGE_TRIGGERED</type>" + texts +
            "<ability_category_type>ABILITY_TYPE_DRAIN</ability_category_type>"
            "<amount_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></amount_calculation>"
            "<trigger_id>EVENT_ID_PHASE_EXIT</trigger_id></triggered_ability>"
            "<triggered_ability><type>ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT</type>" + texts +
            "<action_type>ACTION_DESTROY</action_type><activated_ability><type>ABILITY_TYPE_DAZE</type>" + act +
            "</activated_ability></triggered_ability>"
            "</triggered_abilities>");
    // The piece is read from the temporary directory; the fixtures directory plays no part in this
    // test.
    piece_file_read read = read_piece_file_capturing(path);
    ASSERT_NE(read.p, nullptr);
    // None of the defaults, the unknown category or the unknown attribute prints a notice.
    EXPECT_EQ("", read.printed);
    // Defaults traced: 10223 gets empty lists and expire_id=0 since the flag is false; 10326 and
    // 10337 get num_targets=1; 10340's unknown category gives 0 and its omitted flags give false
    // and true; 10232's unknown attribute gives -1; 10044 records its nested DAZE as 10309.
    EXPECT_EQ((expected_records_10037{
                  {10223, "piece_conditions=[]; do_effect_if_disrupted_or_destroyed=false; "
                          "do_effect_piece_conditions=[]; effect_piece_conditions=[]; expire_id=0; desc=\"D\"; "
                          "desc_long=\"L\""},
                  {10326, "act_type=2; act_cost=2; amount_calculation=calc:3:1; ability_category_type=10325; "
                          "piece_conditions=[]; num_targets=1; desc=\"D\"; desc_long=\"L\""},
                  {10340, "piece_conditions=[]; ability_category_type=0; is_may_ability=false; "
                          "opponent_controls=false; mark_in_combat=true; desc=\"D\"; desc_long=\"L\"; act_type=2; "
                          "act_cost=2"},
                  {10232, "piece_conditions=[]; attribute_type=-1; x_calculation=calc:3:1; act_type=2; act_cost=2; "
                          "desc=\"D\"; desc_long=\"L\""},
                  {10337, "trigger_id=204; trigger_conditions=[]; amount_calculation=calc:3:1; "
                          "ability_category_type=10325; piece_conditions=[]; num_targets=1; desc=\"D\"; "
                          "desc_long=\"L\""},
                  {10044, "piece_conditions=[]; action_type=3; invert_condition=false; trigger_conditions=[]; "
                          "activated_ability=10309; desc=\"D\"; desc_long=\"L\""},
              }),
              records_10037(*read.p));
}

// The keyword types that the tables list with nothing to read load from an
// element that holds only its type.
TEST(ElementTables10037To10342, KeywordsWithoutElementsNeedOnlyTheirType)
{
    // The bare types still go through recording classes, so an empty record proves no argument was
    // read.
    scoped_recording_classes classes(kinds_10037_to_10342);
    temp_dir dir;
    // Two static and four triggered abilities, each element holding only its type, with no texts
    // or trigger elements.
    const std::string path = write_piece_10037(
        dir, "bare.qpd",
        "<static_abilities><static_ability><type>ABILITY_TYPE_BODYGUARD</type></static_ability>"
        "<static_ability><type>ABILITY_TYPE_COPY_ENEMIES</type></static_ability></static_abilities>"
        "<triggered_abilities><triggered_ability><type>ABILITY_TYPE_BLOODTHIRSTY</type></triggered_ability>"
        "<triggered_ability><type>ABILITY_TYPE_CHAOS_DRIVE</type></triggered_ability>"
        "<triggered_ability><type>ABILITY_TYPE_DETONATE</type></triggered_ability>"
        "<triggered_ability><type>ABILITY_TYPE_OSKELLORD</type></triggered_ability></triggered_abilities>");
    // A keyword that tried to read a required element would end the program here instead of
    // returning a piece.
    piece_file_read read = read_piece_file_capturing(path);
    ASSERT_NE(read.p, nullptr);
    // Loading bare keywords prints nothing.
    EXPECT_EQ("", read.printed);
    // Static first, then triggered, so the ids follow the element order in the file: BODYGUARD
    // 10104, COPY_ENEMIES 10204, then BLOODTHIRSTY, CHAOS_DRIVE, DETONATE and OSKELLORD.
    EXPECT_EQ((expected_records_10037{{10104, ""}, {10204, ""}, {10107, ""}, {10215, ""}, {10311, ""}, {10316, ""}}),
              records_10037(*read.p));
}

// A class that needs a single condition or a nested ability gets no element
// without a usable one: the ability is skipped with a notice, after its
// elements have been read.
TEST(ElementTables10037To10342, AbilitiesWithoutANeededConditionOrNestedAbilityAreSkipped)
{
    // The skipped abilities' elements are still read through the recording classes before the
    // skip.
    scoped_recording_classes classes(kinds_10037_to_10342);
    const std::string texts = "<desc>D</desc><desc_long>L</desc_long>";
    // Shared start of both banish abilities: trigger, texts, flag and an unknown category, so the
    // two differ only in the condition element that follows.
    const std::string banish = "<type>ABILITY_TYPE_BANISH_SINGLE_TRIGGERED</type><trigger_id>EVENT_ID_PHASE_EXIT</trigger_id>" +
                               texts +
                               "<is_may_ability>true</is_may_ability><ability_category_type>X</ability_category_type>";
    temp_dir dir;
    // Five unusable abilities: DEATHSWARM without a piece_condition, a banish with only a
    // trigger_conditions list, a banish whose single condition is unknown, a 10044 without a
    // nested element, and a 10044 whose nested element is the bodyguard keyword.
    const std::string path = write_piece_10037(
        dir, "unusable.qpd",
        "<activated_abilities><activated_ability><type>ABILITY_TYPE_DEATHSWARM</type>"
        "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
        "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost><amount>2</amount>" +
            texts +
            "</activated_ability></activated_abilities><triggered_abilities>"
            "<triggered_ability>" + banish +
            "<trigger_conditions><condition><id>CONDITION_TYPE_IN_COMBAT</id></condition></trigger_conditions>"
            "</triggered_ability>"
            "<triggered_ability>" + banish +
            "<trigger_condition><id>CONDITION_TYPE_NO_SUCH</id></trigger_condition></triggered_ability>"
            "<triggered_ability><type>ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT</type>" + texts +
            "<action_type>ACTION_DESTROY</action_type></triggered_ability>"
            "<triggered_ability><type>ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT</type>" + texts +
            "<action_type>ACTION_DESTROY</action_type><activated_ability><type>ABILITY_TYPE_BODYGUARD</type>"
            "</activated_ability></triggered_ability>"
            "</triggered_abilities>");
    // A skipped ability does not stop the load; the piece is still returned.
    piece_file_read read = read_piece_file_capturing(path);
    ASSERT_NE(read.p, nullptr);
    // The one activated ability was skipped, leaving the list empty.
    EXPECT_TRUE(read.p->activated_abilities.empty());
    // All four triggered abilities were skipped.
    EXPECT_TRUE(read.p->triggered_abilities.empty());
    // Every notice starts with the file path and a colon.
    const std::string f = path + ": ";
    // Item paths carry a one-based index only where the list has more than one item: the lone
    // activated_ability has none, the four triggered items are [1] to [4].
    for (const std::string& expected :
         {f + "activated_abilities/activated_ability: piece_condition missing or unusable, ability skipped\n",
          f + "triggered_abilities/triggered_ability[1]: trigger_condition missing or unusable, ability skipped\n",
          f + "triggered_abilities/triggered_ability[2]: trigger_condition missing or unusable, ability skipped\n",
          f + "triggered_abilities/triggered_ability[3]: nested activated_ability missing or unusable, ability "
              "skipped\n",
          f + "triggered_abilities/triggered_ability[4]: nested activated_ability missing or unusable, ability "
              "skipped\n"})
        EXPECT_NE(std::string::npos, read.printed.find(expected)) << expected << "\n---\n" << read.printed;
}

// A missing required element ends the program with exit code 25, naming
// the first missing one in the case's reading order.
TEST(ElementTables10037To10342DeathTest, TheFirstMissingRequiredElementEndsTheProgram)
{
    // A death case: a label for the failure output, the ability kind, the children of the item,
    // and the expected output pattern.
    struct fatal_case_10037 {
        const char* what;
        // One of static, activated or triggered, turned into the list and item element names
        // below.
        std::string list_and_item;
        // Each case holds just the elements read before the missing one, so the message shows
        // which element the class reads first.
        std::string children;
        // A regular expression for EXPECT_EXIT; ".*" lets a second line, naming the item path,
        // follow the first message.
        std::string message;
    };
    // Activation used by cases that must get past act_type and act_cost.
    const std::string act = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                            "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>";
    // Texts used by cases that must get past desc and desc_long.
    const std::string texts = "<desc>D</desc><desc_long>L</desc_long>";
    // The first two cases show reading order differs by class: 10039 with only its type fails on
    // desc, while 10040 fails on its activation type; the last case fails inside the nested
    // element and names its path.
    const fatal_case_10037 cases[] = {
        {"10039: desc before act_type", "activated", "<type>ABILITY_TYPE_ATTRIBUTE_MODIFY_ACTIVATED</type>",
         "Could not find string desc\n"},
        {"10040: act_type before desc", "activated", "<type>ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED</type>",
         "Could not find activation type\n"},
        {"10218: amount before desc", "static", "<type>ABILITY_TYPE_CHECK_LEGAL_ATTACKER</type>",
         "Could not find int value with name amount\n"},
        {"10108: lineage before desc", "triggered", "<type>ABILITY_TYPE_BLOODTHIRSTY_LINEAGE</type>",
         "Could not find string lineage\n"},
        {"10223: expire_id when the flag asks for it", "static",
         "<type>ABILITY_TYPE_CANT_BE_DISRUPTED</type>" + texts +
             "<do_effect_if_disrupted_or_destroyed>true</do_effect_if_disrupted_or_destroyed>",
         "Could not find string expire_id\n.*static_abilities/static_ability: required element missing\n"},
        {"10340: is_may_ability", "activated", "<type>ABILITY_TYPE_DESTROY_PIECE</type>" + act + texts,
         "Could not find bool value with name is_may_ability\n"},
        {"10234: choice after the others", "activated",
         "<type>ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_ACTIVATED</type>" + act + texts,
         "Could not find bool value with name choice\n"},
        {"10309: the activation type, desc present", "activated", "<type>ABILITY_TYPE_DAZE</type>" + texts,
         "Could not find activation type\n"},
        {"10120: trigger_id before the texts", "triggered",
         "<type>ABILITY_TYPE_BANISH_SINGLE_TRIGGERED</type>",
         "Could not find string trigger_id\n"},
        {"10044: inside the nested ability", "triggered",
         "<type>ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT</type>" + texts +
             "<action_type>ACTION_DESTROY</action_type><activated_ability><type>ABILITY_TYPE_DAZE</type>"
             "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type></activated_ability>",
         "Could not find activation cost\n.*triggered_ability/activated_ability: required element missing\n"},
    };
    // parse_piece_file is called directly in the death tests, so the name tables are set up first.
    init_name_tables();
    for (const fatal_case_10037& f : cases) {
        // A fresh directory per case, so the shared file name fatal.qpd never holds an earlier
        // case.
        temp_dir dir;
        // For example "static" gives static_abilities and static_ability.
        const std::string list = f.list_and_item + "_abilities";
        const std::string item = f.list_and_item + "_ability";
        const std::string path =
            write_piece_10037(dir, "fatal.qpd", "<" + list + "><" + item + ">" + f.children + "</" + item + "></" + list + ">");
        // The body runs in a child process; dup2(2, 1) sends stdout into stderr, so notices
        // printed to stdout are matched along with the exit message, and the child must exit with
        // code 25.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                parse_piece_file(path);
            },
            ::testing::ExitedWithCode(25), f.message)
            << f.what;
    }
}

}  // namespace
