// Rush loaded from its fixture file: the cells holding allies of the
// owner, one move per unmoved ally and neighbouring cell, the done choice
// and the two reports, for the activated and the triggered form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/move_board.h"
#include "abilities/library/moves/rush_activated.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

struct rush_board : piece_action_board {
    file_abilities loaded = load_file_abilities(move_fixture("stepper.qpd"), b.seer);
    event_recorder moves{g, {EVENT_ID_PIECE_MOVED}};

    activated_ability* rushing() const { return loaded.activated.front(); }
};

const std::string done = "Rush: Done moving allies in cell";
const std::string rush_id = std::to_string(ABILITY_TYPE_RUSH_ACTIVATED);

std::vector<std::string> rush_moves(const std::string& ally, const std::vector<std::string>& cells) {
    std::vector<std::string> out;
    for (const std::string& c : cells) out.push_back("Rush: Move " + ally + " to [" + c + "]");
    return out;
}

TEST(Rush, OffersTheAlliesCellsThenOneMovePerAllyAndCellUntilDone) {
    rush_board t;
    // A second ally joins the Seer's cell; the Seer itself, its location and
    // the enemy location there are never offered.
    t.b.move(t.b.scout, "C3");
    t.g.commit_frame(nullptr);
    const std::string before = dump_state(t.g);
    const int activation = t.activate(t.rushing());
    std::vector<std::string> both = rush_moves("Squire", {"C2", "C4", "B3", "D3"});
    for (const std::string& m : rush_moves("Scout", {"C2", "C4", "B3", "D3"})) both.push_back(m);
    both.push_back(done);
    std::vector<std::string> scout_only = rush_moves("Scout", {"C2", "C4", "B3", "D3"});
    scout_only.push_back(done);
    const std::vector<std::vector<std::string>> seen =
        t.play({"Rush: Choose [C3]", "Rush: Move Squire to [C4]", done});
    ASSERT_EQ(3u, seen.size());
    // The cells in A1, B1 ... E5 order: Raider stands in C5.
    EXPECT_EQ((std::vector<std::string>{"Rush: Choose [C3]", "Rush: Choose [C5]"}), seen[0]);
    EXPECT_EQ(both, seen[1]);
    EXPECT_EQ(scout_only, seen[2]);
    EXPECT_EQ(t.b.at("C4"), t.b.squire->zone);
    EXPECT_EQ(t.b.at("C3"), t.b.scout->zone);
    EXPECT_EQ((std::vector<std::string>{"Rush: Squire was moved from C3 to C4"}), t.moves.texts());
    // The done choice names the moved allies; the step after it reports once
    // more with no target.
    EXPECT_EQ((std::vector<std::string>{rush_id + " Squire", rush_id}), t.reports);
    EXPECT_TRUE(t.offered().empty());

    rush_activated* r = dynamic_cast<rush_activated*>(t.rushing());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(t.b.at("C3"), r->cell);
    EXPECT_EQ((std::vector<piece*>{t.b.squire}), r->moved);
    EXPECT_TRUE(t.g.handle_damage_between_steps);
    t.g.undo_to_frame(activation);
    EXPECT_EQ(before, dump_state(t.g));
    EXPECT_EQ(nullptr, r->cell);
    EXPECT_TRUE(r->moved.empty());

    // Every ally moved: the next step finds nothing and reports no target.
    t.reports.clear();
    t.moves.heard.clear();
    t.activate(t.rushing());
    t.play({"Rush: Choose [C3]", "Rush: Move Squire to [C4]", "Rush: Move Scout to [B3]"});
    EXPECT_EQ((std::vector<std::string>{rush_id}), t.reports);
    EXPECT_EQ(2u, t.moves.texts().size());
    // A new use does not keep the earlier cell or the moved allies.
    t.activate(t.rushing());
    EXPECT_EQ(nullptr, r->cell);
    EXPECT_TRUE(r->moved.empty());
    EXPECT_EQ(1, r->state);
}

TEST(Rush, EndsWithAnUntargetedReportWhenNothingCanBeChosenOrMoved) {
    // No cell holds an ally: the use ends at once.
    rush_board alone;
    for (piece* p : {alone.b.squire, alone.b.scout, alone.b.raider}) alone.b.move(p, "ZONE_SILVER_RESERVES");
    alone.g.commit_frame(nullptr);
    alone.activate(alone.rushing());
    EXPECT_TRUE(alone.play({}).empty());
    EXPECT_EQ((std::vector<std::string>{rush_id}), alone.reports);

    // The allies of the chosen cell cannot move: one report after the choice.
    rush_board held;
    hook_keeper hooks;
    hooks.add(held.g.can_move_checks, HOOK_LAYER_RESTRICT, [](bool* out, game_state*, player*, piece*) {
        *out = false;
        return true;
    });
    held.activate(held.rushing());
    const std::vector<std::vector<std::string>> seen = held.play({"Rush: Choose [C4]"});
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ((std::vector<std::string>{"Rush: Choose [C3]", "Rush: Choose [C4]", "Rush: Choose [C5]"}), seen[0]);
    EXPECT_EQ((std::vector<std::string>{rush_id}), held.reports);
    EXPECT_TRUE(held.moves.texts().empty());
}

TEST(Rush, TheTriggeredFormRushesWhenItsEventComes) {
    rush_board t;
    triggered_ability* rushing = t.loaded.triggered.back();
    t.b.seer->triggered_abilities.push_back(rushing);
    rushing->player = &t.b.silver;
    rushing->bind(&t.g, t.g.all_pieces);
    t.g.commit_frame(nullptr);
    const std::string before = dump_state(t.g);
    const int frame = t.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &t.g, nullptr);
    t.g.commit_frame(nullptr);
    t.offered();
    const std::string label = "Resolve Seer's ability 'Rush'";
    const std::vector<std::vector<std::string>> seen =
        t.play({"Rush: Choose [C4]", label + ": Move Scout to [B4]"});
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ((std::vector<std::string>{label + ": Move Scout to [C3]", label + ": Move Scout to [B4]",
                                        label + ": Move Scout to [D4]", label + ": Move Scout to [C5]", done}),
              seen[1]);
    EXPECT_EQ(t.b.at("B4"), t.b.scout->zone);
    EXPECT_EQ((std::vector<std::string>{std::to_string(ABILITY_TYPE_RUSH_TRIGGERED)}), t.reports);
    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
}

}  // namespace
