// An ability that watches one combat for a piece action on a matching piece
// and, when the combat ends, offers its nested ability once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "abilities/framework/activated_ability_if_action_during_combat.h"
#include "actions/action_strike.h"
#include "conditions/piece_name_equals.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_piece_banished.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/resolution_log.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

typedef std::vector<std::string> texts;
typedef std::vector<std::pair<int, piece*>> piece_events;

// Silver's Keeper in B3 carries the watchers, whose nested ability is Mark:
// mark an enemy creature. Silver's Raider strikes Gold's Bone in C3; Gold's
// Crow stands in D4.
struct CombatWatchTest : combat_board {
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_D4");
    test_mark_piece_ability mark{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    piece_name_equals named_bone{"Bone"};
    resolution_log resolutions{g};
    event_recorder activations{g, {EVENT_ID_ABILITY_ACTIVATED}};
    // The position before any watcher is carried.
    std::string initial;

    CombatWatchTest() {
        for (piece* p : {keeper, raider, bone, crow}) {
            p->is_creature = true;
            p->power = 3;
            p->defense = 2;
            p->life = 3;
        }
        // Mark acts for Gold until the watcher hands it to its own player.
        mark.player = &t.gold;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        g.commit_frame(nullptr);
        initial = dump_state(g);
    }

    // The watcher is Keeper's and bound, as at warband loading. Answers the
    // frame of the binding.
    int carry(activated_ability_if_action_during_combat& watcher) {
        keeper->triggered_abilities.push_back(&watcher);
        watcher.player = &t.silver;
        watcher.bind(&g, g.all_pieces);
        return g.commit_frame(nullptr);
    }

    // Takes back everything since the watcher was carried, the carrying
    // included: the position is the initial one again.
    void take_back(int carried) {
        g.commit_frame(nullptr);
        g.undo_to_frame(carried);
        keeper->triggered_abilities.clear();
        EXPECT_EQ(initial, dump_state(g));
    }

    void declare_attackers(int attack_type = ATTACK_TYPE_REGULAR) {
        event_info_declared_attackers info(c3, {raider}, attack_type);
        event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &g, &info);
    }

    void piece_event(int event_id, piece* p) {
        switch (event_id) {
        case EVENT_ID_PIECE_SACRIFICED: {
            event_info_piece_sacrificed info(p, p->zone, 3, p->controller);
            event_entity::notify_event(event_id, &g, &info);
            break;
        }
        case EVENT_ID_PIECE_BANISHED: {
            event_info_piece_banished info(p, p->zone, 3);
            event_entity::notify_event(event_id, &g, &info);
            break;
        }
        case EVENT_ID_PIECE_DESTROYED: {
            event_info_piece_destroyed info(p, p->zone, &t.silver);
            event_entity::notify_event(event_id, &g, &info);
            break;
        }
        default: {
            event_info_piece_disrupted info(p, p->zone, p->zone, 0);
            event_entity::notify_event(event_id, &g, &info);
            break;
        }
        }
    }

    void end_combat() { event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr); }

    // A combat told by its events alone: the declaration, the piece events,
    // the end.
    void combat(const piece_events& during) {
        declare_attackers();
        for (const auto& e : during) piece_event(e.first, e.second);
        end_combat();
    }

    // The times the listener is registered for the event.
    long registrations(int event_id, const event_listener* listener) const {
        auto found = g.listeners.find(event_id);
        if (found == g.listeners.end()) return 0;
        return std::count(found->second->begin(), found->second->end(), listener);
    }

    // Whether exactly the watcher alone waits in the trigger queue.
    bool queued_alone(const activated_ability_if_action_during_combat& watcher) const {
        return g.triggered_queue.size() == 1 && g.triggered_queue[0]->size() == 1 &&
               (*g.triggered_queue[0])[0] == &watcher;
    }
};

TEST_F(CombatWatchTest, KeepsWhatItWasBuiltWith) {
    condition_list pieces{&named_bone};
    condition_list triggers{&named_bone};
    activated_ability_if_action_during_combat vigil(keeper, pieces, ACTION_BANISH, true, triggers, &mark, "Vigil",
                                                    "After a banishment, mark one.");
    EXPECT_EQ(10044, vigil.type_id);
    EXPECT_EQ(keeper, vigil.owner);
    EXPECT_EQ(pieces, vigil.piece_conditions);
    EXPECT_EQ(ACTION_BANISH, vigil.action_type);
    EXPECT_TRUE(vigil.invert_condition);
    EXPECT_EQ(triggers, vigil.trigger_conditions);
    EXPECT_EQ(&mark, vigil.nested_ability);
    EXPECT_EQ(&vigil, mark.parent_ability);
    EXPECT_EQ("Vigil", vigil.desc);
    EXPECT_EQ("After a banishment, mark one.", vigil.desc_long);
    EXPECT_EQ(EVENT_ID_DECLARED_ATTACKERS, vigil.trigger_event);
    EXPECT_FALSE(vigil.queue_on_trigger);
    EXPECT_FALSE(vigil.happened);
    EXPECT_EQ(1, vigil.state);
}

