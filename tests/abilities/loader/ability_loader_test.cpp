// Ability elements of piece files: the argument records of the cases, the
// kinds' readings and defaults, the completion with ability_conditions and
// assign_conditions, the notices of skipped abilities and left-out parts,
// the load store that frees everything with its piece, and the fatal
// missing elements.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>
#include <unistd.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/grants/lose_abilities.h"
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/ability_loader.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "game/piece_listing.h"
#include "journal/events/event_ids.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"
#include "support/piece_file_read.h"
#include "support/recording_abilities.h"
#include "support/shipped_files.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Tests for the loader that turns the ability elements of piece files into abilities, mostly
// through recording classes that keep, for each ability built, the argument record its case handed
// over. Files come from the fixture directory named here or are written into temporary
// directories. Everything printed to stdout and everything logged during a read is captured and
// compared exactly, so the order of notices is part of what is checked. The counts of the piece's
// load store show that abilities which were built but skipped, dropped or nested still belong to
// the piece. The death test expects exit code 25, and element_in_hand drives one element reader
// directly.
const std::string loader_fixtures = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/loader";

// The kind of the class of each type from 10002 to 10036 that has a case.
const std::map<int, int> kinds_10002_to_10036 = {
    {ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_AMBUSH, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_TARGET_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_NO_DAMAGE_ASSIGN, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_ADD_SPAWN_POINTS_ACTIVATED, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ADD_SPAWN_POINTS_TRIGGERED, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ATTRIBUTE_X, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_ATTRIBUTE_MODIFY, ABILITY_STYLE_STATIC},
    {ABILITY_TYPE_ACTION_AND_GAIN_SPAWN_POINTS, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_PUT_ALL_MATCHING, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTIVATE_CIP_ABILITY, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ALTERNATE_WIN, ABILITY_STYLE_TRIGGERED},
    {ABILITY_TYPE_ACTION_AND_VICTORY_POINTS, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTION_AND_GAIN_CONQUEST_POINTS, ABILITY_STYLE_ACTIVATED},
    {ABILITY_TYPE_ACTIVATE_BLADE_ABILITY_ACTIVATED, ABILITY_STYLE_ACTIVATED},
};

// The recording class registered for the types, each with its kind, while
// the object lives.
class recording_classes {
public:
    // Each id is looked up with at(), which throws std::out_of_range for an id missing from
    // kinds_10002_to_10036, so only types with a case can be registered. The same
    // constructor_condition goes to every class, and CompletionAppendsTheTwoConditionLists uses it
    // to recognise conditions made by the constructor.
    explicit recording_classes(const std::vector<int>& type_ids, condition* constructor_condition = nullptr)
    {
        for (int id : type_ids)
            registered_.emplace_back(new scoped_recording_class(id, kinds_10002_to_10036.at(id), constructor_condition));
    }

private:
    // Held by unique_ptr, so each registration ends when its scoped_recording_class is destroyed,
    // at the latest when the test's recording_classes object leaves scope.
    std::vector<std::unique_ptr<scoped_recording_class>> registered_;
};

// std::map iterates in ascending key order, so this returns the 22 table ids sorted by their
// numeric type value.
std::vector<int> all_types_10002_to_10036()
{
    std::vector<int> ids;
    for (const auto& entry : kinds_10002_to_10036)
        ids.push_back(entry.first);
    return ids;
}

// Joins the three lists as static, then activated, then triggered, each in list order; only
// pointers are gathered and nothing is freed here.
std::vector<ability*> all_abilities(const piece& p)
{
    std::vector<ability*> all(p.static_abilities.begin(), p.static_abilities.end());
    all.insert(all.end(), p.activated_abilities.begin(), p.activated_abilities.end());
    all.insert(all.end(), p.triggered_abilities.begin(), p.triggered_abilities.end());
    return all;
}

// Keeps list order, so two condition lists can be compared as plain vectors of type ids.
std::vector<int> condition_types(const condition_list& list)
{
    std::vector<int> types;
    for (const condition* c : list)
        types.push_back(c->type_id);
    return types;
}

