// The shipped piece files as a whole: each loads cleanly through the real
// loader, and together they put to use every ability type that has a class,
// every calculation type the calculation reader reads and condition types
// of every family.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "calculations/calculation_reader.h"
#include "conditions/condition_reader.h"
#include "support/shipped_corpus.h"
#include "support/shipped_game.h"

namespace {

// The names, one a line, for a failure message.
std::string listed(const std::vector<std::string>& names)
{
    std::ostringstream out;
    for (const std::string& name : names)
        out << "\n  " << name;
    return out.str();
}

// Loading every shipped piece is the slow part: done once for the suite.
class ShippedPiecesCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loads_ = new std::vector<shipped_piece_load>(load_shipped_pieces());
        texts_ = new std::vector<shipped_piece_text>();
        for (const std::string& file : shipped_piece_files())
            texts_->push_back(read_shipped_piece_text(file));
    }
    static void TearDownTestSuite()
    {
        delete loads_;
        delete texts_;
        loads_ = nullptr;
        texts_ = nullptr;
    }
    static std::vector<shipped_piece_load>* loads_;
    static std::vector<shipped_piece_text>* texts_;
};

std::vector<shipped_piece_load>* ShippedPiecesCorpus::loads_ = nullptr;
std::vector<shipped_piece_text>* ShippedPiecesCorpus::texts_ = nullptr;

// Every file the program finds is indexed under its piece's name (no two
// files share a name, so none hides another) and loads with no notice at
// all: no skipped ability, condition or calculation, no value out of range.
TEST_F(ShippedPiecesCorpus, EveryFileLoadsThroughTheLoaderWithoutANotice)
{
    ASSERT_FALSE(texts_->empty()) << "no piece files under pieces/";
    std::set<std::string> indexed;
    for (const shipped_piece_load& load : *loads_) {
        const std::string what = load.name.empty() ? std::string("indexing pieces/") : load.file;
        EXPECT_EQ("", load.notices) << what << " printed a notice";
        if (load.name.empty())
            continue;
        EXPECT_TRUE(load.loaded) << load.file << " (" << load.name << ") did not load";
        indexed.insert(load.file);
    }
    std::vector<std::string> hidden;
    for (const shipped_piece_text& text : *texts_)
        if (indexed.count(text.file) == 0)
            hidden.push_back(text.file + " (" + text.name + ")");
    EXPECT_TRUE(hidden.empty()) << "files the program does not load, their names taken by another file:"
                                << listed(hidden);
}

// Loading a warband binds every ability to the game, and the abilities that
// hand out copies of a nested ability make those copies then: a nested
// ability that cannot be copied is only found here, and leaves the ability
// with nothing to give.
TEST_F(ShippedPiecesCorpus, EveryShippedWarbandSetsUpAGameWithoutANotice)
{
    const std::vector<std::string> warbands = shipped_warband_files();
    ASSERT_FALSE(warbands.empty());
    for (const std::string& warband : warbands) {
        // Each distinct line once, with the number of times it came.
        std::map<std::string, int> lines;
        std::istringstream printed(notices_setting_up(warband));
        for (std::string line; std::getline(printed, line);)
            ++lines[line];
        std::vector<std::string> distinct;
        for (const auto& line : lines)
            distinct.push_back(line.first + (line.second > 1 ? " (" + std::to_string(line.second) + " times)" : ""));
        EXPECT_TRUE(distinct.empty()) << warband << " printed notices when its game was set up:" << listed(distinct);
    }
}

TEST_F(ShippedPiecesCorpus, EveryAbilityTypeWithAClassIsUsedByAShippedFile)
{
    std::set<int> used;
    for (const shipped_piece_load& load : *loads_)
        used.insert(load.ability_types.begin(), load.ability_types.end());
    std::vector<std::string> unused;
    int with_class = 0;
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        if (entry.use == ability_type_use::named || find_ability_builder(entry.id) == nullptr)
            continue;
        ++with_class;
        if (used.count(entry.id) == 0)
            unused.push_back(std::string(entry.name) + " (" + std::to_string(entry.id) + ")");
    }
    ASSERT_GT(with_class, 0);
    EXPECT_TRUE(unused.empty()) << unused.size() << " of the " << with_class
                                << " ability types with a class are used by no shipped piece file:" << listed(unused);
}

