// The abilities that change the rewards for destroyed pieces, loaded from
// their test piece files: the spawn and conquest points granted as one table
// of cases, the chosen piece's bonus until its event, the expiry event the
// loader refuses, undo and a warm search step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/library/spawn_points/bonus_spawn_for_destroyed_modify_activated.h"
#include "abilities/library/spawn_points/conquest_for_destroyed_modify.h"
#include "actions/action_activate_ability.h"
#include "actions/action_destroy.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/allocation_counter.h"
#include "support/piece_action_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace destruction_rewards {

// Seats each ability piece for Silver on ZONE_B2 and commits it as its own frame, so a test's
// later dump and undo start from a board that already holds the piece.
struct reward_board : piece_action_board {
    piece* seat(const std::string& file, std::string* printed = nullptr) {
        piece* p = seat_piece_file(b.t, ability_piece_path("spawn_points/" + file), &b.silver, "ZONE_B2", printed);
        g.commit_frame(nullptr);
        return p;
    }
    // Destroys the piece as the destroyer does; answers the frame it closed.
    int destroy(piece* p, player* destroyer) {
        action_destroy* destroy = g.take_pooled<action_destroy>();
        destroy->init(destroyer, p, destroyer);
        const int frame = g.execute_action(destroy);
        // Plays out what the destruction set off, with no choices given, so the rewards read next
        // already include every modifier's part.
        play({});
        return frame;
    }
    // The bonus spawn points of the destroyed piece's owner (Gold) and the
    // bonus conquest of its opponent (Silver), as "spawn/conquest".
    std::string rewards() {
        return std::to_string(g.bonus_spawn_points[1]) + "/" + std::to_string(g.bonus_conquest[0]);
    }
};

// A fresh board per case keeps one case's rewards and modifiers from leaking into the next; files
// are seated in list order, which only the two-replacement case depends on.
TEST(DestructionRewardAbilities, TheRewardsFollowTheAbilitiesInPlay) {
    struct reward_case {
        const char* name;
        std::vector<std::string> files;
        bool brute;  // destroy Brute (matching), else Stalker
        bool by_silver;  // else Gold destroys its own piece
        const char* spawn_conquest;
    };
    // Replace then add and add then replace both give 1 + 2 = 3, while of two replacements the
    // later seated one sets the value. Adding -5 to the base 2 is expected to grant 0, not -3. The
    // trophy's +2 conquest only goes to Silver when Silver destroys a Brute: 1 + 2 = 3, but Gold's
    // own destruction leaves Silver at 0.
    const std::vector<reward_case> cases = {
        {"no ability", {}, true, true, "2/1"},
        {"replaced by 0", {"tithe_idol.qpd"}, true, true, "0/1"},
        {"replaced by 0, other piece", {"tithe_idol.qpd"}, false, true, "2/1"},
        {"replace 1 then add 2", {"tithe_stone.qpd", "blood_urn.qpd"}, true, true, "3/1"},
        {"add 2 then replace 1", {"blood_urn.qpd", "tithe_stone.qpd"}, true, true, "3/1"},
        {"two replacements: the later wins", {"tithe_stone.qpd", "tithe_idol.qpd"}, true, true, "0/1"},
        {"adding -5 grants nothing", {"hollow_urn.qpd"}, true, true, "0/1"},
        {"conquest +2", {"war_trophy.qpd"}, true, true, "2/3"},
        {"conquest +2, other piece", {"war_trophy.qpd"}, false, true, "2/1"},
        {"conquest +2, own destruction", {"war_trophy.qpd"}, true, false, "2/0"},
    };
    for (const reward_case& c : cases) {
        SCOPED_TRACE(c.name);
        reward_board board;
        for (const std::string& file : c.files) board.seat(file);
        // Taken after seating, so the undo below must remove only the destruction and what
        // followed it.
        const std::string ready = dump_state(board.g);
        const int frame = board.destroy(c.brute ? board.b.brute : board.b.stalker,
                                        c.by_silver ? &board.b.silver : &board.b.gold);
        EXPECT_EQ(c.spawn_conquest, board.rewards());
        board.g.undo_to_frame(frame);
        EXPECT_EQ(ready, dump_state(board.g));
    }
}