// Each case reads its type's elements in table order and hands them over
// in the order of its class's constructor.
TEST(AbilityLoader, EveryCaseGivesTheRecordOfItsConstructorLine)
{
    // Registers all 22 types so that every element in the fixture builds a recording class and
    // keeps a record.
    recording_classes classes(all_types_10002_to_10036());
    piece_file_read loaded = read_piece_file_capturing(loader_fixtures + "/record_keeper.qpd");
    ASSERT_NE(loaded.p, nullptr);
    // This fixture is fully well formed, so any notice or log line would mean some element was
    // read differently.
    EXPECT_EQ("", loaded.printed);
    EXPECT_EQ("", loaded.logged);

    // Keyed by type id, so the comparison ignores where an ability sits in the lists, while the
    // field order inside each string is the constructor's order. Equality with got also shows that
    // each of the 22 types occurs exactly once.
    const std::map<int, std::string> expected = {
        {10002, "amount_calculation=calc:3:2; piece_conditions=[107]; desc=\"Claim\"; "
                "desc_long=\"Claimed cells are worth 2 more.\""},
        {10023, "amount=-1; piece_conditions=[108]; desc=\"Harden\"; desc_long=\"Enemies take 1 less damage.\""},
        {10026, "multiplier=3; replacement=true; piece_conditions=[115]; calc_x_conditions=[108]; "
                "ability_category_type=11205; attribute_types=[0,2]; desc=\"Swell\"; desc_long=\"Power and life grow.\""},
        {10027, "replacement=true; calculation=calc:3:1; piece_conditions=[107]; ability_category_type=10111; "
                "attribute_types=[1]; desc=\"Shield Wall\"; desc_long=\"Allies gain defense.\""},
        {10003, "amount_calculation=calc:3:4; piece_conditions=[107]; act_type=2; act_cost=3; desc=\"Stake\"; "
                "desc_long=\"A claim is worth 4 more.\""},
        {10014, "calculation=calc:3:5; desc=\"Cleave\"; desc_long=\"Deal 5 more damage.\"; act_type=0; act_cost=22"},
        {10016, "calc_x_conditions=[107]; add_to=false; desc=\"Rally\"; desc_long=\"X more damage.\"; act_type=1; "
                "act_cost=23"},
        {10018, "piece_conditions=[108]; desc=\"Mark\"; desc_long=\"Damage equal to a target's power.\"; act_type=4; "
                "act_cost=27"},
        {10020, "damage_calculation=calc:3:6; add_to=true; is_may_ability=false; multiplier=2; piece_conditions=[107]; "
                "action_type=0; desc=\"Feed\"; desc_long=\"Sacrifice an ally to deal 6 more damage.\"; act_type=3; "
                "act_cost=0"},
        {10022, "act_type=2; act_cost=1; action_type=1; action_piece_conditions=[107]; damage_piece_conditions=[108]; "
                "assign_zone_conditions=[29]; desc=\"Veil\"; desc_long=\"Banish an ally: no damage this combat.\""},
        {10024, "calculation=calc:3:2; bonus_points=true; desc=\"Tithe\"; desc_long=\"Gain 2 spawn points.\"; "
                "act_type=0; act_cost=24"},
        {10028, "piece_conditions=[108]; action_type=2; points_calculation=calc:3:3; is_may_ability=true; "
                "bonus_points=false; actioned_piece_controller_gets_points=true; act_type=2; act_cost=2; "
                "desc=\"Toll\"; desc_long=\"Disrupt an enemy, gain 3.\""},
        {10029, "piece_conditions=[107]; action_type=3; is_may_ability=true; activated_ability=10014; act_type=2; "
                "act_cost=4; desc=\"Pyre\"; desc_long=\"Destroy an ally, then Cleave.\""},
        {10030, "action_type=4; action_piece_conditions=[107]; piece_conditions=[108]; dest_zone_conditions=[0]; "
                "is_may_ability=false; act_type=2; act_cost=5; desc=\"Gather\"; "
                "desc_long=\"Remove an ally, move all enemies.\""},
        {10032, "piece_conditions=[115]; cost_calculation=calc:3:8; act_type=2; act_cost=6; desc=\"Echo\"; "
                "desc_long=\"Use a comes-into-play ability again.\""},
        {10034, "action_type=3; for_controller=false; is_may_ability=true; action_piece_conditions=[108]; "
                "victory_point_conditions=[115]; victory_point_calculation=calc:3:1; desc=\"Tribute\"; "
                "desc_long=\"Destroy an enemy, gain a victory point.\"; act_type=2; act_cost=7"},
        {10035, "piece_conditions=[107]; action_type=0; points_calculation=calc:3:9; is_may_ability=false; "
                "opponent_gains=true; act_type=2; act_cost=8; desc=\"Offering\"; "
                "desc_long=\"Sacrifice an ally, gain 9 conquest.\""},
        {10036, "piece_conditions=[107]; pay_cost=false; is_may_ability=true; dont_allow_combat_abilities=true; "
                "act_type=1; act_cost=26; desc=\"Command\"; desc_long=\"An ally uses a blade ability.\""},
        {10007, "calculation=calc:3:4; piece_conditions=[108]; desc=\"Ambush\"; desc_long=\"Strike at whoever enters.\""},
        {10015, "calculation=calc:3:1; trigger_id=2007; trigger_conditions=[29]; desc=\"Fury\"; "
                "desc_long=\"One more damage when struck.\""},
        {10025, "calculation=calc:3:2; bonus_points=false; active_player=true; trigger_id=3002; trigger_conditions=[0]; "
                "desc=\"Harvest\"; desc_long=\"Gain 2 when a piece is destroyed.\""},
        {10033, "trigger_id=204; trigger_conditions=[29]; desc=\"Last Word\"; desc_long=\"Win at the end of the phase.\""},
    };
    std::map<int, std::string> got;
    for (const ability* a : all_abilities(*loaded.p)) {
        // A non-null record shows the ability was built by a recording class and not by any other
        // class.
        const ability_record* record = kept_record(a);
        ASSERT_NE(record, nullptr);
        // The type id is streamed into the failure message so that a mismatched kind names its
        // type.
        EXPECT_EQ(kinds_10002_to_10036.at(a->type_id), a->style) << a->type_id;
        EXPECT_EQ(a->type_id, record->type_id);
        got[a->type_id] = record_text(*record);
    }
    EXPECT_EQ(expected, got);

    // Document order in each list; the nested follow-up is a whole ability
    // of its own, completed, not in any list.
    ASSERT_EQ(4u, loaded.p->static_abilities.size());
    EXPECT_EQ(ABILITY_TYPE_ATTRIBUTE_MODIFY, loaded.p->static_abilities[3]->type_id);
    ASSERT_EQ(14u, loaded.p->activated_abilities.size());
    EXPECT_EQ(ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED_ACTIVATED, loaded.p->activated_abilities[0]->type_id);
    ASSERT_EQ(4u, loaded.p->triggered_abilities.size());
    EXPECT_EQ(ABILITY_TYPE_ALTERNATE_WIN, loaded.p->triggered_abilities[3]->type_id);
    // Index 8 is Pyre: Stake 0, Cleave 1, Rally 2, Mark 3, Feed 4, Veil 5, Tithe 6, Toll 7, Pyre
    // 8.
    const ability_record* pyre = kept_record(loaded.p->activated_abilities[8]);
    ASSERT_NE(pyre, nullptr);
    // In Pyre's record piece_conditions is argument 0, action_type 1, is_may_ability 2 and
    // activated_ability 3, so nested(3) returns the follow-up ability that was built from the
    // nested element.
    const ability* follow_up = pyre->nested(3);
    EXPECT_EQ("Follow-up", follow_up->desc);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, static_cast<const activated_ability*>(follow_up)->activation_cost);
    // The follow-up is in none of the piece's lists, yet its owner is still set to the loaded
    // piece.
    EXPECT_EQ(loaded.p.get(), follow_up->owner);

    // The store keeps every ability with the record it was built from.
    ASSERT_NE(loaded.p->load_store, nullptr);
    // 23 is the 22 listed abilities plus the nested follow-up; each ability has one record, so the
    // record count is 23 as well.
    EXPECT_EQ(23u, loaded.p->load_store->ability_count());
    EXPECT_EQ(23u, loaded.p->load_store->record_count());
    const ability_record* stored = loaded.p->load_store->record_of(loaded.p->activated_abilities[8]);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(record_text(*pyre), record_text(*stored));
    // A null ability is looked up without failing and has no record.
    EXPECT_EQ(nullptr, loaded.p->load_store->record_of(nullptr));
}

