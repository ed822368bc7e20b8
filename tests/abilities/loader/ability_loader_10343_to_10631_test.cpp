// Ability elements of the types from 10343 to 10631 (disrupting, exchanging,
// the glory, gambit and location keywords, granting lineages and abilities,
// gaining conquest points, attributes, aspects and abilities, the spawn
// phase rule): the argument record of each case, the keyword abilities that
// read no texts, the aspect lists, the nested abilities and their skip
// notices, and the order in which missing required elements end the
// program.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/loader/ability_element_reader.h"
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

namespace disrupt_to_aspects_loading {

// The directory of the two fixture pieces, gambit_hall.qpd and aspect_garden.qpd, used by the
// first two tests. The test data root is fixed when the tests are built.
const std::string fixtures = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/10343_to_10631";

// The kind of the class of each type from 10343 to 10631 that has a case.
const std::map<int, int> kinds = {
    {ABILITY_TYPE_DISRUPT_PIECE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_DISRUPT_PIECE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ENERGIZE_CARNAGE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ENERGY_FEED, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_EXILE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_EXCHANGE_PIECES_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_EXCHANGE_PIECES_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_EXCHANGE_PIECES_CHOOSE_CELLS_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_FADE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_FRACTURE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_BASIN_OF_ECHOES_ABILITY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_FEROCITY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_FLUCTUATE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_FRIGHTWAVE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GLORY_LETHAL, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GLORY_BLOODY, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GLOOM, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GRAND_MELEE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GAMBIT_ENERGY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAMBIT_HASTE, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GAMBIT_HAUNT, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAMBIT_WHISPER, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_THORNWARREN_ABILITY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GRANT_LINEAGE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_GRANT_ABILITY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_GAIN_CONQUEST_POINTS, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GAIN_BONUS_CONQUEST_IF_CONDITIONS, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GAIN_ASPECTS_STATIC, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_GAIN_ASPECT_CHOICE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GAMBIT_MOVE_SINGLE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAMBIT_MOVE_SINGLE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_GETS_SPAWN_PHASE, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_GAMBIT_BATTLE, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_GAIN_ASPECTS_FIXED, ABILITY_STYLE_STATIC},
};

// Lists a piece's abilities as statics, then activated, then triggered, each in its own list's
// order. The soft-failure test's expected records follow this order: two statics first, then two
// activated. Only pointers are gathered; the piece keeps its abilities.
std::vector<ability*> every_listed_ability(const piece& p)
{
    std::vector<ability*> all(p.static_abilities.begin(), p.static_abilities.end());
    all.insert(all.end(), p.activated_abilities.begin(), p.activated_abilities.end());
    all.insert(all.end(), p.triggered_abilities.begin(), p.triggered_abilities.end());
    return all;
}

// Reduces a condition list to its type ids in list order. A test can then check which conditions
// loaded, and in what order, without looking inside them.
std::vector<int> loaded_condition_types(const condition_list& list)
{
    std::vector<int> types;
    for (const condition* c : list)
        types.push_back(c->type_id);
    return types;
}

// A piece file whose body holds the given ability lists, in a directory of
// its own.
struct written_piece {
    temp_dir dir;
    std::string path;

