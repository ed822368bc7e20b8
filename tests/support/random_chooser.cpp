/*
 * Routes one side's chooser calls to a random_chooser: install puts the static callback and this
 * object as context in slot 0 for Silver or 1 otherwise, and each call counts itself and keeps a
 * copy of the offer.
 */
#include "support/random_chooser.h"

#include "actions/action.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "players/player.h"

random_chooser::random_chooser(std::uint32_t seed) : asked(0), avoid_undo(false) { rng_.seed(seed); }

void random_chooser::install(game_state* game, const player* side) {
    int slot = side->is_silver ? 0 : 1;
    game->choosers.callbacks[slot] = &random_chooser::choose;
    game->choosers.contexts[slot] = this;
}

action* random_chooser::choose(game_state*, std::vector<action*>& actions, counterpart_lists*, void* context) {
    random_chooser* self = static_cast<random_chooser*>(context);
    ++self->asked;
    self->last_offer = actions;
    if (actions.empty()) return nullptr;
    int count = static_cast<int>(actions.size());
    // With avoid_undo, a last action of type_id 1 is left out of the draw only while another
    // action remains.
    if (self->avoid_undo && count > 1 && actions.back() != nullptr && actions.back()->type_id == 1) --count;
    return actions[random_int(self->rng_, count - 1)];
}
