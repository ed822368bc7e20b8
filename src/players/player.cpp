/*
 * Builds a side with no opponent or zones yet, human and not searching; reserved_slot answers 0.
 */
#include "players/player.h"

player::player(const std::string& name_)
    : opponent(nullptr), is_silver(false), name(name_), is_human(true), is_searching(false),
      reserves(nullptr), graveyard(nullptr), out_of_play(nullptr), portal(nullptr), spawn_pool(nullptr) {}

player::~player() {}

int player::reserved_slot() { return 0; }
