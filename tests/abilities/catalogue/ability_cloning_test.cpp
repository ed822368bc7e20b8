#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_combined_ability.h"
#include "abilities/framework/activated_static_ability.h"
#include "abilities/framework/activated_triggered_ability.h"
#include "abilities/loader/ability_loader.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "support/granted_test_abilities.h"
#include "support/pty_run.h"
#include "support/recording_abilities.h"
#include "support/temp_dir.h"
#include "support/test_abilities.h"
#include "support/test_game.h"
#include "support/text_file.h"

namespace {

// A piece condition with no rules of its own, to see it shared.
class any_piece : public condition {
public:
    any_piece() : condition("any piece") {}
    bool test_piece(game_state*, ability*, piece*) override { return true; }
};

struct cloning_board {
    test_game t;
    game_state& g = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_C3");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_D4");
    fixed_situation holds{true};
    any_piece anywhere;

    // As the main game, which reports what it cannot copy.
    cloning_board() { g.is_primary = true; }
};

// Loads one ability element, as a piece file's, for the owner.
ability* load_element(int type_id, const std::string& xml, piece* owner) {
    init_name_tables();
    TiXmlDocument document;
    document.Parse(xml.c_str());
    return create_ability_of_type(type_id, document.RootElement(), owner);
}

const std::string blade_activation =
    "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT</act_type>"
    "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE</act_cost>";

const std::string granted_might =
    "<type>ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED</type><desc>Might</desc><desc_long>+1 power.</desc_long>"
    "<amount_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></amount_calculation>";

// Empower: gain Might until the end of the combat.
ability* load_empower(piece* owner) {
    return load_element(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY,
                        "<activated_ability><type>ABILITY_TYPE_ACTIVATED_STATIC_ABILITY</type>" + blade_activation +
                            "<gaining>true</gaining><expire_id>EVENT_ID_COMBAT_ENDED</expire_id>"
                            "<static_ability>" + granted_might + "</static_ability></activated_ability>",
                        owner);
}

