#pragma once

#include <functional>
#include <vector>

#include "actions/action.h"
#include "turns/phase.h"

class activated_ability;
class game_state;
class piece;
class phase_sequence;
class player;

// Setting up the hand-built games of the benchmarks.

// Seats the two players at the game: Silver and Gold, each the other's
// opponent.
void seat_players(game_state& game, player& silver, player& gold);

// Gives each player its side's reserves, graveyard and out-of-play zones.
void give_side_zones(game_state& game, player& silver, player& gold);

// A turn of every phase from initiative to conquest, each served by the one
// phase object, or by the spawn phase object at the spawn positions when one
// is given. The caller deletes it.
phase_sequence* make_turn_phases(phase* every, phase* spawn = nullptr);

// Seats the players with their side's zones, gives the game a turn of phases
// served by the one phase object, stands it in the phase of the id and marks
// the game started. The caller deletes game.phases.
void start_scripted_game(game_state& game, player& silver, player& gold, phase* every, int phase_id);

// Silver acts first and Gold second, in the turn and in the action phases.
void silver_acts_first(game_state& game, player& silver, player& gold);

// Puts the piece in the named zone for the side: indexed in the game, owned
// and controlled by the side, and listed by the zone, the side and the game.
void place_piece(game_state& game, piece* p, player* side, const char* zone_name);

// A phase that offers nothing: the benchmark drives the game itself.
class idle_phase : public phase {
public:
    action_group* handle(game_state*, phase_step) override { return nullptr; }
};

// Sets the target ability up as the activation actions do, without a cost.
class unpaid_activation : public action {
public:
    activated_ability* target = nullptr;
    bool execute(game_state* game, action_group_list& out) override;
};

// Activates the ability for the side as the activation action does,
// without paying its cost.
void activate_without_paying(game_state& game, player* side, activated_ability* a);

// Plays what is queued or stacked, the first or the last alternative
// offered each time, building the legal actions at most most_builds times.
void play_on(game_state& game, bool take_last, int most_builds);

// One use as a search step plays it through, one search depth deeper: the
// journal is committed before and after the use, undone to where it began and
// the step's temporaries released.
void use_and_undo(game_state& game, const std::function<void()>& use);

// Every use played through twice, first with the first alternative at every
// choice, then with the last, each undone (see use_and_undo).
void use_each_both_ways(game_state& game, const std::vector<std::function<void(bool)>>& uses);
