// Moving the event at which venom clears, read from its piece file: what
// each pairing of clear and expiry event does to venom through a turn's
// phase exits, its end and the next turn, and the exact undo of each use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/venom_mechanic.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/piece_file_read.h"
#include "support/search_step.h"
#include "support/shipped_files.h"
#include "support/state_dump.h"
#include "support/temp_file.h"

namespace venom_clear_event_tests {

struct VenomClearEvent : ::testing::Test {
    fixture_piece_game f{std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Venom Warden % ZONE_C3\nViper % ZONE_C3\n", "Murrow Sapper % ZONE_C2\n"};
    game_state* g = f.game.get();
    piece* target = nullptr;
    event_recorder heard;
    std::string before;

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        target = f.find("Murrow Sapper");
        heard.listen(*g, {EVENT_ID_INFO});
        g->commit_frame(nullptr);
        before = dump_state(*g);
    }
    activated_ability* named(const std::string& desc) {
        for (activated_ability* a : f.find("Venom Warden")->activated_abilities) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no " << desc;
        return nullptr;
    }
    void use(const std::string& desc) {
        activated_ability* a = named(desc);
        a->player = g->silver_player;
        activate_unpaid(*g, g->silver_player, a);
        play_offers(*g, false);
    }
    std::vector<std::string> venom_lines() const {
        std::vector<std::string> out;
        for (const event_recorder::entry& e : heard.heard) {
            if (e.text.find("Venom now") == 0) out.push_back(e.text);
        }
        return out;
    }
    int venom_on_target() { return venom_mechanic::get_venom_points(g, target); }
};

// The events of a turn's passage, in the order the game raises them.
enum passage { phase_exit, turn_end, new_turn, add_venom };

TEST_F(VenomClearEvent, EachPairingClearsVenomWhereItShould) {
    struct step {
        passage what;
        int venom_after;
        int clear_event_after;
    };
    struct row {
        const char* desc;
        std::vector<step> steps;
    };
    const std::vector<row> rows = {
        // Stays through the turn's phase exits, clears at its end, and from
        // the next turn on clears at every phase exit again.
        {"Lingering Venom",
         {{phase_exit, 1, 202}, {phase_exit, 1, 202}, {turn_end, 0, 202}, {new_turn, 0, 204}, {add_venom, 1, 204},
          {phase_exit, 0, 204}}},
        // Expires at the turn's end before the venom rule hears it: the
        // venom stays until the next phase exit.
        {"Brief Venom", {{phase_exit, 1, 202}, {turn_end, 1, 204}, {new_turn, 1, 204}, {phase_exit, 0, 204}}},
        // The usual clear event: nothing changes but the line.
        {"Fleeting Venom", {{phase_exit, 0, 204}, {add_venom, 1, 204}, {turn_end, 1, 204}, {new_turn, 1, 204}}},
        // Filed until the game ends: the change lasts.
        {"Endless Venom",
         {{turn_end, 0, 202}, {new_turn, 0, 202}, {add_venom, 1, 202}, {phase_exit, 1, 202}, {turn_end, 0, 202}}},
    };
    for (const row& r : rows) {
        const int start = g->commit_frame(nullptr);
        heard.heard.clear();
        venom_mechanic::assign_venom(g, nullptr, target, 1);
        use(r.desc);
        const int clear_id = r.desc == std::string("Fleeting Venom") ? 204 : 202;
        EXPECT_EQ(std::vector<std::string>{"Venom now clears this turn @ event id " + std::to_string(clear_id)},
                  venom_lines())
            << r.desc;
        EXPECT_EQ(clear_id, g->venom_clear_event);
        int index = 0;
        for (const step& s : r.steps) {
            switch (s.what) {
            case phase_exit:
                event_entity::notify_event(EVENT_ID_PHASE_EXIT, g, nullptr);
                break;
            case turn_end:
                event_entity::notify_event(EVENT_ID_TURN_ENDED, g, nullptr);
                break;
            case new_turn:
                event_entity::notify_event(EVENT_ID_NEW_TURN, g, nullptr);
                break;
            case add_venom:
                venom_mechanic::assign_venom(g, nullptr, target, 1);
                break;
            }
            EXPECT_EQ(s.venom_after, venom_on_target()) << r.desc << " step " << index;
            EXPECT_EQ(s.clear_event_after, g->venom_clear_event) << r.desc << " step " << index;
            ++index;
        }
        g->commit_frame(nullptr);
        g->undo_to_frame(start);
        EXPECT_EQ(before, dump_state(*g)) << r.desc;
    }
}

TEST_F(VenomClearEvent, TheLineIsNotSaidInASearch) {
    begin_searching(*g, *g->silver_player);
    undone_step(*g, [this] { use("Lingering Venom"); });
    EXPECT_TRUE(venom_lines().empty());
    g->silver_player->is_searching = false;
}

TEST_F(VenomClearEvent, AnExpiryEventWithoutAnExpiryListIsRefused) {
    const temp_file file(
        "<?xml version=\"1.0\" ?><piece><name>Bad Warden</name><spawn_cost>1</spawn_cost>"
        "<util_name>bad_warden</util_name><activated_abilities><activated_ability>"
        "<type>ABILITY_TYPE_MODIFY_VENOM_CLEAR_EVENT</type>"
        "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
        "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS</act_cost><desc>D</desc><desc_long>L</desc_long>"
        "<clear_id>EVENT_ID_PIECE_DESTROYED</clear_id><expire_id>EVENT_ID_PIECE_DESTROYED</expire_id>"
        "</activated_ability></activated_abilities></piece>",
        ".qpd");
    piece_file_read read = read_piece_file_capturing(file.path());
    ASSERT_NE(nullptr, read.p);
    EXPECT_TRUE(read.p->activated_abilities.empty());
    EXPECT_NE(std::string::npos,
              read.printed.find("expire_id EVENT_ID_PIECE_DESTROYED is not an expiry event, ability skipped"))
        << read.printed;
}

// The shipped Drowned Abbess's Still Water does what its text says: venom
// stays through the turn's phase exits and is all removed when the turn
// ends; from the next turn on it clears at every phase exit again.
TEST(StillWater, VenomStaysThroughThePhasesAndIsRemovedWhenTheTurnEnds) {
    fixture_piece_game f(shipped_path("pieces"), "The Drowned Abbess % ZONE_C3\n", "Silt Adder % ZONE_C2\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    piece* adder = f.find("Silt Adder");
    activated_ability* still_water = nullptr;
    for (activated_ability* a : f.find("The Drowned Abbess")->activated_abilities) {
        if (a->desc == "Still Water") still_water = a;
    }
    ASSERT_NE(nullptr, still_water);
    // It may be used while the opponent holds 2 victory points or more.
    g->journal_set_int(&g->victory_points[1], 2);
    venom_mechanic::assign_venom(g, nullptr, adder, 1);
    still_water->player = g->silver_player;
    activate_unpaid(*g, g->silver_player, still_water);
    play_offers(*g, false);
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, g, nullptr);
    EXPECT_EQ(1, venom_mechanic::get_venom_points(g, adder));
    event_entity::notify_event(EVENT_ID_TURN_ENDED, g, nullptr);
    EXPECT_EQ(0, venom_mechanic::get_venom_points(g, adder));
    event_entity::notify_event(EVENT_ID_NEW_TURN, g, nullptr);
    venom_mechanic::assign_venom(g, nullptr, adder, 1);
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, g, nullptr);
    EXPECT_EQ(0, venom_mechanic::get_venom_points(g, adder));
}

}  // namespace venom_clear_event_tests
