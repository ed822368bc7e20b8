// Rip: the player picks a one-blade ability (never a Rip) among the current
// abilities of the matching pieces, granted ones included and taken-away
// ones not; the owner's kept copy of it is activated without paying and
// stays among the owner's activated abilities until the phase ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/reactive/rip.h"
#include "abilities/library/reactive/reactive_test_game.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/list_hook_runners.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace rip_tests {

using reactive_test_support::reactive_game;
using texts = std::vector<std::string>;

// Silver's Skin Ripper in C3 with Gold's Blade Brute and Mirror Fiend (which
// has a copy of the Ripper's Gouge while they share the cell); Silver's
// Twin Edge in B2.
struct rip_game : reactive_game {
    piece* ripper;
    piece* edge;
    piece* brute;
    piece* fiend;
    rip* ripping;
    std::vector<activated_ability*> listed;
    // The resolution reports heard: type id and number of targets.
    std::vector<std::pair<int, std::size_t>> reports;
    event_listener hearing;

    rip_game()
        : reactive_game("Skin Ripper % ZONE_C3\nTwin Edge % ZONE_B2\n",
                        "Blade Brute % ZONE_C3\nMirror Fiend % ZONE_C3\n"),
          ripper(f.find("Skin Ripper")),
          edge(f.find("Twin Edge")),
          brute(f.find("Blade Brute")),
          fiend(f.find("Mirror Fiend")),
          ripping(dynamic_cast<rip*>(ripper->activated_abilities.at(0))) {
        listed.reserve(16);
        hearing = [this](int, game_state*, const std::string&, void* data) {
            const event_info_ability_resolved* report = static_cast<const event_info_ability_resolved*>(data);
            reports.emplace_back(report->ability_type_id, report->targets.size());
        };
        g->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &hearing);
        g->commit_frame(nullptr);
    }
    const std::vector<activated_ability*>& abilities_of(piece* p) {
        listed.clear();
        run_activated_abilities_modifiers(g->activated_abilities_modifiers, g, p, listed);
        return listed;
    }
    activated_ability* named(piece* p, const std::string& desc) {
        for (activated_ability* a : abilities_of(p))
            if (a->desc == desc) return a;
        ADD_FAILURE() << p->name << " has no " << desc;
        return nullptr;
    }
    static std::string offer_of(const activated_ability* a) {
        return "Rip: Choose single blade ability " + a->to_string();
    }
    void start_rip() {
        activate_unpaid(*g, g->silver_player, ripping);
        next_offer();
    }
};

TEST(Rip, LoadsAndOffersEveryOneBladeAbilityOfTheMatchingPiecesButRips) {
    rip_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    ASSERT_NE(nullptr, r.ripping);
    EXPECT_EQ("Rip", r.ripping->desc);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, r.ripping->activation_cost);
    EXPECT_EQ(rip::choose_step, r.ripping->state);
    // Expected, in the game's piece order: the Ripper's Gouge, the Edge's
    // Hook (not its double- and multi-blade ones, nor its Rip), the Brute's
    // Maul and Jab (not its shield or spawn ones) and the Fiend's granted
    // copy of Gouge (not its copy of Rip).
    const texts expected = {r.offer_of(r.named(r.ripper, "Gouge")), r.offer_of(r.named(r.edge, "Hook")),
                            r.offer_of(r.named(r.brute, "Maul")), r.offer_of(r.named(r.brute, "Jab")),
                            r.offer_of(r.named(r.fiend, "Gouge"))};
    r.start_rip();
    EXPECT_EQ(expected, r.offered());
    EXPECT_TRUE(r.named(r.fiend, "Gouge")->is_copy);
}

