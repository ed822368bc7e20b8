#pragma once

#include <string>
#include <vector>

#include "abilities/library/grants/activated_grant_scan.h"
#include "turns/phase.h"

class action;
class activated_ability;
class game_state;
class piece;
class player;
class zone;

// The spawn phases: one object serves both, the first player's and the
// second player's. It knows each side's spawn row and which of its cells
// are open, and takes the phase from a side that the rules deny it. While
// the phase lasts it offers the spawns of reserve pieces the player can
// afford into the cells the rules allow, the activations of the usable
// spawn abilities (a variable cost at every affordable X), and the end of
// the phase.
class phase_spawn : public phase {
public:
    // Per side (silver, gold): the cells of the side's spawn row (number 5
    // for silver, 1 for gold), less the side's portal. Filled by init.
    std::vector<zone*> spawn_cells[2];
    // Working lists of the build step: the zones found for the piece being
    // considered, the actions built, and the definition names of the
    // reserve pieces already considered (pointers to the pieces' own names,
    // so that a warm build copies no text).
    std::vector<zone*> legal_zones;
    std::vector<action*> actions;
    std::vector<const std::string*> offered_names;

    phase_spawn();

    // Fills spawn_cells; called once, after the zones exist.
    void init(game_state* game) override;
    // The acting player is the first player in the first spawn phase, the
    // second player in the other. Build: one group of the spawns, then the
    // spawn-ability activations, then the end of the phase. Enter:
    // on_enter. Exit: the player's unspent spawn points are cleared.
    action_group* handle(game_state* game, phase_step step) override;
    // Grants the player the turn's spawn points, sets its bonus spawn points
    // back to 0 and records its open spawn-row cells as its spawn zones of
    // the turn, all through the journal.
    void on_enter(game_state* game, player* p);
    // Appends, journaled, each of the cells that holds no creature of the
    // player to the player's spawn zones, in order.
    void add_open_spawn_zones(game_state* game, player* p, const std::vector<zone*>& cells);
    // True for a spawn phase whose player the rules deny it: the phase is
    // skipped, EVENT_ID_DOESNT_GET_SPAWN_PHASE is notified with the player
    // and, outside a search, "NAME skips their spawn phase" is raised.
    bool should_skip(game_state* game, int phase_id) override;
    // The player's spawn-row cells that hold no creature of the player at
    // this moment, in row order. Journals nothing.
    std::vector<zone*> open_spawn_cells(player* p);
    // The same into the caller's list, emptied first, so that a caller that
    // keeps its list allocates nothing once warm.
    void open_spawn_cells(player* p, std::vector<zone*>& open);
    // The list the game state's spawn-zone question fills through the call
    // above; scratch, never journaled.
    std::vector<zone*> open_cells_scratch;

    // Appends to out one paid spawn per reserve piece and allowed zone that
    // the player can afford, the pieces in name order. For a computer, and
    // during a search, identical pieces (same definition name) are
    // considered once. The costs are judged as the game state's spawn-cost
    // question judges them, the player's shown aspects counted once for
    // the whole build.
    void build_spawn_actions(game_state* game, player* p, std::vector<action*>& out);
    // Appends to out the activations of the spawn abilities of the player's
    // pieces that can be used now and were not used this turn: one for a
    // fixed cost the player can pay, one per affordable X for a variable
    // cost.
    void build_spawn_ability_actions(game_state* game, player* p, std::vector<action*>& out);
    // Appends the activations of a variable-cost ability for each X of
    // x_values (X = 0 only with allow_zero). An empty list is first filled,
    // in place, with X = 0, 1, ... while the cost can be paid, never past
    // the spawn points the player holds. The list is the caller's working
    // list, which it does not read again.
    void build_x_cost_actions(game_state* game, player* p, activated_ability* ability, std::vector<int>& x_values,
                              bool allow_zero, std::vector<action*>& out);

private:
    // Puts the reserves of the side (0 silver, 1 gold) in name order into
    // sorted_reserves, as sorting them by name would.
    void sort_reserves(const std::vector<piece*>& reserves, int side);
    // Appends the activations of a spawn ability found usable and unused:
    // one per offered X for a variable cost, else one at its cost if the
    // player can pay it.
    void offer_spawn_ability(game_state* game, player* p, activated_ability* a, std::vector<action*>& out);
    // Appends one activation of the ability at the given cost.
    void offer_fixed_cost_ability(game_state* game, player* p, activated_ability* a, int cost,
                                  std::vector<action*>& out);

    // Reused by the build step, so that a warm build allocates nothing of
    // its own: the reserves in name order, the cells a location may be
    // spawned into, and a piece's spawn abilities.
    std::vector<piece*> sorted_reserves;
    // Per side (silver, gold): the reserves in name order at the side's
    // previous build, whether their names were found strictly increasing,
    // and that build's number (0 for none); and the build each piece (by
    // index) was last seen in the reserves at. The side's next build keeps
    // that order for the pieces still there, and inserts the pieces new to
    // the reserves, which it lists in new_reserves.
    std::vector<piece*> previous_order[2];
    bool previous_increasing[2] = {false, false};
    unsigned previous_build[2] = {0, 0};
    std::vector<piece*> new_reserves;
    std::vector<unsigned> seen_at;
    unsigned build_count = 0;
    std::vector<zone*> location_cells;
    // The player's default spawn zones (the game's spawn zones for the
    // player, then its portal), worked out once per build.
    std::vector<zone*> default_spawn_zones;
    std::vector<activated_ability*> ability_scratch;
    std::vector<int> x_scratch;
    // Which pieces could hold a spawn ability, read at each build.
    activated_grant_scan spawn_grants;
};
