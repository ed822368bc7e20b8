// Ability elements of the types from 10807 to 11725 (insubordination,
// limits, moves, attack-dice changes, keywords and reactive abilities):
// the argument record of each case, the defaults and ignored children, the
// question-mark warning of the attack-dice changes, the skipped abilities
// that lack what their class needs, and the fatal missing elements.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/loader/element_cases.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"
#include "support/piece_file_read.h"
#include "support/recording_abilities.h"
#include "support/temp_dir.h"

namespace {

const std::string fixtures_10807_to_11725 = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/10807_to_11725";

// The kind of the class of each type from 10807 to 11725 that has a case.
const std::map<int, int> kinds_10807_to_11725 = {
    {ABILITY_TYPE_INSUBORDINATION_ENTRY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_INSUBORDINATION_ASSEMBLY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_INSUBORDINATION_REINFORCEMENT, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_INSUBORDINATION_ENERGY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_INTER, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_LEAD, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_LEGENDARY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_LOSE_ABILITIES, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_LIMIT_CAN_SHIFT, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_LIMIT_CAN_SHIFT_AND_OR_ATTACK, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_LIMIT_CAN_ENTER_ZONE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_MIMIC, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MINDSTRIKE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MINDTHIEF, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MOVE_AFTER_SPAWNING, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MOVE_SINGLE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MOVE_SINGLE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MOVE_MULTIPLE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MOVE_MULTIPLE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MOVE_OR_ACTION, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MODIFY_NUM_ATTACK_DICE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_MODIFY_CAN_CLAIM, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_MOVE_IF_SELECTED_DESTROYED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MODIFY_SPAWN_ABILITY_COST, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_MODIFY_INITIATIVE_ROLL, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MOVE_MATCH_PIECES_TO_ZONE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MULTIPLE_ACTIONS_AND_MOVE_SINGLE_X_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MOVE_SINGLE_AND_ACTION_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MOVE_REPLACES_DISRUPTION, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_MODIFY_VENOM_CLEAR_EVENT, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_NITRO, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_PARTING_SHOT, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_PROVOKE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_PHANTOM, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_PAY_SPAWN_POINTS_OR_ACTION, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_PUT_MULTIPLE_INTO_PLAY_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RIPE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RECKLESS_HUNGER, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RAMPAGE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_REGENERATE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_REWIND, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RIPOSTE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RAGE_OF_ONE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_REWARD, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_REINCARNATE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RUSH_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_RUSH_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_REACTIVE_ACTIVATED_ABILITY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_REACTIVE_STATIC_ABILITY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RELENTLESS, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_REROLL_ATTACK_DICE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_RIP, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION, ABILITY_STYLE_STATIC},
};

// The records of the piece's abilities, each as "ID: RECORD", static, then
// activated, then triggered abilities, each list in document order.
std::vector<std::string> records_of(const piece& p)
{
    std::vector<const ability*> all(p.static_abilities.begin(), p.static_abilities.end());
    all.insert(all.end(), p.activated_abilities.begin(), p.activated_abilities.end());
    all.insert(all.end(), p.triggered_abilities.begin(), p.triggered_abilities.end());
    std::vector<std::string> records;
    for (const ability* a : all) {
        const ability_record* record = kept_record(a);
        if (record == nullptr) {
            records.push_back(std::to_string(a->type_id) + ": not a recording class");
            continue;
        }
        EXPECT_EQ(kinds_10807_to_11725.at(a->type_id), a->style) << a->type_id;
        records.push_back(std::to_string(a->type_id) + ": " + record_text(*record));
    }
    return records;
}

// Every type of the range that the type table marks as built by the loader
// has its case, and no other type of the range has one.
TEST(ElementTables10807To11725, EveryLoadedTypeOfTheRangeHasACase)
{
    std::size_t with_case = 0;
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        if (entry.id < 10807 || entry.id > 11725)
            continue;
        const bool listed = kinds_10807_to_11725.count(entry.id) != 0;
        EXPECT_EQ(listed, find_element_case(entry.id) != nullptr) << entry.name;
        if (find_element_case(entry.id) != nullptr)
            ++with_case;
    }
    EXPECT_EQ(57u, with_case);
    EXPECT_EQ(57u, kinds_10807_to_11725.size());
}

