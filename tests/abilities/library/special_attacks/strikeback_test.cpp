// Strikeback 3 on Skirmisher's board: armed by a strike of the opponent's
// on its cell, announced at once, and answered with a 3-dice attack on an
// enemy of its cell once the combat ends without an enemy creature lost
// anywhere; disarmed by the combat's end in every case; undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/strikeback.h"
#include "actions/action_strike.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/events/listener_registration.h"
#include "skirmisher_board.h"
#include "support/state_dump.h"

namespace {

const char* const strikeback_dice = "Skirmisher: Strikeback 3 starting in [C3]: number of attack dice 3";
const char* const strikeback_trigger = "Skirmisher's ability 'Strikeback 3' triggered";

struct StrikebackTest : skirmisher_board {
    strikeback* back = strike_back();
    // What happens to a piece while the strike's attackers are declared.
    enum loss_kind { no_loss, destroyed, disrupted };
    piece* lost = nullptr;
    loss_kind loss = no_loss;
    event_listener on_declared;

    StrikebackTest() {
        bind(back);
        on_declared = [this](int, game_state* game, const std::string&, void*) {
            if (lost == nullptr || loss == no_loss) return;
            if (loss == destroyed) {
                event_info_piece_destroyed info(lost, lost->zone, &t.silver);
                event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, game, &info);
            } else {
                event_info_piece_disrupted info(lost, lost->zone, lost->zone, 0);
                event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_NO_MOVE, game, &info);
            }
        };
        g.add_event_listener(EVENT_ID_DECLARED_ATTACKERS, &on_declared);
        g.commit_frame(nullptr);
    }

    // A strike by the player in the cell, played to its end; answers its
    // first frame.
    int strike(player& by, const char* cell_name, std::vector<std::string> script = {}) {
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&by, &by, g.get_zone_by_name(cell_name));
        const int frame = g.execute_action(s);
        const std::size_t scripted = script.size();
        const std::vector<std::vector<std::string>> choices = play(script);
        EXPECT_EQ(scripted, choices.size());
        return frame;
    }

    bool armed() const { return is_listener_registered(&g, EVENT_ID_COMBAT_ENDED, &back->combat_listener); }
    bool struck_back() const {
        const std::vector<std::string> counts = dice_counts();
        return !counts.empty() && counts.back() == strikeback_dice;
    }
    std::vector<std::string> announced() const {
        std::vector<std::string> texts;
        for (const event_recorder::entry& e : events.heard) {
            if (e.id == EVENT_ID_ABILITY_TRIGGERED) texts.push_back(e.text);
        }
        return texts;
    }
};

TEST_F(StrikebackTest, AnOpponentsStrikeWithoutAnEnemyLossIsAnsweredAfterTheCombat) {
    const std::string before = dump_state(g);
    const int frame = strike(t.gold, "ZONE_C3");
    EXPECT_EQ(std::vector<std::string>{strikeback_trigger}, announced());
    EXPECT_TRUE(struck_back());
    EXPECT_FALSE(armed());
    EXPECT_FALSE(back->enemy_destroyed);
    EXPECT_FALSE(back->enemy_disrupted);
    // The resolution reports nothing.
    for (int id : heard_ids()) EXPECT_NE(EVENT_ID_ABILITY_RESOLVED, id);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

// The piece lost during the combat, wherever it stands: only an enemy
// creature's loss keeps Strikeback back.
TEST_F(StrikebackTest, OnlyTheLossOfAnEnemyCreatureAnywhereKeepsItBack) {
    struct loss_case {
        piece* p;
        loss_kind kind;
        bool answered;
    };
    const loss_case cases[] = {{eel, destroyed, false}, {eel, disrupted, false}, {brute, disrupted, false},
                               {scout, destroyed, true}, {squire, disrupted, true}};
    const std::string before = dump_state(g);
    for (const loss_case& c : cases) {
        SCOPED_TRACE(c.p->name + (c.kind == destroyed ? " destroyed" : " disrupted"));
        lost = c.p;
        loss = c.kind;
        events.heard.clear();
        const int frame = strike(t.gold, "ZONE_C3");
        EXPECT_EQ(std::vector<std::string>{strikeback_trigger}, announced());
        EXPECT_EQ(c.answered, struck_back());
        EXPECT_EQ(c.kind == destroyed && !c.answered, back->enemy_destroyed);
        EXPECT_EQ(c.kind == disrupted && !c.answered, back->enemy_disrupted);
        EXPECT_FALSE(armed());
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
    }
}

TEST_F(StrikebackTest, ItsOwnSidesStrikeOrAStrikeElsewhereDoesNotTriggerIt) {
    strike(t.silver, "ZONE_C3", {"[C3]: Declare Skirmisher, Squire as attackers"});
    strike(t.gold, "ZONE_D4", {"[D4]: Declare Ant, Bee as attackers"});
    EXPECT_TRUE(announced().empty());
    EXPECT_FALSE(struck_back());
    EXPECT_FALSE(armed());
}

// The owner gone from the board by the combat's end: no answer, and the
// listener is gone all the same.
TEST_F(StrikebackTest, AnOwnerOffTheBoardAtTheEndDoesNotAnswer) {
    on_declared = [this](int, game_state* game, const std::string&, void*) {
        game->move_piece(skirmisher, c3, game->get_zone_by_name("ZONE_SILVER_GRAVEYARD"), false, nullptr);
    };
    strike(t.gold, "ZONE_C3");
    EXPECT_EQ(std::vector<std::string>{strikeback_trigger}, announced());
    EXPECT_FALSE(struck_back());
    EXPECT_FALSE(armed());
}

}  // namespace
