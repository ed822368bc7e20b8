/*
 * Runs a two-step activated ability that adds blade damage equal to a chosen piece's power. Step 1
 * offers the pieces meeting the conditions. on_sub_action_done reads the chosen piece's modified
 * power into `x_value` and moves to step 2. Step 2 re-arms the owned damage effect with that
 * value, pushes it and reports resolution. Both steps require a running battle, and reset returns
 * to step 1 with `x_value` at 0.
 */
#include "abilities/library/combat_damage/add_to_combat_damage_x_target.h"

#include "abilities/framework/piece_choice_offers.h"
#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

// Values of the inherited `state`.
const int x_target_step_choose = 1;
const int x_target_step_damage = 2;

}  // namespace

add_to_combat_damage_x_target::add_to_combat_damage_x_target(piece* owner_, const condition_list& piece_conditions_,
                                                             const std::string& desc_,
                                                             const std::string& desc_long_, int activation_type_,
                                                             int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      x_value(0) {
    desc = desc_;
    desc_long = desc_long_;
    state = x_target_step_choose;
    damage_effect.reset(
        new effect_add_to_combat_damage(owner != nullptr ? owner->controller : nullptr, this, 0, DAMAGE_TYPE_BLADE));
}

add_to_combat_damage_x_target::~add_to_combat_damage_x_target() {}

void add_to_combat_damage_x_target::on_sub_action_done(game_state* game, action* child, bool) {
    // A child other than a piece choice leaves no pick, so X becomes 0 and the damage step still
    // follows.
    piece* chosen = child->type_id == action_choose_piece::class_type_id
                        ? static_cast<action_choose_piece*>(child)->piece
                        : nullptr;
    // Power is read through the power modifiers at choice time, so later changes to the piece do
    // not change X.
    game->journal_set_int(&x_value, chosen != nullptr ? run_power_modifiers(game->power_modifiers, game, chosen) : 0);
    game->journal_set_int(&state, x_target_step_damage);
}

bool add_to_combat_damage_x_target::resolve(game_state* game) {
    // This check comes before both steps, so a battle ending between them stops the ability.
    if (game->current_battle == nullptr) return false;
    if (state == x_target_step_choose) {
        // True waits for the choice; with no matching piece the ability ends.
        return offer_matching_pieces(this, game, piece_conditions, player, desc) > 0;
    }
    if (state != x_target_step_damage) return false;
    // A chosen piece with power 4 adds 4 damage to the attack.
    rearm_combat_damage(game, damage_effect.get(), owner, x_value, player, parent);
    pending_actions.push_back(damage_effect.get());
    raise_resolved(game, resolved_targets);
    return false;
}

void add_to_combat_damage_x_target::reset(game_state* game) {
    // `x_value` is cleared together with the step, so a new use never starts from an old power.
    game->journal_set_int(&x_value, 0);
    game->journal_set_int(&state, x_target_step_choose);
}
