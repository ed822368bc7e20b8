/*
 * Daze offers one deathblow veto per eligible enemy creature in the owner's cell. The chosen veto
 * comes back through on_sub_action_done, which files it to end with the phase and reports its
 * piece.
 */
#include "abilities/library/combat_choices/daze.h"

#include "abilities/catalogue/ability_types.h"
#include "effects/effect_piece_gets_deathblow.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

daze::daze(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_DAZE, owner_, activation_type_, activation_cost_) {
    desc = "Daze";
    desc_long = "Choose an enemy creature in this cell; it does not get a deathblow this phase.";
}

bool daze::resolve(game_state* game) {
    // Without an owner, a zone or a controller, nothing is offered and nothing is reported.
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    ::player* side = owner->controller;
    ::player* other = side->opponent;
    for (piece* p : owner->zone->pieces) {
        // Pieces are taken only if they belong to the controller's opponent, count as enemy
        // creatures, and pass the targeting checks.
        if (p->controller != other) continue;
        if (!game->is_enemy_creature(side, p)) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
        effect_piece_gets_deathblow* veto = game->take_pooled<effect_piece_gets_deathblow>();
        veto->init(player, this, p, false);
        offer_alternative(game, veto);
    }
    // With no eligible creature nothing is pending, and unlike the chosen-piece abilities no
    // resolution is reported.
    return false;
}

void daze::on_sub_action_done(game_state* game, action* child, bool) {
    // A null child or one of any other type is ignored and no report follows.
    if (child == nullptr || child->type_id != effect_piece_gets_deathblow::class_type_id) return;
    effect_piece_gets_deathblow* veto = static_cast<effect_piece_gets_deathblow*>(child);
    game->add_effect_until(EVENT_ID_PHASE_EXIT, veto);
    raise_resolved_for_piece(game, veto->piece);
}
