/*
 * Forbids entry to matching zones through one hook in the game's enter-zone list. bind wraps hook
 * in a lambda, and apply and unapply add and remove it at the replace layer. hook either answers
 * "not allowed" or gives no answer.
 */
#include "abilities/library/rule_modifiers/limit_can_enter_zone.h"

#include "abilities/catalogue/ability_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

limit_can_enter_zone::limit_can_enter_zone(piece* owner_, const condition_list& piece_conditions_,
                                           const condition_list& src_zone_conditions_,
                                           const condition_list& dest_zone_conditions_, const std::string& desc_,
                                           const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_LIMIT_CAN_ENTER_ZONE, owner_), piece_conditions(piece_conditions_),
      src_zone_conditions(src_zone_conditions_), dest_zone_conditions(dest_zone_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

void limit_can_enter_zone::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](bool* allowed, game_state* game, zone* destination, piece* candidate, ::player* pl,
                           bool ignore_stacking, bool spawning) {
        return hook(allowed, game, destination, candidate, pl, ignore_stacking, spawning);
    };
}

void limit_can_enter_zone::apply(game_state* game) {
    add_hook(game, game->can_enter_zone_checks, HOOK_LAYER_REPLACE, &hook_function);
}

void limit_can_enter_zone::unapply(game_state* game) {
    remove_hook(game, game->can_enter_zone_checks, HOOK_LAYER_REPLACE, &hook_function);
}

// The entering player and the stacking and spawning flags are ignored, so the ban is the same for
// every player and every kind of entry.
bool limit_can_enter_zone::hook(bool* allowed, game_state* game, zone* destination, piece* candidate, ::player*, bool,
                                bool) {
    if (!is_active(game) || !can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, candidate)) return false;
    // The source test uses the zone the candidate stands in when asked. Example: if all three
    // lists pass for a piece in cell A asked about cell B, *allowed becomes false and true is
    // returned. If the source list rejects A, there is no answer.
    if (!zone_conditions_met(src_zone_conditions, game, this, owner, candidate, owner->controller, candidate->zone))
        return false;
    if (!zone_conditions_met(dest_zone_conditions, game, this, owner, candidate, owner->controller, destination))
        return false;
    *allowed = false;
    return true;
}
