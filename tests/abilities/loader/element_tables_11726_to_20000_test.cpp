// Ability elements of the types from 11726 to 20000 read with the recording
// classes: the argument record of each type's constructor line, the
// defaults, the parts that are left out, the wrappers that are skipped, and
// the required elements that end the program.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"
#include "support/piece_file_read.h"
#include "support/recording_abilities.h"
#include "support/temp_dir.h"

namespace tables_11726_to_20000 {

const std::string fixtures = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/11726_to_20000";

// The kind of the class of each type from 11726 to 20000 that has a case.
const std::map<int, int> kinds = {
    {ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SYNERGY_X, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_SYNERGY_CONQUEST, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_SPUR_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SPUR_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPARK, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_MISTLOCK_SANCTUM_ABILITY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SACRIFICIAL_STRIKE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SHACKLE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPLAT, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SHAPECHANGE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_STRIKEBACK, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPLINTER, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPECIAL_ATTACK_MULTIPLE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPAWN_NO_COST_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SPAWN_NO_COST_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPAWN_NO_COST_COMBAT_ASSIGNEE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SACRIFICE_PIECE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SACRIFICE_PIECE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPAWN_COST_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_SPAWN_COST_MODIFY_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_SPAWNABLE_CELLS_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_PIECE_ATTRIBUTE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SPECIAL_ATTACK_MULTIPLE_CHOSEN_CELL, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_SPIRE_OF_RESTLESS_CINDERS_ABILITY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_TOSS, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_TRAMPLE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_HOLLOW_GATE_ARCH_ABILITY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_TURBO, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_TAKE_NO_DAMAGE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_TAKE_CONTROL_IF_DISRUPTED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_UNEARTH, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_VENOM, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_VENOM_CLOUD, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_VENOM_MULTIPLE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_VORTEX, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_WARPSTRIKE_CHAIN_X, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_WARPSTRIKE_DEADEYE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_WAR_CRY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_WISH, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_WAIL, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ZONE_CONQUEST_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY, ABILITY_STYLE_ACTIVATED},
};

// The records of a piece's abilities in list order: static, activated,
// triggered.
std::vector<std::string> records_of(const piece& p)
{
    std::vector<std::string> records;
    std::vector<const ability*> all(p.static_abilities.begin(), p.static_abilities.end());
    all.insert(all.end(), p.activated_abilities.begin(), p.activated_abilities.end());
    all.insert(all.end(), p.triggered_abilities.begin(), p.triggered_abilities.end());
    for (const ability* a : all) {
        const ability_record* record = kept_record(a);
        EXPECT_NE(nullptr, record);
        if (record == nullptr)
            continue;
        EXPECT_EQ(kinds.at(a->type_id), a->style) << a->type_id;
        records.push_back(std::to_string(a->type_id) + ": " + record_text(*record));
    }
    return records;
}

// Every element of each type is read and handed over in the order of its
// class's constructor: 11835 leaves out the cell conditions that 11837
// reads, the two take-control classes take their flags in opposite orders,
// and the wrappers hold their nested abilities.
TEST(ElementTables11726To20000, EveryCaseGivesTheRecordOfItsConstructorLine)
{
    scoped_recording_classes classes(kinds);
    piece_file_read warden = read_piece_file_capturing(fixtures + "/spawn_warden.qpd");
    ASSERT_NE(warden.p, nullptr);
    EXPECT_EQ("", warden.printed);
    EXPECT_EQ("", warden.logged);
    EXPECT_EQ((std::vector<std::string>{
                  "11801: num_spawn_calculation=calc:3:1; x_amount_calculation=calc:3:2; "
                  "synergy_x_conditions=[107,115]; only_when_owner_in_play=true; desc=\"Synergy\"; "
                  "desc_long=\"X from allies.\"",
                  "11802: spawn=2; conquest=3",
                  "11840: spawning_piece_conditions=[107]; spawn_points_calculation=calc:3:-1; in_play_only=true; "
                  "negate_cost=false; desc=\"Thrift\"; desc_long=\"Allies cost 1 less.\"",
                  "11842: spawning_piece_conditions=[115]; cell_conditions=[0]; disallow=true; always_on=false; "
                  "desc=\"Gatekeep\"; desc_long=\"No spawning into scoring cells.\"",
                  "11726: act_type=2; act_cost=1; is_may=true; piece_conditions=[107]; desc=\"Exile Ward\"; "
                  "desc_long=\"Removed, not destroyed.\"",
                  "11813: act_type=0; act_cost=22",
                  "11815: amount=4; act_type=2; act_cost=2",
                  "11831: num_pieces_calculation=calc:3:2; piece_conditions=[108]; power_calculation=calc:3:3; "
                  "ability_category_type=11208; is_may_ability=true; desc=\"Volley\"; "
                  "desc_long=\"Several special attacks.\"; act_type=2; act_cost=3",
                  "11832: power_calculation=calc:3:4; piece_conditions=[108]; ability_category_type=11819; "
                  "opponent_chooses=true; player_does_attack=true; desc=\"Bolt\"; "
                  "desc_long=\"A special attack of 4.\"; act_type=1; act_cost=23",
                  "11835: act_type=2; act_cost=4; piece_conditions=[115]; is_may_ability=false; desc=\"Summons\"; "
                  "desc_long=\"Spawn a creature free.\"",
                  "11837: act_type=2; act_cost=5; piece_conditions=[107]; cell_conditions=[29]; is_may_ability=true; "
                  "desc=\"Reinforce\"; desc_long=\"Spawn an ally into combat free.\"",
                  "11838: piece_conditions=[108]; act_type=3; act_cost=6; desc=\"Demand\"; "
                  "desc_long=\"An enemy is sacrificed.\"",
                  "11843: piece_conditions=[108]; attribute_piece_conditions=[107]; attribute_type=2; "
                  "ability_category_type=11830; desc=\"Measure\"; desc_long=\"An attack of an ally's life.\"; "
                  "act_type=4; act_cost=27",
                  "11814: trigger_id=2006; trigger_conditions=[29]",
                  "11821: ",
                  "11822: amount=2",
                  "11823: amount=3",
                  "11824: amount=4",
                  "11826: spawn_piece_conditions=[115]; sacrifice_piece_conditions=[107]; spawn_cell_conditions=[0]; "
                  "desc=\"Shift Shape\"; desc_long=\"Trade an ally for a creature.\"",
                  "11827: amount=5",
                  "11829: ",
                  "11833: power_calculation=calc:3:6; piece_conditions=[108]; trigger_id=3002; trigger_conditions=[29]; "
                  "ability_category_type=11819; opponent_chooses=true; player_does_attack=false; desc=\"Reprisal\"; "
                  "desc_long=\"A special attack of 6.\"",
                  "11836: piece_conditions=[115]; trigger_id=700; trigger_conditions=[0]; is_may_ability=true; "
                  "desc=\"Echo Spawn\"; desc_long=\"Spawn another free.\"",
                  "11839: piece_conditions=[107]; piece_controller_chooses=true; trigger_id=204; "
                  "trigger_conditions=[29]; desc=\"Toll\"; desc_long=\"An ally is sacrificed.\"",
                  "11841: spawning_piece_conditions=[108]; spawn_points_calculation=calc:3:-2; trigger_id=704; "
                  "trigger_conditions=[0]; desc=\"Discount\"; desc_long=\"Spawning costs 2 less.\"",
              }),
              records_of(*warden.p));

    piece_file_read keeper = read_piece_file_capturing(fixtures + "/venom_keeper.qpd");
    ASSERT_NE(keeper.p, nullptr);
    EXPECT_EQ("", keeper.printed);
    EXPECT_EQ("", keeper.logged);
    EXPECT_EQ((std::vector<std::string>{
                  "11902: ",
                  "11915: multiplier=3",
                  "11918: piece_conditions=[107]; damage_types=[16,4]; desc=\"Warded\"; "
                  "desc_long=\"Allies take no blade or special damage.\"",
                  "12500: amount=-2; owning_piece_conditions=[115]; zone_conditions=[0]; desc=\"Blight Field\"; "
                  "desc_long=\"Scoring cells are worth 2 less.\"",
                  "11848: num_pieces_calculation=calc:3:3; piece_conditions=[108]; cell_conditions=[0]; "
                  "power_calculation=calc:3:2; ability_category_type=11208; is_may_ability=true; desc=\"Barrage\"; "
                  "desc_long=\"Special attacks into a cell.\"; act_type=2; act_cost=7",
                  "11913: amount=2; act_type=2; act_cost=8; piece_conditions=[108]; occupied_only=true; "
                  "desc=\"Hurl\"; desc_long=\"Move an enemy 2 cells.\"",
                  "11914: act_type=0; act_cost=22",
                  "11917: act_type=1; act_cost=23",
                  "11919: piece_conditions=[108]; is_may_ability=true; desc=\"Subvert\"; "
                  "desc_long=\"Take a disrupted enemy.\"; act_type=2; act_cost=9",
                  "11920: piece_conditions=[108]; expire_id=202; change_owner=true; is_may_ability=false; act_type=2; "
                  "act_cost=10; desc=\"Dominion\"; desc_long=\"Take an enemy until the turn ends.\"",
                  "12005: act_type=2; act_cost=11",
                  "12100: num_calculation=calc:3:2; piece_conditions=[108]; counter_name=\"Venom\"; act_type=0; "
                  "act_cost=24; desc=\"Sting\"; desc_long=\"Venom on an enemy.\"",
                  "12101: amount=3; act_type=0; act_cost=25",
                  "12102: num_calculation=calc:3:1; targets=2; piece_conditions=[115]; counter_name=\"Toxin\"; "
                  "act_type=0; act_cost=26; desc=\"Spray\"; desc_long=\"Venom on two enemies.\"",
                  "12106: clockwise=false; act_type=2; act_cost=12",
                  "12206: piece_conditions=[108]; x_calculation=calc:3:2; desc=\"Chain\"; "
                  "desc_long=\"Warpstrike X times.\"; act_type=2; act_cost=13",
                  "12210: act_type=2; act_cost=14",
                  "12211: act_type=2; act_cost=15",
                  "12212: act_type=2; act_cost=16",
                  "15000: static_ability=11915; gaining=true; expire_id=204; act_type=2; act_cost=17",
                  "17500: triggered_ability=12207; gaining=false; expire_id=2007; act_type=2; act_cost=18",
                  "20000: abilities=[11914,12211]; any_order=true; desc=\"Onslaught\"; "
                  "desc_long=\"Trample, then wish.\"; act_type=2; act_cost=19",
                  "11921: piece_conditions=[108]; is_may_ability=true; change_owner=false; expire_id=2007; "
                  "trigger_id=702; trigger_conditions=[29]; desc=\"Seize\"; desc_long=\"Take an enemy that enters.\"",
                  "12207: ",
              }),
              records_of(*keeper.p));

    // The wrappers' nested abilities are whole abilities of the same owner,
    // in no list: the first static_ability child only, the list's items in
    // document order.
    const std::vector<activated_ability*>& activated = keeper.p->activated_abilities;
    ASSERT_EQ(18u, activated.size());
    const ability* nested_static = kept_record(activated[15])->nested(0);
    EXPECT_EQ("multiplier=2", record_text(*kept_record(nested_static)));
    EXPECT_EQ(keeper.p.get(), nested_static->owner);
    EXPECT_EQ(ABILITY_STYLE_TRIGGERED, kept_record(activated[16])->nested(0)->style);
    const std::vector<ability*>& parts = kept_record(activated[17])->nested_list(0);
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, static_cast<const activated_ability*>(parts[0])->activation_cost);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_20_SPAWN_POINTS,
              static_cast<const activated_ability*>(parts[1])->activation_cost);
    EXPECT_EQ(49u + 4u, warden.p->load_store->ability_count() + keeper.p->load_store->ability_count());
}

