// The one place that names every family of ability classes, so that the
// builders of all of them are registered whenever the loader is linked in.
// Each family declares its function in ability_builders.h.

#include "abilities/catalogue/ability_builders.h"

void register_ability_classes(ability_builder_registrar& registrar) {
    // Each family adds its classes' builders here, one call per family:
    //     register_<family>_abilities(registrar);
    register_wrapper_abilities(registrar);
    register_framework_abilities(registrar);
    register_special_attack_abilities(registrar);
    register_rule_modifier_abilities(registrar);
    register_disruption_choice_abilities(registrar);
    register_attribute_abilities(registrar);
    register_removal_abilities(registrar);
    register_move_abilities(registrar);
    register_permission_abilities(registrar);
    register_disruption_abilities(registrar);
    register_spawn_point_abilities(registrar);
    register_conquest_abilities(registrar);
    register_combat_damage_abilities(registrar);
    register_triggered_attack_abilities(registrar);
    register_venom_abilities(registrar);
    register_wail_wish_abilities(registrar);
    register_gambit_abilities(registrar);
    register_combat_rider_abilities(registrar);
    register_combat_outcome_abilities(registrar);
    register_location_abilities(registrar);
    register_spawning_abilities(registrar);
    register_attack_rule_abilities(registrar);
    register_combat_choice_abilities(registrar);
    register_control_abilities(registrar);
    register_forced_move_abilities(registrar);
    register_exchange_abilities(registrar);
    register_push_pull_abilities(registrar);
    register_chosen_piece_abilities(registrar);
    register_sacrifice_abilities(registrar);
    register_combat_reaction_abilities(registrar);
    register_scoring_abilities(registrar);
    register_copy_abilities(registrar);
    register_counting_abilities(registrar);
    register_ending_abilities(registrar);
    register_destruction_replacement_abilities(registrar);
    register_spawn_payment_abilities(registrar);
    register_reactive_abilities(registrar);
    register_grant_abilities(registrar);
    register_dice_abilities(registrar);
    register_restriction_abilities(registrar);
}
