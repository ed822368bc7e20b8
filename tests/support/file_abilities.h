#pragma once

// The abilities of a test piece file, built by the real loader for a piece
// of a test board or game rather than for the file's own piece.

#include <string>
#include <vector>

class ability;
class activated_ability;
class game_state;
class piece;
class static_ability;
class triggered_ability;

// The abilities of one file, by list, in file order.
struct file_abilities {
    std::vector<static_ability*> statics;
    std::vector<activated_ability*> activated;
    std::vector<triggered_ability*> triggered;
};

// Builds every ability element of the file's three ability lists for the
// owner, as loading the file would (an element the loader skips is left
// out). The abilities belong to the owner's load store and go with the
// owner; they are not added to its lists. A file that cannot be read fails
// the test and gives no abilities.
file_abilities load_file_abilities(const std::string& path, piece* owner);

// Adds the abilities to their owner's lists and gives each, as loading a
// warband does, the owner's side as its player and its binding with the
// game's pieces.
void attach_file_abilities(game_state& game, const file_abilities& loaded, piece* owner);
