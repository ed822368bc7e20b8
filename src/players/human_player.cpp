/*
 * Builds a console-driven side by handing its name to player; destroying it does nothing extra.
 */
#include "players/human_player.h"

human_player::human_player(const std::string& name_) : player(name_) {}

human_player::~human_player() {}