TEST_F(CombatWatchTest, OffersItsAbilityAfterAWatchedActionOnAMatchingPieceOrAlwaysWhenInverted) {
    const int sacrificed = EVENT_ID_PIECE_SACRIFICED, banished = EVENT_ID_PIECE_BANISHED,
              destroyed = EVENT_ID_PIECE_DESTROYED, moved = EVENT_ID_PIECE_DISRUPTED_MOVED,
              not_moved = EVENT_ID_PIECE_DISRUPTED_NO_MOVE;
    struct watch_case {
        const char* name;
        int action_type;
        bool invert;
        bool bone_only;
        piece_events during;
        bool offered;
    } cases[] = {
        {"Bone destroyed", ACTION_DESTROY, false, true, {{destroyed, bone}}, true},
        {"Crow destroyed", ACTION_DESTROY, false, true, {{destroyed, crow}}, false},
        {"Bone destroyed twice", ACTION_DESTROY, false, true, {{destroyed, bone}, {destroyed, bone}}, true},
        {"destroyed, not sacrificed", ACTION_DESTROY, false, false, {{sacrificed, bone}}, false},
        {"sacrificed", ACTION_SACRIFICE, false, false, {{sacrificed, crow}}, true},
        {"sacrificed, not destroyed", ACTION_SACRIFICE, false, false, {{destroyed, crow}}, false},
        {"banished", ACTION_BANISH, false, false, {{banished, crow}}, true},
        {"disrupted and moved", ACTION_DISRUPT, false, false, {{moved, crow}}, true},
        {"disrupted in place", ACTION_DISRUPT, false, false, {{not_moved, crow}}, true},
        {"removal watches nothing", ACTION_REMOVE_FROM_GAME, false, false,
         {{destroyed, bone}, {sacrificed, bone}, {banished, bone}, {moved, bone}}, false},
        {"removal, inverted", ACTION_REMOVE_FROM_GAME, true, false, {}, true},
        {"nothing seen, inverted", ACTION_DESTROY, true, true, {}, true},
        {"nothing seen", ACTION_DESTROY, false, true, {}, false},
    };
    for (const watch_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_list pieces;
        if (c.bone_only) pieces.push_back(&named_bone);
        activated_ability_if_action_during_combat vigil(keeper, pieces, c.action_type, c.invert, {}, &mark, "Vigil",
                                                        "");
        const int carried = carry(vigil);

        declare_attackers();
        EXPECT_TRUE(vigil.is_watching(&g));
        EXPECT_TRUE(g.triggered_queue.empty());
        for (const auto& e : c.during) piece_event(e.first, e.second);
        end_combat();
        EXPECT_FALSE(vigil.is_watching(&g));
        EXPECT_EQ(c.offered, queued_alone(vigil));
        EXPECT_EQ(c.offered ? 2 : 1, vigil.state);
        EXPECT_EQ(0, registrations(EVENT_ID_PIECE_DESTROYED, &vigil.combat_listener));
        take_back(carried);
    }
}

TEST_F(CombatWatchTest, TheNestedAbilityResolvesUnpaidWithoutAnActivationForTheWatchersPlayer) {
    activated_ability_if_action_during_combat vigil(keeper, {&named_bone}, ACTION_DESTROY, false, {}, &mark, "Vigil",
                                                    "");
    const int carried = carry(vigil);
    declare_attackers();
    piece_event(EVENT_ID_PIECE_DESTROYED, bone);
    end_combat();
    // Raised outside any action, the queued offer waits for the next build
    // to stack it, as the game loop builds again after a build that changed
    // the game.
    g.build_legal_actions();

    std::vector<texts> seen = play({"Mark: Choose Crow"});
    // The queued resolution and then Mark, each alone, are taken unasked.
    EXPECT_EQ(std::vector<texts>({{"Mark: Choose Bone", "Mark: Choose Crow"}}), seen);
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(&t.silver, mark.player);
    EXPECT_EQ(crow, mark.context_piece);
    EXPECT_EQ(nullptr, mark.activating_action);
    EXPECT_TRUE(activations.heard.empty());
    // The watcher reports nothing of its own.
    EXPECT_EQ(texts({"Mark:19001:1"}), resolutions.lines);
    EXPECT_TRUE(g.resolution_stack.empty());

    take_back(carried);
    EXPECT_EQ(&t.gold, mark.player);
}

TEST_F(CombatWatchTest, OnlyActionsWithinTheCombatCountAndASecondDeclarationKeepsTheWatch) {
    activated_ability_if_action_during_combat vigil(keeper, {&named_bone}, ACTION_DESTROY, false, {}, &mark, "Vigil",
                                                    "");
    const int carried = carry(vigil);

    // Before the declaration and after the end, nothing is watched.
    piece_event(EVENT_ID_PIECE_DESTROYED, bone);
    combat({});
    piece_event(EVENT_ID_PIECE_DESTROYED, bone);
    EXPECT_TRUE(g.triggered_queue.empty());
    EXPECT_FALSE(vigil.happened);

    // A deathblow's declaration within the combat: one watch, what was
    // seen is kept.
    declare_attackers();
    piece_event(EVENT_ID_PIECE_DESTROYED, bone);
    declare_attackers(ATTACK_TYPE_DEATHBLOW);
    EXPECT_TRUE(vigil.happened);
    EXPECT_EQ(1, registrations(EVENT_ID_COMBAT_ENDED, &vigil.combat_listener));
    EXPECT_EQ(1, registrations(EVENT_ID_PIECE_DESTROYED, &vigil.combat_listener));
    end_combat();
    EXPECT_TRUE(queued_alone(vigil));
    EXPECT_EQ(0, registrations(EVENT_ID_COMBAT_ENDED, &vigil.combat_listener));
    take_back(carried);
}

