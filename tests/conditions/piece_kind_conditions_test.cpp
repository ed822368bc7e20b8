// Piece conditions that judge a piece by its own record alone: any and none,
// kind, set, rarity and uniqueness.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_any.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_in_set.h"
#include "conditions/piece_is_location.h"
#include "conditions/piece_is_not_in_set.h"
#include "conditions/piece_is_of_rarity.h"
#include "conditions/piece_is_unique.h"
#include "conditions/piece_none.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "support/condition_board.h"

namespace {

typedef std::vector<std::string> names;

TEST(PieceKindConditions, EachReadsItsOwnFieldOfThePiece) {
    condition_board b;
    // Scout carries both kind flags, Stalker neither; Seer is of the first
    // set and rare, Brute uncommon and unique; every other piece names no
    // set, rarity or unique name (an empty one for Sentry).
    b.scout->is_location = true;
    b.stalker->is_creature = false;
    b.seer->set = SET_OSTRAL;
    b.seer->rarity = RARITY_RARE;
    b.brute->rarity = RARITY_UNCOMMON;
    b.brute->unique_name = "Brute";
    b.brute->is_unique = true;
    const names everyone = b.all_names();
    names all_but_seer, all_but_seer_and_brute;
    for (const std::string& n : everyone) {
        if (n != "Seer") all_but_seer.push_back(n);
        if (n != "Seer" && n != "Brute") all_but_seer_and_brute.push_back(n);
    }
    struct kind_case {
        const char* name;
        std::shared_ptr<condition> made;
        names expected;
    };
    const kind_case cases[] = {
        {"any", std::make_shared<piece_any>(), everyone},
        {"none", std::make_shared<piece_none>(), {}},
        {"creature", std::make_shared<piece_is_creature>(),
         {"Seer", "Squire", "Scout", "Raider", "Recruit", "Fallen", "Exile", "Sentry", "Brute", "Lurker", "Ghoul",
          "Banished"}},
        {"location", std::make_shared<piece_is_location>(), {"Beacon", "Scout", "Bastion"}},
        {"in the unknown set", std::make_shared<piece_is_in_set>(SET_UNKNOWN), all_but_seer},
        {"not in the unknown set", std::make_shared<piece_is_not_in_set>(SET_UNKNOWN), {"Seer"}},
        {"in the first set", std::make_shared<piece_is_in_set>(SET_OSTRAL), {"Seer"}},
        {"not in the first set", std::make_shared<piece_is_not_in_set>(SET_OSTRAL), all_but_seer},
        // A number outside the enumerations is stored as given.
        {"in set 42", std::make_shared<piece_is_in_set>(42), {}},
        {"not in set 42", std::make_shared<piece_is_not_in_set>(42), everyone},
        {"of rarity 42", std::make_shared<piece_is_of_rarity>(42), {}},
        {"rare", std::make_shared<piece_is_of_rarity>(RARITY_RARE), {"Seer"}},
        {"of unknown rarity", std::make_shared<piece_is_of_rarity>(RARITY_UNKNOWN), all_but_seer_and_brute},
        {"unique", std::make_shared<piece_is_unique>(), {"Brute"}},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, b.passing(*c.made, &b.seer_ability));
        EXPECT_EQ(c.expected, b.passing(*c.made, nullptr));
    }
}

// Moving a piece, changing its controller or its power changes no answer.
TEST(PieceKindConditions, TheAnswerStaysWhereverThePieceGoes) {
    condition_board b;
    b.brute->is_unique = true;
    piece_is_unique unique;
    piece_is_creature creature;
    for (const char* where : {"ZONE_GOLD_GRAVEYARD", "ZONE_GOLD_OUT_OF_PLAY", "A1", "ZONE_GOLD_RESERVES"}) {
        SCOPED_TRACE(where);
        b.move(b.brute, where);
        b.brute->controller = b.brute->controller == &b.gold ? &b.silver : &b.gold;
        b.brute->power += 2;
        EXPECT_TRUE(unique.test_piece(&b.game, &b.seer_ability, b.brute));
        EXPECT_TRUE(creature.test_piece(&b.game, nullptr, b.brute));
    }
}

}  // namespace
