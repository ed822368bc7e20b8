/*
 * Grants deathblows from the replace layer of the can-deathblow list. For a subject this ability
 * answers for, the hook writes true while the current phase is an action phase. Otherwise it
 * returns false and leaves the answer to the default rule.
 */
#include "abilities/library/permissions/deathblow_any_action_phase.h"

#include "abilities/catalogue/ability_types.h"
#include "foundation/enumerations.h"
#include "turns/phase_sequence.h"

deathblow_any_action_phase::deathblow_any_action_phase(piece* owner_, const condition_list& piece_conditions_,
                                                       const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_DEATHBLOW_ANY_ACTION_PHASE, owner_, &game_state::can_deathblow_checks,
                          HOOK_LAYER_REPLACE, piece_conditions_, desc_, desc_long_) {}

void deathblow_any_action_phase::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, piece* subject) { return hook(out, game, subject); };
}

bool deathblow_any_action_phase::hook(bool* out, game_state* game, piece* subject) {
    if (!answers_for(game, subject)) return false;
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // The ids from PHASE_ID_ACTION1_P1 through PHASE_ID_ACTION2_P2 are treated as one range, so
    // this holds only while the four action phases are numbered consecutively.
    if (phase_id < PHASE_ID_ACTION1_P1 || phase_id > PHASE_ID_ACTION2_P2) return false;
    *out = true;
    return true;
}
