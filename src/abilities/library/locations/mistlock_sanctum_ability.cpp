/*
 * Gives the Sanctum two separate behaviours: an enter-zone answer that bind registers once, in the
 * replace layer, and that fires only for the owner's own spawn; and a trigger on the entered-play
 * event, filtered by a shared condition pair, whose resolve queues pooled destroy actions. The
 * answer is registered before the base bind sets up the listener.
 */
#include "abilities/library/locations/mistlock_sanctum_ability.h"

#include "abilities/catalogue/ability_types.h"
#include "actions/action_destroy.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_piece_entered_play.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// The comes-into-play pair: the owner is on the board, and the piece that
// entered play, by any road, is the owner. Conditions keep no state, so one
// program-wide pair serves every Sanctum; it lives as long as the program.
const condition_list& sanctum_entered_play_filters() {
    // Allocated on the first call and never deleted, so the reference handed to every constructor
    // stays valid; a function-local static is initialized only once.
    static const condition_list* const filters = new condition_list{
        new trigger_owning_piece_match(condition_list(1, new piece_in_play())),
        new trigger_piece_entered_play(false, condition_list(1, new piece_is_ability_owner()))};
    return *filters;
}

}  // namespace

mistlock_sanctum_ability::mistlock_sanctum_ability(piece* owner_)
    : triggered_ability(ABILITY_TYPE_MISTLOCK_SANCTUM_ABILITY, owner_, EVENT_ID_PIECE_ENTERED_PLAY,
                        sanctum_entered_play_filters()) {
    desc = "";
    desc_long =
        "When this location comes into play, destroy a local location. This location may be spawned into a cell "
        "that already holds a location.";
}

mistlock_sanctum_ability::~mistlock_sanctum_ability() { enter_zone_hook = nullptr; }

void mistlock_sanctum_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    enter_zone_hook = [this](bool* out, game_state* g, zone* destination, piece* entering, ::player* pl,
                             bool ignore_stacking, bool spawning) {
        return hook(out, g, destination, entering, pl, ignore_stacking, spawning);
    };
    // Registered at binding rather than on apply, so the answer already stands when the Sanctum is
    // being spawned, before it is in play.
    register_hook(game, game->can_enter_zone_checks, HOOK_LAYER_REPLACE, &enter_zone_hook);
    triggered_ability::bind(game, all_pieces);
}

bool mistlock_sanctum_ability::hook(bool* out, game_state*, zone*, piece* entering, ::player*, bool, bool spawning) {
    // Returning false gives no answer and leaves the decision to the other layers; setting *out
    // and returning true answers "may enter" in their place.
    if (entering != owner || !spawning) return false;
    *out = true;
    return true;
}

bool mistlock_sanctum_ability::resolve(game_state* game) {
    zone* cell = owner->zone;
    if (cell == nullptr) return false;
    for (piece* candidate : cell->pieces) {
        if (!candidate->is_location) continue;
        // Each location is checked with this ability as the targeter, then for whether it may be
        // destroyed; one pooled destroy action per survivor is queued in pending_actions.
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, this)) continue;
        if (!run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, candidate)) continue;
        action_destroy* destroy = game->take_pooled<action_destroy>();
        destroy->init(player, candidate, owner->controller);
        pending_actions.push_back(destroy);
    }
    return false;
}
