// Piece conditions on the printed aspect costs, given as a text of aspect
// letters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_aspect_cost_ge_than.h"
#include "foundation/enumerations.h"
#include "game/aspect_letters.h"
#include "game/piece.h"
#include "support/condition_board.h"
#include "support/test_attribute_ability.h"

namespace {

// Piece names in the order the board's passing helper gives them.
typedef std::vector<std::string> names;

// The letters are turned into the four counts, which are passed in the order valor, fear, madness,
// passion; for example "VVF" gives 2, 1, 0, 0.
template <typename Condition>
std::shared_ptr<condition> from_letters(const std::string& letters) {
    int valor = 0, fear = 0, madness = 0, passion = 0;
    count_aspect_letters(letters, valor, fear, madness, passion);
    return std::make_shared<Condition>(valor, fear, madness, passion);
}

TEST(PieceAspectCostConditions, TheLettersGiveTheCostsComparedWithThePrintedOnes) {
    condition_board b;
    // Seer VV, Squire VVF, Scout VVV, Brute VF, Stalker MP; the rest none.
    b.seer->aspect_cost_valor = 2;
    b.squire->aspect_cost_valor = 2;
    b.squire->aspect_cost_fear = 1;
    b.scout->aspect_cost_valor = 3;
    b.brute->aspect_cost_valor = 1;
    b.brute->aspect_cost_fear = 1;
    b.stalker->aspect_cost_madness = 1;
    b.stalker->aspect_cost_passion = 1;
    // Run after the costs are set, so that each piece's aspects reflect its new costs.
    for (piece* p : b.game.all_pieces) p->build_aspects();
    // Aspects granted through the hooks do not count here.
    test_attribute_ability grant(nullptr, {b.recruit});
    grant.granted_aspects = {ASPECT_VALOR, ASPECT_VALOR};
    grant.apply(&b.game);
    // These ten pieces have no printed cost, so they match a cost of all zeros.
    const names costless = {"Beacon", "Raider", "Recruit", "Fallen", "Exile", "Bastion",
                            "Sentry", "Lurker", "Ghoul", "Banished"};
    struct cost_case {
        const char* name;
        std::shared_ptr<condition> made;
        names expected;
    };
    // " P-M2 " shows that characters other than aspect letters are skipped. With all counts zero,
    // "at least vv" passes every piece.
    const cost_case cases[] = {
        {"equals VVF", from_letters<piece_aspect_cost_equals>("VVF"), {"Squire"}},
        {"equals FVV, any order", from_letters<piece_aspect_cost_equals>("FVV"), {"Squire"}},
        {"equals VV", from_letters<piece_aspect_cost_equals>("VV"), {"Seer"}},
        {"equals PM", from_letters<piece_aspect_cost_equals>(" P-M2 "), {"Stalker"}},
        // Small letters count for nothing.
        {"equals vv", from_letters<piece_aspect_cost_equals>("vv"), costless},
        {"equals nothing", from_letters<piece_aspect_cost_equals>(""), costless},
        {"at least VV", from_letters<piece_aspect_cost_ge_than>("VV"), {"Seer", "Squire", "Scout"}},
        {"at least VF", from_letters<piece_aspect_cost_ge_than>("VF"), {"Squire", "Brute"}},
        {"at least vv", from_letters<piece_aspect_cost_ge_than>("vv"), b.all_names()},
    };
    for (const cost_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ability does not change the answer, so a null ability gives the same names.
        EXPECT_EQ(c.expected, b.passing(*c.made, &b.seer_ability));
        EXPECT_EQ(c.expected, b.passing(*c.made, nullptr));
    }
}

}  // namespace
