/*
 * Trigger filter that passes while the ability's piece is on the board and the current action
 * phase carries the wanted declaration. The phase id comes from the game's phase sequence and the
 * declaration from game->action_phase_modes, which holds four slots: the first player's two action
 * phases, then the second player's two.
 */
#include "conditions/trigger_action_phase_entered.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "turns/phase_sequence.h"

trigger_action_phase_entered::trigger_action_phase_entered(bool first_phase_only_, bool second_phase_only_,
                                                           bool for_controller_, bool shift_)
    : condition("action phase entered"),
      shift(shift_),
      first_phase_only(first_phase_only_),
      second_phase_only(second_phase_only_),
      for_controller(for_controller_) {
    type_id = CONDITION_TYPE_TRIGGER_ACTION_PHASE_ENTERED;
}

trigger_action_phase_entered::~trigger_action_phase_entered() {}

bool trigger_action_phase_entered::test_trigger(game_state* game, ability* source, void*, bool*) {
    if (source == nullptr || source->owner == nullptr) return false;
    const piece* own = source->owner;
    // Zone ids up to ZONE_GOLD_GRAVEYARD are the off-board zones, so only a piece on the board
    // goes further.
    if (own->zone->id <= ZONE_GOLD_GRAVEYARD) return false;
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // The declared choice: 1 shift, 2 strike, 0 not declared yet.
    const int wanted = shift ? 1 : 2;

    // The phases of one player, first and second; only the first when both
    // flags are set.
    auto phase_matches = [this, phase_id](int first, int second) {
        // first_phase_only is checked before second_phase_only, so with both flags set only the
        // first phase counts.
        if (first_phase_only) return phase_id == first;
        if (second_phase_only) return phase_id == second;
        return phase_id == first || phase_id == second;
    };
    // The choices are kept per phase: the first player's two, then the
    // second player's two.
    if ((!for_controller || own->controller == game->first_player) &&
        phase_matches(PHASE_ID_ACTION1_P1, PHASE_ID_ACTION2_P1)) {
        // Example: in PHASE_ID_ACTION2_P1 the slot is 1; with shift the trigger passes when
        // action_phase_modes[1] is 1.
        const int slot = phase_id == PHASE_ID_ACTION1_P1 ? 0 : 1;
        // A slot still at 0 (nothing declared) never passes, since wanted is always 1 or 2.
        if (game->action_phase_modes[slot] == wanted) return true;
    }
    // Not an else: without for_controller both players' phases are tried in turn.
    if ((!for_controller || own->controller == game->second_player) &&
        phase_matches(PHASE_ID_ACTION1_P2, PHASE_ID_ACTION2_P2)) {
        const int slot = phase_id == PHASE_ID_ACTION1_P2 ? 2 : 3;
        if (game->action_phase_modes[slot] == wanted) return true;
    }
    return false;
}