TEST(AbilityCloning, AnAbilityNotBuiltFromARecordIsReportedAndGivesNoCopy) {
    cloning_board b;
    test_static_ability might(b.keeper);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&b.g, &might, b.raider));
    test_activated_ability call(b.keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    call.desc = "";
    EXPECT_EQ(nullptr, clone_ability(&b.g, &call, b.raider));
    EXPECT_EQ("No ability matches up to ID 19004 for Might\nNo ability matches up to ID 19002 for \n",
              testing::internal::GetCapturedStdout());

    // A worker copy of the game stays quiet.
    b.g.is_primary = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&b.g, &might, b.raider));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST(AbilityCloning, ALoadedAbilityIsRebuiltByItsTypesBuilderSharesTheConditionsAndIsBoundOnce) {
    cloning_board b;
    scoped_granted_test_class registered(true, true);
    auto* might = static_cast<self_applying_static_ability*>(load_granted_test_ability(b.keeper));
    ASSERT_NE(nullptr, might);
    might->conditions = {&b.holds};
    might->player = &b.t.gold;
    might->previous_player = &b.t.silver;

    auto* copy = dynamic_cast<self_applying_static_ability*>(clone_ability(&b.g, might, b.raider));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(b.raider, copy->owner);
    EXPECT_EQ(granted_test_type_id, copy->type_id);
    EXPECT_EQ("Might", copy->desc);
    EXPECT_TRUE(copy->persistent);
    EXPECT_EQ(might->conditions, copy->conditions);
    EXPECT_TRUE(copy->is_copy);
    EXPECT_FALSE(might->is_copy);
    EXPECT_EQ(&b.t.gold, copy->player);
    EXPECT_EQ(nullptr, copy->previous_player);
    EXPECT_EQ(1, copy->binds);
    EXPECT_EQ(0, might->binds);
    EXPECT_EQ(1u, b.g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    // The game keeps the copy: a copy of it is built from its kept record.
    auto* again = dynamic_cast<self_applying_static_ability*>(clone_ability(&b.g, copy, b.keeper));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(b.keeper, again->owner);
    EXPECT_EQ("Might", again->desc);
}

TEST(AbilityCloning, AStaticGrantingWrapperIsRebuiltAroundACopyOfItsGrantedAbility) {
    cloning_board b;
    scoped_granted_test_class registered(true, true);
    auto* empower = dynamic_cast<activated_static_ability*>(load_empower(b.keeper));
    ASSERT_NE(nullptr, empower);
    auto* might = static_cast<self_applying_static_ability*>(empower->granted_ability);
    EXPECT_EQ(empower, might->parent_ability);
    EXPECT_EQ("Gain Might", empower->desc);
    empower->conditions = {&b.holds};
    empower->player = &b.t.silver;
    // The copy composes its texts again from its own granted copy.
    empower->desc = "Renamed";

    auto* copy = dynamic_cast<activated_static_ability*>(clone_ability(&b.g, empower, b.raider));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, copy->type_id);
    EXPECT_EQ(b.raider, copy->owner);
    EXPECT_TRUE(copy->gaining);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, copy->expire_id);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, copy->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, copy->activation_cost);
    EXPECT_EQ("Gain Might", copy->desc);
    EXPECT_EQ("Until the end of this combat, this miniature has 'Might - +1 power.'", copy->desc_long);
    EXPECT_EQ(empower->conditions, copy->conditions);
    EXPECT_EQ(1u, copy->activation_conditions.size());
    EXPECT_TRUE(copy->is_copy);
    EXPECT_EQ(&b.t.silver, copy->player);

    auto* granted = dynamic_cast<self_applying_static_ability*>(copy->granted_ability);
    ASSERT_NE(nullptr, granted);
    EXPECT_NE(might, granted);
    EXPECT_EQ(b.raider, granted->owner);
    EXPECT_EQ(copy, granted->parent_ability);
    EXPECT_TRUE(granted->is_copy);
    // The source's granted ability is left alone.
    EXPECT_EQ(empower, might->parent_ability);
    EXPECT_EQ(b.keeper, might->owner);
    EXPECT_FALSE(might->is_copy);
    EXPECT_EQ(0, might->binds);
    // Bound once, through the wrapper: one hook for the persistent copy.
    EXPECT_EQ(1, granted->binds);
    EXPECT_EQ(1u, b.g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
}

TEST(AbilityCloning, LoadedWrappersAreTheParentsOfTheirNestedAbilities) {
    cloning_board b;
    scoped_granted_test_class registered;
    scoped_recording_class deadeye(ABILITY_TYPE_WARPSTRIKE_DEADEYE, ABILITY_STYLE_TRIGGERED);
    scoped_recording_class trample(ABILITY_TYPE_TRAMPLE, ABILITY_STYLE_ACTIVATED);
    auto* empower = dynamic_cast<activated_static_ability*>(load_empower(b.keeper));
    ASSERT_NE(nullptr, empower);
    EXPECT_EQ(empower, empower->granted_ability->parent_ability);

    auto* summon = dynamic_cast<activated_triggered_ability*>(
        load_element(ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY,
                     "<activated_ability><type>ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY</type>" + blade_activation +
                         "<gaining>false</gaining><expire_id>EVENT_ID_TURN_ENDED</expire_id>"
                         "<triggered_ability><type>ABILITY_TYPE_WARPSTRIKE_DEADEYE</type></triggered_ability>"
                         "</activated_ability>",
                     b.keeper));
    ASSERT_NE(nullptr, summon);
    EXPECT_EQ(summon, summon->granted_ability->parent_ability);
    EXPECT_EQ(ABILITY_TYPE_WARPSTRIKE_DEADEYE, summon->granted_ability->type_id);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, summon->expire_id);
    EXPECT_FALSE(summon->gaining);

    const std::string trample_item = "<ability><type>ABILITY_TYPE_TRAMPLE</type>" + blade_activation + "</ability>";
    auto* stampede = dynamic_cast<activated_combined_ability*>(
        load_element(ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY,
                     "<activated_ability><type>ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY</type>" + blade_activation +
                         "<any_order>false</any_order><desc>Stampede</desc><desc_long>Trample twice.</desc_long>"
                         "<abilities>" + trample_item + trample_item + "</abilities></activated_ability>",
                     b.keeper));
    ASSERT_NE(nullptr, stampede);
    ASSERT_EQ(2u, stampede->parts.size());
    for (activated_ability* part : stampede->parts) EXPECT_EQ(stampede, part->parent_ability);
}

