#pragma once

#include <string>
#include <vector>

#include "foundation/enumerations.h"

class action_group;
class game_state;
class phase;

// The turn's phases in order, with the current position. Only the journal's
// phase record moves the position once the sequence is built.
class phase_sequence {
public:
    std::vector<phase*> phases;
    std::vector<int> phase_ids;
    std::vector<std::string> names;
    int current;

    phase_sequence(const std::vector<int>& phase_ids, const std::vector<std::string>& names,
                   const std::vector<phase*>& phases);

    // The accessors below are asked at every step of a search, so they are
    // defined here, where the callers can inline them.
    phase* current_phase() const { return phases[current]; }
    int current_index() const { return current; }
    // i + 1, or 0 after the last position.
    int next_index(int i) const { return i + 1 >= static_cast<int>(phases.size()) ? 0 : i + 1; }
    int phase_id_at(int i) const { return phase_ids[i]; }
    // The first position with that phase id, or -1.
    int index_of_phase_id(int id) const {
        if (id >= 0 && id < indexed_phase_ids) return first_index[id];
        return index_of_phase_id_by_scan(id);
    }
    // The position that a search horizon at the phase id stands for: the
    // id's first position, or else the first position of the next id in the
    // sequence, looking no further than the conquest phase; -1 when none.
    int horizon_index(int id) const {
        if (id >= 0 && id < indexed_phase_ids) return horizon_index_of[id];
        return horizon_index_by_scan(id);
    }
    std::string current_phase_name() const;
    action_group* build_phase_actions(game_state* game);
    // Leaves the current phase: its listeners hear the exit first, then the
    // phase runs its own exit step. The position does not move.
    void exit_current_phase(game_state* game);
    // Moves to the next position whose phase does not ask to be skipped,
    // runs that phase's enter step, then lets its listeners hear the entry.
    // Called only by the journal's phase record.
    void enter_next_phase(game_state* game);
    void restart();

private:
    // The phase ids of a turn (PHASE_ID_INITIATIVE to PHASE_ID_CONQUEST) get
    // their answers from tables the constructor fills, as the ids never
    // change once the sequence is built; any other id is searched for.
    static const int indexed_phase_ids = PHASE_ID_CONQUEST + 1;
    int first_index[indexed_phase_ids];
    int horizon_index_of[indexed_phase_ids];

    int index_of_phase_id_by_scan(int id) const;
    int horizon_index_by_scan(int id) const;
};
