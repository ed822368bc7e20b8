/*
 * Keeps venom points as journaled custom counters keyed by piece address, wipes them through one
 * listener per game state, and turns a count that reaches a piece's spawn cost into a destruction.
 * Each venom ability calls bind. Only the first call for a game state marks ability_values and
 * registers listeners; every later call just sets its own listener object. assign_venom and
 * get_venom_points are static and work only on the game state passed in.
 */
#include "abilities/library/venom_mechanic.h"

#include <climits>

#include "abilities/framework/ability.h"
#include "actions/action_destroy.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_exited_play.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

venom_mechanic::venom_mechanic() {}

void venom_mechanic::bind(game_state* game) {
    // The listener object is set on every bind, even when the registration below is skipped.
    listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_event(event_id, g, text, data);
    };
    // An existing mark means that another venom ability's listener is already registered for this
    // game state.
    if (game->ability_values.find(venom_counter_group) != game->ability_values.end()) return;
    game->journal_set_map_int_int(&game->ability_values, venom_counter_group, 1, false);
    add_event_listener(game, EVENT_ID_PIECE_EXITED_PLAY, &listener);
    add_event_listener(game, EVENT_ID_PHASE_EXIT, &listener);
    add_event_listener(game, EVENT_ID_TURN_ENDED, &listener);
}

void venom_mechanic::on_event(int event_id, game_state* game, const std::string&, void* data) {
    switch (event_id) {
    case EVENT_ID_PHASE_EXIT:
    case EVENT_ID_TURN_ENDED:
        // Both ids reach this case, but only the one the game state names as its venom clear event
        // wipes the venom. Example: with TURN_ENDED as the clear event, a phase exit keeps all
        // venom.
        if (event_id == game->venom_clear_event &&
            game->custom_counters.find(venom_counter_group) != game->custom_counters.end()) {
            game->journal_clear_custom_counters(&game->custom_counters, venom_counter_group);
        }
        break;
    case EVENT_ID_PIECE_EXITED_PLAY: {
        const event_info_piece_exited_play* info = static_cast<const event_info_piece_exited_play*>(data);
        if (info != nullptr && info->piece != nullptr) {
            // The leaving piece's counter is written as 0 and journaled, so get_venom_points reads
            // 0 for it afterwards.
            game->journal_set_custom_counter(&game->custom_counters, venom_counter_group,
                                             reinterpret_cast<counter_key>(info->piece), 0);
        }
        break;
    }
    default:
        break;
    }
}

int venom_mechanic::get_venom_points(game_state* game, piece* p) {
    const auto group = game->custom_counters.find(venom_counter_group);
    if (group == game->custom_counters.end())
        return 0;
    const auto entry = group->second.find(reinterpret_cast<counter_key>(p));
    return entry == group->second.end() ? 0 : entry->second;
}

void venom_mechanic::assign_venom(game_state* game, ability* source, piece* target, int amount) {
    // Widened, so that no amount can overflow the total.
    long long total = static_cast<long long>(get_venom_points(game, target)) + amount;
    // Clamped to the int range. Example: INT_MAX - 1 points plus 5 stores INT_MAX. A negative
    // amount lowers the total, down to INT_MIN.
    if (total > INT_MAX) total = INT_MAX;
    if (total < INT_MIN) total = INT_MIN;
    game->journal_set_custom_counter(&game->custom_counters, venom_counter_group,
                                     reinterpret_cast<counter_key>(target), static_cast<int>(total));
    // Example: 3 points plus 2 against a spawn cost of 5 gives 5, which goes on. A piece already
    // at or above its cost goes on with any later assignment too.
    if (total < target->spawn_cost) return;

    // Said before the destruction is asked for, so it is shown even when a
    // rule then keeps the piece.
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, target->display_name + " was assigned enough counters to destroy it",
                    nullptr);
    }
    // A rule that keeps the piece stops here, after the counter and the message have already been
    // written.
    if (!run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, target)) return;

    if (game->current_battle != nullptr) {
        // The combat's resolution of its marked pieces destroys it; a piece
        // already marked keeps its mark.
        game->mark_for_destruction(target, target->controller->opponent);
        return;
    }
    // Outside combat: with no source ability, the opponent of the target's controller both acts
    // and is credited. A source without an owning piece is credited the same way but acts for its
    // own player.
    action_destroy* destroy = game->take_pooled<action_destroy>();
    ::player* acting = source != nullptr ? source->player : target->controller->opponent;
    ::player* destroyer =
        source != nullptr && source->owner != nullptr ? source->owner->controller : target->controller->opponent;
    destroy->init(acting, target, destroyer);
    game->queue_action_group(game->make_single_action_group(destroy));
}