// The piece listing prints the long label of every ability after the power
// line: static, then activated, then triggered abilities.
TEST(AbilityLoader, ListingPrintsTheLongLabelOfEachLoadedAbility)
{
    // The listing needs the loaded abilities, so the same registration and fixture are used as in
    // the record test.
    recording_classes classes(all_types_10002_to_10036());
    piece_file_read loaded = read_piece_file_capturing(loader_fixtures + "/record_keeper.qpd");
    ASSERT_NE(loaded.p, nullptr);
    // Capture starts only after the load, so load notices cannot appear in the text compared
    // below.
    testing::internal::CaptureStdout();
    print_piece(loaded.p.get());
    // Only activated lines carry a cost label in parentheses, taken from act_cost: Stake's
    // act_cost=3 prints (3) and Cleave's act_cost=22 prints (B). The nested follow-up is in no
    // list and gets no line.
    EXPECT_EQ("Record Keeper\n"
              "2\n"
              "1 2|3\n"
              "Claim - Claimed cells are worth 2 more.\n"
              "Harden - Enemies take 1 less damage.\n"
              "Swell - Power and life grow.\n"
              "Shield Wall - Allies gain defense.\n"
              "(3):Stake - A claim is worth 4 more.\n"
              "(B):Cleave - Deal 5 more damage.\n"
              "(BB):Rally - X more damage.\n"
              "(Shield):Mark - Damage equal to a target's power.\n"
              "(X):Feed - Sacrifice an ally to deal 6 more damage.\n"
              "(1):Veil - Banish an ally: no damage this combat.\n"
              "(M):Tithe - Gain 2 spawn points.\n"
              "(2):Toll - Disrupt an enemy, gain 3.\n"
              "(4):Pyre - Destroy an ally, then Cleave.\n"
              "(5):Gather - Remove an ally, move all enemies.\n"
              "(6):Echo - Use a comes-into-play ability again.\n"
              "(7):Tribute - Destroy an enemy, gain a victory point.\n"
              "(8):Offering - Sacrifice an ally, gain 9 conquest.\n"
              "(BBB):Command - An ally uses a blade ability.\n"
              "Ambush - Strike at whoever enters.\n"
              "Fury - One more damage when struck.\n"
              "Harvest - Gain 2 when a piece is destroyed.\n"
              "Last Word - Win at the end of the phase.\n"
              "Unknown\n"
              "Unknown\n",
              testing::internal::GetCapturedStdout());
}

// Without a registered class every element is still read in full (its
// messages come first), then skipped with a notice; the piece loads.
TEST(AbilityLoader, TypesWithoutAClassAreReadThenSkipped)
{
    const std::string path = loader_fixtures + "/notices.qpd";
    // Only these four types have classes; every other type in notices.qpd has none and is skipped
    // after being read.
    recording_classes classes({ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY, ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY,
                               ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_TARGET_ACTIVATED, ABILITY_TYPE_ALTERNATE_WIN});
    // Ambush has a class; hidden here, it stands for a type without one.
    scoped_ability_builder no_ambush(ABILITY_TYPE_AMBUSH, ability_builder());
    piece_file_read loaded = read_piece_file_capturing(path);
    ASSERT_NE(loaded.p, nullptr);
    const std::string f = path + ": ";
    // Notices come in reading order. The failed conditions of static_ability[5] each print their
    // parse message and are then left out while the ability stays. The ambush's missing
    // calculation is reported, counting as 0, before the ambush itself is skipped, which shows
    // that reading comes before the class lookup.
    EXPECT_EQ(f + "static_abilities/static_ability[1]: ABILITY_TYPE_ADVANCE (10000) has no ability class, ability skipped\n" +
                  f + "static_abilities/static_ability[2]: no type, ability skipped\n" +
                  f + "static_abilities/static_ability[3]: no type, ability skipped\n" +
                  "Could not parse condition under piece_conditions\n" +
                  f + "static_abilities/static_ability[5]: condition under piece_conditions left out\n" +
                  "Could not parse condition under ability_conditions\n" +
                  f + "static_abilities/static_ability[5]: condition under ability_conditions left out\n" +
                  "Could not create calculation for tag calculation\n" +
                  f + "triggered_abilities/triggered_ability[2]: calculation calculation missing, counts as 0\n" +
                  f + "triggered_abilities/triggered_ability[2]: ABILITY_TYPE_AMBUSH (10007) has no ability class, ability skipped\n" +
                  f + "activated_abilities/activated_ability[1]: nested activated_ability missing or unusable, ability skipped\n" +
                  f + "activated_abilities/activated_ability[2]: nested activated_ability missing or unusable, ability skipped\n",
              loaded.printed);
    // Catalogue and condition-handler failures go to the log, not to stdout, so they are checked
    // separately from the notices.
    EXPECT_EQ("Could not create ability ABILITY_TYPE_NOT_IN_THE_CATALOGUE\n"
              "No condition handler for cond_type CONDITION_TYPE_NO_SUCH: -1\n"
              "No condition handler for cond_type CONDITION_TYPE_ALSO_NO_SUCH: -1\n",
              loaded.logged);

    // Exactly one ability of each kind survives all the skips.
    ASSERT_EQ(1u, loaded.p->static_abilities.size());
    ASSERT_EQ(1u, loaded.p->activated_abilities.size());
    ASSERT_EQ(1u, loaded.p->triggered_abilities.size());
    // What a skipped element made stays in the store and goes with the
    // piece: the static ability nested in the second activated one, every
    // record read, the conditions read for the skipped ambush.
    EXPECT_EQ(4u, loaded.p->load_store->ability_count());
    EXPECT_EQ(7u, loaded.p->load_store->record_count());
}