    // Wraps the lists in a minimal piece with a name, spawn cost 1 and util_name, so only the
    // ability lists differ between cases. The file is always named piece.qpd, and path is its full
    // name for the reader.
    explicit written_piece(const std::string& lists)
    {
        dir.write("piece.qpd",
                  "<piece><name>Scratch</name><spawn_cost>1</spawn_cost><util_name>scratch</util_name>" + lists +
                      "</piece>");
        path = dir.path() + "/piece.qpd";
    }
};

// An ability list of the kind ("static", "activated" or "triggered") with
// one item for each element body.
std::string ability_list(const std::string& kind, const std::vector<std::string>& bodies)
{
    // For example, ability_list("static", {"A", "B"}) gives
    // "<static_abilities><static_ability>A</static_ability><static_ability>B</static_ability></static_abilities>".
    // An empty bodies vector gives only the outer pair of tags.
    std::string text = "<" + kind + "_abilities>";
    for (const std::string& body : bodies)
        text += "<" + kind + "_ability>" + body + "</" + kind + "_ability>";
    return text + "</" + kind + "_abilities>";
}

// Gives every activated body its activation type and cost, so neither is ever the missing element.
// Records show them as act_type=2; act_cost=2.
const std::string any_activation = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                                   "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>";
// Supplies the two texts that records show as desc="D"; desc_long="L". Leaving it out is how the
// fatal cases make desc the missing element.
const std::string some_texts = "<desc>D</desc><desc_long>L</desc_long>";

// Every case reads its type's elements in table order and hands them over
// in the order of its class's constructor. The keyword abilities read no
// texts, and four of them nothing at all; glory_bloody passes damage before
// conquest, gets_spawn_phase post_replacement before skips_phase, the fixed
// aspects only aspect_piece_conditions; aspect lists keep document order
// and duplicates.
TEST(ElementCases10343To10631, EveryCaseGivesTheRecordOfItsConstructorLine)
{
    // While classes lives, abilities of the types in kinds are built so that kept_record can
    // return the arguments each constructor was given, and record_text prints them in order.
    scoped_recording_classes classes(kinds);
    // Maps each fixture file to the record expected for each type id it holds. An empty record
    // means that type's constructor got no element values. got is keyed by type, so each file may
    // hold each type once.
    const std::map<std::string, std::map<int, std::string>> expected = {
        {"gambit_hall.qpd",
         {
             {10408, ""},
             {10614, "lineage=" + std::to_string(LINEAGE_KESSEL) +
                         "; piece_conditions=[107]; desc=\"Kinship\"; desc_long=\"Allies become Kessel.\""},
             {10615, "ability=10606; owner_conditions=[117]; piece_conditions=[115,107]; desc=\"Banner\"; "
                     "desc_long=\"Allied creatures gain Gloom.\""},
             {10343, "piece_conditions=[108]; is_may_ability=true; act_type=2; act_cost=1; desc=\"Unsettle\"; "
                     "desc_long=\"Disrupt an enemy.\""},
             {10403, "act_type=0; act_cost=22"},
             {10410, "act_type=1; act_cost=23"},
             {10413, "act_type=2; act_cost=2; piece_one_conditions=[107]; piece_two_conditions=[108]; "
                     "ability_category_type=10518; is_may_ability=false; desc=\"Swap\"; "
                     "desc_long=\"An ally and an enemy trade cells.\""},
             {10415, "act_type=2; act_cost=3; piece_one_conditions=[115]; piece_two_conditions=[116]; "
                     "zone_one_conditions=[0]; zone_two_conditions=[29]; ability_category_type=10405; "
                     "is_may_ability=true; desc=\"Shuffle\"; desc_long=\"Two pieces trade chosen cells.\""},
             {10510, "amount=2; act_type=2; act_cost=4"},
             {10513, "act_type=0; act_cost=24"},
             {10514, "act_type=3; act_cost=5"},
             {10516, "act_type=1; act_cost=26"},
             {10603, "amount=3; act_type=2; act_cost=6"},
             {10608, "amount=4; act_type=2; act_cost=7"},
             {10610, "amount=5; act_type=2; act_cost=8"},
             {10611, "amount=6; act_type=2; act_cost=9"},
             {10613, "act_type=4; act_cost=27"},
             {10344, "piece_conditions=[108]; is_may_ability=false; trigger_id=204; trigger_conditions=[0]; "
                     "desc=\"Tremor\"; desc_long=\"Disrupt an enemy at the end of the phase.\""},
             {10414, "piece_one_conditions=[116]; piece_two_conditions=[107]; trigger_id=3002; "
                     "trigger_conditions=[29]; ability_category_type=10517; is_may_ability=true; desc=\"Drift\"; "
                     "desc_long=\"Trade cells when a piece is destroyed.\""},
             {10509, ""},
             {10512, ""},
             {10519, "num_dice_calculation=calc:3:2; activated_ability=10610; desc=\"Hold Back\"; "
                     "desc_long=\"Roll 2 fewer dice, then haunt.\""},
             {10604, "damage=3; conquest=2"},
             {10606, "trigger_id=202; trigger_conditions=[29]; desc=\"Gloom\"; "
                     "desc_long=\"Darkness at the end of the turn.\""},
             {10607, ""},
             {10609, "amount=2; trigger_id=700; trigger_conditions=[0]"},
         }},
        {"aspect_garden.qpd",
         {
             {10621, "calculation=calc:3:2; gain_conditions=[29]; applies_to_controller=true; "
                     "desc=\"Tithe Field\"; desc_long=\"Bonus conquest in combat.\""},
             {10623, "piece_conditions=[107]; aspect_piece_conditions=[108]; desc=\"Borrowed Aspects\"; "
                     "desc_long=\"Allies gain the aspects of enemies.\""},
             {10629, "piece_conditions=[115]; player_conditions=[29]; post_replacement=false; skips_phase=true; "
                     "desc=\"Stillness\"; desc_long=\"The controller skips the spawn phase.\""},
             {10631, "aspect_piece_conditions=[116]; aspects=[2,1,2]; desc=\"Bloom\"; "
                     "desc_long=\"Locations gain Fear, Valor and Fear.\""},
             {10616, "points_calculation=calc:3:3; desc=\"Harvest Moon\"; desc_long=\"Gain 3 conquest points.\"; "
                     "act_type=2; act_cost=2"},
             {10617, "act_type=0; act_cost=22; piece_conditions=[107]; attribute_types=[0,3]; "
                     "calculation=calc:3:1; expire_id=202; desc=\"Surge\"; "
                     "desc_long=\"An ally grows until the turn ends.\""},
             {10624, "piece_conditions=[107]; aspects=[4,3,4]; is_may_ability=true; expire_id=204; act_type=2; "
                     "act_cost=3; desc=\"Attune\"; desc_long=\"An ally gains a chosen aspect.\""},
             {10625, "static_ability=10631; expire_id=202; piece_conditions=[115]; act_type=2; act_cost=4; "
                     "desc=\"Bestow\"; desc_long=\"A creature gains Bloom until the turn ends.\""},
             {10627, "piece_conditions=[108]; dest_zone_conditions=[0]; act_type=2; act_cost=5; "
                     "desc=\"Gambit of the Step\"; desc_long=\"Move an enemy to a scoring cell.\""},
             {10630, "act_type=1; act_cost=23"},
             {10618, "piece_conditions=[107]; trigger_id=2007; trigger_conditions=[29]; attribute_types=[1]; "
                     "calculation=calc:3:2; expire_id=204; desc=\"Harden\"; "
                     "desc_long=\"Allies harden when combat ends.\""},
             {10620, "activated_ability=10630; expire_id=202; trigger_id=700; trigger_conditions=[0]; "
                     "desc=\"Call to Battle\"; desc_long=\"Gain Battle Gambit until the turn ends.\""},
             {10622, "static_ability=10623; expire_id=2007; trigger_id=2000; trigger_conditions=[29]; "
                     "desc=\"Borrowed Bloom\"; desc_long=\"Gain the aspects of enemies until combat ends.\""},
             {10626, "points_calculation=calc:3:4; trigger_id=3002; trigger_conditions=[29]; desc=\"Spoils\"; "
                     "desc_long=\"Gain 4 conquest points when a piece is destroyed.\""},
             {10628, "piece_conditions=[107]; dest_zone_conditions=[29]; trigger_id=204; trigger_conditions=[0]; "
                     "desc=\"Gambit of the Shove\"; desc_long=\"Move an ally when the phase ends.\""},
         }},
    };
    // Sums the types found in both files. Together with the exact map comparisons, this total must
    // equal the size of kinds, so the two files hold as many types as there are cases.
    std::size_t types_seen = 0;
    for (const auto& file : expected) {
        // The piece loads, and the loader's printed notices and logged messages for it must both
        // be empty: the fixtures are complete.
        piece_file_read loaded = read_piece_file_capturing(fixtures + "/" + file.first);
        ASSERT_NE(loaded.p, nullptr) << file.first;
        EXPECT_EQ("", loaded.printed) << file.first;
        EXPECT_EQ("", loaded.logged) << file.first;
        std::map<int, std::string> got;
        // kinds.at throws for a type id missing from kinds. So an ability of a type without a case
        // fails the test rather than slipping through.
        for (const ability* a : every_listed_ability(*loaded.p)) {
            const ability_record* record = kept_record(a);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(kinds.at(a->type_id), a->style) << a->type_id;
            got[a->type_id] = record_text(*record);
            // The keyword abilities keep no texts of the element.
            if (record->find("desc") == nullptr) {
                EXPECT_EQ("", a->desc) << a->type_id;
            }
        }
        // Comparing whole maps fails on an extra type, a missing type, or any changed field, value
        // or field order.
        EXPECT_EQ(file.second, got) << file.first;
        types_seen += got.size();
    }
    EXPECT_EQ(kinds.size(), types_seen);
}

// A nested ability is loaded for the same owner and completed with its own
// element's condition lists before the outer ability is built; only the
// outer one reaches the piece's lists, and the store keeps both.
TEST(ElementCases10343To10631, NestedAbilitiesAreCompletedButNotListed)
{
    // The hall lists 3 + 14 + 9 = 26 abilities, and the store holds 28. The two beyond the lists
    // are the nested ones named by ability=10606 and activated_ability=10610.
    scoped_recording_classes classes(kinds);
    piece_file_read hall = read_piece_file_capturing(fixtures + "/gambit_hall.qpd");
    ASSERT_NE(hall.p, nullptr);
    ASSERT_EQ(3u, hall.p->static_abilities.size());
    ASSERT_EQ(14u, hall.p->activated_abilities.size());
    ASSERT_EQ(9u, hall.p->triggered_abilities.size());
    EXPECT_EQ(28u, hall.p->load_store->ability_count());

    // The ASSERT on the type guards the index. If the list order changed, the test stops here
    // instead of reading another ability's record.
    const ability* fewer = hall.p->triggered_abilities[4];
    ASSERT_EQ(ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY, fewer->type_id);
    // The follow-up is built for the hall piece and keeps the condition list of its own element,
    // one in-combat condition.
    const ability* haunt = kept_record(fewer)->nested(1);
    EXPECT_EQ(hall.p.get(), haunt->owner);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_IN_COMBAT}), loaded_condition_types(haunt->conditions));
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, static_cast<const activated_ability*>(haunt)->activation_cost);

    // The granted ability may be of any kind.
    const ability* granted = kept_record(hall.p->static_abilities[2])->nested(0);
    EXPECT_EQ(ABILITY_STYLE_TRIGGERED, granted->style);
    EXPECT_EQ("Granted Gloom", granted->desc);

    // The garden lists 4 + 6 + 5 = 15 abilities, and its store holds 18. The three nested ones are
    // named by static_ability=10631, activated_ability=10630 and static_ability=10623.
    piece_file_read garden = read_piece_file_capturing(fixtures + "/aspect_garden.qpd");
    ASSERT_NE(garden.p, nullptr);
    ASSERT_EQ(4u, garden.p->static_abilities.size());
    ASSERT_EQ(6u, garden.p->activated_abilities.size());
    ASSERT_EQ(5u, garden.p->triggered_abilities.size());
    EXPECT_EQ(18u, garden.p->load_store->ability_count());
    // The nested battle ability keeps its element's activation conditions in document order, with
    // its own activation cost rather than the outer ability's.
    const activated_ability* battle =
        static_cast<const activated_ability*>(kept_record(garden.p->triggered_abilities[1])->nested(0));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IN_PLAY, CONDITION_TYPE_PIECE_IS_CREATURE}),
              loaded_condition_types(battle->activation_conditions));
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT, battle->activation_cost);
}

