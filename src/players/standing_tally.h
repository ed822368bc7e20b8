#pragma once

#include "game/zone.h"

class game_state;
class piece;
class player;

// What the evaluation asks of every piece, kept while a search runs, so
// that a leaf reads it instead of walking the pieces. For Silver and for
// Gold it keeps the sum, over the pieces in that player's list, of each
// placed piece's standing worth (see worth), and how many of those pieces
// stand in each zone. A piece's printed costs never change, so its worth
// changes only when it changes zones or lists; every such change is a
// journal record (state_change_standing) whose apply and undo move the
// piece between the tallies, exact both ways.
//
// Outside a search nothing is kept: tests and setup place pieces with plain
// writes. The outermost search of a game state counts everything afresh
// when it starts, from the pieces as they stand; the records keep it from
// there until it stops.
class standing_tally {
public:
    // Keeps the tallies for as long as it lives (see start and stop).
    class keeper {
    public:
        explicit keeper(game_state& game);
        ~keeper();
        keeper(const keeper&) = delete;
        keeper& operator=(const keeper&) = delete;

    private:
        game_state& game_;
    };

    // The outermost start counts both players' tallies afresh from the
    // game's two players; a nested one only counts itself. Each start is
    // matched by one stop.
    void start(const game_state& game);
    void stop();

    // The tally of the player's pieces (its index for sum and pieces_in),
    // or -1 while no search keeps the tallies, or for a player who is
    // neither of the game's two.
    int tally_of(const player* p) const { return searches_ == 0 ? -1 : index_of(p); }
    // The kept sum of the worth of tally t's pieces.
    long long sum(int t) const { return sums_[t]; }
    // How many of tally t's pieces stand in the zones of the mask (one bit
    // per zone id).
    int pieces_in(int t, unsigned mask) const {
        int count = 0;
        for (mask &= occupied_[t]; mask != 0; mask &= mask - 1) count += counts_[t][__builtin_ctz(mask)];
        return count;
    }

    // A piece moved from from_zone in from's list to to_zone in to's list
    // (either list may be null, either zone null for no zone): it leaves the
    // one tally and joins the other. Nothing while no search keeps them.
    // For a move between two zones within one tally, answers that tally and
    // sets change to what its sum gained (see take_back); -1 otherwise.
    int shift(const piece* pc, const player* from, const zone* from_zone, const player* to, const zone* to_zone,
              long long& change);
    // Takes back a move within tally t that shift made in the present
    // epoch, its sum having gained change: cheaper than the reverse shift,
    // which would find the same change again.
    void take_back(int t, const zone* from_zone, const zone* to_zone, long long change) {
        sums_[t] -= change;
        add(t, to_zone, -1);
        add(t, from_zone, 1);
    }
    // A number of the outermost search now keeping the tallies, different
    // for every such search of the game state; 0 while none does. Within
    // one, a move's change is always the same (the tables do not change
    // while a search runs).
    int epoch() const { return searches_ > 0 ? epoch_ : 0; }

    // A piece's share of the positional term for the player of the given
    // side (0 Silver, 1 Gold) while it stands in zone z: the zone's score in
    // that side's row of eval_tables times the piece's spawn cost, plus its
    // aspect costs where that product is above zero, less them where it is
    // not. Zone z is not null.
    static long long worth(const piece* pc, const zone* z, int side);

    // The sum walked over the player's pieces.
    static long long walk(const player& p);
    // How many of the player's pieces stand in the zones of the mask,
    // counted by a walk over them.
    static int walk_count(const player& p, unsigned mask);

private:
    int index_of(const player* p) const {
        if (p == nullptr) return -1;
        if (p == players_[0]) return 0;
        return p == players_[1] ? 1 : -1;
    }
    // Counts n more pieces of tally t in zone z.
    void add(int t, const zone* z, int n) {
        int& count = counts_[t][z->id];
        count += n;
        if (count != 0) {
            occupied_[t] |= 1u << z->id;
        } else {
            occupied_[t] &= ~(1u << z->id);
        }
    }
    void leave(const piece* pc, int t, const zone* z);
    void join(const piece* pc, int t, const zone* z);

    int searches_ = 0;
    int epoch_ = 0;
    // The game's Silver and Gold players when the outermost search started;
    // tally i belongs to players_[i] and scores with the row of its side.
    const player* players_[2] = {nullptr, nullptr};
    int sides_[2] = {0, 1};
    long long sums_[2] = {0, 0};
    int counts_[2][32] = {};
    // One bit per zone id in which counts_ is not zero.
    unsigned occupied_[2] = {0, 0};
};
