#pragma once

#include <string>
#include <vector>

class game_state;

// One die. It has no state of its own: the face it shows comes from the
// table it is rolled on and from the game state's generator.
class die {
public:
    virtual ~die();

    // Rolls the die once on a table of faces and answers the chosen entry.
    // A roll makes two uniform draws over the table's positions from the game
    // state's generator: the first picks the entry, the second is drawn and
    // thrown away. Every seeded replay depends on this count of draws.
    // An empty table has no face: the answer is the empty text, and nothing
    // is drawn.
    const std::string& roll_die_face(game_state* game, const std::vector<std::string>& faces) const;

    // The same roll on a table of values; an empty table answers 0.
    int roll_die_value(game_state* game, const std::vector<int>& values) const;
};
