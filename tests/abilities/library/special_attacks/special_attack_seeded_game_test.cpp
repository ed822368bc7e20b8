// Whole seeded games in which the first Plain Grub of each side carries
// Marksman's special attacks, with worker copies following the main game.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "marksman_board.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"

namespace {

// Marksman's abilities given to a piece of a game after its setup: the
// activated ones copied as the cloner copies them, the triggered one built
// from its record and bound, as setup binds it.
struct marksman_kit {
    std::unique_ptr<piece> source;
    std::vector<std::unique_ptr<ability>> built;

    void give(game_state& game, piece* p) {
        if (!source) {
            testing::internal::CaptureStdout();
            source.reset(parse_piece_file(marksman_file()));
            testing::internal::GetCapturedStdout();
        }
        for (activated_ability* a : source->activated_abilities) {
            ability* copy = clone_ability(&game, a, p);
            ASSERT_NE(nullptr, copy);
            copy->player = p->owner;
            p->activated_abilities.push_back(static_cast<activated_ability*>(copy));
        }
        for (triggered_ability* a : source->triggered_abilities) {
            std::string refusal;
            const ability_builder* builder = find_ability_builder(a->type_id);
            ASSERT_NE(nullptr, builder);
            built.emplace_back((*builder)(*source->load_store->record_of(a), p, refusal));
            triggered_ability* made = static_cast<triggered_ability*>(built.back().get());
            made->player = p->owner;
            p->triggered_abilities.push_back(made);
            made->bind(&game, game.all_pieces);
        }
    }
};

game_with_copies::outcome play_with_marksman(int seed) {
    log_capture log;
    std::vector<std::unique_ptr<marksman_kit>> kits;  // outlive the games
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new marksman_kit());
        kits.back()->give(game, game.silver_warband[0]);
        kits.back()->give(game, game.gold_warband[0]);
        return true;
    });
    return played.play_out(81, 82,
                           {EVENT_ID_INFO, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                            EVENT_ID_ATTACK_DICE_CALCULATED, EVENT_ID_GAME_OVER});
}

std::size_t lines_with(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(SpecialAttackSeededGame, TheAttacksArePlayedTheCopiesFollowAndTheSeedReplays) {
    const game_with_copies::outcome first = play_with_marksman(67);
    EXPECT_TRUE(first.over);
    ASSERT_GT(first.turn, 3);
    // Gold's Grub soon stands alone: it attacks with Snipe and Volley, and
    // Barrage goes on being used on cells of no enemy; Retort triggers at
    // every phase.
    for (const char* seen : {": Snipe starting in", ": Volley starting in", "'Barrage' activated",
                             "'Retort' triggered"}) {
        EXPECT_GT(lines_with(first.lines, seen), 0u) << seen;
    }
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_marksman(67);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
}

}  // namespace
