/*
 * Implements a turn-long ban on spawning matching pieces, bounded by a chosen attribute against X.
 * The constructor makes one owned threshold condition for the attribute, appends it to the
 * ability's copy of the piece conditions, and keeps a pointer to the value it compares against.
 * Each resolution writes the computed X into that value through the journal. It then hands the
 * conditions to a pooled ban effect, which is offered and filed to end when the turn ends.
 */
#include "abilities/library/spawn_points/cant_spawn_match_attribute_x.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_defense_le_than.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "effects/effect_cant_spawn_match_piece.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"

cant_spawn_match_attribute_x::cant_spawn_match_attribute_x(piece* owner_, const condition_list& piece_conditions_,
                                                           int attribute_type_, calculation* x_calculation_,
                                                           int activation_type_, int activation_cost_,
                                                           const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      attribute_type(attribute_type_),
      threshold_condition(nullptr),
      piece_conditions(piece_conditions_),
      x_calculation(x_calculation_),
      threshold_value_(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    // The power, defense and life conditions each hold their own compared value. Spawn cost
    // instead compares against a discrete_value the ability owns, so threshold_value_ points into
    // that object.
    switch (attribute_type) {
    case PIECE_ATTRIBUTE_POWER: {
        piece_power_le_than* c = new piece_power_le_than(0);
        threshold_value_ = &c->val;
        owned_threshold_.reset(c);
        break;
    }
    case PIECE_ATTRIBUTE_DEFENSE: {
        piece_defense_le_than* c = new piece_defense_le_than(0);
        threshold_value_ = &c->val;
        owned_threshold_.reset(c);
        break;
    }
    case PIECE_ATTRIBUTE_LIFE: {
        piece_life_le_than* c = new piece_life_le_than(0);
        threshold_value_ = &c->val;
        owned_threshold_.reset(c);
        break;
    }
    case PIECE_ATTRIBUTE_SPAWN_COST:
        spawn_cost_amount_.reset(new discrete_value(0));
        threshold_value_ = &spawn_cost_amount_->val;
        owned_threshold_.reset(new piece_spawn_cost_le_than(spawn_cost_amount_.get()));
        break;
    // Any other attribute adds no threshold: threshold_value_ stays null, and the ban covers every
    // piece meeting the given conditions.
    default:
        break;
    }
    threshold_condition = owned_threshold_.get();
    // The threshold is appended to the ability's own copy of the list, after the conditions it was
    // given.
    if (threshold_condition != nullptr) piece_conditions.push_back(threshold_condition);
}

cant_spawn_match_attribute_x::~cant_spawn_match_attribute_x() {}

bool cant_spawn_match_attribute_x::resolve(game_state* game) {
    const int x = calculation_value(x_calculation, game, this, calculation_extra::none());
    // For example, with power chosen and X = 3, the appended power condition compares against 3
    // from now on.
    if (threshold_value_ != nullptr) game->journal_set_int(threshold_value_, x);
    effect_cant_spawn_match_piece* ban = game->take_pooled<effect_cant_spawn_match_piece>();
    ban->init(player, this, piece_conditions, desc);
    offer_alternative(game, ban);
    // The ban is both offered as the resolution's alternative and filed to end when the turn ends.
    game->add_effect_until(EVENT_ID_TURN_ENDED, ban);
    return false;
}