// The kinds' soft failures in this range: an aspect item without text is
// left out with its message, a missing aspect list is empty, the fixed
// aspects ignore piece_conditions, and a missing points calculation counts
// as 0 after its message and the loader's notice.
TEST(ElementCases10343To10631, SoftFailuresLoadTheAbilityAllTheSame)
{
    scoped_recording_classes classes(kinds);
    // The first fixed-aspects item gives piece_conditions, which its record ignores, and no
    // aspects, so its aspect list is empty. The second lists four items, of which the empty one is
    // dropped and the repeated one kept, giving three values.
    written_piece file(
        ability_list("static",
                     {"<type>ABILITY_TYPE_GAIN_ASPECTS_FIXED</type>" + some_texts +
                          "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ALLY</id></condition>"
                          "</piece_conditions>",
                      "<type>ABILITY_TYPE_GAIN_ASPECTS_FIXED</type>" + some_texts +
                          "<aspects><aspect>ASPECT_MADNESS</aspect><aspect/><aspect>fear</aspect>"
                          "<aspect>ASPECT_MADNESS</aspect></aspects>"}) +
        ability_list("activated",
                     {"<type>ABILITY_TYPE_GAIN_ASPECT_CHOICE_ACTIVATED</type>" + any_activation + some_texts +
                          "<expire_id>EVENT_ID_NEVER_SENT_HERE</expire_id><is_may_ability>1</is_may_ability>"
                          "<aspects><aspect></aspect></aspects>",
                      "<type>ABILITY_TYPE_GAIN_CONQUEST_POINTS</type>" + any_activation + some_texts}));
    piece_file_read loaded = read_piece_file_capturing(file.path);
    ASSERT_NE(loaded.p, nullptr);
    std::vector<std::string> records;
    for (const ability* a : every_listed_ability(*loaded.p))
        records.push_back(record_text(*kept_record(a)));
    EXPECT_EQ((std::vector<std::string>{
                  "aspect_piece_conditions=[]; aspects=[]; desc=\"D\"; desc_long=\"L\"",
                  "aspect_piece_conditions=[]; aspects=[3,0,3]; desc=\"D\"; desc_long=\"L\"",
                  "piece_conditions=[]; aspects=[]; is_may_ability=false; expire_id=0; act_type=2; act_cost=2; "
                  "desc=\"D\"; desc_long=\"L\"",
                  "points_calculation=calc:3:0; desc=\"D\"; desc_long=\"L\"; act_type=2; act_cost=2",
              }),
              records);
    // The kept calculation evaluates to the same value as missing_calculation_value(), not to a
    // value read from the file.
    EXPECT_EQ(missing_calculation_value(), kept_record(loaded.p->activated_abilities[1])->calc(0));
    // Messages keep loading order: one per empty aspect item, in the fixed and then the choice
    // ability, then the calculation message, then the loader's notice. Its index [2] counts
    // activated items from 1, naming the second one.
    EXPECT_EQ("Could not find string under aspects\n"
              "Could not find string under aspects\n"
              "Could not create calculation for tag points_calculation\n" +
                  file.path + ": activated_abilities/activated_ability[2]: calculation points_calculation missing, "
                              "counts as 0\n",
              loaded.printed);
}