// A special attack is no combat and never ends one: its declaration starts
// no watch, and what it destroys counts for nothing. A strike's declaration
// starts a new watch with nothing seen, even over one that never ended.
TEST_F(CombatWatchTest, ASpecialAttackIsNoCombatAndEachStrikeIsWatchedAfresh) {
    activated_ability_if_action_during_combat vigil(keeper, {&named_bone}, ACTION_DESTROY, false, {}, &mark, "Vigil",
                                                    "");
    const int carried = carry(vigil);

    declare_attackers(ATTACK_TYPE_SPECIAL);
    EXPECT_FALSE(vigil.is_watching(&g));
    piece_event(EVENT_ID_PIECE_DESTROYED, bone);
    EXPECT_FALSE(vigil.happened);
    combat({});
    EXPECT_TRUE(g.triggered_queue.empty());

    declare_attackers();
    piece_event(EVENT_ID_PIECE_DESTROYED, bone);
    declare_attackers();
    EXPECT_FALSE(vigil.happened);
    EXPECT_EQ(1, registrations(EVENT_ID_COMBAT_ENDED, &vigil.combat_listener));
    end_combat();
    EXPECT_TRUE(g.triggered_queue.empty());
    take_back(carried);
}

TEST_F(CombatWatchTest, WithoutANestedAbilityNothingIsOffered) {
    activated_ability_if_action_during_combat vigil(keeper, {}, ACTION_DESTROY, true, {}, nullptr, "Vigil", "");
    const int carried = carry(vigil);
    combat({{EVENT_ID_PIECE_DESTROYED, bone}});
    EXPECT_TRUE(g.triggered_queue.empty());
    EXPECT_FALSE(vigil.is_watching(&g));
    take_back(carried);
}

// A whole strike: Raider destroys Bone, whose deathblow destroys Raider.
// Once the combat is over, Mark is offered and marks Crow.
TEST_F(CombatWatchTest, AStrikeInWhichTheWatchedPieceIsDestroyed) {
    activated_ability_if_action_during_combat vigil(keeper, {&named_bone}, ACTION_DESTROY, false, {}, &mark, "Vigil",
                                                    "");
    type_dice([] { return std::string("111"); });
    const int carried = carry(vigil);
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    play({"Mark Bone for destruction", "Deathblow in [C3]", "Mark Raider for destruction"});
    EXPECT_EQ(t.gold.graveyard, bone->zone);
    EXPECT_EQ(t.silver.graveyard, raider->zone);
    EXPECT_EQ(nullptr, g.current_battle);
    EXPECT_EQ(crow, mark.context_piece);
    // One point for destroying Bone, one from Mark.
    EXPECT_EQ(2, g.bonus_conquest[0]);
    EXPECT_EQ(texts({"Mark:19001:1"}), resolutions.lines);
    EXPECT_TRUE(g.resolution_stack.empty());

    take_back(carried);
}

// A search plays a strike in which Bone may be destroyed over and over,
// taking the first or the last alternative each time, and takes each back:
// once warm, a strike with the watch and its offer allocates nothing and
// undoes exactly.
TEST_F(CombatWatchTest, AWarmStrikeInASearchAllocatesNothingAndUndoesExactly) {
    activated_ability_if_action_during_combat vigil(keeper, {&named_bone}, ACTION_DESTROY, false, {}, &mark, "Vigil",
                                                    "");
    carry(vigil);
    resolutions.writing = false;
    // Every attack die shows 1: Bone is destroyed unless it is saved.
    struct watch_faces_scope {
        std::vector<std::string> saved = attack_die_faces;
        watch_faces_scope() { attack_die_faces = {"1"}; }
        ~watch_faces_scope() { attack_die_faces = saved; }
    } ones;
    begin_searching(g, t.silver);
    give_action_groups_room(g);
    const std::string before = dump_state(g);

    auto strike_once = [&](game_state& game) {
        action_strike* s = game.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        return game.execute_action(s);
    };
    int played = 0;
    auto round = [&] {
        for (bool take_last : {false, true}) played += search_step(g, strike_once, take_last, 100);
    };
    for (int warm = 0; warm < 30; ++warm) round();
    EXPECT_EQ(before, dump_state(g));
    EXPECT_GE(played, 30 * 2 * 4);
    // The offer was made and the nested ability ran.
    EXPECT_GT(mark.resolve_calls, 0);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    start_counting_allocations();
    for (int n = 0; n < 10; ++n) round();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(g));
    keeper->triggered_abilities.clear();
}

}  // namespace