// The families of condition types, by the start of the name after
// CONDITION_TYPE_.
const std::map<std::string, std::vector<std::string>> condition_families = {
    {"piece", {"PIECE_"}},
    {"cell", {"ZONE_"}},
    {"trigger", {"TRIGGER_"}},
    {"player", {"PLAYER_", "CONTROL", "OPPONENT_", "COMBINED_", "DESTROYED_"}},
    {"game or context", {"IN_", "LOCAL_", "MATCH_", "HAS_", "IS_", "ABILITY_", "OWNING_"}},
};

// The family of a condition type name, or the empty text.
std::string family_of(const std::string& type_name)
{
    const std::string prefix = "CONDITION_TYPE_";
    if (type_name.compare(0, prefix.size(), prefix) != 0)
        return std::string();
    const std::string rest = type_name.substr(prefix.size());
    for (const auto& family : condition_families)
        for (const std::string& start : family.second)
            if (rest.compare(0, start.size(), start) == 0)
                return family.first;
    return std::string();
}

TEST_F(ShippedPiecesCorpus, EveryCalculationTypeAndEveryConditionFamilyIsUsed)
{
    std::set<std::string> calculations_used;
    std::set<std::string> conditions_used;
    for (const shipped_piece_text& text : *texts_) {
        calculations_used.insert(text.calculation_types.begin(), text.calculation_types.end());
        conditions_used.insert(text.condition_types.begin(), text.condition_types.end());
    }

    const std::vector<std::string> calculations_read = calculation_type_names_read();
    ASSERT_FALSE(calculations_read.empty());
    std::vector<std::string> unused_calculations;
    for (const std::string& name : calculations_read)
        if (calculations_used.count(name) == 0)
            unused_calculations.push_back(name);
    EXPECT_TRUE(unused_calculations.empty())
        << unused_calculations.size() << " of the " << calculations_read.size()
        << " calculation types read are used by no shipped piece file:" << listed(unused_calculations);

    // Every type the reader reads belongs to a family, so that a family
    // with no type used is a real gap and not a name sorted nowhere.
    std::map<std::string, int> read_per_family;
    std::map<std::string, int> used_per_family;
    std::vector<std::string> without_family;
    for (const std::string& name : condition_type_names_read()) {
        const std::string family = family_of(name);
        if (family.empty()) {
            without_family.push_back(name);
            continue;
        }
        ++read_per_family[family];
        if (conditions_used.count(name) != 0)
            ++used_per_family[family];
    }
    EXPECT_TRUE(without_family.empty()) << "condition types read that belong to no family:" << listed(without_family);
    std::vector<std::string> families_unused;
    for (const auto& family : condition_families) {
        EXPECT_GT(read_per_family[family.first], 0) << family.first;
        if (used_per_family[family.first] == 0)
            families_unused.push_back(family.first);
    }
    EXPECT_TRUE(families_unused.empty()) << "condition families with no type used by a shipped piece file:"
                                         << listed(families_unused);

    // A name a file uses that the reader does not read would have printed
    // a notice while loading; listed here by name as well.
    const std::vector<std::string> read = condition_type_names_read();
    const std::set<std::string> read_set(read.begin(), read.end());
    std::vector<std::string> unknown;
    for (const std::string& name : conditions_used)
        if (read_set.count(name) == 0)
            unknown.push_back(name);
    for (const std::string& name : calculations_used)
        if (std::find(calculations_read.begin(), calculations_read.end(), name) == calculations_read.end())
            unknown.push_back(name);
    EXPECT_TRUE(unknown.empty()) << "type names in shipped piece files that no reader reads:" << listed(unknown);
}

} // namespace
