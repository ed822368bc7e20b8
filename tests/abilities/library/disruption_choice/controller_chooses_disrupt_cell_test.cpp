// Tempest Warden: its controller chooses where a disrupted ally goes, while
// the Warden is in play; control of the Warden carries the choice with it.

#include <gtest/gtest.h>

#include <string>

#include "abilities/library/disruption_choice/controller_chooses_disrupt_cell.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace controller_chooses_disrupt_cell_test {

TEST(ControllerChoosesDisruptCell, TheWardensControllerChoosesForMatchingDisruptedPiecesWhileInPlay) {
    fixture_piece_game f(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Tempest Warden % ZONE_C3\nBog Rat % ZONE_C3\n", "Marsh Newt % ZONE_C3\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    player* silver = g->silver_player;
    player* gold = g->gold_player;
    piece* warden = f.find("Tempest Warden");
    piece* rat = f.find("Bog Rat");
    piece* newt = f.find("Marsh Newt");
    auto* eye = dynamic_cast<controller_chooses_disrupt_cell*>(warden->static_abilities.at(0));
    ASSERT_NE(nullptr, eye);
    EXPECT_EQ("Eye of the Storm", eye->desc);

    auto chooser = [g](piece* p) { return run_disrupt_chooser_modifiers(g->disrupt_chooser_modifiers, g, p); };
    // An ally: the Warden's controller, not the opponent. An enemy that
    // fails the conditions: the opponent of its controller, as by default.
    EXPECT_EQ(silver, chooser(rat));
    EXPECT_EQ(silver, chooser(newt));

    // Gold takes the Warden: the Newt is now its ally and Gold chooses for
    // it; the Rat no longer matches.
    g->commit_frame(nullptr);
    const std::string before = dump_state(*g);
    g->journal_set_player(&warden->controller, gold);
    EXPECT_EQ(gold, chooser(newt));
    EXPECT_EQ(gold, chooser(rat));
    g->undo_to_frame(g->commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(*g));

    f.move(warden, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(gold, chooser(rat));
}

}  // namespace controller_chooses_disrupt_cell_test
