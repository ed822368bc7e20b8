/*
 * Runs the triggered exchange of two chosen cells' pieces. The constructor files the zone and
 * piece lists beside the trigger event and conditions. resolve asks offer_cell_pair_choices for
 * cell pairs filtered by the zone lists, and on_sub_action_done hands the chosen child to
 * exchange_cell_pieces, which applies the piece lists. Both calls receive the same scratch member,
 * so what resolve records is there when the choice comes back.
 */
#include "abilities/library/exchanges/exchange_pieces_choose_cells_triggered.h"

#include "abilities/catalogue/ability_types.h"

exchange_pieces_choose_cells_triggered::exchange_pieces_choose_cells_triggered(
    piece* owner_, const condition_list& piece_one_conditions_, const condition_list& piece_two_conditions_,
    const condition_list& zone_one_conditions_, const condition_list& zone_two_conditions_, int trigger_event_,
    const condition_list& trigger_conditions_, int ability_category_type_, bool is_may_ability_,
    const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_EXCHANGE_PIECES_CHOOSE_CELLS_TRIGGERED, owner_, trigger_event_,
                        trigger_conditions_),
      is_may_ability(is_may_ability_), piece_one_conditions(piece_one_conditions_),
      piece_two_conditions(piece_two_conditions_), zone_one_conditions(zone_one_conditions_),
      zone_two_conditions(zone_two_conditions_), ability_category_type(ability_category_type_) {
    desc = desc_;
    desc_long = desc_long_;
}

void exchange_pieces_choose_cells_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    // The child's more flag is ignored; the piece lists and category are applied on the first call
    // back.
    exchange_cell_pieces(game, child, this, piece_one_conditions, piece_two_conditions, ability_category_type,
                         scratch);
}

bool exchange_pieces_choose_cells_triggered::resolve(game_state* game) {
    // Zone conditions pick the cells here; the piece conditions only filter pieces later, in
    // on_sub_action_done.
    offer_cell_pair_choices(game, this, zone_one_conditions, zone_two_conditions, is_may_ability, scratch);
    return false;
}
