/*
 * Gives the player of Blackmail both blade roles of the running strike. The ability has one step
 * and offers no choice.
 */
#include "abilities/library/combat_choices/blackmail.h"

#include "abilities/catalogue/ability_types.h"
#include "actions/action_regular_attack.h"
#include "game/game_state.h"

blackmail::blackmail(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_BLACKMAIL, owner_, activation_type_, activation_cost_) {
    desc = "Blackmail";
    desc_long = "Use during a combat. You choose which blade abilities of the attacking pieces are used, and they "
                "resolve for you.";
}

bool blackmail::resolve(game_state* game) {
    action* running = game->current_battle;
    // Only a strike has blade roles; outside one the ability changes nothing.
    if (running == nullptr || running->type_id != action_regular_attack::class_type_id) return false;
    action_regular_attack* strike = static_cast<action_regular_attack*>(running);
    // Both setters take the game, and the header describes the change as journaled.
    strike->set_blade_assigner(game, player);
    strike->set_blade_resolver(game, player);
    // Reached only after both roles are set. The early return above raises nothing, so outside a
    // strike no resolution is reported.
    raise_resolved(game, resolved_targets);
    return false;
}
