#include "abilities/library/venom/venom_offers.h"

#include "abilities/framework/ability.h"
#include "effects/effect_assign_venom.h"
#include "game/game_state.h"

// Builds one pooled venom assignment for the source ability's player, offers it as an alternative
// of that ability, and returns the effect after it has been offered.
effect_assign_venom* offer_venom_assignment(game_state* game, ability* source, piece* target, int amount,
                                            const std::string& counter_name) {
    effect_assign_venom* assignment = game->take_pooled<effect_assign_venom>();
    assignment->init(source->player, source, target, amount, counter_name);
    source->offer_alternative(game, assignment);
    return assignment;
}
