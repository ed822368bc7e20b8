#include "actions/action_attack.h"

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
