#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/framework/activated_combined_ability.h"
#include "conditions/piece_ability_context_zone_is_piece_opponent_portal.h"
#include "conditions/piece_can_be_target.h"
#include "conditions/piece_controller_is_ability_piece_controller.h"
#include "conditions/piece_controller_is_ability_piece_opponent.h"
#include "conditions/piece_in_ability_context_zone.h"
#include "conditions/piece_in_parent_ability_context_zone.h"
#include "conditions/piece_is_ability_context_piece.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_not_ability_context_piece.h"
#include "conditions/piece_is_not_ability_owner.h"
#include "conditions/piece_is_previous_ability_in_combined_context_piece.h"
#include "conditions/piece_owner_is_ability_controller.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"
#include "support/condition_board.h"

namespace {

typedef std::vector<std::string> names;


names all_but(const condition_board& b, const std::string& left_out) {
    names kept;
    for (const std::string& n : b.all_names()) {
        if (n != left_out) kept.push_back(n);
    }
    return kept;
}

// How each piece of the board relates to Seer's ability, which acts for
// Silver; each case may first change the ability or the board.
TEST(PieceRelationConditions, HowEachPieceRelatesToTheAbility) {
    struct relation_case {
        const char* name;
        std::function<std::shared_ptr<condition>()> make;
        std::function<void(condition_board&)> change;
        std::function<names(const condition_board&)> expected;
    };
    auto nothing = [](condition_board&) {};
    auto just = [](names n) { return [n](const condition_board&) { return n; }; };
    const relation_case cases[] = {
        // The owner itself, and a friendly location, are controlled by the
        // ability piece's controller; only creatures are allies or enemies.
        {"controller is ability piece controller",
         [] { return std::make_shared<piece_controller_is_ability_piece_controller>(); }, nothing,
         just(silver_pieces)},
        {"controller is ability piece opponent",
         [] { return std::make_shared<piece_controller_is_ability_piece_opponent>(); }, nothing, just(gold_pieces)},
        {"is ability owner", [] { return std::make_shared<piece_is_ability_owner>(); }, nothing, just({"Seer"})},
        {"is not ability owner", [] { return std::make_shared<piece_is_not_ability_owner>(); }, nothing,
         [](const condition_board& b) { return all_but(b, "Seer"); }},
        // Where the piece stands plays no part.
        {"ally", [] { return std::make_shared<piece_is_ally>(); }, nothing,
         just({"Squire", "Scout", "Raider", "Recruit", "Fallen", "Exile"})},
        {"enemy", [] { return std::make_shared<piece_is_enemy>(); }, nothing,
         just({"Sentry", "Brute", "Stalker", "Lurker", "Ghoul", "Banished"})},
        // The ability piece changes sides: its new controller decides.
        {"ally after the ability piece changed sides", [] { return std::make_shared<piece_is_ally>(); },
         [](condition_board& b) { b.seer->controller = &b.gold; },
         just({"Sentry", "Brute", "Stalker", "Lurker", "Ghoul", "Banished"})},
        {"owner is ability controller", [] { return std::make_shared<piece_owner_is_ability_controller>(); },
         nothing, just(silver_pieces)},
        // A piece taken by Gold still belongs to Silver; so does the ability
        // piece, yet an ability used by Gold asks for Gold's pieces.
        {"owner is ability controller, a piece taken by the opponent",
         [] { return std::make_shared<piece_owner_is_ability_controller>(); },
         [](condition_board& b) { b.squire->controller = &b.gold; }, just(silver_pieces)},
        {"owner is ability controller, used by the other side",
         [] { return std::make_shared<piece_owner_is_ability_controller>(); },
         [](condition_board& b) {
             b.seer->controller = &b.gold;
             b.seer_ability.player = &b.gold;
         },
         just(gold_pieces)},
        {"owner is ability controller, never used",
         [] { return std::make_shared<piece_owner_is_ability_controller>(); },
         [](condition_board& b) { b.seer_ability.player = nullptr; }, just({})},
        {"is context piece, none", [] { return std::make_shared<piece_is_ability_context_piece>(); }, nothing,
         just({})},
        {"is context piece", [] { return std::make_shared<piece_is_ability_context_piece>(); },
         [](condition_board& b) { b.seer_ability.context_piece = b.brute; }, just({"Brute"})},
        {"is not context piece, none", [] { return std::make_shared<piece_is_not_ability_context_piece>(); },
         nothing, [](const condition_board& b) { return b.all_names(); }},
        {"is not context piece", [] { return std::make_shared<piece_is_not_ability_context_piece>(); },
         [](condition_board& b) { b.seer_ability.context_piece = b.brute; },
         [](const condition_board& b) { return all_but(b, "Brute"); }},
        {"in context zone, none", [] { return std::make_shared<piece_in_ability_context_zone>(); }, nothing,
         just({})},
        {"in context zone, a cell", [] { return std::make_shared<piece_in_ability_context_zone>(); },
         [](condition_board& b) { b.seer_ability.context_zone = b.at("C3"); },
         just({"Seer", "Squire", "Beacon", "Bastion"})},
        {"in context zone, a graveyard", [] { return std::make_shared<piece_in_ability_context_zone>(); },
         [](condition_board& b) { b.seer_ability.context_zone = b.at("ZONE_GOLD_GRAVEYARD"); }, just({"Ghoul"})},
        // Silver's portal is the opponent's portal of every Gold-controlled
        // piece, wherever it stands.
        {"context zone is Silver's portal",
         [] { return std::make_shared<piece_ability_context_zone_is_piece_opponent_portal>(); },
         [](condition_board& b) { b.seer_ability.context_zone = b.at("C1"); }, just(gold_pieces)},
        {"context zone is Gold's portal",
         [] { return std::make_shared<piece_ability_context_zone_is_piece_opponent_portal>(); },
         [](condition_board& b) { b.seer_ability.context_zone = b.at("C5"); }, just(silver_pieces)},
        {"context zone is no portal",
         [] { return std::make_shared<piece_ability_context_zone_is_piece_opponent_portal>(); },
         [](condition_board& b) { b.seer_ability.context_zone = b.at("C3"); }, just({})},
        {"context zone on Silver's portal, Silver has none",
         [] { return std::make_shared<piece_ability_context_zone_is_piece_opponent_portal>(); },
         [](condition_board& b) {
             b.seer_ability.context_zone = b.at("C1");
             b.silver.portal = nullptr;
         },
         just({})},
        {"no context zone", [] { return std::make_shared<piece_ability_context_zone_is_piece_opponent_portal>(); },
         nothing, just({})},
        {"can be target, no check registered", [] { return std::make_shared<piece_can_be_target>(); }, nothing,
         [](const condition_board& b) { return b.all_names(); }},
    };
    for (const relation_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        c.change(b);
        std::shared_ptr<condition> made = c.make();
        EXPECT_EQ(c.expected(b), b.passing(*made, &b.seer_ability));
    }
}

// A targeting check that forbids an ability to target a piece keeps that
// piece out, for that ability only.
TEST(PieceRelationConditions, CanBeTargetAsksTheTargetingChecks) {
    condition_board b;
    test_activated_ability* other = b.ability_of(b.brute);
    bool_piece_ability_hook shielded = [&](bool* answer, game_state*, piece* p, ability* a) {
        if (p != b.stalker || a != &b.seer_ability) return false;
        *answer = false;
        return true;
    };
    b.game.can_be_targeted_checks.layers[HOOK_LAYER_RESTRICT].push_back(&shielded);
    piece_can_be_target target;
    EXPECT_EQ(all_but(b, "Stalker"), b.passing(target, &b.seer_ability));
    EXPECT_EQ(b.all_names(), b.passing(target, other));
    b.game.can_be_targeted_checks.layers[HOOK_LAYER_RESTRICT].clear();
}

// Parts of a combined ability, by their type ids: a mark ability (X) and a
// plain one (Y) are of different types.
struct combined_parts : condition_board {
    test_mark_piece_ability mark{seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    test_mark_piece_ability second_mark{seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    test_activated_ability* plain = ability_of(seer);
    piece_is_previous_ability_in_combined_context_piece previous;

    names previous_of(ability* part) { return passing(previous, part); }
};

// The part read is the first of another type, before or after the tested
// part, whether or not it has resolved.
TEST(PieceRelationConditions, PreviousPartIsTheFirstPartOfAnotherType) {
    {
        combined_parts b;
        activated_combined_ability combined(b.seer, {&b.mark, b.plain}, false, "Both", "Mark, then nothing.",
                                            ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
        b.mark.context_piece = b.brute;
        b.plain->context_piece = b.sentry;
        EXPECT_EQ(names({"Sentry"}), b.previous_of(&b.mark));
        EXPECT_EQ(names({"Brute"}), b.previous_of(b.plain));
        // The part found has no context piece: nothing passes.
        b.plain->context_piece = nullptr;
        EXPECT_EQ(names(), b.previous_of(&b.mark));
    }
    {
        // Two parts of one type and one of another: both read the other's,
        // which reads the first part's.
        combined_parts b;
        activated_combined_ability combined(b.seer, {&b.mark, &b.second_mark, b.plain}, true, "Three", "",
                                            ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
        b.mark.context_piece = b.brute;
        b.second_mark.context_piece = b.stalker;
        b.plain->context_piece = b.sentry;
        EXPECT_EQ(names({"Sentry"}), b.previous_of(&b.mark));
        EXPECT_EQ(names({"Sentry"}), b.previous_of(&b.second_mark));
        EXPECT_EQ(names({"Brute"}), b.previous_of(b.plain));
    }
}

TEST(PieceRelationConditions, PreviousPartNeedsACombinedParentWithAPartOfAnotherType) {
    combined_parts b;
    b.mark.context_piece = b.brute;
    b.second_mark.context_piece = b.stalker;
    // No parent at all.
    EXPECT_EQ(names(), b.previous_of(b.plain));
    // A parent that is not a combined ability.
    b.plain->parent_ability = &b.mark;
    EXPECT_EQ(names(), b.previous_of(b.plain));
    // A combined parent whose parts are all of the tested part's type.
    activated_combined_ability same_type(b.seer, {&b.mark, &b.second_mark}, false, "Twice", "",
                                         ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    EXPECT_EQ(names(), b.previous_of(&b.second_mark));
}

TEST(PieceRelationConditions, InParentContextZoneReadsTheCombinedAbilitysZone) {
    combined_parts b;
    piece_in_parent_ability_context_zone in_parent_zone;
    EXPECT_EQ(names(), b.passing(in_parent_zone, &b.mark));
    activated_combined_ability combined(b.seer, {&b.mark, b.plain}, false, "Both", "",
                                        ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    EXPECT_EQ(names(), b.passing(in_parent_zone, &b.mark));
    combined.context_zone = b.at("C5");
    b.mark.context_zone = b.at("C3");
    EXPECT_EQ(names({"Raider", "Sentry"}), b.passing(in_parent_zone, &b.mark));
    EXPECT_EQ(names({"Raider", "Sentry"}), b.passing(in_parent_zone, b.plain));
}

}  // namespace
