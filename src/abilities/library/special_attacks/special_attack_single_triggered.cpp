/*
 * Builds a single-target special attack that starts from a trigger event. Its choice handling,
 * reset and resolve all delegate to the shared special_attack_single helpers. Each call passes the
 * stored power calculation, piece conditions and the opponent_chooses and player_does_attack
 * flags, along with the chosen_piece slot that those helpers fill in and read.
 */
#include "abilities/library/special_attacks/special_attack_single_triggered.h"

#include "abilities/library/special_attacks/special_attack_single_resolve.h"

special_attack_single_triggered::special_attack_single_triggered(
    piece* owner_, calculation* power_calculation_, const condition_list& piece_conditions_, int trigger_event_,
    const condition_list& trigger_conditions_, int ability_category_, bool opponent_chooses_,
    bool player_does_attack_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      power_calculation(power_calculation_),
      ability_category(ability_category_),
      piece_conditions(piece_conditions_),
      opponent_chooses(opponent_chooses_),
      player_does_attack(player_does_attack_),
      chosen_piece(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    state = 2;
    // Computed only once, after desc is assigned, because the text embeds desc; later changes to
    // desc do not reach ability_text.
    ability_text = triggered_ability::to_string();
}

special_attack_single_triggered::~special_attack_single_triggered() {}

void special_attack_single_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    // chosen_piece is passed by address so the helper can record the named piece in this ability's
    // own field.
    special_attack_single_choice_done(game, this, child, &chosen_piece);
}

void special_attack_single_triggered::reset(game_state* game, void*) {
    // Reset receives opponent_chooses and the address of the same chosen_piece slot that the
    // choice handler writes.
    special_attack_single_reset(game, this, opponent_chooses, &chosen_piece);
}

bool special_attack_single_triggered::resolve(game_state* game) {
    // chosen_piece is passed by value here, as whatever the last choice recorded.
    return special_attack_single_resolve(game, power_calculation, this, piece_conditions, opponent_chooses,
                                         player_does_attack, chosen_piece, ability_text);
}
