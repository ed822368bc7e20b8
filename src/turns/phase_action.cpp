#include "turns/phase_action.h"

#include "actions/action_goto_next_phase.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "turns/phase_sequence.h"

phase_action::phase_action() { actions.reserve(128); }

action_group* phase_action::handle(game_state* game, phase_step step) {
    if (step == PHASE_STEP_ENTER) {
        game->journal_set_player(&game->first_player, game->action_first_player);
        game->journal_set_player(&game->second_player, game->action_second_player);
        return nullptr;
    }
    if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;
    int phase_id = game->phases->phase_id_at(game->phases->current_index());
    bool first = phase_id == PHASE_ID_ACTION1_P1 || phase_id == PHASE_ID_ACTION2_P1;
    action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
    next->init(first ? game->first_player : game->second_player);
    return game->make_single_action_group(next);
}
