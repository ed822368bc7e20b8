#pragma once

#include <string>
#include <vector>

#include "turns/phase.h"

class action;
class game_state;
class player;
class zone;

// The spawn phases: one object serves both, the first player's and the
// second player's. It knows each side's spawn row and which of its cells
// are open, and takes the phase from a side that the rules deny it.
class phase_spawn : public phase {
public:
    // Per side (silver, gold): the cells of the side's spawn row (number 5
    // for silver, 1 for gold), less the side's portal. Filled by init.
    std::vector<zone*> spawn_cells[2];
    // Working lists of the build step.
    std::vector<zone*> legal_zones;
    std::vector<action*> actions;
    std::vector<std::string> offered_names;

    phase_spawn();

    // Fills spawn_cells; called once, after the zones exist.
    void init(game_state* game) override;
    // The acting player is the first player in the first spawn phase, the
    // second player in the other. Build: the phase's actions, the end of the
    // phase last (spawns and spawn abilities are not offered yet). Enter:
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
};