// ability_conditions follow the conditions the constructor made;
// assign_conditions follow piece_in_play, on activated abilities only.
TEST(AbilityLoader, CompletionAppendsTheTwoConditionLists)
{
    class constructor_made : public condition {
    public:
        // The odd type id 9999 marks this condition in the lists, so it can be told apart from
        // conditions read out of the file.
        constructor_made() : condition("made by the constructor") { type_id = 9999; }
    } made;
    // made is declared before classes and loaded, so it is destroyed after both of them.
    recording_classes classes({ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY, ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY,
                               ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_TARGET_ACTIVATED, ABILITY_TYPE_ALTERNATE_WIN},
                              &made);
    piece_file_read loaded = read_piece_file_capturing(loader_fixtures + "/notices.qpd");
    ASSERT_NE(loaded.p, nullptr);

    const static_ability* partial = loaded.p->static_abilities[0];
    // The constructor's condition comes first and ability_conditions follow. The record still
    // keeps the piece_conditions that did parse, while the one that failed is absent.
    EXPECT_EQ((std::vector<int>{9999, CONDITION_TYPE_IN_COMBAT}), condition_types(partial->conditions));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY, CONDITION_TYPE_PIECE_IS_CREATURE}),
              condition_types(kept_record(partial)->conditions(1)));

    const activated_ability* guarded = loaded.p->activated_abilities[0];
    EXPECT_EQ((std::vector<int>{9999, CONDITION_TYPE_IN_COMBAT}), condition_types(guarded->conditions));
    // activation_conditions begin with PIECE_IN_PLAY, followed by the two conditions read under
    // assign_conditions.
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IN_PLAY, CONDITION_TYPE_PIECE_IS_CREATURE,
                                CONDITION_TYPE_PIECE_IS_ALLY}),
              condition_types(guarded->activation_conditions));

    const triggered_ability* plain = loaded.p->triggered_abilities[0];
    // This triggered ability has only the constructor's condition, so nothing was appended to it.
    EXPECT_EQ((std::vector<int>{9999}), condition_types(plain->conditions));
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, plain->trigger_event);
}

}  // namespace