// Flags left out take their defaults, lists left out are empty, children a
// case does not read are ignored; a wrapper without a usable nested ability
// is skipped with the frame's notice, and a combined ability leaves out the
// items it cannot use.
TEST(ElementTables11726To20000, DefaultsLeftOutPartsAndSkippedWrappers)
{
    scoped_recording_classes classes(kinds);
    const std::string path = fixtures + "/loose_ends.qpd";
    piece_file_read loose = read_piece_file_capturing(path);
    ASSERT_NE(loose.p, nullptr);
    EXPECT_EQ((std::vector<std::string>{
                  "11842: spawning_piece_conditions=[]; cell_conditions=[]; disallow=false; always_on=true; "
                  "desc=\"Open Gate\"; desc_long=\"Always on unless told.\"",
                  // An unknown damage type stays as 0; an item without text
                  // is left out.
                  "11918: piece_conditions=[]; damage_types=[64,0]; desc=\"Odd Ward\"; "
                  "desc_long=\"One unknown damage type.\"",
                  "11918: piece_conditions=[]; damage_types=[]; desc=\"No Ward\"; desc_long=\"No damage types.\"",
                  "11802: spawn=1; conquest=4",
                  "11902: ",
                  "11832: power_calculation=calc:3:1; piece_conditions=[]; ability_category_type=11819; "
                  "opponent_chooses=false; player_does_attack=false; desc=\"Plain Bolt\"; "
                  "desc_long=\"Both flags left out.\"; act_type=2; act_cost=2",
                  "11837: act_type=2; act_cost=2; piece_conditions=[]; cell_conditions=[]; is_may_ability=false; "
                  "desc=\"Anywhere\"; desc_long=\"No cell conditions.\"",
                  "20000: abilities=[11914,11813,12211]; any_order=false; desc=\"Medley\"; "
                  "desc_long=\"Parts in order.\"; act_type=2; act_cost=2",
                  "20000: abilities=[]; any_order=false; desc=\"Nothing\"; desc_long=\"No list.\"; act_type=2; "
                  "act_cost=2",
                  "20000: abilities=[]; any_order=false; desc=\"Still Nothing\"; desc_long=\"An empty list.\"; "
                  "act_type=2; act_cost=2",
                  "11833: power_calculation=calc:3:1; piece_conditions=[]; trigger_id=3002; trigger_conditions=[]; "
                  "ability_category_type=11819; opponent_chooses=false; player_does_attack=false; "
                  "desc=\"Plain Reprisal\"; desc_long=\"Both flags left out.\"",
                  "11829: ",
              }),
              records_of(*loose.p));
    const std::string f = path + ": activated_abilities/activated_ability";
    EXPECT_EQ("Could not find string under damage_types\n" + f +
                  "[3]/abilities/ability[4]: nested ability of another kind, left out\n" + f +
                  "[3]/abilities/ability[5]: ABILITY_TYPE_ADVANCE (10000) has no ability class, ability skipped\n" +
                  f + "[6]: nested static_ability missing or unusable, ability skipped\n" + f +
                  "[7]: nested static_ability missing or unusable, ability skipped\n" + f +
                  "[8]: nested triggered_ability missing or unusable, ability skipped\n",
              loose.printed);
    EXPECT_EQ("Could not create ability ABILITY_TYPE_NOT_A_TYPE\nCould not create ability ABILITY_TYPE_NOT_A_TYPE\n",
              loose.logged);
}

