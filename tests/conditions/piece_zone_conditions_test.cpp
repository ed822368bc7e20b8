/*
 * Tests the piece zone conditions on a shared condition_board fixture. Each case builds a fresh
 * board, may rearrange it, makes its condition, and compares the names of passing pieces, asked
 * with Seer's ability and without. A second test uses zone_id_above, a zone condition that records
 * its arguments, to check what piece_current_zone_match_conds hands its zone conditions and that
 * it stops at the first one that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_in_graveyard.h"
#include "conditions/piece_in_opponents_portal.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_in_play_or_graveyard.h"
#include "conditions/piece_in_reserves.h"
#include "conditions/piece_is_engaged.h"
#include "conditions/piece_is_unengaged.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/condition_board.h"

namespace {

// The shape condition_board::passing returns, so expectations compare with its result directly.
typedef std::vector<std::string> names;

// A zone condition that answers by the zone's id and notes what it was given.
class zone_id_above : public condition {
public:
    // A zone passes only when its id is strictly greater than this.
    int limit;
    // These fields keep the arguments of the latest test_zone call, overwritten on each call and
    // null until the first.
    ability* source = nullptr;
    piece* reference = nullptr;
    piece* subject = nullptr;
    player* pl = nullptr;
    zone* candidate = nullptr;

    explicit zone_id_above(int limit_) : condition("zone id above"), limit(limit_) {}
    bool test_zone(game_state*, ability* source_, piece* reference_, piece* subject_, player* pl_,
                   zone* candidate_) override {
        source = source_;
        reference = reference_;
        subject = subject_;
        pl = pl_;
        candidate = candidate_;
        return candidate_->id > limit;
    }
};

// Where each piece of the board stands, as the zone conditions see it, with
// the ability and without (none of them reads it).
TEST(PieceZoneConditions, WhereEachPieceStands) {
    // make builds a new condition for each case, and change rearranges the fresh board before
    // anything is asked.
    struct zone_case {
        const char* name;
        std::function<std::shared_ptr<condition>()> make;
        std::function<void(condition_board&)> change;
        names expected;
    };
    const names in_play = {"Seer", "Squire", "Beacon", "Scout", "Raider", "Bastion", "Sentry", "Brute", "Stalker"};
    names in_play_or_graveyard = in_play;
    // Index 5 puts Fallen right after Raider, the slot it takes in all_names order, and Ghoul goes
    // last among these names.
    in_play_or_graveyard.insert(in_play_or_graveyard.begin() + 5, "Fallen");
    in_play_or_graveyard.push_back("Ghoul");
    // For cases that test the board exactly as the fixture builds it.
    auto nothing = [](condition_board&) {};
    const zone_case cases[] = {
        {"in play", [] { return std::make_shared<piece_in_play>(); }, nothing, in_play},
        {"in graveyard", [] { return std::make_shared<piece_in_graveyard>(); }, nothing, {"Fallen", "Ghoul"}},
        {"in reserves", [] { return std::make_shared<piece_in_reserves>(); }, nothing, {"Recruit", "Lurker"}},
        {"in play or graveyard", [] { return std::make_shared<piece_in_play_or_graveyard>(); }, nothing,
         in_play_or_graveyard},
        // Neither graveyard nor reserves asks whose zone it is.
        {"in the other side's graveyard",
         [] { return std::make_shared<piece_in_graveyard>(); },
         [](condition_board& b) { b.move(b.brute, "ZONE_SILVER_GRAVEYARD"); },
         {"Fallen", "Brute", "Ghoul"}},
        {"in the other side's reserves",
         [] { return std::make_shared<piece_in_reserves>(); },
         [](condition_board& b) { b.move(b.scout, "ZONE_GOLD_RESERVES"); },
         {"Scout", "Recruit", "Lurker"}},
        // Seer's cell holds its own side's pieces and an enemy location.
        {"engaged", [] { return std::make_shared<piece_is_engaged>(); }, nothing, {"Raider", "Sentry"}},
        {"unengaged", [] { return std::make_shared<piece_is_unengaged>(); }, nothing,
         {"Seer", "Squire", "Scout", "Brute", "Stalker"}},
        {"engaged by one enemy creature",
         [] { return std::make_shared<piece_is_engaged>(); },
         [](condition_board& b) { b.move(b.brute, "C3"); },
         {"Seer", "Squire", "Raider", "Sentry", "Brute"}},
        {"a location among enemy creatures is neither",
         [] { return std::make_shared<piece_is_unengaged>(); },
         [](condition_board& b) {
             // Brute and Beacon end up in one cell, and Beacon still stays out of the expected
             // list.
             b.move(b.brute, "C4");
             b.move(b.beacon, "C4");
         },
         {"Seer", "Squire", "Stalker"}},
        // Control passes: Raider and Sentry now share a controller.
        {"a piece changing sides is tested against its new controller",
         [] { return std::make_shared<piece_is_unengaged>(); },
         [](condition_board& b) { b.sentry->controller = &b.silver; },
         {"Seer", "Squire", "Scout", "Raider", "Brute", "Stalker", "Sentry"}},
        {"in the opponent's portal", [] { return std::make_shared<piece_in_opponents_portal>(); }, nothing,
         {"Raider"}},
        {"in the opponent's portal, both portals taken",
         [] { return std::make_shared<piece_in_opponents_portal>(); },
         [](condition_board& b) {
             // Moving Squire in as well adds only Brute to the result, so Squire in that cell does
             // not count.
             b.move(b.brute, "C1");
             b.move(b.squire, "C1");
         },
         {"Raider", "Brute"}},
        {"the portal of a piece's former controller",
         [] { return std::make_shared<piece_in_opponents_portal>(); },
         [](condition_board& b) { b.raider->controller = &b.gold; },
         {}},
        {"an opponent without a portal", [] { return std::make_shared<piece_in_opponents_portal>(); },
         [](condition_board& b) { b.gold.portal = nullptr; },
         {}},
        {"current zone without zone conditions",
         [] { return std::make_shared<piece_current_zone_match_conds>(condition_list()); }, nothing,
         {"Seer", "Squire", "Beacon", "Scout", "Raider", "Recruit", "Fallen", "Exile", "Bastion", "Sentry", "Brute",
          "Stalker", "Lurker", "Ghoul", "Banished"}},
    };
    // Each case gets its own board, so one case's moves or control changes never reach the next.
    for (const zone_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        // The change runs before the condition is made, so whatever the condition reads is already
        // in its final state.
        c.change(b);
        std::shared_ptr<condition> made = c.make();
        names with_ability = b.passing(*made, &b.seer_ability);
        // The board lists pieces in all_pieces order; the expectations that
        // add moved pieces name them in that order too.
        names expected = c.expected;
        // The expected names are filtered into board order. If expected named a piece not on the
        // board or named one twice, ordered would still match while the size check below fails.
        names ordered;
        for (const std::string& n : b.all_names()) {
            if (std::find(expected.begin(), expected.end(), n) != expected.end()) ordered.push_back(n);
        }
        EXPECT_EQ(ordered, with_ability);
        EXPECT_EQ(expected.size(), with_ability.size());
        // The same answers without an ability show that none of these conditions depends on it.
        EXPECT_EQ(with_ability, b.passing(*made, nullptr));
    }
}

// The zone conditions are asked, all-of and in order, about the piece's own
// zone, seen from the piece for its controller, with the ability given.
TEST(PieceZoneConditions, CurrentZoneAsksItsZoneConditionsAboutThePiecesOwnZone) {
    condition_board b;
    // on_board is first in the list, so it is asked before beyond_c.
    zone_id_above on_board(ZONE_GOLD_GRAVEYARD);
    zone_id_above beyond_c(ZONE_C5);
    piece_current_zone_match_conds both(condition_list{&on_board, &beyond_c});

    // Brute stands at D4 under Gold and passes both, so beyond_c, asked last, recorded every
    // argument: the ability, Brute as both reference and subject, Gold and D4.
    EXPECT_TRUE(both.test_piece(&b.game, &b.seer_ability, b.brute));
    EXPECT_EQ(&b.seer_ability, beyond_c.source);
    EXPECT_EQ(b.brute, beyond_c.reference);
    EXPECT_EQ(b.brute, beyond_c.subject);
    EXPECT_EQ(&b.gold, beyond_c.pl);
    EXPECT_EQ(b.at("D4"), beyond_c.candidate);

    // The first that fails ends the walk.
    EXPECT_FALSE(both.test_piece(&b.game, nullptr, b.lurker));
    EXPECT_EQ(b.brute, beyond_c.subject);
    EXPECT_EQ(b.lurker, on_board.subject);
    EXPECT_EQ(nullptr, on_board.source);
    // Brute and Stalker are the only pieces whose zones pass both limits.
    EXPECT_EQ(names({"Brute", "Stalker"}), b.passing(both, &b.seer_ability));
}

}  // namespace
