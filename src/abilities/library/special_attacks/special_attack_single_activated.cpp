/*
 * Implements an activated special attack on one piece by forwarding each hook to the shared
 * functions of special_attack_single_resolve, passing its own fields. The constructor starts at
 * the attack step, and reset switches to the naming step when opponent_chooses is set.
 * ability_text is computed once in the constructor and used for every offer.
 */
#include "abilities/library/special_attacks/special_attack_single_activated.h"

#include "abilities/library/special_attacks/special_attack_single_resolve.h"

special_attack_single_activated::special_attack_single_activated(
    piece* owner_, calculation* power_calculation_, const condition_list& piece_conditions_, int ability_category_,
    bool opponent_chooses_, bool player_does_attack_, const std::string& desc_, const std::string& desc_long_,
    int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      power_calculation(power_calculation_),
      ability_category(ability_category_),
      piece_conditions(piece_conditions_),
      opponent_chooses(opponent_chooses_),
      player_does_attack(player_does_attack_),
      chosen_piece(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    // 2 is the attack step of the shared resolve, so the ability is ready to attack before any
    // reset.
    state = 2;
    ability_text = ability::to_string();
}

special_attack_single_activated::~special_attack_single_activated() {}

void special_attack_single_activated::on_sub_action_done(game_state* game, action* child, bool) {
    special_attack_single_choice_done(game, this, child, &chosen_piece);
}

bool special_attack_single_activated::has_valid_target(game_state* game) {
    return special_attack_single_has_candidate(game, this, piece_conditions);
}

bool special_attack_single_activated::resolve(game_state* game) {
    return special_attack_single_resolve(game, power_calculation, this, piece_conditions, opponent_chooses,
                                         player_does_attack, chosen_piece, ability_text);
}

void special_attack_single_activated::reset(game_state* game) {
    special_attack_single_reset(game, this, opponent_chooses, &chosen_piece);
}

// The options list is left untouched; only allow_zero is set. The return value comes from
// is_spawn_variable.
bool special_attack_single_activated::get_x_payment_options(game_state*, std::vector<int>&, bool* allow_zero) {
    *allow_zero = true;
    return is_spawn_variable();
}
