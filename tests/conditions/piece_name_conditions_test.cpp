// Piece conditions that look for a text, ignoring the case of A to Z, in a
// piece's name or in the labels of its abilities.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_abilities_contain.h"
#include "conditions/piece_all_abilities_long_contain.h"
#include "conditions/piece_name_contains.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "support/condition_board.h"

namespace {

typedef std::vector<std::string> names;

// Seer is tagged "Seer (A)" and keeps its plain ability; Squire carries
// "Cleave" (a single blade) and "Parry" (a shield); Scout an ability without
// a name; Exile is renamed "Émigré", whose accented letters do not fold.
struct name_board : condition_board {
    test_activated_ability cleave{squire, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                  ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE};
    test_activated_ability parry{squire, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0};
    test_activated_ability hidden{scout, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1};

    name_board() {
        seer->set_name("Seer (A)");
        exile->name = "\xC3\x89migr\xC3\xA9";
        cleave.desc = "Cleave";
        cleave.desc_long = "Deal a heavy blow";
        parry.desc = "Parry";
        parry.desc_long = "Turn a blade aside";
        hidden.desc.clear();
        hidden.desc_long = "Lies in wait";
        squire->activated_abilities = {&cleave, &parry};
        scout->activated_abilities = {&hidden};
    }
};

TEST(PieceNameConditions, NamesAndLabelsMatchIgnoringTheCaseOfPlainLetters) {
    name_board b;
    const names everyone = b.all_names();
    struct name_case {
        const char* name;
        std::shared_ptr<condition> made;
        names expected;
    };
    const name_case cases[] = {
        {"equals, capitals", std::make_shared<piece_name_equals>("SEER"), {"Seer"}},
        {"equals, small letters", std::make_shared<piece_name_equals>("seer"), {"Seer"}},
        {"equals, a proper prefix", std::make_shared<piece_name_equals>("See"), {}},
        {"equals, the name and a space", std::make_shared<piece_name_equals>("Seer "), {}},
        {"equals, the tagged display name", std::make_shared<piece_name_equals>("Seer (A)"), {}},
        // Only A to Z fold: the accented capital stays itself.
        {"equals, accents as written", std::make_shared<piece_name_equals>("\xC3\x89MIGR\xC3\xA9"),
         {"\xC3\x89migr\xC3\xA9"}},
        {"equals, accents in another case", std::make_shared<piece_name_equals>("\xC3\xA9migr\xC3\xA9"), {}},
        {"contains nothing", std::make_shared<piece_name_contains>(""), everyone},
        {"contains", std::make_shared<piece_name_contains>("EER"), {"Seer"}},
        {"contains, in any place", std::make_shared<piece_name_contains>("b"), {"Beacon", "Bastion", "Brute", "Banished"}},
        {"contains, longer than every name", std::make_shared<piece_name_contains>("Bastionless"), {}},
        // Every list label starts with a blank.
        {"abilities contain a blank", std::make_shared<piece_abilities_contain>(" "), everyone},
        {"long abilities contain a blank", std::make_shared<piece_all_abilities_long_contain>(" "), everyone},
        {"abilities contain nothing", std::make_shared<piece_abilities_contain>(""), everyone},
        // The cost code is part of both forms, folded on both sides.
        {"abilities contain the blade code", std::make_shared<piece_abilities_contain>("(b)"), {"Squire"}},
        {"long abilities contain the blade code", std::make_shared<piece_all_abilities_long_contain>("(B)"),
         {"Squire"}},
        // Across the end of one label and the start of the next.
        {"abilities contain two labels", std::make_shared<piece_abilities_contain>("CLEAVE, (shield)"), {"Squire"}},
        // Rules texts stand in the long form only, also for a nameless one.
        {"abilities contain a rules text", std::make_shared<piece_abilities_contain>("heavy blow"), {}},
        {"long abilities contain a rules text", std::make_shared<piece_all_abilities_long_contain>("HEAVY blow"),
         {"Squire"}},
        {"abilities contain a nameless ability's text", std::make_shared<piece_abilities_contain>("in wait"), {}},
        {"long abilities contain a nameless ability's text",
         std::make_shared<piece_all_abilities_long_contain>("(1):lies in wait"), {"Scout"}},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, b.passing(*c.made, &b.seer_ability));
        EXPECT_EQ(c.expected, b.passing(*c.made, nullptr));
    }
    // The stored text keeps its case.
    piece_name_equals shouting("SEER");
    b.passing(shouting, nullptr);
    EXPECT_EQ("SEER", shouting.val);
}

}  // namespace