namespace {

// Names a lookup does not know give the kind's value and enter no table;
// defaults, loosely written flags and numbers, repeated children, a
// missing calculation and an ability filed under another kind's list.
TEST(AbilityLoader, KindsReadAsTheirRulesSay)
{
    recording_classes classes({ABILITY_TYPE_ATTRIBUTE_X, ABILITY_TYPE_ATTRIBUTE_MODIFY, ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY,
                               ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED,
                               ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_ACTIVATED, ABILITY_TYPE_ADD_SPAWN_POINTS_TRIGGERED});
    // The tables are set up before the snapshot below, so a later size difference can only come
    // from the read.
    init_name_tables();
    // Snapshot of the event table's size, to show that reading an unknown event name adds no
    // entry.
    const std::size_t event_names = event_id_map.size();
    const std::string path = loader_fixtures + "/quirks.qpd";
    piece_file_read loaded = read_piece_file_capturing(path);
    ASSERT_NE(loaded.p, nullptr);

    std::vector<std::string> records;
    // Each listed ability was built by a recording class, so kept_record is dereferenced without a
    // null check.
    for (const ability* a : all_abilities(*loaded.p))
        records.push_back(record_text(*kept_record(a)));
    // The order is static (First, Fickle, Letters), then activated (Loose, Shielded), then
    // triggered (Dud), as gathered by all_abilities.
    EXPECT_EQ((std::vector<std::string>{
                  // The first desc counts; "1" is no true; an empty desc_long
                  // is the empty text; an unknown attribute gives -1, an
                  // unknown category 0; multiplier defaults to 1.
                  "multiplier=1; replacement=false; piece_conditions=[]; calc_x_conditions=[]; "
                  "ability_category_type=0; attribute_types=[3,-1]; desc=\"First\"; desc_long=\"\"",
                  // The item without text is left out; replacement defaults to
                  // false; the missing calculation counts as 0.
                  "replacement=false; calculation=calc:3:0; piece_conditions=[]; ability_category_type=12214; "
                  "attribute_types=[2]; desc=\"Fickle\"; desc_long=\"No amount given.\"",
                  // Letters for a number read 0.
                  "amount=0; piece_conditions=[]; desc=\"Letters\"; desc_long=\"Letters for a number.\"",
                  // An unknown activation type reads as none (-100, named
                  // below), an unknown cost leaves -1; TRUE is true, yes is
                  // not; 12abc reads 12; an unknown action kind gives -1.
                  "damage_calculation=calc:3:0; add_to=true; is_may_ability=false; multiplier=12; piece_conditions=[]; "
                  "action_type=-1; desc=\"Loose\"; desc_long=\"Loosely written.\"; act_type=-100; act_cost=-1",
                  "calc_x_conditions=[]; add_to=false; desc=\"Shielded\"; desc_long=\"A shield ability.\"; act_type=4; "
                  "act_cost=27",
                  // An unknown event gives 0; active_player defaults to false.
                  "calculation=calc:3:1; bonus_points=true; active_player=false; trigger_id=0; trigger_conditions=[]; "
                  "desc=\"Dud\"; desc_long=\"Never heard.\"",
              }),
              records);
    // ability_type_map still holds exactly its fixed number of types after ABILITY_TYPE_NOT_A_TYPE
    // was read.
    EXPECT_EQ(ability_type_count, ability_type_map.size());
    EXPECT_EQ(0u, ability_type_map.count("ABILITY_TYPE_NOT_A_TYPE"));
    EXPECT_EQ(event_names, event_id_map.size());
    EXPECT_EQ(0u, event_id_map.count("EVENT_ID_NEVER_SENT"));

    // Every missing calculation is the one shared zero.
    EXPECT_EQ(missing_calculation_value(), kept_record(loaded.p->static_abilities[1])->calc(1));
    EXPECT_EQ(missing_calculation_value(), kept_record(loaded.p->activated_abilities[0])->calc(0));

    const std::string f = path + ": ";
    // The empty attribute item prints first. Then come each missing calculation's parse message
    // and its notice, and the act_type notice. The misfiled 10023, the second
    // ASSIGNED_DAMAGE_MODIFY, is reported last and names the piece, not the element's path.
    EXPECT_EQ("Could not find string under attribute_types\n"
              "Could not create calculation for tag calculation\n" +
                  f + "static_abilities/static_ability[2]: calculation calculation missing, counts as 0\n" + f +
                  "activated_abilities/activated_ability[1]/act_type: unknown name "
                  "ACTIVATED_ABILITY_ACTIVATION_TYPE_TELEPATHY, read as no activation type, the ability cannot be "
                  "activated\n"
                  "Could not create calculation for tag damage_calculation\n" + f +
                  "activated_abilities/activated_ability[1]: calculation damage_calculation missing, counts as 0\n" +
                  "Ability of type 10023 in activated_abilities of piece Quirk is of another kind, dropped\n",
              loaded.printed);
    // The misfiled ability is dropped from the lists but built, and freed
    // with the others.
    EXPECT_EQ(2u, loaded.p->activated_abilities.size());
    EXPECT_EQ(7u, loaded.p->load_store->ability_count());
}

// Where a class reads a name its table does not hold as the first of the
// table, the loader reads it so and names the word, the file and the element
// in a notice: the styles and activation types of a loss of abilities, and
// the attribute of a special attack by piece attribute, whose attacks then
// count power.
TEST(AbilityLoader, UnknownNamesReadAsTheFirstOfTheirTableAreNamed)
{
    // No recording classes are registered here, so the piece's own lose_abilities and special
    // attack classes read these elements.
    const std::string path = loader_fixtures + "/misspeller.qpd";
    piece_file_read loaded = read_piece_file_capturing(path);
    ASSERT_NE(loaded.p, nullptr);
    const std::string f = path + ": ";
    // style[2] falls back to STATIC, and an item under ability_styles without text is left out
    // with the message. type[2] falls back to BLADE_COMBAT, and the misspelled attribute falls
    // back to POWER. Each notice gives the unknown word and its full element path.
    EXPECT_EQ(f + "static_abilities/static_ability/ability_styles/style[2]: unknown name ABILITY_STYLE_TRIGERED, "
                  "read as ABILITY_STYLE_STATIC\n" +
                  "Could not find string under ability_styles\n" + f +
                  "static_abilities/static_ability/activation_types/type[2]: unknown name "
                  "ACTIVATED_ABILITY_ACTIVATION_TYPE_SHEILD, read as ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT\n" +
                  f + "activated_abilities/activated_ability/attribute_type: unknown name PIECE_ATTRIBUTE_POWR, "
                      "read as PIECE_ATTRIBUTE_POWER\n",
              loaded.printed);
    EXPECT_EQ("", loaded.logged);

    ASSERT_EQ(1u, loaded.p->static_abilities.size());
    const auto* loss = dynamic_cast<const lose_abilities*>(loaded.p->static_abilities[0]);
    ASSERT_NE(nullptr, loss);
    // The first style was read correctly; the misspelled second one became STATIC, the first entry
    // of the table.
    EXPECT_EQ((std::vector<int>{ABILITY_STYLE_TRIGGERED, ABILITY_STYLE_STATIC}), loss->ability_styles);
    EXPECT_EQ(
        (std::vector<int>{ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT}),
        loss->activation_types);

    ASSERT_EQ(1u, loaded.p->activated_abilities.size());
    const auto* attack = dynamic_cast<const special_attack_single_piece_attribute*>(loaded.p->activated_abilities[0]);
    ASSERT_NE(nullptr, attack);
    EXPECT_EQ(PIECE_ATTRIBUTE_POWER, attack->attribute_type);
    EXPECT_EQ("power", attack->attribute_name);
    // A real game is needed so that attribute_value can be called on a piece in play.
    test_game t;
    piece* ally = t.add_piece(&t.silver, "Ally", "ZONE_C3");
    ally->power = 3;
    // The fallback attribute is power, so the ally's power of 3 comes back unchanged.
    EXPECT_EQ(3, attack->attribute_value(&t.game, ally));
}

// A piece file whose XML nests deeper than a piece file may is refused
// before it is parsed.
TEST(AbilityLoader, PieceFilesNestedTooDeeplyAreRefused)
{
    temp_dir dir;
    // <piece> counts as level 1 and each <n> adds one level. For depth 3 the text is
    // <piece>...<n><n></n></n></piece>, three levels deep.
    auto nested_file = [](int depth) {
        std::string text = "<piece><name>Deep</name><spawn_cost>1</spawn_cost><util_name>deep</util_name>";
        for (int level = 2; level <= depth; ++level)
            text += "<n>";
        for (int level = 2; level <= depth; ++level)
            text += "</n>";
        return text + "</piece>";
    };
    // fits.qpd sits exactly at the bound and must load; too_deep.qpd is one level over it and must
    // be refused.
    dir.write("fits.qpd", nested_file(max_piece_file_nesting_depth));
    dir.write("too_deep.qpd", nested_file(max_piece_file_nesting_depth + 1));
    EXPECT_NE(nullptr, read_piece_file_capturing(dir.path() + "/fits.qpd").p);
    piece_file_read refused = read_piece_file_capturing(dir.path() + "/too_deep.qpd");
    EXPECT_EQ(nullptr, refused.p);
    // The notice is searched for as a substring because it is prefixed with the temporary
    // directory's path.
    EXPECT_NE(std::string::npos,
              refused.printed.find("too_deep.qpd: elements nested deeper than " +
                                   std::to_string(max_piece_file_nesting_depth) + " levels"));
}

// An activated ability that takes an activated ability, nested in itself:
// the element deeper than the bound is skipped, and with it every element
// that encloses it; one exactly at the bound loads.
std::string follow_up_chain(int depth)
{
    // Every link carries one IN_COMBAT condition under ability_conditions, so the walk below can
    // check that each link was completed on its own.
    const std::string head = "<type>ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY</type>"
                             "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                             "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>"
                             "<action_type>ACTION_DESTROY</action_type><desc>Link</desc><desc_long>Chain.</desc_long>"
                             "<is_may_ability>false</is_may_ability>"
                             "<ability_conditions><condition><id>CONDITION_TYPE_IN_COMBAT</id></condition>"
                             "</ability_conditions>";
    const std::string last = "<type>ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED</type>"
                             "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT</act_type>"
                             "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE</act_cost>"
                             "<calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></calculation>"
                             "<desc>End</desc><desc_long>Last link.</desc_long>";
    // The first depth-1 iterations open a head link that is not closed yet, so each one encloses
    // the next. depth 1 gives only the last link; depth 3 gives head, head, last, then two closing
    // tags.
    std::string text;
    for (int level = 1; level < depth; ++level)
        text += "<activated_ability>" + head;
    text += "<activated_ability>" + last + "</activated_ability>";
    for (int level = 1; level < depth; ++level)
        text += "</activated_ability>";
    return text;
}

TEST(AbilityLoader, AbilitiesNestedTooDeeplyAreSkipped)
{
    // Both chain types need a class, or every link would be skipped for lack of one and the depth
    // bound would go untested.
    recording_classes classes({ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY, ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED});
    temp_dir dir;
    const int too_deep = max_ability_nesting + 1;
    // The chain at the bound becomes activated_ability[1] and the chain one level deeper becomes
    // activated_ability[2].
    dir.write("chains.qpd", "<piece><name>Chains</name><spawn_cost>1</spawn_cost><util_name>chains</util_name>"
                            "<activated_abilities>" +
                                follow_up_chain(max_ability_nesting) + follow_up_chain(too_deep) +
                                "</activated_abilities></piece>");
    piece_file_read loaded = read_piece_file_capturing(dir.path() + "/chains.qpd");
    ASSERT_NE(loaded.p, nullptr);

    // The chain at the bound loads whole, each link with its own condition.
    ASSERT_EQ(1u, loaded.p->activated_abilities.size());
    const ability* link = loaded.p->activated_abilities[0];
    int links = 1;
    // The walk follows argument 3 (activated_ability) down through each head link. It stops at the
    // last link, whose type differs, having counted every link including the outermost one.
    while (link->type_id == ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY) {
        EXPECT_EQ(1u, link->conditions.size());
        link = kept_record(link)->nested(3);
        ++links;
    }
    EXPECT_EQ(max_ability_nesting, links);

    std::string path = dir.path() + "/chains.qpd: activated_abilities/activated_ability[2]";
    std::vector<std::string> places;
    // places[0] is the outermost element of the second chain, and each later entry appends one
    // /activated_ability; places.back() is the element at depth too_deep.
    for (int level = 1; level <= too_deep; ++level) {
        places.push_back(path);
        path += "/activated_ability";
    }
    std::string expected = places.back() + ": ability nested more than 8 deep, ability skipped\n";
    // After the innermost notice, the enclosing elements report from the deepest outward, each one
    // skipped because its nested ability was skipped.
    for (int level = too_deep - 1; level >= 1; --level)
        expected += places[level - 1] + ": nested activated_ability missing or unusable, ability skipped\n";
    EXPECT_EQ(expected, loaded.printed);
}

}  // namespace