TEST(ElementTables10807To11725, InsubordinationToMoveSingleGiveTheirConstructorRecords)
{
    scoped_recording_classes classes(kinds_10807_to_11725);
    piece_file_read loaded = read_piece_file_capturing(fixtures_10807_to_11725 + "/insubordination_to_move_single.qpd");
    ASSERT_NE(loaded.p, nullptr);
    EXPECT_EQ("", loaded.printed);
    EXPECT_EQ("", loaded.logged);
    EXPECT_EQ((std::vector<std::string>{
                  // The name, not desc, names the legendary miniature.
                  "11107: name=\"Grimwald\"",
                  // Both lists keep document order and duplicates.
                  "11108: ability_styles=[2,0,2]; activation_types=[4,0,4]; piece_conditions=[108]; "
                  "desc=\"Silence\"; desc_long=\"Enemies lose their shields and triggers.\"",
                  "11109: piece_conditions=[108]; zone_conditions=[0]; desc=\"Pin\"; "
                  "desc_long=\"Enemies cannot shift into scoring cells.\"",
                  "11112: piece_conditions=[115]; src_zone_conditions=[29]; dest_zone_conditions=[0]; desc=\"Wall\"; "
                  "desc_long=\"Creatures in combat cannot reach scoring cells.\"",
                  "10813: act_type=2; act_cost=1",
                  "11106: piece_condition=107; act_type=1; act_cost=23; desc=\"Lead\"; desc_long=\"An ally follows.\"",
                  "11111: piece_conditions=[108]; limit_attack=true; limit_shift=false; is_may_ability=true; "
                  "player_chooses=false; expire_id=202; desc=\"Hobble\"; desc_long=\"An enemy cannot strike this "
                  "turn.\"; act_type=2; act_cost=3",
                  "11209: amount=3; act_type=4; act_cost=27",
                  "11210: act_type=0; act_cost=22",
                  // Piece conditions before the destination conditions.
                  "11214: act_type=2; act_cost=2; piece_conditions=[107]; dest_zone_conditions=[0]; "
                  "ability_category_type=11202; is_may_ability=true; opponent_controls=true; "
                  "active_player_controls=true; desc=\"Step\"; desc_long=\"Move an ally to a scoring cell.\"",
                  "10807: trigger_id=700; trigger_conditions=[29]",
                  "10808: trigger_id=203; trigger_conditions=[0]",
                  "10809: trigger_id=704; trigger_conditions=[]",
                  "10810: amount=3; trigger_id=201; trigger_conditions=[29]",
                  "11207: ",
                  "11213: piece_conditions=[107]; desc=\"Scramble\"; desc_long=\"An ally that enters play may move.\"",
                  "11215: piece_conditions=[108]; dest_zone_conditions=[29]; trigger_id=2007; trigger_conditions=[0]; "
                  "ability_category_type=11102; is_may_ability=false; opponent_controls=true; "
                  "active_player_controls=false; desc=\"Drag\"; desc_long=\"After combat, pull an enemy in.\"",
              }),
              records_of(*loaded.p));
    // The keyword abilities take no desc or desc_long; mimic takes no
    // trigger from its element.
    for (const ability* a : loaded.p->triggered_abilities) {
        if (a->type_id == ABILITY_TYPE_MIMIC || a->type_id == ABILITY_TYPE_INSUBORDINATION_ENTRY) {
            EXPECT_EQ("", a->desc) << a->type_id;
            EXPECT_EQ("", a->desc_long) << a->type_id;
        }
    }
}