// A nested ability that is missing, does not load or is of another kind
// than its element names leaves nothing to build from: the outer ability is
// skipped with the loader's notice. Only grant_ability takes any kind.
TEST(ElementCases10343To10631, OuterAbilitiesWithoutAUsableNestedOneAreSkipped)
{
    // Parts used to build each skip case. haunt, bloom and gloom are complete activated, static
    // and triggered bodies, used to give a nested element the wrong kind.
    scoped_recording_classes classes(kinds);
    const std::string haunt = "<type>ABILITY_TYPE_GAMBIT_HAUNT</type>" + any_activation + "<amount>1</amount>";
    const std::string bloom = "<type>ABILITY_TYPE_GAIN_ASPECTS_FIXED</type>" + some_texts;
    const std::string gloom = "<type>ABILITY_TYPE_GLOOM</type><trigger_id>EVENT_ID_PHASE_EXIT</trigger_id>" + some_texts;
    const std::string trigger = "<trigger_id>EVENT_ID_PHASE_EXIT</trigger_id>";
    const std::string expire = "<expire_id>EVENT_ID_TURN_ENDED</expire_id>";
    const std::string fewer = "<type>ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY</type>"
                              "<num_dice_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val>"
                              "</num_dice_calculation>";
    // what names the case in failures. kind picks the outer list, body is the outer element,
    // notices is the printed text before ", ability skipped\n", and logged is the expected log.
    struct skip_case {
        const char* what;
        std::string kind;
        std::string body;
        std::string notices;
        std::string logged;
    };
    // The first three cases cover the fewer-dice follow-up: missing, unloadable, and of the wrong
    // kind. The grant cases then show that only grant_ability takes a nested ability of any kind,
    // and still skips when it has none.
    const skip_case cases[] = {
        {"no follow-up", "triggered", fewer + some_texts,
         "nested activated_ability missing or unusable", ""},
        {"a follow-up of no type", "triggered",
         fewer + "<activated_ability><type>ABILITY_TYPE_NO_SUCH</type></activated_ability>" + some_texts,
         "nested activated_ability missing or unusable", "Could not create ability ABILITY_TYPE_NO_SUCH\n"},
        {"a static follow-up", "triggered", fewer + "<activated_ability>" + bloom + "</activated_ability>" + some_texts,
         "nested activated_ability missing or unusable", ""},
        {"no granted ability", "static", "<type>ABILITY_TYPE_GRANT_ABILITY</type>" + some_texts,
         "nested ability missing or unusable", ""},
        {"a granted ability without a case", "static",
         "<type>ABILITY_TYPE_GRANT_ABILITY</type>" + some_texts + "<ability><type>ABILITY_TYPE_ENERGIZE</type></ability>",
         "PATH/ability: ABILITY_TYPE_ENERGIZE (10400) has no ability class, ability skipped\n"
         "PATH: nested ability missing or unusable", ""},
        {"a granted static ability for the triggered grant", "triggered",
         "<type>ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED</type>" + trigger + some_texts +
             "<activated_ability>" + bloom + "</activated_ability>" + expire,
         "nested activated_ability missing or unusable", ""},
        {"a granted activated ability for the triggered static grant", "triggered",
         "<type>ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED</type>" + trigger + some_texts + "<static_ability>" +
             haunt + "</static_ability>" + expire,
         "nested static_ability missing or unusable", ""},
        {"a granted triggered ability for the activated static grant", "activated",
         "<type>ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED</type>" + any_activation + some_texts +
             "<static_ability>" + gloom + "</static_ability>" + expire,
         "nested static_ability missing or unusable", ""},
        {"no granted static ability", "activated",
         "<type>ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED</type>" + any_activation + some_texts + expire,
         "nested static_ability missing or unusable", ""},
    };
    // Each case gets its own file. The piece itself still loads, but its lists hold nothing, since
    // the single outer ability was skipped.
    for (const skip_case& c : cases) {
        written_piece file(ability_list(c.kind, {c.body}));
        piece_file_read loaded = read_piece_file_capturing(file.path);
        ASSERT_NE(loaded.p, nullptr) << c.what;
        EXPECT_TRUE(every_listed_ability(*loaded.p).empty()) << c.what;
        const std::string place = file.path + ": " + c.kind + "_abilities/" + c.kind + "_ability";
        std::string notices = c.notices;
        for (std::string::size_type at = notices.find("PATH"); at != std::string::npos; at = notices.find("PATH"))
            notices.replace(at, 4, place);
        if (notices.compare(0, place.size(), place) != 0)
            notices = place + ": " + notices;
        // The final ", ability skipped\n" belongs to the outer notice. A nested skip notice
        // written in the case keeps its own ending inside notices.
        EXPECT_EQ(notices + ", ability skipped\n", loaded.printed) << c.what;
        EXPECT_EQ(c.logged, loaded.logged) << c.what;
    }
}

