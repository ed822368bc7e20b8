// The abilities that give a piece something until an event, read from a
// piece file: each loads with an event under which its grant can be filed,
// and each is skipped with the loader's notice, alike, for an event that
// could never end the grant (a known event without an expiry list, or a name
// the event table does not hold, which reads 0). None is built that would
// resolve, paid for or not, and grant nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/ability.h"
#include "game/piece.h"
#include "support/piece_file_read.h"
#include "support/temp_dir.h"

namespace {

// Shared by every activated case and by the granted activated ability.
const std::string activation = "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
                               "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS</act_cost>";
const std::string texts = "<desc>Bless</desc><desc_long>Until the event, a blessing.</desc_long>";
const std::string trigger = "<trigger_id>EVENT_ID_PHASE_EXIT</trigger_id>";
const std::string one = "<calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></calculation>";
// A piece condition list limiting the grant to allied pieces.
const std::string allies = "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ALLY</id></condition>"
                           "</piece_conditions>";
// A full static ability entry, nested as the granted ability in the static grants.
const std::string granted_static =
    "<static_ability><type>ABILITY_TYPE_ATTRIBUTE_MODIFY</type><desc>Might</desc><desc_long>+1 power.</desc_long>"
    "<attribute_types><type>PIECE_ATTRIBUTE_POWER</type></attribute_types>" + allies +
    "<ability_category_type>ABILITY_TYPE_BOLSTER</ability_category_type>" + one + "</static_ability>";
const std::string granted_activated =
    "<activated_ability><type>ABILITY_TYPE_GAMBIT_BATTLE</type>" + activation + "</activated_ability>";
// The granted entry for the gaining triggered wrapper, triggering at PHASE_EXIT.
const std::string granted_triggered =
    "<triggered_ability><type>ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED</type><desc>Windfall</desc>"
    "<desc_long>A point at each phase's end.</desc_long>" + trigger +
    "<points_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></points_calculation>"
    "</triggered_ability>";

// One loadable grant type, the list it is written into, and its fields.
struct grant_case {
    int type_id;
    const char* kind;  // the list the ability stands in
    std::string body;  // everything but the type and expire_id
};

// Built once on first call. It holds eight cases covering the attribute, static, activated, aspect
// and wrapper grants, each with a body that loads when the expiry is valid.
const std::vector<grant_case>& grant_cases() {
    static const std::vector<grant_case> cases = {
        {ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_ACTIVATED, "activated",
         activation + "<attribute_types><type>PIECE_ATTRIBUTE_POWER</type></attribute_types>" + texts + allies + one},
        {ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_TRIGGERED, "triggered",
         "<attribute_types><type>PIECE_ATTRIBUTE_POWER</type></attribute_types>" + texts + allies + one + trigger},
        {ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, "triggered", trigger + texts + granted_activated},
        {ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, "triggered", trigger + texts + granted_static},
        {ABILITY_TYPE_GAIN_ASPECT_CHOICE_ACTIVATED, "activated",
         activation + texts + allies + "<is_may_ability>false</is_may_ability>"
                                       "<aspects><aspect>ASPECT_VALOR</aspect></aspects>"},
        {ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, "activated", activation + allies + texts + granted_static},
        {ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, "activated",
         activation + "<gaining>true</gaining>" + granted_static},
        {ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, "activated",
         activation + "<gaining>true</gaining>" + granted_triggered},
    };
    return cases;
}

// Searches ability_type_entries linearly for the name to write into the file. An unknown id
// records a failure and returns an empty name so the loop can go on.
std::string type_name(int type_id) {
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        if (ability_type_entries[i].id == type_id) return ability_type_entries[i].name;
    }
    ADD_FAILURE() << "no type " << type_id;
    return "";
}

// The piece file holds the one ability, with its expire_id.
piece_file_read read_grant(const temp_dir& dir, const grant_case& c, const std::string& expire_id) {
    // Derived from kind: "activated" gives activated_abilities and activated_ability, the same
    // path the skip notice prints.
    const std::string list = std::string(c.kind) + "_abilities";
    const std::string item = std::string(c.kind) + "_ability";
    // expire_id is written last, after the body, so every case differs only in that one field.
    dir.write("blesser.qpd", "<piece><name>Blesser</name><spawn_cost>1</spawn_cost><util_name>blesser</util_name><" +
                                 list + "><" + item + "><type>" + type_name(c.type_id) + "</type>" + c.body +
                                 "<expire_id>" + expire_id + "</expire_id></" + item + "></" + list + "></piece>");
    // Returns the piece together with everything the loader printed while reading it.
    return read_piece_file_capturing(dir.path() + "/blesser.qpd");
}

// Gathers all three lists, so a skipped ability shows as an empty result whichever list it was
// written into.
std::vector<const ability*> listed(const piece& p) {
    std::vector<const ability*> all(p.static_abilities.begin(), p.static_abilities.end());
    all.insert(all.end(), p.activated_abilities.begin(), p.activated_abilities.end());
    all.insert(all.end(), p.triggered_abilities.begin(), p.triggered_abilities.end());
    return all;
}

// TURN_ENDED has an expiry list, so every case loads silently with exactly its one ability of its
// own type.
TEST(GrantExpiryLoading, EveryGrantUntilAnEventLoadsWithAnEventThatEndsIt) {
    for (const grant_case& c : grant_cases()) {
        SCOPED_TRACE(type_name(c.type_id));
        temp_dir dir;
        const piece_file_read read = read_grant(dir, c, "EVENT_ID_TURN_ENDED");
        ASSERT_NE(nullptr, read.p);
        EXPECT_EQ("", read.printed);
        const std::vector<const ability*> abilities = listed(*read.p);
        ASSERT_EQ(1u, abilities.size());
        EXPECT_EQ(c.type_id, abilities[0]->type_id);
    }
}

TEST(GrantExpiryLoading, AnEventThatCouldNeverEndTheGrantSkipsEveryGrantAlike) {
    struct expiry_case {
        const char* written;
        const char* named;  // as the notice names it
    };
    const expiry_case expiries[] = {
        {"EVENT_ID_PIECE_MOVED", "EVENT_ID_PIECE_MOVED"},
        {"EVENT_ID_PHASE_ENTER", "EVENT_ID_PHASE_ENTER"},
        {"EVENT_ID_NEVER_RAISED", "0"},
    };
    // Each case is tried with each expiry in a fresh directory. The piece itself still loads, only
    // without the ability.
    for (const grant_case& c : grant_cases()) {
        for (const expiry_case& e : expiries) {
            SCOPED_TRACE(type_name(c.type_id) + " until " + e.written);
            temp_dir dir;
            const piece_file_read read = read_grant(dir, c, e.written);
            ASSERT_NE(nullptr, read.p);
            EXPECT_TRUE(listed(*read.p).empty());
            // For example, the static grant until PHASE_ENTER prints its file path, then
            // "triggered_abilities/triggered_ability: expire_id EVENT_ID_PHASE_ENTER is not an
            // expiry event, ability skipped".
            EXPECT_EQ(dir.path() + "/blesser.qpd: " + c.kind + "_abilities/" + c.kind + "_ability: expire_id " +
                          e.named + " is not an expiry event, ability skipped\n",
                      read.printed);
        }
    }
}

}  // namespace
