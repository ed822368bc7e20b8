// Piece conditions on a piece's current aspects and lineages, as the rule
// hooks give them now.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_has_lineage.h"
#include "conditions/piece_has_no_lineage.h"
#include "conditions/piece_is_not_of_aspect.h"
#include "conditions/piece_is_not_of_current_aspects.h"
#include "conditions/piece_is_not_of_lineage.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/condition_board.h"
#include "support/test_attribute_ability.h"

namespace {

typedef std::vector<std::string> names;

// Seer is valor and fear, Scout madness and passion, Brute fear; Stalker is
// of LINEAGE_KESSEL and Sentry's file names LINEAGE_NONE itself. Raider's
// ability asks the owner-relative test; Raider is valor and madness.
struct aspect_board : condition_board {
    test_activated_ability* raider_ability = ability_of(raider);

    aspect_board() {
        seer->aspects = {ASPECT_VALOR, ASPECT_FEAR};
        scout->aspects = {ASPECT_MADNESS, ASPECT_PASSION};
        brute->aspects = {ASPECT_FEAR};
        raider->aspects = {ASPECT_VALOR, ASPECT_MADNESS};
        stalker->lineages = {LINEAGE_KESSEL};
        sentry->lineages = {LINEAGE_NONE};
    }

    names all_but(const names& left_out) const {
        names kept;
        for (const std::string& n : all_names()) {
            bool out = false;
            for (const std::string& l : left_out) out = out || l == n;
            if (!out) kept.push_back(n);
        }
        return kept;
    }
};

TEST(PieceAspectLineageConditions, EachTestsTheCurrentAspectsOrLineages) {
    struct aspect_case {
        const char* name;
        std::function<std::shared_ptr<condition>()> make;
        std::function<void(aspect_board&, test_attribute_ability&)> change;
        // The ability asking: Seer's, or Raider's for the owner-relative test.
        bool raiders;
        std::function<names(const aspect_board&)> expected;
    };
    auto nothing = [](aspect_board&, test_attribute_ability&) {};
    auto just = [](names n) { return [n](const aspect_board&) { return n; }; };
    auto all_but = [](names n) { return [n](const aspect_board& b) { return b.all_but(n); }; };
    auto grant_passion_to_squire = [](aspect_board& b, test_attribute_ability& e) {
        e.targets = {b.squire};
        e.granted_aspects = {ASPECT_PASSION};
    };
    const aspect_case cases[] = {
        {"of no aspect", [] { return std::make_shared<piece_is_of_aspect>(ASPECT_NONE); }, nothing, false,
         all_but({"Seer", "Scout", "Raider", "Brute"})},
        {"of valor", [] { return std::make_shared<piece_is_of_aspect>(ASPECT_VALOR); }, nothing, false,
         just({"Seer", "Raider"})},
        {"of fear", [] { return std::make_shared<piece_is_of_aspect>(ASPECT_FEAR); }, nothing, false,
         just({"Seer", "Brute"})},
        {"not of no aspect", [] { return std::make_shared<piece_is_not_of_aspect>(ASPECT_NONE); }, nothing, false,
         just({"Seer", "Scout", "Raider", "Brute"})},
        {"of passion, granted to Squire", [] { return std::make_shared<piece_is_of_aspect>(ASPECT_PASSION); },
         grant_passion_to_squire, false, just({"Squire", "Scout"})},
        {"not of passion, granted to Squire",
         [] { return std::make_shared<piece_is_not_of_aspect>(ASPECT_PASSION); }, grant_passion_to_squire, false,
         all_but({"Squire", "Scout"})},
        // A replacing hook that answers with no aspect leaves Seer aspect-less.
        {"of no aspect, Seer's replaced by none",
         [] { return std::make_shared<piece_is_of_aspect>(ASPECT_NONE); },
         [](aspect_board& b, test_attribute_ability& e) {
             e.targets = {b.seer};
             e.replaces_aspects = true;
         },
         false, all_but({"Scout", "Raider", "Brute"})},
        // Raider shows valor and madness: a fear piece passes, Scout's
        // madness and Seer's valor do not.
        {"none of the owner's aspects", [] { return std::make_shared<piece_is_not_of_current_aspects>(); },
         nothing, true, all_but({"Seer", "Scout", "Raider"})},
        {"none of the owner's aspects, owner without any",
         [] { return std::make_shared<piece_is_not_of_current_aspects>(); },
         [](aspect_board& b, test_attribute_ability&) { b.raider->aspects.clear(); }, true,
         [](const aspect_board& b) { return b.all_names(); }},
        {"of Kessel", [] { return std::make_shared<piece_is_of_lineage>(LINEAGE_KESSEL); }, nothing, false,
         just({"Stalker"})},
        {"not of Kessel", [] { return std::make_shared<piece_is_not_of_lineage>(LINEAGE_KESSEL); }, nothing, false,
         all_but({"Stalker"})},
        // LINEAGE_NONE matches an empty list and the file's own NONE entry.
        {"of no lineage", [] { return std::make_shared<piece_is_of_lineage>(LINEAGE_NONE); }, nothing, false,
         all_but({"Stalker"})},
        {"has lineage", [] { return std::make_shared<piece_has_lineage>(); }, nothing, false,
         just({"Sentry", "Stalker"})},
        {"has no lineage", [] { return std::make_shared<piece_has_no_lineage>(); }, nothing, false,
         all_but({"Sentry", "Stalker"})},
        {"has lineage, granted to Squire", [] { return std::make_shared<piece_has_lineage>(); },
         [](aspect_board& b, test_attribute_ability& e) {
             e.targets = {b.squire};
             e.granted_lineages = {LINEAGE_ORVITH};
         },
         false, just({"Squire", "Sentry", "Stalker"})},
    };
    for (const aspect_case& c : cases) {
        SCOPED_TRACE(c.name);
        aspect_board b;
        test_attribute_ability effect(nullptr, {});
        c.change(b, effect);
        std::shared_ptr<condition> made = c.make();
        ability* asking = c.raiders ? static_cast<ability*>(b.raider_ability) : &b.seer_ability;
        const names before = b.passing(*made, asking);
        effect.apply(&b.game);
        const int applied = b.game.commit_frame(nullptr);
        EXPECT_EQ(c.expected(b), b.passing(*made, asking));
        // When the effect ends, the answer is the one before it.
        b.game.undo_to_frame(applied);
        EXPECT_EQ(before, b.passing(*made, asking));
    }
}

// The owner-relative test needs the ability's piece; without an ability (the
// spawn-piece test asks so) no piece passes.
TEST(PieceAspectLineageConditions, NoneOfTheOwnersAspectsNeedsAnAbility) {
    aspect_board b;
    piece_is_not_of_current_aspects unlike;
    EXPECT_EQ(names(), b.passing(unlike, nullptr));
    test_activated_ability ownerless(nullptr, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    EXPECT_EQ(names(), b.passing(unlike, &ownerless));
}

}  // namespace