namespace {

// A required element that is missing ends the program with exit code 25
// after the kind's message and the element's place: the first missing one
// in the case's reading order, the activation type and cost first of all;
// also when no class is registered (the elements are read first) and from
// inside a nested element.
TEST(AbilityLoaderDeathTest, MissingRequiredElementsEndTheProgram)
{
    struct fatal_case {
        const char* what;
        std::string list_and_item;
        std::string children;
        std::string message;
    };
    // A valid activation type and cost, used in cases that must get past the activation reads to
    // reach the element under test.
    const std::string act = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                            "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>";
    const std::string texts = "<desc>D</desc><desc_long>L</desc_long>";
    // Each case leaves out one required element. The expected message belongs to the first missing
    // element in the case's reading order, which shows, for example, that action_type is read
    // before desc.
    const fatal_case cases[] = {
        {"action_type before desc", "activated",
         "<type>ABILITY_TYPE_ACTION_AND_NO_DAMAGE_ASSIGN</type>" + act,
         "Could not find string action_type\n.*activated_abilities/activated_ability: required element missing\n"},
        {"act_type first", "activated", "<type>ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED</type>",
         "Could not find activation type\n"},
        {"act_cost", "activated",
         "<type>ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED_ACTIVATED</type>"
         "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>" + texts,
         "Could not find activation cost\n"},
        {"an empty integer", "static", "<type>ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY</type><amount/>" + texts,
         "Could not find int value with name amount\n"},
        {"multiplier required here", "activated",
         "<type>ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED</type>" + act + texts +
             "<add_to>true</add_to><is_may_ability>true</is_may_ability><action_type>ACTION_BANISH</action_type>",
         "Could not find int value with name multiplier\n"},
        {"an empty flag", "activated",
         "<type>ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_ACTIVATED</type>" + act + texts + "<add_to></add_to>",
         "Could not find bool value with name add_to\n"},
        {"replacement required here", "static",
         "<type>ABILITY_TYPE_ATTRIBUTE_X</type>" + texts + "<ability_category_type>X</ability_category_type>",
         "Could not find bool value with name replacement\n"},
        {"is_may_ability before desc_long", "activated",
         "<type>ABILITY_TYPE_ACTION_AND_PUT_ALL_MATCHING</type>" + act +
             "<action_type>ACTION_BANISH</action_type><desc>D</desc>",
         "Could not find bool value with name is_may_ability\n"},
        {"trigger_id", "triggered", "<type>ABILITY_TYPE_ALTERNATE_WIN</type>" + texts,
         "Could not find string trigger_id\n.*triggered_abilities/triggered_ability: required element missing\n"},
        {"desc", "triggered", "<type>ABILITY_TYPE_AMBUSH</type><desc_long>L</desc_long>",
         "Could not find string desc\n"},
        {"inside a nested element", "activated",
         "<type>ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY</type>" + act +
             "<action_type>ACTION_BANISH</action_type>" + texts +
             "<is_may_ability>true</is_may_ability><activated_ability>"
             "<type>ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED</type>" + act + "<desc_long>L</desc_long>"
             "</activated_ability>",
         "Could not find string desc\n.*fatal.qpd: activated_abilities/activated_ability/activated_ability: "
         "required element missing\n"},
    };
    // The tables are set up once in the parent, before EXPECT_EXIT forks for each case.
    init_name_tables();
    for (const fatal_case& f : cases) {
        // A fresh directory for each case, always using the name fatal.qpd, which the nested
        // case's pattern expects to find.
        temp_dir dir;
        const std::string list = f.list_and_item + "_abilities";
        const std::string item = f.list_and_item + "_ability";
        // Builds a piece with one list holding one item whose children are the case's elements.
        dir.write("fatal.qpd", "<piece><name>Fatal</name><spawn_cost>1</spawn_cost><util_name>fatal</util_name><" +
                                   list + "><" + item + ">" + f.children + "</" + item + "></" + list +
                                   "></piece>");
        const std::string path = dir.path() + "/fatal.qpd";
        // The block runs in a child process. dup2(2, 1) sends the child's stdout to stderr, where
        // EXPECT_EXIT looks for f.message as a regular expression; .* covers the path before the
        // place. f.what names the failing case.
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

namespace {

// One ability element, in a document of its own, read for a piece whose
// load store takes what is made.
struct element_in_hand {
    // Declared first, so it is destroyed last; the reader holds an element that points into this
    // document.
    TiXmlDocument document;
    piece owner{"Owner"};
    // Taken from the owner's store with new_record, and not freed by this struct.
    ability_record* record = nullptr;
    std::unique_ptr<ability_element_reader> reader;
    std::unique_ptr<load_store_scope> scope;

    explicit element_in_hand(const std::string& children)
    {
        init_name_tables();
        // An empty first static_ability comes before the real one, so the reader's element is the
        // second item and its place ends in [2].
        document.Parse(("<piece><static_abilities><static_ability/><static_ability>" + children +
                        "</static_ability></static_abilities></piece>")
                           .c_str());
        // A fresh store for the owner, and a scope over it so that what the reader makes is placed
        // in this store.
        owner.load_store.reset(new ability_load_store());
        scope.reset(new load_store_scope(owner.load_store.get()));
        record = owner.load_store->new_record();
        // Goes from piece to static_abilities, to its first static_ability, then to the next
        // sibling, which is the element holding children.
        const TiXmlElement* element =
            document.RootElement()->FirstChildElement()->FirstChildElement()->NextSiblingElement();
        reader.reset(new ability_element_reader(element, &owner, record));
    }
    // Members are destroyed in reverse order of declaration, which would end scope before reader;
    // resetting reader first ends the reader while the store's scope is still active.
    ~element_in_hand()
    {
        reader.reset();
        scope.reset();
    }
};

// The kinds no case above uses, read on their own.
TEST(AbilityElementReader, ListsCharactersAndNamesOfEveryKind)
{
    // Each element tests one rule: a one-letter and a two-letter character, list items that are
    // empty or have other names, unknown names of each kind, and an empty id.
    element_in_hand e("<one>x</one><two>xy</two>"
                      "<dice_sides><side>B</side><side>MM</side><side/><other>3</other></dice_sides>"
                      "<activation_types><type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD</type>"
                      "<type>ACTIVATED_ABILITY_ACTIVATION_TYPE_NONE</type></activation_types>"
                      "<damage_types><type>DAMAGE_TYPE_BLADE</type><type>DAMAGE_TYPE_ACID</type></damage_types>"
                      "<attack_types><type>ATTACK_TYPE_SPECIAL</type><type>special</type></attack_types>"
                      "<aspects><type>ASPECT_FEAR</type><type>ASPECT_HOPE</type></aspects>"
                      "<styles><type>ABILITY_STYLE_TRIGGERED</type><type>ABILITY_STYLE_OTHER</type></styles>"
                      "<names><name>a</name><name>b</name></names>"
                      "<reactive_ids><id>ABILITY_TYPE_WOUND</id><id>ABILITY_TYPE_NOPE</id><id/></reactive_ids>"
                      "<kind>ACTION_DISRUPT</kind><attribute>PIECE_ATTRIBUTE_LIFE</attribute>");
    ability_element_reader& r = *e.reader;
    testing::internal::CaptureStdout();
    // "x" gives 'x'; "xy" has more than one letter and gives the fallback '?'; the missing element
    // three gives '!'.
    r.character("one");
    r.character("two", '?');
    r.character("three", '!');
    // B gives 'B' and MM gives 'M'; the empty side prints the captured message and is left out,
    // and <other> is not a side.
    r.character_list("dice_sides", "side");
    // Unknown names give different values per kind: NONE reads -100, an unknown damage, attack or
    // aspect name reads 0 (including the lowercase "special"), and an unknown style reads -1.
    r.name_list("activation_types", "type", name_kind::activation_type);
    r.name_list("damage_types", "type", name_kind::damage_type);
    r.name_list("attack_types", "type", name_kind::attack_type);
    r.name_list("aspects", "type", name_kind::aspect);
    r.name_list("styles", "type", name_kind::ability_style);
    r.text_list("names", "name");
    r.text_list("missing_list", "name");
    // ABILITY_TYPE_WOUND reads 12214, the unknown name reads 0 and the empty id reads -1.
    r.reactive_ids();
    r.named("kind", name_kind::piece_action);
    // LIFE is known and reads 2, so the default 9 goes unused; no_kind is missing and takes its
    // default of -1.
    r.named("attribute", name_kind::piece_attribute, 9);
    r.named("no_kind", name_kind::piece_action, -1);
    r.integer("no_number", 7);
    r.text("no_text", "fallback");
    r.put("fixed", 0);
    // The record follows this list, not the order in which values were read: fixed comes first
    // though it was put last, and one appears twice because it is named twice.
    r.construct_with({"fixed", "one", "two", "three", "dice_sides", "activation_types", "damage_types",
                      "attack_types", "aspects", "styles", "names", "missing_list", "reactive_ids", "kind",
                      "attribute", "no_kind", "no_number", "no_text", "one"});
    EXPECT_EQ("Could not find string under dice_sides\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ("fixed=0; one='x'; two='?'; three='!'; dice_sides=['B','M']; activation_types=[4,-100]; "
              "damage_types=[16,0]; attack_types=[3,0]; aspects=[" +
                  std::to_string(ASPECT_FEAR) + ",0]; styles=[2,-1]; names=[\"a\",\"b\"]; missing_list=[]; "
                  "reactive_ids=[12214,0,-1]; kind=2; attribute=2; no_kind=-1; no_number=7; no_text=\"fallback\"; "
                  "one='x'",
              record_text(*e.record));
    // Reading ABILITY_TYPE_NOPE among the reactive ids adds nothing to ability_type_map.
    EXPECT_EQ(ability_type_count, ability_type_map.size());
    EXPECT_EQ(2, r.integer_value("kind"));
    // The document was parsed from memory, so the place begins with "(no file)".
    EXPECT_EQ("(no file): static_abilities/static_ability[2]", r.place());
}

// An ability list keeps its items' abilities in document order, leaves out
// items that yield none and, with a notice, those of another kind; the
// ability itself is not skipped.
TEST(AbilityElementReader, AbilityListsLeaveOutWhatTheyCannotUse)
{
    recording_classes classes({ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED, ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY});
    const std::string cleave = "<ability><type>ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED</type>"
                               "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT</act_type>"
                               "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE</act_cost>"
                               "<calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></calculation>"
                               "<desc>D</desc><desc_long>L</desc_long></ability>";
    // The items are a cleave, an unknown type, a static ability, an element named <other> (not an
    // item) and a second cleave.
    element_in_hand e("<abilities>" + cleave +
                      "<ability><type>ABILITY_TYPE_NOPE</type></ability>"
                      "<ability><type>ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY</type><amount>1</amount>"
                      "<desc>S</desc><desc_long>Static.</desc_long></ability>"
                      "<other><type>ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED</type></other>" +
                      cleave + "</abilities>");
    log_capture log;
    testing::internal::CaptureStdout();
    // The list expects activated abilities, so only the third item, the static one, triggers the
    // "another kind" notice.
    e.reader->nested_list("abilities", "ability", ABILITY_STYLE_ACTIVATED);
    // A list element that is absent yields an empty list and prints nothing.
    e.reader->nested_list("none", "ability", ABILITY_STYLE_ACTIVATED);
    e.reader->construct_with({"abilities", "none"});
    EXPECT_EQ("(no file): static_abilities/static_ability[2]/abilities/ability[3]: nested ability of another kind, "
              "left out\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ("Could not create ability ABILITY_TYPE_NOPE\n", log.text());
    // Only the two cleaves, type 10014, stay in the list, in document order.
    EXPECT_EQ("abilities=[10014,10014]; none=[]", record_text(*e.record));
    // Leaving items out does not make the ability that owns the list skipped.
    EXPECT_TRUE(e.reader->skip_reason().empty());
    // 3 is the two cleaves plus the static ability, which was built before being left out.
    EXPECT_EQ(3u, e.owner.load_store->ability_count());
}

}  // namespace

namespace {

// A whole game between computer players whose warbands carry loaded
// abilities (the recording classes: they take part in the game without
// acting), with a worker copy that loads the same files quietly: every
// loaded object goes with its piece, so leak detection stays clean.
TEST(AbilityLoader, GamesWithLoadedAbilitiesFreeThemWithTheirPieces)
{
    recording_classes classes(all_types_10002_to_10036());
    shipped_rules_scope rules;
    piece_directory_scope pieces(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces");
    temp_dir dir;
    // Four warband entries, with Record Keeper listed twice.
    dir.write("warband.txt", "Record Keeper\nNotice Board\nQuirk\nRecord Keeper\n");
    const std::string warband = dir.path() + "/warband.txt";
    log_capture log;
    testing::internal::CaptureStdout();
    // Results are kept outside the block below, because both games are destroyed when the block
    // ends and free their pieces there.
    bool over = false;
    std::size_t keeper_abilities = 0;
    player* keeper_side = nullptr;
    player* silver = nullptr;
    {
        std::unique_ptr<game_state> game(new game_state(false));
        std::unique_ptr<game_state> copy(new game_state(true));
        // Both games use the same warband file for both sides.
        auto set_up = [&](game_state& g) {
            g.silver_warband_file = warband;
            g.gold_warband_file = warband;
            std::string message;
            return g.setup_game(1, 1, 1, 1, 2, 1, 4, 4, false, 0, message);
        };
        // The copy is set up first and then registered as a worker copy of the main game, before
        // the main game is set up and run.
        const bool copy_ready = set_up(*copy);
        game->worker_copies.push_back(copy.get());
        game->seed_random(3);
        // The main game is set up only if the copy was ready, and run only if both setups
        // succeeded.
        if (copy_ready && set_up(*game)) {
            for (const piece* p : game->silver_warband) {
                if (p->name != "Record Keeper")
                    continue;
                keeper_abilities =
                    p->static_abilities.size() + p->activated_abilities.size() + p->triggered_abilities.size();
                // Record Keeper has 14 activated abilities, so index 0 exists; its player is
                // compared with the silver player below.
                keeper_side = p->activated_abilities[0]->player;
            }
            silver = game->silver_player;
            game->run_game();
            over = game->is_game_over();
        }
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(over) << printed;
    // 22 matches the listed abilities of the record test; the nested follow-up is in no list.
    EXPECT_EQ(22u, keeper_abilities);
    EXPECT_EQ(silver, keeper_side);
    // The notices come from the main game's load, once per piece loaded (one
    // Notice Board on each side); the copy's load stays quiet.
    std::size_t notices = 0;
    // Each search restarts one character past the last match, so every occurrence is counted once.
    for (std::size_t at = printed.find("no type, ability skipped"); at != std::string::npos;
         at = printed.find("no type, ability skipped", at + 1))
        ++notices;
    // One piece per side, each with two "no type" notices, gives 4, and the copy's load adds none.
    EXPECT_EQ(4u, notices) << printed;
}

}  // namespace
