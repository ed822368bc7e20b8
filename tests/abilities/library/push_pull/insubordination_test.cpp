// The four Insubordination abilities loaded from their fixture file, each
// armed alone: the d6 parity (a typed result other than 1, 3 or 5 is even)
// picks the branch; the choices, their texts, the sacrifice on a decline,
// the slide, the marks; the exact undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/push_pull/triggered_board.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "support/state_dump.h"

namespace {

const std::size_t entry_at = 0;
const std::size_t assembly_at = 1;
const std::size_t reinforcement_at = 2;
const std::size_t energy_at = 3;

struct Insubordination : triggered_board {
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* page = t.add_piece(&t.silver, "Page", "ZONE_SILVER_RESERVES");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_D4");
    std::string before;
    Insubordination() : triggered_board("push_pull/insubordinate.qpd", "ZONE_C3") {}

    int trigger(std::size_t position) {
        arm(position);
        before = dump_state(g);
        return raise(EVENT_ID_NEW_TURN);
    }
};

TEST_F(Insubordination, AssemblyOddOffersTheReservesOrSacrificesTheOwner) {
    faces = {"3"};
    const int frame = trigger(assembly_at);
    const std::vector<std::string> offer = next_offer();
    ASSERT_EQ(2u, offer.size());
    EXPECT_NE(std::string::npos, offer[0].find("Move Page to"));
    EXPECT_EQ("Insubordination (Assembly): Do not put a creature from reserves into graveyard?", offer[1]);
    take(offer[1]);
    EXPECT_EQ(t.silver.graveyard, owner->zone);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    faces = {"3"};
    raise(EVENT_ID_NEW_TURN);
    take(next_offer()[0]);
    EXPECT_EQ(t.silver.graveyard, page->zone);
    EXPECT_EQ("C3", owner->zone->name);
}

TEST_F(Insubordination, AssemblyEvenSacrificesACreatureOnTheBoard) {
    // A typed result outside 1, 3 and 5 is even, whatever it is.
    for (const char* face : {"4", "0"}) {
        faces = {face};
        const int frame = trigger(assembly_at);
        EXPECT_EQ((std::vector<std::string>{"Insubordination (Assembly): Sacrifice piece Insubordinate",
                                            "Insubordination (Assembly): Sacrifice piece Squire"}),
                  next_offer())
            << face;
        g.undo_to_frame(frame);
        g.remove_event_listener(EVENT_ID_NEW_TURN, &owner->triggered_abilities[assembly_at]->trigger_callback);
        g.commit_frame(nullptr);
    }
}

TEST_F(Insubordination, EnergyPaysInTheOwnSpawnPhaseOrSacrificesTheOwner) {
    set_turn(t.silver, t.gold, PHASE_ID_SPAWN_P1);
    t.silver.spawn_pool->points = 3;
    g.commit_frame(nullptr);
    faces = {"5"};
    const int frame = trigger(energy_at);
    EXPECT_EQ((std::vector<std::string>{"Insubordinate's 'Insubordination (Energy 2)': Pay 2 spawn point(s)?",
                                        "Insubordinate's 'Insubordination (Energy 2): Do not pay 2 spawn points?"}),
              next_offer());
    take("Insubordinate's 'Insubordination (Energy 2)': Pay 2 spawn point(s)?");
    EXPECT_EQ(1, t.silver.spawn_pool->points);
    EXPECT_EQ("C3", owner->zone->name);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    // Even: two more points.
    faces = {"2"};
    raise(EVENT_ID_NEW_TURN);
    next_offer();
    EXPECT_EQ(5, t.silver.spawn_pool->points);

    // Odd in the opponent's spawn phase: declining is all there is, and the
    // owner is sacrificed.
    t.set_phase(PHASE_ID_SPAWN_P2);
    faces = {"1"};
    raise(EVENT_ID_NEW_TURN);
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(t.silver.graveyard, owner->zone);
}

TEST_F(Insubordination, EntrySlidesRightOnOddLeftOnEven) {
    struct slide {
        const char* face;
        const char* cell;
    };
    for (const slide& s : {slide{"1", "B3"}, slide{"2", "D3"}}) {
        faces = {s.face};
        const int frame = trigger(entry_at);
        next_offer();
        EXPECT_EQ(s.cell, owner->zone->name) << s.face;
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
        g.remove_event_listener(EVENT_ID_NEW_TURN, &owner->triggered_abilities[entry_at]->trigger_callback);
        g.commit_frame(nullptr);
    }
}

TEST_F(Insubordination, ReinforcementMarksAnEnemyOnOddAndTheAlliesOnEven) {
    faces = {"5"};
    const int frame = trigger(reinforcement_at);
    // The one enemy of the cell is marked unasked, and the marks are dealt
    // with at once: Brute is disrupted to a cell of the player's choice.
    const std::vector<std::string> odd = next_offer();
    ASSERT_FALSE(odd.empty());
    EXPECT_EQ("Disrupt Brute to [A1]", odd[0]);
    take("Disrupt Brute to [A1]");
    EXPECT_EQ("A1", brute->zone->name);
    EXPECT_EQ("C3", squire->zone->name);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    // Even: the ally is marked without a choice, then disrupted.
    faces = {"6"};
    raise(EVENT_ID_NEW_TURN);
    const std::vector<std::string> even = next_offer();
    ASSERT_FALSE(even.empty());
    EXPECT_EQ("Disrupt Squire to [A1]", even[0]);
    take("Disrupt Squire to [A1]");
    EXPECT_EQ("A1", squire->zone->name);
    EXPECT_EQ("C3", brute->zone->name);
    EXPECT_EQ("C3", owner->zone->name);
}

}  // namespace
