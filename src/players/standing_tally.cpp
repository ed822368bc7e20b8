/*
 * Keeps each of the game's two players' summed piece worth and per-zone piece counts while a
 * search runs, so a leaf reads them instead of walking the pieces. The outermost start rebuilds
 * both tallies from the pieces. Shift then moves one piece, by a cheap difference for a move
 * within one tally or by leave and join otherwise, and take_back reverses such a difference. The
 * static walk and walk_count compute the same figures from scratch.
 */
#include "players/standing_tally.h"

#include "foundation/eval_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

standing_tally::keeper::keeper(game_state& game) : game_(game) { game_.standing.start(game_); }

standing_tally::keeper::~keeper() { game_.standing.stop(); }

void standing_tally::start(const game_state& game) {
    // The post-increment tests the count before this start, so a nested start only deepens the
    // count and leaves the tallies as the records keep them.
    if (searches_++ > 0) return;
    ++epoch_;
    players_[0] = game.silver_player;
    players_[1] = game.gold_player;
    for (int t = 0; t < 2; ++t) {
        sums_[t] = 0;
        for (int& count : counts_[t]) count = 0;
        occupied_[t] = 0;
        if (players_[t] == nullptr) continue;
        sides_[t] = players_[t]->is_silver ? 0 : 1;
        for (const piece* pc : players_[t]->pieces) join(pc, t, pc->zone);
    }
}

void standing_tally::stop() { --searches_; }

int standing_tally::shift(const piece* pc, const player* from, const zone* from_zone, const player* to,
                          const zone* to_zone, long long& change) {
    if (searches_ == 0) return -1;
    const int out = index_of(from);
    const int in = index_of(to);
    // A move between tallies, one onto or off the board (a null zone) or one involving a player
    // outside both tallies goes through leave and join, which each do nothing for index -1 or a
    // null zone.
    if (out != in || out < 0 || from_zone == nullptr || to_zone == nullptr) {
        leave(pc, out, from_zone);
        join(pc, in, to_zone);
        return -1;
    }
    // The common move, from one zone to another within one list: the
    // difference of the piece's two worths, its aspects summed once.
    const int* scores = eval_tables[sides_[out]];
    const long long spawn = pc->spawn_cost;
    const int aspects =
        pc->aspect_cost_valor + pc->aspect_cost_fear + pc->aspect_cost_passion + pc->aspect_cost_madness;
    const long long left_product = scores[from_zone->id] * spawn;
    const long long joined_product = scores[to_zone->id] * spawn;
    // The new worth less the old, computed as worth does. Example: score 3 to 5, spawn cost 2,
    // aspects 4: old 6+4=10, new 10+4=14, change 4.
    change = (joined_product > 0 ? joined_product + aspects : joined_product - aspects) -
             (left_product > 0 ? left_product + aspects : left_product - aspects);
    sums_[out] += change;
    int& left_count = counts_[out][from_zone->id];
    --left_count;
    ++counts_[out][to_zone->id];
    const unsigned left_bit = 1u << from_zone->id;
    // Clears the left zone's bit, sets it again if pieces remain there, and sets the destination's
    // bit.
    occupied_[out] = (occupied_[out] & ~left_bit) | (left_count != 0 ? left_bit : 0u) | (1u << to_zone->id);
    return out;
}

void standing_tally::leave(const piece* pc, int t, const zone* z) {
    if (t < 0 || z == nullptr) return;
    sums_[t] -= worth(pc, z, sides_[t]);
    add(t, z, -1);
}

void standing_tally::join(const piece* pc, int t, const zone* z) {
    if (t < 0 || z == nullptr) return;
    sums_[t] += worth(pc, z, sides_[t]);
    add(t, z, 1);
}

long long standing_tally::worth(const piece* pc, const zone* z, int side) {
    const long long product = static_cast<long long>(eval_tables[side][z->id]) * pc->spawn_cost;
    const int aspects =
        pc->aspect_cost_valor + pc->aspect_cost_fear + pc->aspect_cost_passion + pc->aspect_cost_madness;
    // Aspects push the worth away from zero. A product of exactly 0 counts as not above zero, so
    // with score 0 and aspects 4 the worth is -4.
    return product > 0 ? product + aspects : product - aspects;
}

long long standing_tally::walk(const player& p) {
    const int side = p.is_silver ? 0 : 1;
    long long sum = 0;
    for (const piece* pc : p.pieces) {
        if (pc->zone != nullptr) sum += worth(pc, pc->zone, side);
    }
    return sum;
}

int standing_tally::walk_count(const player& p, unsigned mask) {
    int count = 0;
    for (const piece* pc : p.pieces) {
        if (pc->zone != nullptr && (mask & (1u << pc->zone->id)) != 0) ++count;
    }
    return count;
}