// A required element that is missing ends the program with code 25: the
// first missing one in the type's reading order.
TEST(ElementTables11726To20000DeathTest, MissingRequiredElementsEndTheProgram)
{
    struct fatal_case {
        const char* what;
        std::string list_and_item;
        std::string children;
        std::string message;
    };
    const std::string act = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                            "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>";
    const std::string texts = "<desc>D</desc><desc_long>L</desc_long>";
    const fatal_case cases[] = {
        {"is_may, not is_may_ability", "activated",
         "<type>ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION_ACTIVATED</type>" + act + texts +
             "<is_may_ability>true</is_may_ability>",
         "Could not find bool value with name is_may\n"},
        {"disallow has no default", "static",
         "<type>ABILITY_TYPE_SPAWNABLE_CELLS_MODIFY</type>" + texts + "<always_on>true</always_on>",
         "Could not find bool value with name disallow\n"},
        {"trigger_id before desc", "triggered",
         "<type>ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_TRIGGERED</type><desc_long>L</desc_long>"
         "<ability_category_type>ABILITY_TYPE_SMASH</ability_category_type>",
         "Could not find string trigger_id\n"},
        {"the category of a special attack", "activated",
         "<type>ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_PIECE_ATTRIBUTE</type>" + act + texts +
             "<attribute_type>PIECE_ATTRIBUTE_POWER</attribute_type>",
         "Could not find string ability_category_type\n"},
        {"gaining before the nested ability", "activated",
         "<type>ABILITY_TYPE_ACTIVATED_STATIC_ABILITY</type>" + act + "<expire_id>EVENT_ID_PHASE_EXIT</expire_id>",
         "Could not find bool value with name gaining\n"},
        {"expire_id of a take-over", "triggered",
         "<type>ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_TRIGGERED</type>" + texts +
             "<trigger_id>EVENT_ID_PHASE_EXIT</trigger_id><is_may_ability>true</is_may_ability>"
             "<change_owner>true</change_owner>",
         "Could not find string expire_id\n"},
        {"counter_name of venom", "activated",
         "<type>ABILITY_TYPE_VENOM</type>" + texts + act, "Could not find string counter_name\n"},
        {"inside a combined ability's item", "activated",
         "<type>ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY</type>" + act + "<any_order>true</any_order>" + texts +
             "<abilities><ability><type>ABILITY_TYPE_VORTEX</type>" + act + "</ability></abilities>",
         "Could not find bool value with name clockwise\n.*fatal.qpd: activated_abilities/activated_ability/"
         "abilities/ability: required element missing\n"},
    };
    init_name_tables();
    for (const fatal_case& c : cases) {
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

}  // namespace tables_11726_to_20000
