#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class action_group;

// An action whose behaviour a test sets up: it counts its executions through
// the journal, offers follow-up groups and queues trigger groups on its
// first execution, has a number of further steps, and remembers what its
// children told it. Two scripted actions are equal when their labels are.
class scripted_action : public action {
public:
    static constexpr int class_type_id = 99;

    scripted_action(const std::string& label, ::player* p);

    std::string label;
    // Journaled: how often it has run, and the further steps it still has.
    int executed;
    int steps_left;
    // Appended to out, and queued as triggered, on the first execution.
    std::vector<action_group*> follow_ups;
    std::vector<action_group*> triggers;
    // Journaled into ability_values under this key on every execution when
    // not -1, so that a test can see an action's effect in the state dump.
    int value_key;
    // What on_sub_action_done heard, in order.
    struct child_report {
        action* child;
        bool more;
    };
    std::vector<child_report> heard;

    bool equals(const action& other) const override;
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
