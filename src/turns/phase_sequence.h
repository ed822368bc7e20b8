#pragma once

#include <string>
#include <vector>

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

    phase* current_phase() const;
    int current_index() const;
    // i + 1, or 0 after the last position.
    int next_index(int i) const;
    int phase_id_at(int i) const;
    // The first position with that phase id, or -1.
    int index_of_phase_id(int id) const;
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
};