TEST(ElementTables10807To11725, MoveMultipleToNoDamageGiveTheirConstructorRecords)
{
    scoped_recording_classes classes(kinds_10807_to_11725);
    piece_file_read loaded = read_piece_file_capturing(fixtures_10807_to_11725 + "/move_multiple_to_no_damage.qpd");
    ASSERT_NE(loaded.p, nullptr);
    EXPECT_EQ("", loaded.printed);
    EXPECT_EQ("", loaded.logged);
    EXPECT_EQ((std::vector<std::string>{
                  // An unknown attack type adds ATTACK_TYPE_UNKNOWN.
                  "11219: power_calculation=calc:3:2; attack_types=[1,3,0]; attackers_conditions=[107]; "
                  "attack_cell_conditions=[29]; desc=\"Volley\"; desc_long=\"Allies roll 2 more dice.\"",
                  "11220: piece_conditions=[108]; can_claim=false; desc=\"Unwelcome\"; "
                  "desc_long=\"Enemies cannot claim.\"",
                  "11222: amount_calculation=calc:3:1; piece_conditions=[115]; desc=\"Thrift\"; "
                  "desc_long=\"Spawn abilities cost 1 less.\"",
                  "11223: amount_calculation=calc:3:2; desc=\"Eager\"; desc_long=\"Initiative rolls 2 higher.\"",
                  "11224: val_to_replace='m'; replacement_val='B'; desc=\"Whetstone\"; "
                  "desc_long=\"Misses count as blades.\"",
                  "11301: number=4",
                  "11216: act_type=2; act_cost=4; num_to_move_calculation=calc:3:2; num_spaces_to_move=3; "
                  "piece_conditions=[107]; dest_zone_conditions=[0]; post_action_type=2; "
                  "post_action_piece_conditions=[108]; ability_category_type=11103; is_may_ability=true; "
                  "may_at_start_only=true; desc=\"March\"; "
                  "desc_long=\"Two allies move three cells, then enemies are disrupted.\"",
                  // The activation type and cost come last.
                  "11221: destroy_piece_conditions=[108]; move_piece_conditions=[107]; src_zone_conditions=[29]; "
                  "dest_zone_conditions=[0]; cost_calculation=calc:3:1; is_may_ability=false; desc=\"Advance\"; "
                  "desc_long=\"If the marked enemy falls, an ally takes its cell.\"; act_type=0; act_cost=26",
                  "11225: val_to_replace='1'; replacement_val='3'; act_type=1; act_cost=24; desc=\"Hone\"; "
                  "desc_long=\"Ones count as threes.\"",
                  "11226: act_type=2; act_cost=5; piece_conditions=[115]; zone_conditions=[0]; "
                  "ability_category_type=11102; is_may_ability=true; desc=\"Muster\"; "
                  "desc_long=\"All creatures gather in a scoring cell.\"",
                  "11228: act_type=2; act_cost=6; piece_conditions=[107]; dest_zone_conditions=[29]; action_type=1; "
                  "action_piece_conditions=[108]; num_to_action_calculation=calc:3:2; ability_category_type=11200; "
                  "is_may_ability=false; desc=\"Purge and Pursue\"; "
                  "desc_long=\"Banish two enemies, then move an ally.\"",
                  "11233: clear_id=202; expire_id=2007; act_type=2; act_cost=7; desc=\"Lingering Venom\"; "
                  "desc_long=\"Venom stays until combat ends.\"",
                  "11303: cell_conditions=[0]; expire_id=204; act_type=4; act_cost=27; desc=\"Sanctuary\"; "
                  "desc_long=\"No damage in a scoring cell this phase.\"",
                  // may_at_start_only is not read by the triggered form.
                  "11217: num_to_move_calculation=calc:3:1; num_spaces_to_move=2; piece_conditions=[108]; "
                  "dest_zone_conditions=[29]; post_action_type=3; post_action_piece_conditions=[115]; "
                  "trigger_id=3002; trigger_conditions=[0]; ability_category_type=11113; is_may_ability=true; "
                  "desc=\"Scatter\"; desc_long=\"When a piece is destroyed, an enemy moves two cells.\"",
                  // The amount comes first.
                  "11218: amount=2; action_type=0; trigger_id=2006; trigger_conditions=[29]; piece_conditions=[108]; "
                  "dest_zone_conditions=[0]; move_all_at_once=true; desc=\"Flee or Fall\"; "
                  "desc_long=\"Two enemies move away or are sacrificed.\"",
                  "11231: piece_conditions=[107]; dest_zone_conditions=[0]; trigger_id=1500; trigger_conditions=[29]; "
                  "action_type=4; action_piece_conditions=[108]; ability_category_type=11212; is_may_ability=true; "
                  "opponent_controls=true; desc=\"Displace\"; desc_long=\"An ally moves and an enemy leaves the game.\"",
                  "11232: piece_conditions=[107]; zone_conditions=[0]; opponent_controls=true; desc=\"Slip Away\"; "
                  "desc_long=\"A disrupted ally moves instead.\"",
                  "11304: cell_conditions=[0]; trigger_id=2006; trigger_conditions=[29]; expire_id=2007; "
                  "desc=\"Haven\"; desc_long=\"No damage in a scoring cell this combat.\"",
              }),
              records_of(*loaded.p));
}

