/*
 * Lets the free-spawn ability of an off-board piece be used in combat by listing the piece among
 * an attack's blade or shield assignees. The constructor binds both hook members to hook, and bind
 * registers the one the activation type needs. resolve runs the shared spawn resolution with this
 * form's own cell conditions.
 */
#include "abilities/library/spawning/spawn_no_cost_combat_assignee.h"

#include <algorithm>

#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"

spawn_no_cost_combat_assignee::spawn_no_cost_combat_assignee(piece* owner_, int activation_type_,
                                                             int activation_cost_,
                                                             const condition_list& piece_conditions_,
                                                             const condition_list& cell_conditions_,
                                                             bool is_may_ability_, const std::string& desc_,
                                                             const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      spawn_no_cost(piece_conditions_, cell_conditions_, is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    // The lambda captures this, so the registered hook must not outlive the ability. shield_hook
    // is a copy bound to the same object.
    blade_hook = [this](piece_list& pieces, game_state* game, action_regular_attack* attack) {
        return hook(pieces, game, attack);
    };
    shield_hook = blade_hook;
}

spawn_no_cost_combat_assignee::~spawn_no_cost_combat_assignee() {}

void spawn_no_cost_combat_assignee::bind(game_state* game, const std::vector<piece*>&) {
    // Blade combat and blade non-combat both use the blade list. Any other activation type
    // registers nothing, so hook is never asked.
    switch (activation_type) {
        case ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT:
        case ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT:
            register_hook(game, game->blade_assignees_modifiers, HOOK_LAYER_MODIFY, &blade_hook);
            break;
        case ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD:
            register_hook(game, game->shield_assignees_modifiers, HOOK_LAYER_MODIFY, &shield_hook);
            break;
        default:
            break;
    }
}

bool spawn_no_cost_combat_assignee::resolve(game_state* game) { return spawn_no_cost::resolve(game, this); }

// Returns true only when the list grew. ::player names the type, because the ability has a member
// called player.
bool spawn_no_cost_combat_assignee::hook(piece_list& pieces, game_state*, action_regular_attack* attack) {
    ::player* side = owner->controller;
    // The shield form looks at the opponent, so an attack by the opponent against the owner's
    // controller is the one that matches.
    if (activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD && side != nullptr) side = side->opponent;
    if (attack == nullptr || attack->attacking_player != side) return false;
    // A piece standing on a board cell is never listed; the owner is listed only while it is off
    // the board.
    if (is_board_cell(owner->zone)) return false;
    // Duplicate guard: a second call on the same list adds nothing and reports no change.
    if (std::find(pieces.begin(), pieces.end(), owner) != pieces.end()) return false;
    pieces.push_back(owner);
    return true;
}
