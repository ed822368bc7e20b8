/*
 * Runs a two-step activated ability that makes a graveyard-to-reserves move conditional on a
 * chosen enemy's destruction. Step 1 offers the local enemy creatures with no limit, and
 * on_sub_action_done records the pick and moves to step 2. Step 2 installs a conditional move
 * effect that lasts until the combat ends. Every path that does not wait for a choice reports
 * resolution through finish, for the chosen piece when there is one.
 */
#include "abilities/library/combat_choices/deathboon.h"

#include <climits>

#include "abilities/catalogue/ability_types.h"
#include "players/player.h"
#include "abilities/library/combat_riders/combat_rider_choices.h"
#include "effects/effect_move_creature_between_zones_if_target_destroyed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

namespace {
// Values of the inherited `state`.
const int deathboon_choose = 1;
const int deathboon_prepare = 2;
}  // namespace

deathboon::deathboon(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_DEATHBOON, owner_, activation_type_, activation_cost_), chosen_piece(nullptr) {
    desc = "Deathboon";
    desc_long = "Choose an enemy creature in this cell. If it is destroyed this combat, return a creature of yours "
                "from your graveyard to your reserves.";
    state = deathboon_choose;
}

void deathboon::bind(game_state*, const std::vector<piece*>&) {}

void deathboon::reset(game_state* game) {
    game->journal_set_ptr(reinterpret_cast<void**>(&chosen_piece), nullptr);
    game->journal_set_int(&state, deathboon_choose);
}

bool deathboon::resolve(game_state* game) {
    if (state == deathboon_choose) {
        // True waits for the offered choice; with no enemy offered, control falls through to
        // finish and the ability ends.
        if (offer_local_enemy_choices(game, this, INT_MAX) > 0) return true;
    } else if (state == deathboon_prepare && chosen_piece != nullptr) {
        ::player* side = owner->controller;
        // Without a controller there is no graveyard or reserves to name, so the ability only
        // reports resolution.
        if (side == nullptr) {
            finish(game);
            return false;
        }
        effect_move_creature_between_zones_if_target_destroyed* boon =
            game->take_pooled<effect_move_creature_between_zones_if_target_destroyed>();
        // The move goes from the owner's controller's graveyard to that player's reserves, tied to
        // the chosen creature.
        boon->init(player, this, game, chosen_piece, side->graveyard, side->reserves, false);
        // The effect is kept until the combat-ended event, so a destruction later in the same
        // combat still counts.
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, boon);
    }
    finish(game);
    return false;
}

// A recorded pick is reported as the resolved piece; otherwise the general resolved targets are
// reported.
void deathboon::finish(game_state* game) {
    if (chosen_piece != nullptr)
        raise_resolved_for_piece(game, chosen_piece);
    else
        raise_resolved(game, resolved_targets);
}

void deathboon::on_sub_action_done(game_state* game, action* child, bool) {
    // The pick is recorded first, so step 2 reads it on the next resolve.
    game->journal_set_ptr(reinterpret_cast<void**>(&chosen_piece), chosen_local_enemy(child));
    game->journal_set_int(&state, deathboon_prepare);
}