TEST(Rip, TheCopyIsActivatedForFreeAndStaysWithTheOwnerUntilThePhaseEnds) {
    rip_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    activated_ability* jab = r.named(r.brute, "Jab");
    const std::size_t own = r.abilities_of(r.ripper).size();
    r.start_rip();
    r.take(r.offer_of(jab));
    // The copy's own resolution: damage for an enemy creature of the
    // Ripper's, then Rip reports itself without targets.
    r.finish();
    activated_ability* copy = dynamic_cast<activated_ability*>(kept_clone(r.g, jab, r.ripper));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(r.ripper, copy->owner);
    const std::vector<activated_ability*>& now = r.abilities_of(r.ripper);
    ASSERT_EQ(own + 1, now.size());
    EXPECT_EQ(copy, now.back());
    EXPECT_NE(std::find(r.reports.begin(), r.reports.end(), std::make_pair(int(ABILITY_TYPE_RIP), std::size_t(0))),
              r.reports.end());
    EXPECT_NE(std::find(r.reports.begin(), r.reports.end(),
                        std::make_pair(int(ABILITY_TYPE_DEAL_DAMAGE_ACTIVATED), std::size_t(0))),
              r.reports.end());
    EXPECT_EQ(r.g->silver_player, copy->player);
    event_entity::raise_event(EVENT_ID_PHASE_EXIT, r.g, "", nullptr);
    EXPECT_EQ(own, r.abilities_of(r.ripper).size());
}

TEST(Rip, TakenAwayAbilitiesAreNotOfferedAndNothingToOfferEndsAtOnce) {
    rip_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    activated_ability* jab = r.named(r.brute, "Jab");
    // A rule that takes the Brute's Jab away, then one that takes every
    // ability away.
    bool all = false;
    activated_list_piece_hook take_away = [jab, &all](std::vector<activated_ability*>& list, game_state*, piece*) {
        if (all) {
            list.clear();
        } else {
            list.erase(std::remove(list.begin(), list.end(), jab), list.end());
        }
        return true;
    };
    register_hook(r.g, r.g->activated_abilities_modifiers, HOOK_LAYER_FINAL, &take_away);
    r.start_rip();
    const texts offer = r.offered();
    EXPECT_EQ(4u, offer.size());
    EXPECT_EQ(offer.end(), std::find(offer.begin(), offer.end(), r.offer_of(jab)));
    r.g->execute_action(r.g->legal_actions.front());
    r.finish();

    all = true;
    r.reports.clear();
    activate_unpaid(*r.g, r.g->silver_player, r.ripping);
    EXPECT_TRUE(r.next_offer().empty());
    ASSERT_EQ(1u, r.reports.size());
    EXPECT_EQ(std::make_pair(int(ABILITY_TYPE_RIP), std::size_t(0)), r.reports[0]);
    unregister_hook(r.g, r.g->activated_abilities_modifiers, HOOK_LAYER_FINAL, &take_away);
}

TEST(Rip, ASourceTheClonerCannotCopyEndsTheResolutionWithoutTargets) {
    rip_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    test_activated_ability odd(r.edge, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                               ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    odd.desc = "Odd";
    r.edge->activated_abilities.push_back(&odd);
    const std::size_t own = r.abilities_of(r.ripper).size();
    testing::internal::CaptureStdout();
    r.start_rip();
    r.take(r.offer_of(&odd));
    EXPECT_TRUE(r.next_offer().empty());
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(r.reports.empty());
    EXPECT_EQ(std::make_pair(int(ABILITY_TYPE_RIP), std::size_t(0)), r.reports.back());
    EXPECT_EQ(own, r.abilities_of(r.ripper).size());
    EXPECT_EQ(0, odd.resolve_calls);
    r.edge->activated_abilities.pop_back();
}

TEST(Rip, UndoRestoresTheStateAndAWarmStepAllocatesNothing) {
    rip_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    begin_searching(*r.g, *r.g->silver_player);
    give_action_groups_room(*r.g);
    // The test's own record of the reports must not grow during the count.
    r.reports.reserve(4096);
    const std::string before = dump_state(*r.g);
    int played = 0;
    auto step = [&r, &played] {
        played = search_step_both_ways(*r.g, [&r](game_state& game) {
            return activate_unpaid(game, game.silver_player, r.ripping);
        });
    };
    step();
    EXPECT_GT(played, 3);
    EXPECT_EQ(before, dump_state(*r.g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocations cannot be counted here";
    EXPECT_EQ(0, warm_allocations_of(30, 10, step));
    EXPECT_EQ(before, dump_state(*r.g));
}

}  // namespace rip_tests
