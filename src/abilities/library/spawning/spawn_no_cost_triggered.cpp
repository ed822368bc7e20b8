/*
 * The triggered form of the shared spawn resolution. It passes no cell conditions, so the spawn
 * rules give the cells, and the shared resolve hands each spawn to the spawned piece's controller.
 */
#include "abilities/library/spawning/spawn_no_cost_triggered.h"

spawn_no_cost_triggered::spawn_no_cost_triggered(piece* owner_, const condition_list& piece_conditions_,
                                                 int trigger_event_, const condition_list& trigger_conditions_,
                                                 bool is_may_ability_, const std::string& desc_,
                                                 const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      spawn_no_cost(piece_conditions_, condition_list(), is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

spawn_no_cost_triggered::~spawn_no_cost_triggered() {}

bool spawn_no_cost_triggered::resolve(game_state* game) { return spawn_no_cost::resolve(game, this); }
