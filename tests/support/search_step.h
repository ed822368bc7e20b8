#pragma once

#include <vector>

#include "actions/action.h"
#include "actions/action_activate_ability.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/allocation_counter.h"

class activated_ability;

// Plays on the legal actions, the first or the last of each offer taken,
// until no resolution is pending or queued any more (or after guard
// builds); the phase's own actions are never played. Answers the number of
// actions played.
inline int play_offers(game_state& game, bool take_last, int guard = 60) {
    int played = 0;
    for (int build = 0; build < guard; ++build) {
        if (game.resolution_stack.empty() && game.triggered_queue.empty()) break;
        game.build_legal_actions();
        // A build that only stacked queued groups offers them next time.
        if (game.legal_actions.empty()) continue;
        game.execute_action(take_last ? game.legal_actions.back() : game.legal_actions.front());
        ++played;
    }
    return played;
}

// One search step as a computer player's search makes it, over and over in
// a warm-allocation test: at a depth of its own, start(game) sets the step
// going through the journal and answers its first frame; then the legal
// actions are played on, the first or the last of each offer taken, until
// no resolution is pending or queued any more (or after guard builds); the
// phase's own actions are never played. Then everything is
// undone to the first frame and the depth's temporaries are given back.
// Answers the number of actions played after the start. The caller has set
// up the depth pools, the base depth and the searching flag.
template <typename Start>
int search_step(game_state& game, Start start, bool take_last, int guard = 60) {
    ++game.search_depth;
    const int first = start(game);
    const int played = play_offers(game, take_last, guard);
    game.commit_frame(nullptr);
    game.undo_to_frame(first);
    game.release_temporaries();
    --game.search_depth;
    return played;
}

// Two search steps from the same start, the first taking the first action
// of every offer and the second the last; answers the actions played.
template <typename Start>
int search_step_both_ways(game_state& game, Start start, int guard = 60) {
    const int first_taken = search_step(game, start, false, guard);
    return first_taken + search_step(game, start, true, guard);
}

// One search step around the body, at a depth of its own: the journal's
// frame is committed before the body and after it, everything is undone to
// the first frame and the depth's temporaries are given back.
template <typename Body>
void undone_step(game_state& game, Body body) {
    ++game.search_depth;
    const int first = game.commit_frame(nullptr);
    body();
    game.commit_frame(nullptr);
    game.undo_to_frame(first);
    game.release_temporaries();
    --game.search_depth;
}

// Every use, called with take_last, as an undone step (see undone_step):
// first with false, then with true.
template <typename Use>
void undone_steps_both_ways(game_state& game, const std::vector<Use>& uses) {
    for (const Use& use : uses) {
        undone_step(game, [&use] { use(false); });
        undone_step(game, [&use] { use(true); });
    }
}

// Sets the game up as a computer player's search finds it: the position
// committed, pools for two depths, the search at depth 1 and the player
// searching.
inline void begin_searching(game_state& game, player& searcher) {
    game.commit_frame(nullptr);
    game.init_depth_pools(2);
    game.search_depth = 1;
    searcher.is_searching = true;
}

// A long search leaves every pooled action group with room for the longest
// offer; gives them that room at once, so that a warm step need not grow
// one.
inline void give_action_groups_room(game_state& game) {
    const std::vector<action*> room(32, nullptr);
    for (int i = 0; i < 100; ++i) game.make_action_group(room);
    game.release_temporaries();
}

// Activates the ability for the player without paying (for a blade
// ability, the attack pays nothing), as the start of a step; answers the
// frame.
inline int activate_unpaid(game_state& game, player* side, activated_ability* ability) {
    action_activate_ability* activation = game.take_pooled<action_activate_ability>();
    activation->init(side, side, ability, 0, false, activation_payer());
    return game.execute_action(activation);
}

// Ends a step that began one depth deeper and made its changes in one
// frame: commits that frame and undoes it, gives the depth's temporaries
// back and goes up a depth again.
inline void undo_one_frame_step(game_state& game) {
    game.undo_to_frame(game.commit_frame(nullptr));
    game.release_temporaries();
    --game.search_depth;
}

// Applies a lasting effect and files it to end with the event, as the
// ability that makes it does; answers the effect.
template <typename Effect>
Effect* apply_and_file(game_state& game, Effect* effect, int until_event) {
    effect->apply(&game);
    game.add_effect_until(until_event, effect);
    return effect;
}

// The allocations made by count calls of step.
template <typename Step>
long allocations_of(int count, Step step) {
    start_counting_allocations();
    for (int i = 0; i < count; ++i) step();
    return stop_counting_allocations();
}

// The allocations made by count calls of step once warm_steps calls have
// warmed it up.
template <typename Step>
long warm_allocations_of(int warm_steps, int count, Step step) {
    for (int i = 0; i < warm_steps; ++i) step();
    return allocations_of(count, step);
}
