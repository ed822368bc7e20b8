#pragma once

// The common test of the conditions that accept a piece holding the highest
// or lowest value of something among the pieces of a kind.

#include <cstddef>
#include <vector>

#include "conditions/condition.h"
#include "game/game_state.h"

class piece;

// Whether the candidate is one of the pieces the filter accepts (with the
// given ability) and its value equals the extreme over every accepted piece
// of the game's all_pieces, both sides and every zone. The extreme starts at
// start, so a candidate outside all_pieces whose kind has no piece in the
// list passes only with that value. Ties all pass. value(p) gives a piece's
// value; nothing is kept between calls.
template <typename Value>
bool holds_extreme(game_state* game, ability* source, piece* candidate, const condition_list& filter,
                   bool highest, int start, Value value) {
    // The tests only read, so asking the candidate first changes no answer.
    if (!piece_conditions_met(filter, game, source, candidate)) return false;
    int best = start;
    const std::vector<piece*>& pieces = game->all_pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        piece* p = pieces[i];
        if (!piece_conditions_met(filter, game, source, p)) continue;
        const int v = value(p);
        if (highest ? v > best : v < best) best = v;
    }
    return value(candidate) == best;
}
