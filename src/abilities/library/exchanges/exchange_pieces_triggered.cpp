/*
 * Runs the triggered exchange of two pieces through the same helpers as the activated form.
 * resolve offers the pairs through offer_piece_exchange_choices using this ability's scratch, and
 * on_sub_action_done reports the chosen pass or exchange under ability_category_type. It overrides
 * no target check and makes no draw for a twin category.
 */
#include "abilities/library/exchanges/exchange_pieces_triggered.h"

#include "abilities/catalogue/ability_types.h"

exchange_pieces_triggered::exchange_pieces_triggered(piece* owner_, const condition_list& piece_one_conditions_,
                                                     const condition_list& piece_two_conditions_, int trigger_event_,
                                                     const condition_list& trigger_conditions_,
                                                     int ability_category_type_, bool is_may_ability_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_EXCHANGE_PIECES_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      is_may_ability(is_may_ability_), piece_one_conditions(piece_one_conditions_),
      piece_two_conditions(piece_two_conditions_), ability_category_type(ability_category_type_) {
    desc = desc_;
    desc_long = desc_long_;
}

void exchange_pieces_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    // The child's more flag is ignored: the report is raised on the first call back.
    report_piece_exchange(game, child, this, ability_category_type);
}

bool exchange_pieces_triggered::resolve(game_state* game) {
    offer_piece_exchange_choices(game, this, piece_one_conditions, piece_two_conditions, is_may_ability, scratch);
    return false;
}
