/*
 * Activated form of the sacrifice ability. resolve offers every piece that passes the piece
 * conditions as a sacrifice chosen by the ability's player. Each finished child is handed to the
 * shared sacrifice reader, which sets the context and reports the resolution.
 */
#include "abilities/library/sacrifice/sacrifice_piece_activated.h"

#include "abilities/library/sacrifice/piece_sacrifice_offers.h"

sacrifice_piece_activated::sacrifice_piece_activated(piece* owner_, const condition_list& piece_conditions_,
                                                     int activation_type_, int activation_cost_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      piece_controller_chooses(false) {
    desc = desc_;
    desc_long = desc_long_;
}

sacrifice_piece_activated::~sacrifice_piece_activated() {}

void sacrifice_piece_activated::on_sub_action_done(game_state* game, action* child, bool) {
    piece_sacrifice_done(game, this, child);
}

bool sacrifice_piece_activated::resolve(game_state* game) {
    offer_piece_sacrifices(game, this, piece_conditions, piece_controller_chooses, pending_actions);
    // The resolution is reported later, by the finished sacrifice, or at once when nothing was
    // offered.
    return false;
}
