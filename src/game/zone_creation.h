#pragma once

#include <string>
#include <vector>

class game_state;
class zone;

// Builds the 31 zones of a game state, fills its zone members and computes
// every relation between cells once: neighbours, lines, directional links
// per side, rings, row ends, portals, scoring cells and conquest values.
// Reads the program-wide rules values, so it runs after they are loaded.
// Returns the zones in the order of game_state::all_zones.
std::vector<zone*> create_zones(game_state* game);

// The 25 cell enumeration names "ZONE_A1", "ZONE_B1", ..., "ZONE_E5",
// number by number and letter by letter within a number.
std::vector<std::string> cell_zone_names();
