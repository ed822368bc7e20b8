// The ability type table, the builder registry and the loader's cases that
// go with the table.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/element_cases.h"
#include "foundation/name_tables.h"

namespace {

TEST(AbilityTypes, TheFillEntersEveryNameOnceWithItsId)
{
    init_name_tables();
    EXPECT_EQ(398u, ability_type_count);
    EXPECT_EQ(398u, ability_type_map.size());
    const std::map<std::string, int> samples = {
        {"ABILITY_TYPE_ADVANCE", 10000},         {"ABILITY_TYPE_AMBUSH", 10007},
        {"ABILITY_TYPE_WOUND", 12214},           {"ABILITY_TYPE_ZONE_CONQUEST_MODIFY", 12500},
        {"ABILITY_TYPE_ACTIVATED_STATIC_ABILITY", 15000}, {"ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY", 20000},
    };
    for (const auto& sample : samples)
        EXPECT_EQ(sample.second, ability_type_map.at(sample.first)) << sample.first;
    EXPECT_EQ(0u, ability_type_map.count("ability_type_advance"));
    EXPECT_EQ(ABILITY_TYPE_MINDLOCK, ability_type_map.at("ABILITY_TYPE_MINDLOCK"));

    // In id order, each name and id once; a second fill puts back the
    // table's ids and adds nothing.
    std::set<std::string> names;
    std::set<int> ids;
    int previous = 0;
    std::map<ability_type_use, int> uses;
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        EXPECT_LT(previous, entry.id) << entry.name;
        previous = entry.id;
        names.insert(entry.name);
        ids.insert(entry.id);
        ++uses[entry.use];
        EXPECT_EQ(entry.id, ability_type_map.at(entry.name));
    }
    EXPECT_EQ(398u, names.size());
    EXPECT_EQ(398u, ids.size());
    EXPECT_EQ(166, uses[ability_type_use::named]);
    EXPECT_EQ(142, uses[ability_type_use::loaded]);
    EXPECT_EQ(90, uses[ability_type_use::cloned]);

    ability_type_map["ABILITY_TYPE_AMBUSH"] = 1;
    init_name_tables();
    EXPECT_EQ(398u, ability_type_map.size());
    EXPECT_EQ(10007, ability_type_map.at("ABILITY_TYPE_AMBUSH"));
}

// Every case belongs to a type the table marks as built by the loader, and
// the first range has exactly the cases of its ids.
TEST(AbilityTypes, CasesExistOnlyForTypesTheLoaderBuilds)
{
    std::set<int> buildable;
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        const bool builds = entry.use != ability_type_use::named;
        if (builds)
            buildable.insert(entry.id);
        if (!builds) {
            EXPECT_EQ(nullptr, find_element_case(entry.id)) << entry.name;
        }
    }
    std::size_t cases = 0;
    for (int id : buildable) {
        if (find_element_case(id) != nullptr)
            ++cases;
        if (id >= 10002 && id <= 10036) {
            EXPECT_NE(nullptr, find_element_case(id)) << id;
        }
    }
    EXPECT_EQ(cases, element_case_count());
    EXPECT_EQ(nullptr, find_element_case(0));
}

// A test may stand a builder in for a type id; the previous state comes
// back after it. Two classes for one id are a fault.
TEST(AbilityBuilders, ScopedBuildersStandInAndGoAgain)
{
    const int id = ABILITY_TYPE_ADVANCE;
    ASSERT_EQ(nullptr, find_ability_builder(id));
    auto first = [](const ability_record&, piece*, std::string& refusal) -> ability* {
        refusal = "first";
        return nullptr;
    };
    auto second = [](const ability_record&, piece*, std::string& refusal) -> ability* {
        refusal = "second";
        return nullptr;
    };
    std::string refusal;
    {
        scoped_ability_builder outer(id, first);
        {
            scoped_ability_builder inner(id, second);
            (*find_ability_builder(id))(ability_record(), nullptr, refusal);
            EXPECT_EQ("second", refusal);
            scoped_ability_builder hidden(id, ability_builder());
            EXPECT_EQ(nullptr, find_ability_builder(id));
        }
        (*find_ability_builder(id))(ability_record(), nullptr, refusal);
        EXPECT_EQ("first", refusal);
    }
    EXPECT_EQ(nullptr, find_ability_builder(id));
}

TEST(AbilityBuildersDeathTest, TwoClassesForOneIdAbort)
{
    auto builder = [](const ability_record&, piece*, std::string&) -> ability* { return nullptr; };
    EXPECT_DEATH(
        {
            register_ability_builder(ABILITY_TYPE_ADVANCE, builder);
            register_ability_builder(ABILITY_TYPE_ADVANCE, builder);
        },
        "Two ability classes registered for ability type 10000");
}

}  // namespace
