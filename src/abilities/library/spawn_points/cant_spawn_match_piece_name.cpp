/*
 * Bans one spawnable name for the rest of the turn. resolve walks the opponent's reserves and
 * offers one pooled name-ban effect for each distinct name the ability may target. Once the
 * player's pick completes, on_sub_action_done announces the chosen name and files that ban to end
 * with the turn. The ability's pending_actions list is also the record of names already offered,
 * so the helper below checks each new name against it.
 */
#include "abilities/library/spawn_points/cant_spawn_match_piece_name.h"

#include <string>

#include "effects/effect_cant_spawn_miniatures_with_name.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// Whether one of the name bans already offered in this step has the name.
bool supress_name_offered(const std::vector<action*>& offered, const std::string& name) {
    // Every entry is cast to a name ban without a check, so the list passed in must hold only such
    // effects; names compare exactly, case included.
    for (const action* a : offered) {
        if (static_cast<const effect_cant_spawn_miniatures_with_name*>(a)->name == name) return true;
    }
    return false;
}

}  // namespace

cant_spawn_match_piece_name::cant_spawn_match_piece_name(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Supress";
    desc_long =
        "Choose a miniature in your opponent's reserves. Miniatures with that name cannot be spawned this turn.";
}

cant_spawn_match_piece_name::~cant_spawn_match_piece_name() {}

bool cant_spawn_match_piece_name::resolve(game_state* game) {
    ::player* opponent = owner->controller->opponent;
    // The zone is chosen by the opponent's side, never the owner's.
    zone* reserves = opponent->is_silver ? game->silver_reserves : game->gold_reserves;
    for (piece* candidate : reserves->pieces) {
        // Only a name already offered is skipped, so if the first piece with a name fails the
        // targeting checks, a later piece with the same name can still offer it.
        if (supress_name_offered(pending_actions, candidate->name)) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, this)) continue;
        effect_cant_spawn_miniatures_with_name* ban = game->take_pooled<effect_cant_spawn_miniatures_with_name>();
        ban->init(player, this, candidate->name);
        offer_alternative(game, ban);
    }
    return false;
}

void cant_spawn_match_piece_name::on_sub_action_done(game_state* game, action* child, bool) {
    effect_cant_spawn_miniatures_with_name* ban = static_cast<effect_cant_spawn_miniatures_with_name*>(child);
    // The info event is raised only while nobody is searching.
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, desc + ": Name '" + ban->name + "' chosen", nullptr);
    }
    // The chosen ban lasts until the turn-ended event.
    game->add_effect_until(EVENT_ID_TURN_ENDED, ban);
}
