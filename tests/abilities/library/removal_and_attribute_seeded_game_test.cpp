// Whole seeded games of the test pieces in which the attribute modifiers and
// the banishing and destroying abilities, loaded from their piece files,
// are in play on both sides, with worker copies following the main game.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"
#include "support/piece_file_read.h"
#include "support/random_chooser.h"
#include "support/seated_piece.h"

namespace removal_attribute_game {

// The abilities of the piece files, built again for a piece of a game from
// the records they were read from, as a copy for another owner is built.
struct ability_kit {
    // sources keeps the parsed piece files as templates; built owns every ability rebuilt from
    // them, so the abilities live as long as the kit does.
    std::vector<std::unique_ptr<piece>> sources;
    std::vector<std::unique_ptr<ability>> built;

    // The order of the files fixes the indexes give is called with: 0 rally banner, 1 exile
    // warden, 2 headsman, 3 tide caller.
    ability_kit() {
        for (const char* file : {"attributes/rally_banner.qpd", "removal/exile_warden.qpd",
                                 "removal/headsman.qpd", "removal/tide_caller.qpd"}) {
            sources.push_back(read_piece_file_capturing(ability_piece_path(file)).p);
        }
    }

    // A copy is made from the record the source piece's load_store kept for that ability, run
    // through the builder registered for its type_id. Any refusal text is ignored, and the new
    // ability is credited to the new owner's side.
    ability* rebuild(const ability* source, piece* owner) {
        const ability_record* record = source->owner->load_store->record_of(source);
        const ability_builder* builder = find_ability_builder(source->type_id);
        std::string refusal;
        built.emplace_back((*builder)(*record, owner, refusal));
        ability* made = built.back().get();
        made->player = owner->owner;
        return made;
    }

    // Everything a source piece file holds goes to the owner, which stands
    // on its cell from the start.
    void give(game_state& game, const piece& source, piece* owner) {
        // Only static abilities are enabled. Passing the owner's zone as both the old and the new
        // zone turns them on as if the owner were already standing there.
        for (const static_ability* a : source.static_abilities) {
            static_ability* made = static_cast<static_ability*>(rebuild(a, owner));
            owner->static_abilities.push_back(made);
            made->bind(&game, game.all_pieces);
            made->enable(&game, owner->zone, owner->zone, false);
        }
        // Activated and triggered abilities are only bound to the game and its pieces, nothing
        // more.
        for (const activated_ability* a : source.activated_abilities) {
            activated_ability* made = static_cast<activated_ability*>(rebuild(a, owner));
            owner->activated_abilities.push_back(made);
            made->bind(&game, game.all_pieces);
        }
        for (const triggered_ability* a : source.triggered_abilities) {
            triggered_ability* made = static_cast<triggered_ability*>(rebuild(a, owner));
            owner->triggered_abilities.push_back(made);
            made->bind(&game, game.all_pieces);
        }
    }
};

// The recorded event lines and dumps of one run, plus the turn it ended on, so two runs of one
// seed can be compared.
struct played_game {
    game_with_copies::outcome outcome;
    int turn = 0;
};

// Each call of the setup callback builds a kit of its own and fills the game with its abilities,
// so no two games share built abilities. The kits vector is declared before the game, so it is
// destroyed after it.
played_game play(int seed) {
    // Declared first: the abilities outlive the games that hold them.
    std::vector<std::unique_ptr<ability_kit>> kits;
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        // A failed setup returns false with its reason in message, and the kit is never built.
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new ability_kit());
        ability_kit& kit = *kits.back();
        // Silver's first warband piece gets the rally banner and exile warden abilities; Gold's
        // first gets the headsman and tide caller ones.
        piece* silver_grub = game.silver_warband[0];
        piece* gold_grub = game.gold_warband[0];
        kit.give(game, *kit.sources[0], silver_grub);
        kit.give(game, *kit.sources[1], silver_grub);
        kit.give(game, *kit.sources[2], gold_grub);
        kit.give(game, *kit.sources[3], gold_grub);
        return true;
    });
    // Each side's picker gets a fixed seed, so one game seed always yields the same choices;
    // avoid_undo keeps them off undo actions.
    random_chooser silver_picker(81);
    random_chooser gold_picker(82);
    silver_picker.avoid_undo = gold_picker.avoid_undo = true;
    silver_picker.install(played.game.get(), played.game->silver_player);
    gold_picker.install(played.game.get(), played.game->gold_player);
    // Only these events become lines; the lines are what the test compares between runs.
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_PIECE_DESTROYED, EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
    played.game->run_game();

    played_game result;
    played.record(result.outcome);
    result.turn = played.game->turn;
    return result;
}

// Counts the lines that contain part anywhere, not lines equal to it.
std::size_t lines_with(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

// Seed 47 is played twice. The first run must finish after turn two and show the abilities in its
// lines, with every worker copy's dump matching the main game; the second run must match it line
// for line.
TEST(RemovalAndAttributeSeededGame, ReplaysIdenticallyAndKeepsTheCopiesEqual) {
    played_game first = play(47);
    EXPECT_TRUE(first.outcome.over);
    ASSERT_GT(first.turn, 2);
    const std::vector<std::string>& lines = first.outcome.lines;
    EXPECT_GT(lines_with(lines, "Charge Call") + lines_with(lines, "Exile") + lines_with(lines, "Behead"), 0u);
    EXPECT_GT(lines_with(lines, "Ebb"), 0u);
    // Each copy's dump equals the main dump, so the copies followed every step of the main game.
    for (const std::string& copy : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy);

    played_game second = play(47);
    EXPECT_EQ(first.outcome.lines, second.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, second.outcome.main_dump);
    EXPECT_EQ(first.turn, second.turn);
}

}  // namespace removal_attribute_game
