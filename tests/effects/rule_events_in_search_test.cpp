// What a search sees of the rules: each event a rule can listen to, and the
// game-ending count of a Shackle, happen in a search exactly as in play;
// only the texts are left out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/library/restrictions/shackle.h"
#include "actions/action_regular_attack.h"
#include "conditions/condition.h"
#include "effects/effect_add_spawn_points.h"
#include "effects/effect_assign_venom.h"
#include "effects/effect_change_controller.h"
#include "effects/effect_reroll_attack_dice.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "support/log_capture.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// A trigger condition that lets one occurrence through per run, so that an
// ability that hears the announcements of triggers does not hear its own
// without end.
class first_occurrence : public condition {
public:
    bool spent = false;
    first_occurrence() : condition("first occurrence") {}
    bool test_trigger(game_state*, ability*, void*, bool*) override {
        const bool first = !spent;
        spent = true;
        return first;
    }
};

// Silver's Ash strikes Gold's Orc in C3; Gold's Watcher stands in D4 and
// hears, through a triggered ability of its own, the event of the case.
// Ash carries Hex, which makes the effects, and Windfall, which triggers
// when a phase is entered; Gold's Orc carries Shackle 1, one trigger short
// of the draw.
struct rule_board {
    log_capture log;
    test_game t;
    game_state& g = t.game;
    zone* c3 = g.get_zone_by_name("ZONE_C3");
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* watcher = t.add_piece(&t.gold, "Watcher", "ZONE_D4");
    test_effect_creator_ability hex{ash, "Hex"};
    test_triggered_ability windfall{ash, EVENT_ID_PHASE_ENTER};
    shackle chain{orc, 1};
    first_occurrence once;
    std::unique_ptr<test_triggered_ability> heeder;
    action_regular_attack* attack = nullptr;

    rule_board() {
        hex.player = &t.silver;
        orc->spawn_cost = 5;
        ash->triggered_abilities.push_back(&windfall);
        windfall.bind(&g, g.all_pieces);
        orc->triggered_abilities.push_back(&chain);
        chain.bind(&g, g.all_pieces);
        chain.trigger_count = shackle::trigger_limit;
        chain.counted_turn = g.turn;
        g.is_primary = true;
        g.start_game_done = true;
        attack = g.take_pooled<action_regular_attack>();
        attack->init(&t.silver, &t.silver, c3, c3, 3, {ash}, {});
        g.start_strike(c3, attack);
        attack->dice_text = "11B";
    }

    // Watcher hears the id from now on.
    void listen_for(int event_id) {
        heeder.reset(new test_triggered_ability(watcher, event_id, condition_list(1, &once)));
        watcher->triggered_abilities.push_back(heeder.get());
        heeder->bind(&g, g.all_pieces);
    }

    // Hex resolves by putting the effect in force.
    template <typename Effect, typename Init>
    void hex_with(Init init) {
        hex.creation = [init](game_state* game, test_effect_creator_ability* by) {
            Effect* e = game->take_pooled<Effect>();
            init(e, by);
            e->apply(game);
        };
        g.execute_action(&hex);
    }
};

TEST(RuleEventsInSearch, ASearchSeesTheEventsAndTheDrawAsPlayDoes) {
    struct rule_case {
        const char* what;
        int heard_event;  // -1: only the draw is watched
        std::function<void(rule_board&)> act;
    };
    const std::vector<rule_case> cases = {
        {"venom counters", EVENT_ID_COUNTER_ASSIGNED,
         [](rule_board& f) {
             f.hex_with<effect_assign_venom>([&f](effect_assign_venom* e, ability* by) {
                 e->init(by->player, by, f.orc, 1, "Venom");
             });
         }},
        {"re-rolled attack dice", EVENT_ID_ATTACK_DICE_REROLLED,
         [](rule_board& f) {
             f.hex_with<effect_reroll_attack_dice>([&f](effect_reroll_attack_dice* e, ability* by) {
                 e->init(by->player, by, f.attack, "11");
             });
         }},
        {"spawn points", effect_add_spawn_points::spawn_points_event,
         [](rule_board& f) {
             effect_add_spawn_points points(&f.t.silver, &f.hex, 2, false, &f.t.silver);
             f.g.execute_action(&points);
         }},
        {"change of control", effect_change_controller::control_changed_event,
         [](rule_board& f) {
             f.hex_with<effect_change_controller>([&f](effect_change_controller* e, ability* by) {
                 e->init(by->player, by, f.orc, &f.t.silver, false);
             });
         }},
        {"a triggered ability", EVENT_ID_ABILITY_TRIGGERED,
         [](rule_board& f) { event_entity::notify_event(EVENT_ID_PHASE_ENTER, &f.g, nullptr); }},
        {"the 501st Shackle", -1,
         [](rule_board& f) {
             event_info_piece_disrupted disrupted(f.orc, f.c3, f.g.get_zone_by_name("ZONE_C4"), 0);
             event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &f.g, &disrupted);
         }},
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.what);
        rule_board f;
        if (c.heard_event >= 0) f.listen_for(c.heard_event);
        f.g.commit_frame(nullptr);
        const std::string before = dump_state(f.g);
        // What the rules made of the act: Watcher's triggers and the draw.
        std::vector<std::string> seen;
        for (bool searching : {false, true}) {
            f.t.gold.is_searching = searching;
            f.once.spent = false;
            const int triggers_before = f.heeder ? f.heeder->resets : 0;
            const int first = f.g.frame_counter + 1;
            c.act(f);
            f.g.commit_frame(nullptr);
            const int triggers = (f.heeder ? f.heeder->resets : 0) - triggers_before;
            seen.push_back(std::to_string(triggers) + " trigger(s), " + (f.g.draw ? "drawn" : "not drawn"));
            f.g.undo_to_frame(first);
            f.t.gold.is_searching = false;
            EXPECT_EQ(before, dump_state(f.g));
        }
        EXPECT_EQ(c.heard_event >= 0 ? "1 trigger(s), not drawn" : "0 trigger(s), drawn", seen[0]);
        EXPECT_EQ(seen[0], seen[1]);
    }
}

}  // namespace
