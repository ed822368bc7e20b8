/*
 * Deathblast runs in two journaled steps after its owner dies. reset records the cell left, fixes
 * the dice and lists the enemy creatures there. resolve offers attacks on those creatures still on
 * the board and returns true while any are offered, while on_sub_action_done passes each finished
 * attack to chosen_attack_finished with the target list. When no attack is offered, resolve moves
 * to step 2 and queues a destroy for each enemy location of that cell that passes the targeting
 * and destroy checks.
 */
#include "abilities/library/triggered_attacks/deathblast.h"

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_destroy.h"
#include "calculations/calculation.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

const int deathblast_step_attacks = 1;
const int deathblast_step_destroy = 2;

bool deathblast_target_on_board(const piece* p) { return p->zone != nullptr && p->zone->id >= 6; }

}  // namespace

deathblast::deathblast(piece* owner_, calculation* amount_calculation_, const std::string& desc_,
                       const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_CHANGED_ZONE),
      attack_power(0),
      amount_calculation(amount_calculation_),
      from_zone(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    // Starts at the attack step; reset sets it again on each use.
    state = deathblast_step_attacks;
}

deathblast::~deathblast() {}

void deathblast::on_sub_action_done(game_state* game, action* child, bool child_more) {
    chosen_attack_finished(game, &attack_targets, child, child_more);
}

bool deathblast::should_trigger(game_state*, void* event_data, bool*) {
    // The owner has left play when the event comes: the usual in-play
    // trigger condition would never pass.
    const event_info_piece_changed_zone* moved = static_cast<const event_info_piece_changed_zone*>(event_data);
    // Checks the event itself rather than the base trigger conditions, because the owner is no
    // longer in play.
    if (moved == nullptr || moved->piece != owner || owner->owner == nullptr) return false;
    // Fires only when the piece moves into its owner's graveyard while that owner controls it.
    return moved->controller == owner->owner && moved->to == owner->owner->graveyard;
}

void deathblast::reset(game_state* game, void* event_data) {
    const event_info_piece_changed_zone* moved = static_cast<const event_info_piece_changed_zone*>(event_data);
    game->journal_set_int(&state, deathblast_step_attacks);
    game->journal_set_zone(&from_zone, moved->from);
    if (!attack_targets.empty()) game->journal_piece_list(3, &attack_targets, nullptr);
    // The owner and the cell are set as context before the calculation, so it can read them.
    set_context_piece(game, owner);
    set_context_zone(game, moved->from);
    const int power =
        amount_calculation != nullptr ? amount_calculation->evaluate(game, this, calculation_extra::of_piece(owner)) : 0;
    game->journal_set_int(&attack_power, power);
    if (from_zone == nullptr) return;
    // Targets are taken from the cell as it stands at the trigger; creatures that enter later are
    // not added.
    for (piece* q : from_zone->pieces) {
        if (game->is_enemy_creature(owner->controller, q)) game->journal_piece_list(1, &attack_targets, q);
    }
}

bool deathblast::rules_out(game_state* game, void* event_data) { return quietly_refused(game, event_data); }

bool deathblast::resolve(game_state* game) {
    if (state == deathblast_step_attacks) {
        for (piece* q : attack_targets) {
            // Targets that have left the board since the trigger are skipped but stay in the list.
            if (!deathblast_target_on_board(q)) continue;
            offer_owner_attack(game, this, desc, q->zone, attack_power, q, true);
        }
        // While attacks remain on offer, the step stays at 1 and resolve runs again after the
        // chosen one.
        if (!pending_actions.empty()) return true;
        game->journal_set_int(&state, deathblast_step_destroy);
    }
    // Once no attack is offered, the same call falls through to the destroy step without another
    // resolve.
    if (state != deathblast_step_destroy || from_zone == nullptr) return false;
    for (piece* q : from_zone->pieces) {
        // Only locations in the cell that the owner's controller does not control are considered.
        if (!q->is_location || q->controller == owner->controller) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, q, this)) continue;
        if (!run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, q)) continue;
        action_destroy* destroy = game->take_pooled<action_destroy>();
        destroy->init(player, q, owner->controller);
        pending_actions.push_back(destroy);
    }
    return false;
}
