/*
 * Binds the shared gain_attribute_modify rule to a triggered ability, using the same two halves as
 * the activated form.
 */
#include "abilities/library/chosen_piece/gain_attribute_modify_triggered.h"

#include "abilities/catalogue/ability_types.h"

gain_attribute_modify_triggered::gain_attribute_modify_triggered(
    piece* owner_, const condition_list& piece_conditions_, int trigger_event_,
    const condition_list& trigger_conditions_, const std::vector<int>& attribute_types_, ::calculation* calculation_,
    int expire_id_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      gain_attribute_modify(piece_conditions_, attribute_types_, calculation_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool gain_attribute_modify_triggered::resolve(game_state* game) { return offer_changes(game, this); }

void gain_attribute_modify_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    // Unlike the activated form, nothing is raised after the choice. This form's only report comes
    // from offer_changes when nothing was offered.
    file_chosen_change(game, child);
}
