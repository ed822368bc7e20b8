/*
 * Triggered form of the sacrifice ability. The base class handles the trigger event and trigger
 * conditions, and resolve offers the matching pieces through the shared helper. The finished
 * sacrifice, returned through on_sub_action_done, completes the resolution. Unlike the activated
 * form, who chooses comes from the builder's flag.
 */
#include "abilities/library/sacrifice/sacrifice_piece_triggered.h"

#include "abilities/library/sacrifice/piece_sacrifice_offers.h"

sacrifice_piece_triggered::sacrifice_piece_triggered(piece* owner_, const condition_list& piece_conditions_,
                                                     bool piece_controller_chooses_, int trigger_event_,
                                                     const condition_list& trigger_conditions_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      piece_conditions(piece_conditions_),
      piece_controller_chooses(piece_controller_chooses_) {
    desc = desc_;
    desc_long = desc_long_;
}

sacrifice_piece_triggered::~sacrifice_piece_triggered() {}

void sacrifice_piece_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    piece_sacrifice_done(game, this, child);
}

bool sacrifice_piece_triggered::resolve(game_state* game) {
    offer_piece_sacrifices(game, this, piece_conditions, piece_controller_chooses, pending_actions);
    // The resolution is reported later, by the finished sacrifice, or immediately when no piece
    // matched.
    return false;
}