// Without a number of dice that can be read, rolling fewer dice would offer
// "Roll 0 fewer dice?": the follow-up for nothing. The ability is skipped
// with the loader's notice.
TEST(ElementCases10343To10631, FewerDiceWithoutAUsableNumberOfDiceAreSkipped)
{
    // Tries no num_dice_calculation at all and one of an unknown calculation type. The notice is
    // found rather than compared whole, since other messages for the bad calculation may come
    // before it.
    scoped_recording_classes classes(kinds);
    const std::string follow_up = "<activated_ability><type>ABILITY_TYPE_GAMBIT_HAUNT</type>" + any_activation +
                                  "<amount>1</amount></activated_ability>";
    const std::string numbers[] = {
        "", "<num_dice_calculation><id>CALCULATION_TYPE_NO_SUCH</id></num_dice_calculation>"};
    for (const std::string& number : numbers) {
        written_piece file(ability_list(
            "triggered", {"<type>ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY</type>" + number + follow_up +
                          some_texts}));
        piece_file_read loaded = read_piece_file_capturing(file.path);
        ASSERT_NE(loaded.p, nullptr) << number;
        EXPECT_TRUE(every_listed_ability(*loaded.p).empty()) << number;
        const std::string notice = file.path +
                                   ": triggered_abilities/triggered_ability: num_dice_calculation missing or "
                                   "unusable, ability skipped\n";
        EXPECT_NE(std::string::npos, loaded.printed.find(notice)) << loaded.printed;
    }
}

}  // namespace disrupt_to_aspects_loading

