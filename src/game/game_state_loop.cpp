// The game loop: build the legal actions, ask the side whose turn it is,
// execute the choice and replay it in every worker copy, until the game is
// over; then announce the result.

#include <cstddef>
#include <string>
#include <vector>

#include "actions/action.h"
#include "actions/action_start_game.h"
#include "actions/action_undo_previous_action.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

namespace {

// The last turn that is played; a game still running after it is a draw.
const int turn_limit = 200;

int side_index(const player* p) { return p->is_silver ? 0 : 1; }

bool is_undo(const action* a) { return a != nullptr && a->type_id == action_undo_previous_action::class_type_id; }

// Fills, for one worker copy, its counterpart of each candidate, position by
// position. Matching is one to one and in order: each of the copy's actions
// stands for at most one candidate, so two candidates that look alike map to
// two distinct counterparts. The undo action has none: it takes every copy
// back by itself.
void match_counterparts(const std::vector<action*>& candidates, const std::vector<action*>& copy_actions,
                        std::vector<action*>& counterparts) {
    counterparts.assign(candidates.size(), nullptr);
    std::vector<bool> matched(copy_actions.size(), false);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const action* candidate = candidates[i];
        if (candidate == nullptr || is_undo(candidate)) continue;
        for (std::size_t j = 0; j < copy_actions.size(); ++j) {
            if (!matched[j] && copy_actions[j]->equals(*candidate)) {
                matched[j] = true;
                counterparts[i] = copy_actions[j];
                break;
            }
        }
    }
}

}  // namespace

void game_state::run_game() {
    while (!is_game_over()) {
        ++search_depth;
        typed_rolls.clear();
        for (game_state* copy : worker_copies) {
            copy->rng = rng;
            copy->typed_rolls.clear();
            copy->typed_roll_next = 0;
        }

        // Whether building the actions changed anything: a step that offers
        // nothing and changes nothing would be repeated unchanged for ever.
        std::size_t open_before = changes.size();
        frame_number frames_before = frame_counter;
        build_legal_actions();
        bool build_changed = changes.size() != open_before || frame_counter != frames_before;
        // What building recorded is closed into a frame of its own, so that
        // a search's undo of a tried action keeps it: the search goes on
        // from the position the side is asked in. A human's undo takes the
        // whole step back, this frame too: a human action marks from the
        // frame named here (see commit_frame), so the step is built again,
        // and what the build does (such as the conquest scoring) is done
        // once. Each worker copy does the same with what its own build
        // recorded, under its own numbers and marks.
        step_first_frame = close_open_changes();

        counterpart_lists* counterparts = nullptr;
        if (!worker_copies.empty()) {
            for (game_state* copy : worker_copies) {
                ++copy->search_depth;
                copy->typed_rolls = typed_rolls;
                copy->build_legal_actions();
                copy->step_first_frame = copy->close_open_changes();
            }
            counterparts = &worker_counterparts;
        }

        chosen_candidate = -1;
        action* chosen = ask_acting_player(legal_actions, counterparts);

        // The undo action has already taken every copy back itself.
        bool replay = chosen != nullptr && !is_undo(chosen) && chosen_candidate >= 0;
        for (std::size_t w = 0; w < worker_copies.size(); ++w) {
            game_state* copy = worker_copies[w];
            if (replay && w < worker_counterparts.size()) {
                action* counterpart = worker_counterparts[w][chosen_candidate];
                if (counterpart != nullptr) {
                    copy->typed_rolls = typed_rolls;
                    copy->execute_action(counterpart);
                }
            }
            copy->step_first_frame = 0;
            copy->release_step_temporaries();
            --copy->search_depth;
            copy->forget_unreachable_frames();
        }
        step_first_frame = 0;
        release_step_temporaries();
        --search_depth;
        // Only what an undo can still reach stays in the journals: the main
        // game's and each copy's, kept alike by their own marks.
        forget_unreachable_frames();

        if (chosen == nullptr && legal_actions.empty() && !build_changed) {
            // Nothing can be done and nothing will change: end the game with
            // no winner rather than wait for ever.
            const std::string text = "The game has ended: no legal action can be taken, there is no winner";
            ended_without_action = true;
            log_line(text);
            if (!anyone_searching()) event_entity::raise_event(EVENT_ID_GAME_OVER, this, text, nullptr);
            return;
        }
    }

    if (anyone_searching()) return;
    std::string text;
    if (winner != nullptr) {
        text = "The game has ended, " + winner->name + " has won the game : " + win_reason;
    } else if (draw || turn > turn_limit) {
        text = "The game has ended due to an infinite loop, the game is a draw";
    } else {
        player* leader = victory_points[0] > victory_points[1] ? silver_player : gold_player;
        text = "The game has ended, " + leader->name + " has won the game : " + silver_player->name + " " +
               std::to_string(victory_points[0]) + " -- " + gold_player->name + " " +
               std::to_string(victory_points[1]);
    }
    // The end line goes to the record as well as to the listeners, so that
    // the log says how the game ended, the reason of a win by an ability
    // included, also when no end screen writes the event lines.
    if (is_primary) log_line(text);
    event_entity::raise_event(EVENT_ID_GAME_OVER, this, text, nullptr);
}

