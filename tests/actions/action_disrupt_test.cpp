#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/action_choose_disrupt_destination.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_regular_attack.h"
#include "actions/piece_action_fixture.h"
#include "actions/piece_action_target.h"
#include "foundation/enumerations.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"
#include "support/scripted_action.h"
#include "support/test_abilities.h"

namespace {

// The raider, marked for disruption and for destruction with 3 damage, is
// disrupted by Gold, who chooses among E5, D1 and C4.
struct disrupt_game : piece_action_game {
    disrupt_game() {
        // Silver's evaluation order, as the gold chooser of the raider's
        // destination sees it; B2 is full, so it is no destination.
        game->cells_by_eval_score[0] = {g.cell("E5"), g.cell("B2"), g.cell("D1"), g.cell("C4")};
        g.creature(&g.gold, "Blocker", "B2");
        game->mark_for_disruption(raider);
        game->mark_for_destruction(raider, &g.gold);
        game->journal_set_map_ptr_int(&game->damage, raider, 3, true);
        game->commit_frame(nullptr);
    }

    action_disrupt* disrupt_action(piece* p, bool forward = false) {
        action_disrupt* disrupt = game->take_pooled<action_disrupt>();
        disrupt->init(&g.gold, p, forward);
        return disrupt;
    }
    // Every cell refused but the named ones.
    void allow_only(std::vector<std::string> names) {
        hooks.add(game->can_enter_zone_checks, HOOK_LAYER_RESTRICT,
                  [names](bool* out, game_state*, zone* z, auto&&...) {
                      bool allowed = false;
                      for (const std::string& name : names) allowed = allowed || z->name == name;
                      *out = allowed;
                      return true;
                  });
    }
};

struct ActionDisruptTest : ::testing::Test, disrupt_game {};

TEST_F(ActionDisruptTest, TheChooserIsOfferedTheEnterableCellsInOrderAndThePieceMovesToTheChosenOne) {
    allow_only({"E5", "C4"});  // D1 is refused, as a full stack would be
    action_disrupt* disrupt = disrupt_action(raider);

    game->execute_action(disrupt);

    ASSERT_EQ((std::vector<std::string>{"Disrupt Raider (A) to [E5]", "Disrupt Raider (A) to [C4]"}), offered());
    EXPECT_EQ(&g.gold, offered_action(0)->player);  // the opponent of the raider's controller
    // Off the disruption list; the destruction mark stays.
    EXPECT_FALSE(game->is_marked_for_disruption(raider));
    EXPECT_TRUE(game->is_marked_for_destruction(raider));
    const std::string before = dump_state(*game);

    auto* to_c4 = static_cast<action_choose_disrupt_destination*>(offered_action(1));
    int frame = game->execute_action(to_c4);

    EXPECT_EQ(g.cell("C4"), raider->zone);
    EXPECT_TRUE(to_c4->disrupted);
    EXPECT_EQ(0, game->get_damage(raider));  // outside combat the damage is cleared
    const std::vector<std::string> lines = heard_of(EVENT_ID_INFO);
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "[705] Disrupting Raider (A) from C3 to C4"));
    EXPECT_EQ(std::vector<std::string>{"Piece Raider (A) disrupted to C4"}, heard_of(EVENT_ID_PIECE_DISRUPTED_MOVED));
    EXPECT_TRUE(game->resolution_stack.empty());

    game->undo_to_frame(frame);
    EXPECT_FALSE(to_c4->disrupted);
    EXPECT_EQ(1, to_c4->state);
    EXPECT_EQ(before, dump_state(*game));
}

TEST(ActionDisrupt, WithNoCellToGoToThePieceIsDestroyedInstead) {
    struct no_cell_case {
        const char* name;
        bool every_cell_refused;  // else the cells list is empty
    };
    for (const no_cell_case& c : {no_cell_case{"no candidate cell", false}, no_cell_case{"every cell refused", true}}) {
        SCOPED_TRACE(c.name);
        disrupt_game t;
        if (c.every_cell_refused) {
            t.hooks.add(t.game->disrupt_cells_modifiers, HOOK_LAYER_FINAL,
                        [&t](zone_list& cells, auto&&...) {
                            cells.push_back(t.g.cell("B2"));  // occupied, but a rule lists it
                            return false;
                        });
            t.allow_only({});
        } else {
            t.game->cells_by_eval_score[0].clear();
        }
        action_disrupt* disrupt = t.disrupt_action(t.raider);

        t.game->execute_action(disrupt);

        EXPECT_EQ(std::vector<std::string>{"No empty cells to disrupt to, destroying Raider (A)"},
                  t.heard_of(EVENT_ID_INFO));
        ASSERT_EQ(std::vector<std::string>{"Destroy Raider (A)"}, t.offered());
        auto* destroy = static_cast<action_destroy*>(t.offered_action(0));
        EXPECT_EQ(&t.g.gold, destroy->player);
        EXPECT_EQ(&t.g.gold, destroy->destroying_player);

        t.game->execute_action(destroy);
        EXPECT_EQ(t.game->silver_graveyard, t.raider->zone);
        EXPECT_FALSE(t.game->is_marked_for_disruption(t.raider));
        EXPECT_TRUE(t.game->resolution_stack.empty());
    }
}

