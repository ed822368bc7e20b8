#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "journal/journal_frame.h"

class ability;
class encumbered_spawn_points;
class game_state;
class piece;
class player;
class spawn_point_condition;
class zone;

// How many of each aspect a player shows in its graveyard and on the board,
// indexed by aspect value (index 0, no aspect, stays unused). Counted by the
// first cost that needs it and then reused: the count holds only while the
// game stays as it was, so a holder keeps it no longer than one pass of
// questions that change nothing (such as the build of the spawn offers).
struct shown_aspect_counts {
    bool counted = false;
    int count[5] = {0, 0, 0, 0, 0};
};

// One side's spawn points: free points, which pay for anything, and batches
// of encumbered points, each of which pays only for what its restriction
// accepts. Payments draw on the usable batches first, in the order they were
// added, then on the free points. Every change goes through the journal of
// the game state passed in, so a search can take it back.
//
// In the calls that name a piece, the zone is the cell where the piece would
// enter play and the player is the side that owns the pool.
class spawn_pool {
public:
    // Free points. Nothing keeps them from going below zero: the callers ask
    // can_afford or usable_points before they pay.
    int points;
    std::string name;
    // The encumbered batches in the order they were added (the order of
    // payment). The pool does not own them: undoing the addition of a batch
    // hands it back to the pool as a spare.
    std::vector<encumbered_spawn_points*> encumbered;
    // Reused by aspect_cost_after_discounts for each piece's current aspects,
    // so that a search asking for costs allocates nothing once warm.
    std::vector<int> aspect_scratch;
    // Reused by count_shown_aspects for the aspects that grants add to every
    // piece.
    std::vector<int> granted_scratch;

    explicit spawn_pool(const std::string& name);
    virtual ~spawn_pool();

    // Adds n free points, whatever its sign. With notify, and while nobody
    // searches, announces "Adding n spawn point(s) to pool <name>".
    void add_points(game_state* game, int n, bool notify);
    // Appends a new batch of the amount with a copy of the restriction list
    // (the conditions themselves stay the caller's). With notify, and while
    // nobody searches, announces it.
    void add_encumbered_points(game_state* game, int amount, const std::vector<spawn_point_condition*>& restriction,
                               bool one_shot, bool notify);
    // Takes n free points; nothing when n is 0 or less.
    void spend_points(game_state* game, int n);
    // Takes n free points, whatever n is.
    void deduct_points(game_state* game, int n);
    // Forfeits everything: the free points become 0 and the batches go.
    void clear(game_state* game);

    // Free points plus every batch, restrictions ignored.
    int total_points() const;
    bool is_empty() const;

    // The piece's spawn cost for the zone (after the spawn-cost rules) and
    // what is left of its aspect costs once the aspects the player shows in
    // its graveyard and on the board are taken off. A piece without aspect
    // costs leaves nothing to discount, and the shown aspects are not
    // counted for it.
    void aspect_cost_after_discounts(game_state* game, piece* p, zone* z, player* pl, int& spawn_cost,
                                     int& aspect_cost);
    // The same, with the player's shown aspects taken from shown, which is
    // counted first when it is not yet.
    void aspect_cost_after_discounts(game_state* game, piece* p, zone* z, player* pl, shown_aspect_counts& shown,
                                     int& spawn_cost, int& aspect_cost);
    // Counts the aspects the player's pieces show in a graveyard or on the
    // board into shown, under the aspect rules, and marks it counted.
    void count_shown_aspects(game_state* game, player* pl, shown_aspect_counts& shown);
    // The same, or the count made last for the player when the journaled
    // state is still the one it was made in: during a search, with no
    // record open, the count is kept under the name of the journaled state
    // (the newest frame's number and the journal's reshape count), so that
    // the payment for a spawn reuses the count its offer was built with.
    // Outside a search every count is made afresh, as a listening tally
    // hears each rule answer.
    void take_shown_aspects(game_state* game, player* pl, shown_aspect_counts& shown);
    // Whether the free points and the batches usable for the piece cover
    // its whole spawn cost.
    bool can_afford(game_state* game, piece* p, zone* z, player* pl);
    // The same, with the shown aspects taken from (or first counted into)
    // shown, so that a caller asking for many pieces and zones in a row
    // counts them once.
    bool can_afford(game_state* game, piece* p, zone* z, player* pl, shown_aspect_counts& shown);
    // The same answer for a game state whose spawn-cost rule list is empty,
    // in every zone: the printed spawn cost (at least 0) stands. The shown
    // aspects are counted only when they decide: not for a piece whose
    // spawn cost alone passes the points usable for it, nor for one whose
    // spawn and aspect costs together, undiscounted, stay within them.
    bool can_afford_printed_cost(game_state* game, piece* p, player* pl, shown_aspect_counts& shown);
    // Whether the free points and the batches usable for the ability cover
    // the amount.
    bool usable_points(game_state* game, ability* a, int amount);
    // Pays as much of the amount as the usable batches hold, first batch
    // first, and answers what is left to pay from the free points. A batch
    // is usable for the piece when one is given, otherwise for the ability.
    // A batch is dropped when it is used up or one-shot; otherwise it keeps
    // its place with a lower amount.
    int spend_encumbered_points(game_state* game, int amount, piece* p, ability* a);
    // Pays the piece's whole spawn cost.
    void pay_aspect_cost(game_state* game, piece* p, zone* z, player* pl);
    // Pays an ability's spawn-point cost.
    void pay_cost(game_state* game, ability* a, int amount);

    // Takes back a batch whose addition was undone: nothing holds it any
    // more, and the next addition reuses it, so that a search adding
    // batches allocates nothing once warm.
    void give_back_batch(encumbered_spawn_points* batch);

private:
    // The batches given back, owned by the pool.
    std::vector<encumbered_spawn_points*> spare_batches_;
    // The count take_shown_aspects kept (none while not counted): for which
    // player, and under which name of the journaled state.
    shown_aspect_counts kept_shown_;
    const player* kept_shown_player_ = nullptr;
    frame_number kept_shown_frame_ = 0;
    std::uint64_t kept_shown_reshapes_ = 0;

    // Announces an addition as event 603, unless a side is searching.
    void announce(game_state* game, const char* before, int amount, const char* after);
};