namespace disrupt_to_aspects_loading {

// A missing required element ends the program with exit code 25, at the
// first missing one in the case's reading order: a nested element is read,
// with its own required elements, at its place in that order; the soft
// messages read before come first.
TEST(ElementCases10343To10631DeathTest, MissingRequiredElementsEndTheProgramInReadingOrder)
{
    // what labels the case, kind and body build the one ability, and message is the regular
    // expression the dying program's output must match.
    struct fatal_case {
        const char* what;
        std::string kind;
        std::string body;
        std::string message;
    };
    // An activation type with no cost, so any case using it alone lacks act_cost.
    const std::string act_type = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>";
    // The messages are regular expressions, and ".*" stands for the temporary path. The fifth case
    // shows the reading order: the soft calculation messages print before the fatal missing desc.
    const fatal_case cases[] = {
        {"the follow-up's own act_cost before the outer desc", "triggered",
         "<type>ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY</type><activated_ability>"
         "<type>ABILITY_TYPE_GAMBIT_HAUNT</type>" + act_type + "<amount>1</amount></activated_ability>",
         "Could not find activation cost\n.*fatal.qpd: triggered_abilities/triggered_ability/activated_ability: "
         "required element missing\n"},
        {"desc without a follow-up", "triggered",
         "<type>ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY</type><desc_long>L</desc_long>",
         "Could not find string desc\n.*fatal.qpd: triggered_abilities/triggered_ability: required element missing\n"},
        {"amount after the activation", "activated",
         "<type>ABILITY_TYPE_GAMBIT_WHISPER</type>" + any_activation + some_texts,
         "Could not find int value with name amount\n"},
        {"act_cost before amount", "activated", "<type>ABILITY_TYPE_GAMBIT_WHISPER</type>" + act_type,
         "Could not find activation cost\n"},
        {"lineage before desc", "static", "<type>ABILITY_TYPE_GRANT_LINEAGE</type>",
         "Could not find string lineage\n"},
        {"skips_phase even with post_replacement", "static",
         "<type>ABILITY_TYPE_GETS_SPAWN_PHASE</type>" + some_texts + "<post_replacement>true</post_replacement>",
         "Could not find bool value with name skips_phase\n"},
        {"desc after the missing points calculation", "activated",
         "<type>ABILITY_TYPE_GAIN_CONQUEST_POINTS</type>" + any_activation + "<desc_long>L</desc_long>",
         "Could not create calculation for tag points_calculation\n.*calculation points_calculation missing, "
         "counts as 0\nCould not find string desc\n"},
        {"the granted ability's own desc before the outer expire_id", "triggered",
         "<type>ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED</type><trigger_id>EVENT_ID_PHASE_EXIT</trigger_id>" +
             some_texts + "<static_ability><type>ABILITY_TYPE_GAIN_ASPECTS_FIXED</type><desc_long>L</desc_long>"
                          "</static_ability>",
         "Could not find string desc\n.*fatal.qpd: triggered_abilities/triggered_ability/static_ability: "
         "required element missing\n"},
    };
    // The name tables are set up here because parse_piece_file is called directly in each death
    // test.
    init_name_tables();
    for (const fatal_case& f : cases) {
        temp_dir dir;
        dir.write("fatal.qpd", "<piece><name>Fatal</name><spawn_cost>1</spawn_cost><util_name>fatal</util_name>" +
                                   ability_list(f.kind, {f.body}) + "</piece>");
        const std::string path = dir.path() + "/fatal.qpd";
        // Each block runs in a child process that must exit with code 25. dup2 sends the child's
        // stdout to stderr, so the printed messages are what the regular expression is matched
        // against.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                parse_piece_file(path);
            },
            ::testing::ExitedWithCode(25), f.message)
            << f.what;
    }
}

}  // namespace disrupt_to_aspects_loading