TEST(ElementTables10807To11725, PartingShotToRemoveFromPlayGiveTheirConstructorRecords)
{
    scoped_recording_classes classes(kinds_10807_to_11725);
    init_name_tables();
    piece_file_read loaded = read_piece_file_capturing(fixtures_10807_to_11725 + "/parting_shot_to_remove_from_play.qpd");
    ASSERT_NE(loaded.p, nullptr);
    EXPECT_EQ("", loaded.printed);
    EXPECT_EQ("", loaded.logged);
    EXPECT_EQ((std::vector<std::string>{
                  "11708: ",
                  "11725: piece_conditions=[108]; always_on=true; desc=\"Exile\"; "
                  "desc_long=\"Destroyed enemies leave play instead.\"",
                  "11510: act_type=0; act_cost=22",
                  "11713: act_type=2; act_cost=1",
                  "11715: act_type=1; act_cost=23",
                  "11722: piece_conditions=[108]; act_type=2; act_cost=3; desc=\"Rip\"; "
                  "desc_long=\"Use an enemy's blade ability.\"",
                  "11509: amount=2",
                  "11511: ",
                  "11513: action_type=2; piece_conditions=[108]; spawn_points_calculation=calc:3:2; trigger_id=702; "
                  "trigger_conditions=[29]; desc=\"Toll Gate\"; desc_long=\"An entering enemy pays 2 or is "
                  "disrupted.\"",
                  "11515: combined_cost_calculation=calc:3:5; is_may_ability=true; piece_conditions=[115]; "
                  "dest_zone_conditions=[0]; trigger_id=3002; trigger_conditions=[29]; desc=\"Host\"; "
                  "desc_long=\"Creatures costing 5 in all enter play.\"",
                  "11705: amount=1",
                  "11706: conquest=2; dice=3",
                  "11707: ",
                  "11710: ",
                  "11711: ",
                  "11712: ",
                  "11714: ",
                  "11716: trigger_id=2006; trigger_conditions=[29]",
                  // RIP, an empty id and a name that is no type; desc_long is
                  // not read.
                  "11717: desc=\"Answer\"; reactive_ids=[11722,-1,0]; activated_ability=11510",
                  // No reactive_ids, no list.
                  "11718: desc=\"Brace\"; reactive_ids=[]; expire_id=202; static_ability=11708",
                  "11720: ",
                  "11721: piece_conditions=[107]; attack_types=[1,2]; up_to=true; is_may=false; "
                  "reroll_calculation=calc:3:2; advantage_controller=true; desc=\"Second Chance\"; "
                  "desc_long=\"Reroll up to two dice.\"",
              }),
              records_of(*loaded.p));
    // No lookup enters a name into the type table.
    EXPECT_EQ(398u, ability_type_map.size());
    EXPECT_EQ(0u, ability_type_map.count("ABILITY_TYPE_ZZZ"));
    // The rampage keeps no trigger from its element.
    for (const ability* a : loaded.p->triggered_abilities) {
        if (a->type_id == ABILITY_TYPE_RAMPAGE) {
            EXPECT_EQ("", a->desc);
        }
    }
    // The two nested abilities are in the store, not in the piece's lists.
    EXPECT_EQ(24u, loaded.p->load_store->ability_count());
}

