#pragma once

// The activated abilities of an ability fixture file given to a piece of a
// game after its setup, copied as the cloner copies them (and so bound).

#include <memory>
#include <string>

class game_state;
class piece;

struct fixture_ability_kit {
    // The file under the test data's ability_pieces directory.
    explicit fixture_ability_kit(const std::string& file);
    ~fixture_ability_kit();

    // Appends a copy of each activated ability to the piece's, acting for
    // its owner.
    void give(game_state& game, piece* p);

    std::unique_ptr<piece> source;
};