TEST_F(ActionDisruptTest, APieceThatCanNeitherMoveNorBeDestroyedStaysAndCountsAsDisrupted) {
    game->cells_by_eval_score[0].clear();
    hooks.add(game->can_be_destroyed_checks, HOOK_LAYER_RESTRICT, [](bool* out, auto&&...) {
        *out = false;
        return true;
    });

    // Outside combat its damage is cleared.
    game->execute_action(disrupt_action(raider));
    EXPECT_TRUE(offered().empty());
    EXPECT_EQ(g.cell("C3"), raider->zone);
    EXPECT_FALSE(game->is_marked_for_disruption(raider));
    EXPECT_TRUE(game->is_marked_for_destruction(raider));
    EXPECT_EQ(0, game->get_damage(raider));

    // Inside a combat the running attack counts it as disrupted instead.
    game->undo_to_frame(game->frame_counter);
    action_regular_attack attack;
    game->current_battle = &attack;
    game->execute_action(disrupt_action(raider));
    EXPECT_EQ(std::vector<piece*>{raider}, attack.disrupted_pieces);
    EXPECT_EQ(3, game->get_damage(raider));
    game->undo_to_frame(game->frame_counter);
    game->current_battle = nullptr;
}

TEST_F(ActionDisruptTest, ForwardedChoicesReportTheRealOutcomeToTheParentOnce) {
    scripted_action parent("composite", &g.gold);
    test_activated_ability ab(warden, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0);
    action_disrupt* disrupt = disrupt_action(raider, true);
    disrupt->parent = &parent;
    const int frame = game->frame_counter + 1;  // the frame the disruption closes

    game->execute_action(disrupt);
    // The chosen destination reports in the disruption's place: the
    // disruption itself, which has no outcome, reports to nobody.
    EXPECT_TRUE(parent.heard.empty());
    EXPECT_EQ(nullptr, disrupt->parent);
    ASSERT_EQ(3u, offered().size());  // E5, D1, C4
    action* chosen = offered_action(0);
    EXPECT_EQ(&parent, chosen->parent);

    game->execute_action(chosen);
    ASSERT_EQ(1u, parent.heard.size());
    EXPECT_EQ(chosen, parent.heard[0].child);
    EXPECT_TRUE(get_piece_action_target(game, chosen, &ab));
    EXPECT_EQ(raider, ab.context_piece);
    // The disruption action alone reports false, with its piece.
    ab.context_piece = nullptr;
    EXPECT_FALSE(get_piece_action_target(game, disrupt, &ab));
    EXPECT_EQ(raider, ab.context_piece);

    // Its parent link comes back with the undo.
    game->undo_to_frame(frame);
    EXPECT_EQ(&parent, disrupt->parent);
}

// With nowhere to go, a forwarding disruption reports itself (no outcome),
// and the destruction offered instead reports to nobody.
TEST_F(ActionDisruptTest, AForwardingDisruptionWithNoDestinationReportsItselfOnce) {
    allow_only({});
    scripted_action parent("composite", &g.gold);
    action_disrupt* disrupt = disrupt_action(raider, true);
    disrupt->parent = &parent;

    game->execute_action(disrupt);
    ASSERT_EQ(1u, parent.heard.size());
    EXPECT_EQ(disrupt, parent.heard[0].child);
    EXPECT_EQ(&parent, disrupt->parent);
    ASSERT_EQ(std::vector<std::string>{"Destroy Raider (A)"}, offered());
    game->execute_action(offered_action(0));
    EXPECT_EQ(1u, parent.heard.size());
}

TEST_F(ActionDisruptTest, TheAnnouncementMayHoldOrCancelTheMove) {
    scripted_action reaction("reaction", &g.silver);
    action_group reaction_group{&reaction};
    bool cancel = false;
    event_listener on_chosen = [&](int, game_state* gs, const std::string&, void* data) {
        auto* choice = static_cast<action_choose_disrupt_destination*>(data);
        EXPECT_EQ(g.cell("C3"), choice->piece->zone);  // announced before the move
        if (cancel) {
            gs->journal_set_bool(&choice->proceed, false);
        } else {
            gs->queue_action_group(&reaction_group);
        }
    };
    game->add_event_listener(action_choose_disrupt_destination::destination_chosen_event, &on_chosen);
    game->commit_frame(nullptr);
    game->execute_action(disrupt_action(raider));
    auto* to_e5 = static_cast<action_choose_disrupt_destination*>(offered_action(0));
    int offered_frame = game->frame_counter;

    // A queued reaction resolves first; the move follows.
    game->execute_action(to_e5);
    EXPECT_EQ(g.cell("C3"), raider->zone);
    EXPECT_EQ(std::vector<std::string>{"reaction"}, offered());
    game->execute_action(&reaction);
    ASSERT_EQ(std::vector<std::string>{"Disrupt Raider (A) to [E5]"}, offered());
    game->execute_action(to_e5);
    EXPECT_EQ(g.cell("E5"), raider->zone);
    EXPECT_TRUE(to_e5->disrupted);

    // A cancelled move leaves the piece, the flag and the damage alone.
    game->undo_to_frame(offered_frame + 1);
    cancel = true;
    game->execute_action(to_e5);
    EXPECT_EQ(g.cell("C3"), raider->zone);
    EXPECT_FALSE(to_e5->disrupted);
    EXPECT_EQ(3, game->get_damage(raider));
    EXPECT_TRUE(game->resolution_stack.empty());
}

TEST_F(ActionDisruptTest, APieceThatMayNotMoveIsStillDisrupted) {
    hooks.add(game->can_move_checks, HOOK_LAYER_RESTRICT, [](bool* out, auto&&...) {
        *out = false;
        return true;
    });
    game->execute_action(disrupt_action(raider));
    auto* choice = static_cast<action_choose_disrupt_destination*>(offered_action(0));

    game->execute_action(choice);

    EXPECT_EQ(g.cell("C3"), raider->zone);
    EXPECT_TRUE(choice->disrupted);
    EXPECT_EQ(std::vector<std::string>{"Piece Raider (A) disrupted but not moved"},
              heard_of(EVENT_ID_PIECE_DISRUPTED_NO_MOVE));
}

}  // namespace
