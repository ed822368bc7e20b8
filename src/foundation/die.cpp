#include "foundation/die.h"

#include "foundation/dice.h"
#include "game/game_state.h"

namespace {

// The position rolled on a table of the given length: two uniform draws, the
// second thrown away.
int roll_position(game_state* game, size_t length)
{
    const int last = static_cast<int>(length) - 1;
    const int position = random_int(game->rng, last);
    random_int(game->rng, last);
    return position;
}

const std::string no_face;

} // namespace

die::~die() = default;

const std::string& die::roll_die_face(game_state* game, const std::vector<std::string>& faces) const
{
    if (faces.empty())
        return no_face;
    return faces[static_cast<size_t>(roll_position(game, faces.size()))];
}

int die::roll_die_value(game_state* game, const std::vector<int>& values) const
{
    if (values.empty())
        return 0;
    return values[static_cast<size_t>(roll_position(game, values.size()))];
}
