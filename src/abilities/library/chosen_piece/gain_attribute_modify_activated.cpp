/*
 * Binds the shared gain_attribute_modify rule to an activated ability. resolve passes this object
 * to offer_changes as the offering ability, and the chosen change comes back through
 * on_sub_action_done.
 */
#include "abilities/library/chosen_piece/gain_attribute_modify_activated.h"

#include "abilities/catalogue/ability_types.h"

gain_attribute_modify_activated::gain_attribute_modify_activated(
    piece* owner_, int activation_type_, int activation_cost_, const condition_list& piece_conditions_,
    const std::vector<int>& attribute_types_, ::calculation* calculation_, int expire_id_, const std::string& desc_,
    const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_ACTIVATED, owner_, activation_type_, activation_cost_),
      gain_attribute_modify(piece_conditions_, attribute_types_, calculation_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool gain_attribute_modify_activated::resolve(game_state* game) { return offer_changes(game, this); }

void gain_attribute_modify_activated::on_sub_action_done(game_state* game, action* child, bool) {
    file_chosen_change(game, child);
    // This is raised even when file_chosen_change ignored the child, so every returned choice ends
    // with a report. The report inside offer_changes covers only the case where nothing was
    // offered.
    raise_resolved(game, resolved_targets, type_id);
}
