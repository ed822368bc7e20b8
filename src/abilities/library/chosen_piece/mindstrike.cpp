/*
 * Runs Mindstrike as a two-step activated ability whose step number and target are journaled. Step
 * 1 offers the opponent's targetable reserve creatures. on_sub_action_done records the returned
 * piece and moves to step 2. The next resolve rolls the dice against that target, possibly moves
 * it to the graveyard, and reports.
 */
#include "abilities/library/chosen_piece/mindstrike.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

namespace {

const int mindstrike_choose_step = 1;
const int mindstrike_roll_step = 2;

}  // namespace

mindstrike::mindstrike(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_MINDSTRIKE, owner_, activation_type_, activation_cost_),
      amount(amount_),
      target(nullptr) {
    // The texts are built from amount, so an amount of 2 gives "Mindstrike 2".
    const std::string x = std::to_string(amount);
    desc = "Mindstrike " + x;
    desc_long = "Choose a creature in your opponent's reserves and roll " + x +
                " attack dice. If the damage rolled is at least the creature's life, put it into its "
                "controller's graveyard.";
    state = mindstrike_choose_step;
}

void mindstrike::reset(game_state* game) {
    // Both writes go through the journal, so undoing the game also undoes the step and the target.
    game->journal_set_int(&state, mindstrike_choose_step);
    game->journal_set_piece(&target, nullptr);
}

bool mindstrike::resolve(game_state* game) {
    if (state == mindstrike_choose_step) {
        ::player* opponent = owner->controller != nullptr ? owner->controller->opponent : nullptr;
        if (opponent != nullptr && opponent->reserves != nullptr) {
            for (piece* candidate : opponent->reserves->pieces) {
                if (!candidate->is_creature) continue;
                // Only creatures that pass every can-be-targeted check are offered.
                if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, this)) continue;
                offer_piece_choice(this, game, player, candidate, desc);
            }
        }
        // Returning true keeps step 1 until the choice comes back. With no candidate, the code
        // falls through with a null target to an untargeted report.
        if (!pending_actions.empty()) return true;
    } else if (state == mindstrike_roll_step && target != nullptr) {
        // In step 2 with a null target nothing is rolled, and the resolution is reported without a
        // target.
        roll_against_target(game);
    }
    if (target != nullptr) {
        raise_resolved_for_piece(game, target, type_id);
    } else {
        raise_resolved(game, resolved_targets, type_id);
    }
    return false;
}

void mindstrike::roll_against_target(game_state* game) {
    ::player* roller = owner->controller;
    std::string rolled;
    // No dice, no roll: nothing is drawn and nobody is asked to type.
    if (amount > 0) {
        // The reused dice vector is sized to amount before each roll.
        make_dice(dice_, amount);
        rolled = roll_attack_dice(dice_, game, roller, game->attack_faces_for(roller));
    }
    // The info line is raised only while game->anyone_searching() is false.
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, desc + ": Rolled " + rolled, nullptr);
    }
    const int damage = dice_damage(rolled);
    const int life = run_life_modifiers(game->life_modifiers, game, target);
    // For example, 3 damage against a life of 3 moves the creature. A target without a controller
    // is never moved.
    if (damage >= life && target->controller != nullptr) {
        game->move_piece(target, target->zone, target->controller->graveyard, false, desc.c_str());
    }
}

void mindstrike::on_sub_action_done(game_state* game, action* child, bool) {
    // The step advances even when the child is not a piece choice. The target is then null, and
    // step 2 only reports.
    game->journal_set_int(&state, mindstrike_roll_step);
    piece* chosen = nullptr;
    if (child != nullptr && child->type_id == action_choose_piece::class_type_id)
        chosen = static_cast<action_choose_piece*>(child)->piece;
    game->journal_set_piece(&target, chosen);
}