// What may be left out has its default; what a type does not read changes
// nothing; a question mark is warned about and kept; a lead without a usable
// single piece condition is skipped.
TEST(ElementTables10807To11725, DefaultsWarningsAndSkippedLeads)
{
    scoped_recording_classes classes(kinds_10807_to_11725);
    const std::string path = fixtures_10807_to_11725 + "/defaults.qpd";
    piece_file_read loaded = read_piece_file_capturing(path);
    ASSERT_NE(loaded.p, nullptr);
    const std::string f = path + ": ";
    EXPECT_EQ("ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES: Invalid character specified in XML file for 'val_to_replace'\n"
              "ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES: Invalid character specified in XML file for 'replacement_val'\n"
              "ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED: Invalid character specified in XML file for "
              "'replacement_val'\n" +
                  f + "activated_abilities/activated_ability[5]: piece_condition missing or unusable, ability skipped\n" +
                  f + "activated_abilities/activated_ability[6]: piece_condition missing or unusable, ability skipped\n",
              loaded.printed);
    EXPECT_EQ("No condition handler for cond_type CONDITION_TYPE_NO_SUCH: -1\n", loaded.logged);
    EXPECT_EQ((std::vector<std::string>{
                  "11108: ability_styles=[]; activation_types=[]; piece_conditions=[]; desc=\"Hush\"; "
                  "desc_long=\"Nothing is lost.\"",
                  "11224: val_to_replace='?'; replacement_val='?'; desc=\"Riddle\"; desc_long=\"Question marks.\"",
                  // An empty category names no type.
                  "11214: act_type=2; act_cost=1; piece_conditions=[]; dest_zone_conditions=[]; "
                  "ability_category_type=0; is_may_ability=false; opponent_controls=false; "
                  "active_player_controls=false; desc=\"Shuffle\"; desc_long=\"Move a piece.\"",
                  "11216: act_type=2; act_cost=2; num_to_move_calculation=calc:3:1; num_spaces_to_move=1; "
                  "piece_conditions=[]; dest_zone_conditions=[]; post_action_type=-1; "
                  "post_action_piece_conditions=[]; ability_category_type=0; is_may_ability=true; "
                  "may_at_start_only=false; desc=\"Drift\"; desc_long=\"Pieces drift one cell.\"",
                  // An empty post action is no action.
                  "11216: act_type=2; act_cost=2; num_to_move_calculation=calc:3:1; num_spaces_to_move=1; "
                  "piece_conditions=[]; dest_zone_conditions=[]; post_action_type=-1; "
                  "post_action_piece_conditions=[]; ability_category_type=11113; is_may_ability=true; "
                  "may_at_start_only=false; desc=\"Drift Again\"; desc_long=\"An empty post action is none.\"",
                  "11225: val_to_replace='B'; replacement_val='?'; act_type=0; act_cost=22; desc=\"Doubt\"; "
                  "desc_long=\"Blades become question marks.\"",
                  "11215: piece_conditions=[]; dest_zone_conditions=[]; trigger_id=201; trigger_conditions=[]; "
                  "ability_category_type=11102; is_may_ability=true; opponent_controls=false; "
                  "active_player_controls=false; desc=\"Wander\"; desc_long=\"A piece wanders each turn.\"",
                  "11217: num_to_move_calculation=calc:3:3; num_spaces_to_move=1; piece_conditions=[]; "
                  "dest_zone_conditions=[]; post_action_type=-1; post_action_piece_conditions=[]; trigger_id=201; "
                  "trigger_conditions=[]; ability_category_type=11113; is_may_ability=false; desc=\"Stampede\"; "
                  "desc_long=\"Pieces run one cell.\"",
                  "11218: amount=1; action_type=1; trigger_id=201; trigger_conditions=[]; piece_conditions=[]; "
                  "dest_zone_conditions=[]; move_all_at_once=false; desc=\"Budge\"; desc_long=\"Move or be "
                  "banished.\"",
                  // Without action_type the move comes alone.
                  "11231: piece_conditions=[]; dest_zone_conditions=[]; trigger_id=201; trigger_conditions=[]; "
                  "action_type=-1; action_piece_conditions=[]; ability_category_type=11102; is_may_ability=false; "
                  "opponent_controls=false; desc=\"Nudge\"; desc_long=\"A piece moves; nothing else happens.\"",
                  "11232: piece_conditions=[]; zone_conditions=[]; opponent_controls=false; desc=\"Sidestep\"; "
                  "desc_long=\"The owner chooses.\"",
                  "11721: piece_conditions=[]; attack_types=[]; up_to=false; is_may=true; "
                  "reroll_calculation=calc:3:1; advantage_controller=false; desc=\"Retry\"; "
                  "desc_long=\"Reroll one die of any attack.\"",
              }),
              records_of(*loaded.p));
    EXPECT_EQ(398u, ability_type_map.size());
    EXPECT_EQ(0u, ability_type_map.count("ABILITY_TYPE_NOT_A_TYPE"));
}

