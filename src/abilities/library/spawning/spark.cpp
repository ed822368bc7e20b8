/*
 * Spark keeps one owned restriction and one owned gain effect for its whole life. The constructor
 * builds both, along with the texts. has_valid_target allows activation only when a board piece of
 * the controller has spawn abilities. resolve re-targets the same gain to the activating player,
 * queues it, and reports the resolution.
 */
#include "abilities/library/spawning/spark.h"

#include "conditions/spawn_point_spawn_abilities_only.h"
#include "effects/effect_add_encumbered_spawn_points.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

spark::spark(piece* owner_, int amount, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      abilities_only(new spawn_point_spawn_abilities_only()),
      gain(nullptr) {
    // The gain is not one-shot and carries the fixed amount. It is made for the owner's
    // controller, and resolve sets the activating player on it before each use.
    gain = new effect_add_encumbered_spawn_points(owner_->controller, this,
                                                  std::vector<spawn_point_condition*>(1, abilities_only), false,
                                                  amount);
    desc = "Spark ";
    append_loaded_number(desc, amount);
    desc_long = "Gain +";
    append_loaded_number(desc_long, amount);
    // The singular wording is used only when the amount is exactly 1.
    desc_long += amount == 1 ? " spawn point" : " spawn points";
    desc_long += ". These spawn points can be spent only on spawn abilities.";
}

spark::~spark() {
    // gain refers to abilities_only through its restriction list, so gain is deleted first.
    delete gain;
    delete abilities_only;
}

bool spark::has_valid_target(game_state* game) {
    const std::vector<piece*>& pieces = owner->controller->pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Pieces off the board, such as those in reserves, are skipped.
        if (!is_board_cell(pieces[i]->zone)) continue;
        // Only whether the scratch list ends up empty is read, and the first piece with spawn
        // abilities ends the scan.
        game->get_spawn_abilities(pieces[i], spawn_abilities);
        if (!spawn_abilities.empty()) return true;
    }
    return false;
}

bool spark::resolve(game_state* game) {
    gain->set_player(game, player);
    pending_actions.push_back(gain);
    // The resolution is reported right after the gain is queued.
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