// The lines of a game's log that do not depend on the number of worker
// threads: the pool's own lines and the line that names the count are left
// out.
std::vector<std::string> lines_of_any_thread_count(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 15, "init_ai_threads") == 0 || line.compare(0, 17, "uninit_ai_threads") == 0 ||
            line.compare(0, 10, "ai_thread:") == 0 || line.compare(0, 19, "Number of threads: ") == 0)
            continue;
        lines.push_back(line);
    }
    return lines;
}

// Empty when the logs agree; else the first line where they part (whole
// logs are too long to read in a failure).
std::string first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "";
    return "line " + std::to_string(i) + ": " + (i < a.size() ? a[i] : std::string("(end)")) + " / " +
           (i < b.size() ? b[i] : std::string("(end)"));
}

// A search is not play: a notice of an ability that cannot be copied, met
// by a search on the main game (as a search without worker threads is),
// never reaches the log by itself, so the log of a seeded game is the same
// whether the computer players search on the main game or on worker copies.
// In the first game only a search ever asks Lantern-Eye Seer's Copy Enemies
// for Breakwater Bruiser's Turbo, which is never copied; in the second a
// search asks first and play later, when the notice is due.
TEST(AbilityCloning, ASearchOnTheMainGameLeavesTheLogAsAWorkerCopysSearchDoes) {
    const std::string source = OSKELMOOR_SOURCE_DIR;
    temp_dir directory;
    directory.write("silver.txt", "Breakwater Bruiser % ZONE_C2\n");
    directory.write("gold.txt", "Lantern-Eye Seer % ZONE_C3\n");
    const std::string notice = "No ability matches up to ID 11917 for Turbo";
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool notice_logged;
    } games[] = {
        {"only a search meets it",
         {"-s", source + "/warbands/driftwardens.txt", "-g", source + "/warbands/fenwitch_circle.txt", "-o", "1", "-O",
          "2", "-m", "1", "-M", "3", "-r", "3", "-T", "1", "-n", "2009"},
         false},
        {"a search meets it before play",
         {"-s", "silver.txt", "-g", "gold.txt", "-o", "2", "-O", "2", "-r", "2", "-n", "2"},
         true},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.name);
        std::vector<std::vector<std::string>> logs;
        for (const char* threads : {"0", "1"}) {
            const std::string log_path = directory.path() + "/game" + threads + ".log";
            std::vector<std::string> args = {"-u", "-z", "-d", source + "/pieces", "-f", source + "/rules.conf",
                                             "-F", source + "/eval.conf", "-l", log_path, "-t", threads};
            args.insert(args.end(), game.args.begin(), game.args.end());
            const program_result r = run_program_in_terminal(args, directory.path(), "", 120000);
            EXPECT_EQ(0, r.exit_code) << r.out;
            EXPECT_EQ(std::string::npos, r.out.find(notice)) << r.out;
            logs.push_back(lines_of_any_thread_count(read_file(log_path)));
        }
        ASSERT_GT(logs[0].size(), 100u);
        EXPECT_EQ("", first_difference(logs[0], logs[1]));
        const std::size_t times = static_cast<std::size_t>(std::count(logs[0].begin(), logs[0].end(), notice));
        EXPECT_EQ(game.notice_logged ? 1u : 0u, times);
    }
}

}  // namespace