void game_state::release_step_temporaries() {
    if (undo_marks.empty()) {
        release_temporaries();
        return;
    }
    // A human's undo may bring back any stack entry of the game since its
    // first mark, with the groups and actions in it, so the game's own
    // temporaries stay out of the pools while an undo can reach them; only
    // the text buffers go back.
    free_temp_buffers.insert(free_temp_buffers.end(), temp_buffers_in_use.begin(), temp_buffers_in_use.end());
    temp_buffers_in_use.clear();
}

action* game_state::ask_acting_player(std::vector<action*>& actions, counterpart_lists* counterparts) {
    acting_player_actions.clear();
    other_player_actions.clear();
    player* acting = nullptr;
    player* other = nullptr;
    split_actions_by_player(actions, acting_player_actions, acting, other_player_actions, other);
    if (!acting_player_actions.empty()) {
        int side = side_index(acting);
        return choose_and_execute(acting, acting_player_actions, counterparts, choosers.callbacks[side],
                                  choosers.contexts[side]);
    }
    if (!other_player_actions.empty()) {
        int side = side_index(other);
        return choose_and_execute(other, other_player_actions, counterparts, choosers.callbacks[side],
                                  choosers.contexts[side]);
    }
    return nullptr;
}

action* game_state::choose_and_execute(player* side, std::vector<action*>& actions, counterpart_lists* counterparts,
                                       action_chooser chooser, void* context) {
    chosen_candidate = -1;
    // A single action is taken unasked, except that a human who has just
    // undone confirms even a single action (with the undo beside it).
    bool unasked = actions.size() == 1 && actions[0] != nullptr && !(offer_undo && side->is_human);
    if (!unasked && side->is_human &&
        (actions.empty() || actions[0] == nullptr || actions[0]->type_id != action_start_game::class_type_id)) {
        action*& undo = undo_actions[side_index(side)];
        if (undo == nullptr) undo = make_undo_action(side);
        undo->player = side;
        actions.push_back(undo);
    }

    if (counterparts != nullptr) {
        counterparts->resize(worker_copies.size());
        for (std::size_t w = 0; w < worker_copies.size(); ++w) {
            match_counterparts(actions, worker_copies[w]->legal_actions, (*counterparts)[w]);
        }
    }

    action* chosen = nullptr;
    if (unasked) {
        chosen = actions[0];
    } else {
        if (chooser == nullptr) return nullptr;
        chosen = chooser(this, actions, counterparts, context);
        if (chosen == nullptr) return nullptr;
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == chosen) {
            chosen_candidate = static_cast<int>(i);
            break;
        }
    }

    // The copies replay the choice from the generator state it starts from.
    for (game_state* copy : worker_copies) copy->rng = rng;
    execute_action(chosen);
    return chosen;
}
