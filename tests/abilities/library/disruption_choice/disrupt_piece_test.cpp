// Disrupting a chosen piece: the alternatives offered inside and outside a
// combat, who they belong to, the pass of a may ability and what each form
// reports; then the whole use in a search step, undone exactly and, once
// warm, without allocating. The pieces come from their piece files, in a
// set-up game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/disruption_choice/disrupt_piece.h"
#include "abilities/library/disruption_choice/disrupt_piece_triggered.h"
#include "actions/action_activate_ability.h"
#include "actions/action_pass_on_may.h"
#include "actions/action_regular_attack.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace disrupt_piece_choice {

const std::string choice_pieces = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

struct DisruptPiece : ::testing::Test {
    fixture_piece_game f{choice_pieces, "Disruptor % ZONE_B2\nDisruption Trap % ZONE_A3\nDisruption Grub\n",
                         "Disruption Grub % ZONE_D4\nDisruption Grub\n"};
    game_state* g = f.game.get();
    disrupt_piece* upheave = nullptr;
    disrupt_piece_triggered* snare = nullptr;
    event_recorder resolved{*g, {EVENT_ID_ABILITY_RESOLVED}};

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        upheave = dynamic_cast<disrupt_piece*>(f.find("Disruptor")->activated_abilities.at(0));
        snare = dynamic_cast<disrupt_piece_triggered*>(f.find("Disruption Trap")->triggered_abilities.at(0));
        ASSERT_NE(nullptr, upheave);
        ASSERT_NE(nullptr, snare);
        upheave->player = g->silver_player;
        snare->player = g->silver_player;
        g->commit_frame(nullptr);
    }

    // The alternatives' texts, each followed by the name of the player it
    // belongs to.
    std::vector<std::string> offers(ability* a) {
        std::vector<std::string> out;
        for (const action* alternative : a->pending_actions)
            out.push_back(alternative->to_string() + " / " + alternative->player->name);
        return out;
    }
    std::string shown(const std::string& name, int nth = 0) const { return f.find(name, nth)->display_name; }
    std::string silver() const { return g->silver_player->name; }
    std::string gold() const { return g->gold_player->name; }
};

TEST_F(DisruptPiece, OffersEachMatchingPieceToItsControllersOpponentThenThePass) {
    action_group_list out;
    EXPECT_FALSE(upheave->execute(g, out));
    EXPECT_EQ((std::vector<std::string>{
                  "Disrupt " + shown("Disruptor") + " / " + gold(), "Disrupt " + shown("Disruption Trap") + " / " + gold(),
                  "Disrupt " + shown("Disruption Grub", 1) + " / " + silver(),
                  "Pass on " + shown("Disruptor") + "'s \"may\" ability 'Upheave' / " + silver()}),
              offers(upheave));
    // The disruptions report to the ability's own parent (none here), the
    // pass to the ability.
    EXPECT_EQ(nullptr, upheave->pending_actions.front()->parent);
    EXPECT_EQ(upheave, upheave->pending_actions.back()->parent);
    g->release_temporaries();

    // Inside a combat the chosen piece is marked for the combat instead;
    // the triggered form offers no pass.
    action_regular_attack attack;
    attack.init(g->gold_player, g->gold_player, f.at("D4"), f.at("D4"), 1, {f.find("Disruption Grub", 1)}, {});
    g->current_battle = &attack;
    action_group_list in_combat;
    snare->execute(g, in_combat);
    g->current_battle = nullptr;
    EXPECT_EQ((std::vector<std::string>{"Mark " + shown("Disruption Grub", 1) + " for disruption / " + silver()}),
              offers(snare));
    g->release_temporaries();
}

TEST_F(DisruptPiece, WithoutACandidateNothingIsOfferedNotEvenThePass) {
    for (piece* p : {f.find("Disruptor"), f.find("Disruption Trap"), f.find("Disruption Grub", 1)})
        f.move(p, p->owner == g->silver_player ? "ZONE_SILVER_RESERVES" : "ZONE_GOLD_RESERVES");
    action_group_list out;
    upheave->execute(g, out);
    EXPECT_TRUE(upheave->pending_actions.empty());
    EXPECT_TRUE(out.empty());
}

TEST_F(DisruptPiece, APassOnTheActivatedFormReportsAnUntargetedResolution) {
    action_group_list out;
    upheave->execute(g, out);
    action* pass = upheave->pending_actions.back();
    ASSERT_EQ(action_pass_on_may::class_type_id, pass->type_id);
    resolved.heard.clear();
    upheave->on_sub_action_done(g, pass, false);
    ASSERT_EQ(1u, resolved.heard.size());
    const auto* info = static_cast<const event_info_ability_resolved*>(resolved.heard[0].data);
    EXPECT_TRUE(info->untargeted);
    g->release_temporaries();
}

// One use of Upheave as a search makes it: activated for nothing, then the
// first alternative of every offer taken (the disruption of the Disruptor
// itself by Gold, to Gold's first choice of cell), then all undone.
struct disrupt_search_step {
    DisruptPiece& t;
    zone* landed = nullptr;

    void step() {
        game_state* g = t.g;
        undone_step(*g, [this, g] {
            activate_unpaid(*g, g->silver_player, t.upheave);
            for (int i = 0; i < 40; ++i) {
                if (!g->triggered_queue.empty()) g->push_queued_groups();
                if (g->resolution_stack.empty()) break;
                g->execute_action(g->resolution_stack.back()->front()->front());
            }
            landed = t.f.find("Disruptor")->zone;
        });
    }
};

TEST_F(DisruptPiece, ASearchStepThroughAUseIsUndoneExactlyAndAllocatesNothingOnceWarm) {
    g->init_depth_pools(2);
    g->search_depth = 1;
    g->silver_player->is_searching = true;
    const std::string before = dump_state(*g);
    disrupt_search_step s{*this};
    s.step();
    EXPECT_NE(f.at("B2"), s.landed);
    EXPECT_NE(nullptr, s.landed);
    EXPECT_EQ(before, dump_state(*g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    EXPECT_EQ(0, warm_allocations_of(30, 20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(*g));
}

}  // namespace disrupt_piece_choice