// The trophy's hook stacks with others and the idol's does not; once both pieces leave play, their
// modifier layers must be empty and a Brute destruction pays the plain 2/1.
TEST(DestructionRewardAbilities, TheStaticHooksAnswerOnlyWhileTheirPieceIsInPlay) {
    reward_board board;
    piece* idol = board.seat("tithe_idol.qpd");
    piece* trophy = board.seat("war_trophy.qpd");
    EXPECT_TRUE(trophy->static_abilities[0]->stackable);
    EXPECT_FALSE(idol->static_abilities[0]->stackable);
    board.g.move_piece(idol, idol->zone, board.g.silver_graveyard, false, "test");
    board.g.move_piece(trophy, trophy->zone, board.g.silver_reserves, false, "test");
    // Commits the moves so the destruction starts from a frame where the hooks are already gone.
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.g.spawn_for_destroyed_modifiers.layers[0].empty());
    EXPECT_TRUE(board.g.conquest_for_destroyed_modifiers.layers[1].empty());
    board.destroy(board.b.brute, &board.b.silver);
    EXPECT_EQ("2/1", board.rewards());
}

TEST(DestructionRewardAbilities, TheChosenPieceYieldsMoreUntilTheEvent) {
    reward_board board;
    std::string printed;
    piece* bounty = board.seat("bounty_board.qpd", &printed);
    // The loader refuses PHASE_ENTER as an expiry and skips that ability, so only one activated
    // ability remains on the piece.
    EXPECT_NE(std::string::npos,
              printed.find("expire_id EVENT_ID_PHASE_ENTER is not an expiry event, ability skipped"))
        << printed;
    ASSERT_EQ(1u, bounty->activated_abilities.size());
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(bounty->activated_abilities[0]);
    // Gold's creatures on the board, in the game's order, without a pass.
    board.play({});
    EXPECT_EQ((std::vector<std::string>{"Bounty: Choose Sentry", "Bounty: Choose Brute", "Bounty: Choose Stalker"}),
              board.offered());
    board.choose("Bounty: Choose Brute");
    board.play({});
    EXPECT_EQ(std::vector<std::string>{"10122 Brute"}, board.reports);
    EXPECT_EQ(1u, board.g.spawn_for_destroyed_modifiers.layers[0].size());
    // The frame the next destruction opens: undoing to it removes both destructions but keeps the
    // chosen bonus.
    const int mid = board.g.frame_counter + 1;
    board.destroy(board.b.stalker, &board.b.silver);
    EXPECT_EQ("2/1", board.rewards());
    board.destroy(board.b.brute, &board.b.silver);
    // Rewards add up across both destructions: the Stalker gave 2/1, then the chosen Brute gives 2
    // + 3 more spawn and 1 more conquest, so 7/2.
    EXPECT_EQ("7/2", board.rewards());
    board.g.undo_to_frame(mid);
    // The turn's end takes the bonus off.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.g.spawn_for_destroyed_modifiers.layers[0].empty());
    board.destroy(board.b.brute, &board.b.silver);
    EXPECT_EQ("2/1", board.rewards());
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));

    // Captures the clone's printing so it stays out of the test output; the copy must keep
    // TURN_ENDED as its expiry and take Seer as its owner.
    testing::internal::CaptureStdout();
    auto* copy = dynamic_cast<bonus_spawn_for_destroyed_modify_activated*>(
        clone_ability(&board.g, bounty->activated_abilities[0], board.b.seer));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, copy->expire_id);
    EXPECT_EQ(board.b.seer, copy->owner);
}

}  // namespace destruction_rewards
