#include "actions/action_attack.h"

#include <algorithm>

#include "game/game_state.h"

action_attack::action_attack()
    : cell(nullptr),
      target_cell(nullptr),
      num_attack_dice(0),
      attack_type(0),
      damage_source_flags(0),
      damage_left(0),
      blades_left(0),
      counts_as_attack(true),
      attacking_player(nullptr) {}

void action_attack::add_blades(game_state* game, int delta) {
    game->journal_set_int(&blades_left, std::max(blades_left + delta, 0));
}
