/*
 * Offers or marks destruction of matching pieces. resolve filters every piece of the game through
 * the piece conditions and the can-be-destroyed hooks. Each survivor is then either offered to the
 * chooser as a pooled action_destroy or, during a combat with mark_in_combat set, marked straight
 * away. on_sub_action_done reports the finished pick as its destroyed piece, or as untargeted when
 * the pick was not a destruction.
 */
#include "abilities/library/removal/destroy_piece.h"

#include "abilities/framework/one_step_choice.h"
#include "actions/action_destroy.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

destroy_piece::destroy_piece(piece* owner_, const condition_list& piece_conditions_, int ability_category_type_,
                             bool is_may_ability_, bool opponent_controls_, bool mark_in_combat_,
                             const std::string& desc_, const std::string& desc_long_, int activation_type_,
                             int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      is_may_ability(is_may_ability_),
      opponent_controls(opponent_controls_),
      mark_in_combat(mark_in_combat_),
      ability_category_type(ability_category_type_) {
    desc = desc_;
    desc_long = desc_long_;
}

destroy_piece::~destroy_piece() {}

void destroy_piece::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // A destruction that first offers its replacement choices finishes on a
    // later execution; the pick is reported once, when it has.
    if (child_more) return;
    piece* target = nullptr;
    // Only an action_destroy carries a piece. Any other child, such as the pass, leaves target
    // null and the report untargeted.
    if (child->type_id == action_destroy::class_type_id) target = static_cast<action_destroy*>(child)->piece;
    report_one_step_choice(game, this, child, target);
}

bool destroy_piece::has_valid_target(game_state* game) {
    // The destroy checks are left out here, so the ability can count as usable when every match is
    // then refused, and resolve may have nothing to offer.
    return some_piece_meets(piece_conditions, game, this);
}

// Chooser and destroyer can differ. With opponent_controls set, the opponent picks, but the
// owner's controller is still credited.
bool destroy_piece::resolve(game_state* game) {
    ::player* chooser = opponent_controls ? player->opponent : player;
    ::player* destroyer = owner->controller;
    // The flag counts only while a battle exists. Outside combat, mark_in_combat set still leads
    // to a normal offer.
    const bool marking = mark_in_combat && game->current_battle != nullptr;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        // The can-be-destroyed hooks filter both paths, so a protected piece is neither offered
        // nor marked.
        if (!run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, candidate)) continue;
        if (marking) {
            // Every matching piece goes with the combat's destruction step;
            // nobody chooses.
            game->mark_for_destruction(candidate, destroyer);
            continue;
        }
        action_destroy* destroy = game->take_pooled<action_destroy>();
        // The chooser gets the action, and the destroyer is recorded as its source.
        destroy->init(chooser, candidate, destroyer);
        offer_alternative(game, destroy);
    }
    // The same chooser is passed twice, so whoever picks is also the one offered the pass when the
    // ability is optional.
    offer_pass_beside_alternatives(game, this, is_may_ability, chooser, chooser);
    // Returns false after offering, the same one-step shape as banish_single.
    return false;
}