// A reactive ability needs a nested ability of its own kind: a missing one,
// one that names no type and one of another kind each skip the reactive
// ability with the frame's notice. A good one is completed on its own.
TEST(ElementTables10807To11725, ReactiveAbilitiesNeedANestedAbilityOfTheirKind)
{
    scoped_recording_classes classes(kinds_10807_to_11725);
    const std::string path = fixtures_10807_to_11725 + "/reactive.qpd";
    piece_file_read loaded = read_piece_file_capturing(path);
    ASSERT_NE(loaded.p, nullptr);
    const std::string f = path + ": triggered_abilities/triggered_ability";
    EXPECT_EQ(f + "[2]: nested activated_ability missing or unusable, ability skipped\n" + f +
                  "[3]: nested activated_ability missing or unusable, ability skipped\n" + f +
                  "[4]: nested activated_ability missing or unusable, ability skipped\n" + f +
                  "[6]: nested static_ability missing or unusable, ability skipped\n" + f +
                  "[7]: nested static_ability missing or unusable, ability skipped\n",
              loaded.printed);
    EXPECT_EQ("Could not create ability ABILITY_TYPE_NOPE\n", loaded.logged);
    EXPECT_EQ((std::vector<std::string>{
                  "11717: desc=\"Retort\"; reactive_ids=[11510]; activated_ability=11713",
                  "11718: desc=\"Stiffen\"; reactive_ids=[11722,11713]; expire_id=2007; static_ability=11301",
              }),
              records_of(*loaded.p));

    // Each nested ability carries its own element's completion.
    const ability_record* retort = kept_record(loaded.p->triggered_abilities[0]);
    const activated_ability* reward = static_cast<const activated_ability*>(retort->nested(2));
    EXPECT_EQ(loaded.p.get(), reward->owner);
    ASSERT_EQ(2u, reward->activation_conditions.size());
    EXPECT_EQ(CONDITION_TYPE_PIECE_IS_ALLY, reward->activation_conditions[1]->type_id);
    const ability* nitro = kept_record(loaded.p->triggered_abilities[1])->nested(3);
    ASSERT_EQ(1u, nitro->conditions.size());
    EXPECT_EQ(CONDITION_TYPE_IN_COMBAT, nitro->conditions[0]->type_id);
    // The wrong-kind nested abilities were built, and go with the piece.
    EXPECT_EQ(6u, loaded.p->load_store->ability_count());
}

