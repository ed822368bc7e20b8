/*
 * Offers one venom assignment per piece that passes the conditions, in one resolve step, and
 * reports the resolution for the piece whose assignment is carried out. bind sets up the shared
 * venom rule.
 */
#include "abilities/library/venom/venom.h"

#include "abilities/framework/action_and.h"
#include "abilities/library/venom/venom_offers.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_assign_venom.h"
#include "game/game_state.h"

venom::venom(piece* owner_, calculation* num_calculation_, const condition_list& piece_conditions_,
             const std::string& counter_name_, int activation_type_, int activation_cost_, const std::string& desc_,
             const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      num_calculation(num_calculation_),
      piece_conditions(piece_conditions_),
      counter_name(counter_name_) {
    desc = desc_;
    desc_long = desc_long_;
}

venom::~venom() {}

void venom::bind(game_state* game, const std::vector<piece*>&) { venom_mechanic::bind(game); }

bool venom::resolve(game_state* game) {
    // Indexed: the list is the game's own.
    for (std::size_t i = 0; i < game->all_pieces.size(); ++i) {
        piece* candidate = game->all_pieces[i];
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        offer_venom_assignment(game, this, candidate,
                               calculation_value(num_calculation, game, this, calculation_extra::none()),
                               counter_name);
    }
    return false;
}

void venom::on_sub_action_done(game_state* game, action* child, bool) {
    // Every alternative offered is an assignment.
    if (child->type_id != effect_assign_venom::class_type_id) return;
    raise_resolved_for_piece(game, static_cast<effect_assign_venom*>(child)->target);
}
