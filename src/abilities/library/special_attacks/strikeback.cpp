/*
 * Implements Strikeback in two phases. should_trigger accepts an opponent's strike on the owner's
 * cell at combat start, and reset clears the loss flags and registers combat_listener.
 * on_combat_event sets a flag whenever an enemy creature is destroyed or disrupted. At the
 * combat's end it unregisters and, if no flag is set and the owner is still on the board, queues
 * this ability as a single action group. resolve then offers the attacks without reporting back.
 */
#include "abilities/library/special_attacks/strikeback.h"

#include <string>

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_strike.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {

// The events the armed listener hears, in the order it registers for them.
const int strikeback_armed_events[] = {EVENT_ID_COMBAT_ENDED, EVENT_ID_PIECE_DESTROYED,
                                       EVENT_ID_PIECE_DISRUPTED_NO_MOVE, EVENT_ID_PIECE_DISRUPTED_MOVED};
// And the order it stops listening in.
const int strikeback_disarm_events[] = {EVENT_ID_COMBAT_ENDED, EVENT_ID_PIECE_DESTROYED,
                                        EVENT_ID_PIECE_DISRUPTED_MOVED, EVENT_ID_PIECE_DISRUPTED_NO_MOVE};

}  // namespace

strikeback::strikeback(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_COMBAT_STARTED),
      amount(amount_),
      enemy_disrupted(false),
      enemy_destroyed(false) {
    // The lambda captures this, so the listener stays bound to this ability; the destructor clears
    // it.
    combat_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_combat_event(event_id, game, text, data);
    };
    const std::string x = std::to_string(amount);
    desc = "Strikeback " + x;
    desc_long = "During an opponent's action phase, after a combat in this creature's cell in which no enemy "
                "creature was disrupted or destroyed, this creature may make a " +
                x + "-power attack against target local enemy.";
}

strikeback::~strikeback() { combat_listener = nullptr; }

bool strikeback::should_trigger(game_state* game, void* event_data, bool* execute_now) {
    if (!triggered_ability::should_trigger(game, event_data, execute_now)) return false;
    // Null event data cannot be read as a strike, so it never triggers.
    if (event_data == nullptr) return false;
    const action_strike* strike = static_cast<const action_strike*>(event_data);
    if (strike->cell != owner->zone) return false;
    // A strike by the owner's own controller does not count.
    if (strike->attacking_player == owner->controller) return false;
    *execute_now = false;
    return true;
}

void strikeback::reset(game_state* game, void*) {
    game->journal_set_bool(&enemy_destroyed, false);
    game->journal_set_bool(&enemy_disrupted, false);
    // Registration uses the listener's address, so the same object is the one passed to remove it.
    for (int id : strikeback_armed_events) event_entity::add_event_listener(game, id, &combat_listener);
}

bool strikeback::resolve(game_state* game) {
    zone* cell = owner->zone;
    // An owner with no zone offers nothing.
    if (cell == nullptr) return false;
    for (std::size_t i = 0; i < cell->pieces.size(); ++i) {
        piece* target = cell->pieces[i];
        if (!game->is_enemy_creature(owner->controller, target)) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, target, this)) continue;
        // Every targetable enemy of the cell gets its own offer with amount dice, side by side,
        // and none of them reports back.
        offer_owner_attack(game, this, desc, target->zone, amount, target, false);
    }
    // Always false, because the attacks run on their own once offered.
    return false;
}

void strikeback::on_combat_event(int event_id, game_state* game, const std::string&, void* data) {
    switch (event_id) {
    case EVENT_ID_COMBAT_ENDED:
        // Queued only when no enemy creature was lost and the owner still stands on a board cell
        // at the combat's end.
        if (!enemy_disrupted && !enemy_destroyed && is_board_cell(owner->zone)) {
            game->queue_action_group(game->make_single_action_group(this));
        }
        // Unregistering at every combat end, queued or not, means the next combat needs a new
        // trigger and reset before the listener hears anything again.
        for (int id : strikeback_disarm_events) event_entity::remove_event_listener(game, id, &combat_listener);
        break;
    case EVENT_ID_PIECE_DESTROYED:
        // Once the flag is set, later destructions skip the check; the piece read from the event
        // info must be an enemy creature of the owner's controller.
        if (!enemy_destroyed && data != nullptr &&
            game->is_enemy_creature(owner->controller, static_cast<const event_info_piece_destroyed*>(data)->piece)) {
            game->journal_set_bool(&enemy_destroyed, true);
        }
        break;
    case EVENT_ID_PIECE_DISRUPTED_NO_MOVE:
    // A disruption with a move and one without both set the same flag.
    case EVENT_ID_PIECE_DISRUPTED_MOVED:
        if (!enemy_disrupted && data != nullptr &&
            game->is_enemy_creature(owner->controller, static_cast<const event_info_piece_disrupted*>(data)->piece)) {
            game->journal_set_bool(&enemy_disrupted, true);
        }
        break;
    default:
        break;
    }
}