// A missing required element ends the program with its message and exit
// code 25, the first in the case's reading order.
TEST(ElementTables10807To11725DeathTest, MissingRequiredElementsEndTheProgram)
{
    struct fatal_case_10807 {
        const char* what;
        std::string list_and_item;
        std::string children;
        std::string message;
    };
    const std::string texts = "<desc>D</desc><desc_long>L</desc_long>";
    const std::string act = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                            "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>";
    const fatal_case_10807 cases[] = {
        {"move_or_action needs action_type", "triggered",
         "<type>ABILITY_TYPE_MOVE_OR_ACTION</type>" + texts +
             "<trigger_id>EVENT_ID_NEW_TURN</trigger_id><amount>1</amount>",
         "Could not find string action_type\n.*triggered_abilities/triggered_ability: required element missing\n"},
        {"is_may_ability does not stand for is_may", "triggered",
         "<type>ABILITY_TYPE_REROLL_ATTACK_DICE</type><up_to>true</up_to><is_may_ability>true</is_may_ability>" +
             texts + "<advantage_controller>true</advantage_controller>",
         "Could not find bool value with name is_may\n"},
        {"two characters are no character, and end before replacement_val is read", "static",
         "<type>ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES</type><val_to_replace>??</val_to_replace>" + texts,
         "^Could not find char value with name val_to_replace\n"},
        {"the activated form alike", "activated",
         "<type>ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED</type>" + act +
             "<val_to_replace>mB</val_to_replace><replacement_val>?</replacement_val>" + texts,
         "^Could not find char value with name val_to_replace\n"},
        {"legendary needs name, desc does not count", "static",
         "<type>ABILITY_TYPE_LEGENDARY</type>" + texts, "Could not find string name\n"},
        {"move_single_activated needs is_may_ability", "activated",
         "<type>ABILITY_TYPE_MOVE_SINGLE_ACTIVATED</type>" + act + texts +
             "<ability_category_type>ABILITY_TYPE_LURE</ability_category_type>",
         "Could not find bool value with name is_may_ability\n"},
        {"an empty amount counts as missing", "activated",
         "<type>ABILITY_TYPE_MINDSTRIKE</type>" + act + "<amount></amount>",
         "Could not find int value with name amount\n"},
        {"rush_triggered needs its trigger", "triggered", "<type>ABILITY_TYPE_RUSH_TRIGGERED</type>" + texts,
         "Could not find string trigger_id\n"},
        {"reckless hunger needs dice", "triggered",
         "<type>ABILITY_TYPE_RECKLESS_HUNGER</type><conquest>2</conquest>",
         "Could not find int value with name dice\n"},
        {"a lead without piece_condition still needs desc", "activated",
         "<type>ABILITY_TYPE_LEAD</type>" + act + "<desc_long>L</desc_long>", "Could not find string desc\n"},
        {"a nested ability's own required elements end the program", "triggered",
         "<type>ABILITY_TYPE_REACTIVE_STATIC_ABILITY</type><desc>D</desc><expire_id>EVENT_ID_NEW_TURN</expire_id>"
         "<static_ability><type>ABILITY_TYPE_NITRO</type></static_ability>"
         "<reactive_ids><id>ABILITY_TYPE_RIP</id></reactive_ids>",
         "Could not find int value with name number\n.*triggered_ability/static_ability: required element missing\n"},
    };
    init_name_tables();
    for (const fatal_case_10807& c : cases) {
        temp_dir dir;
        const std::string list = c.list_and_item + "_abilities";
        const std::string item = c.list_and_item + "_ability";
        dir.write("fatal.qpd", "<piece><name>Fatal</name><spawn_cost>1</spawn_cost><util_name>fatal</util_name><" +
                                   list + "><" + item + ">" + c.children + "</" + item + "></" + list +
                                   "></piece>");
        const std::string path = dir.path() + "/fatal.qpd";
        EXPECT_EXIT(
            {
                dup2(2, 1);
                parse_piece_file(path);
            },
            ::testing::ExitedWithCode(25), c.message)
            << c.what;
    }
}

}  // namespace
