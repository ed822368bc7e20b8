/*
 * Implements the test's scripted action: execute journals a run count (and, with a value key,
 * records it in ability_values), hands follow-ups to the caller and queues triggers on the first
 * run only, and answers true while steps remain; on_sub_action_done just records each report.
 */
#include "support/scripted_action.h"

#include "game/action_group_list.h"
#include "game/game_state.h"

scripted_action::scripted_action(const std::string& label_, ::player* p)
    : label(label_), executed(0), steps_left(0), value_key(-1) {
    type_id = class_type_id;
    player = p;
}

bool scripted_action::equals(const action& other) const {
    const scripted_action* same = dynamic_cast<const scripted_action*>(&other);
    // Another scripted action with a different label is unequal; every other case, including a
    // different action type, falls to the base comparison.
    if (same != nullptr && same->label != label) return false;
    return action::equals(other);
}

std::string scripted_action::to_string() const { return label; }

bool scripted_action::execute(game_state* game, action_group_list& out) {
    game->journal_set_int(&executed, executed + 1);
    if (value_key != -1) game->journal_set_map_int_int(&game->ability_values, value_key, executed, true);
    if (executed == 1) {
        for (action_group* group : follow_ups) out.push_back(group);
        for (action_group* group : triggers) game->queue_action_group(group);
    }
    // Each true answer uses up one step: with steps_left 2, the runs answer true, true, then
    // false.
    if (steps_left > 0) {
        game->journal_set_int(&steps_left, steps_left - 1);
        return true;
    }
    return false;
}

void scripted_action::on_sub_action_done(game_state*, action* child, bool child_more) {
    heard.push_back({child, child_more});
}
