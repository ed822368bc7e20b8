/*
 * Snapshots the program-wide rules and evaluation globals when built and writes every one back
 * when destroyed, so a test can load other rule or evaluation files and leave the next test the
 * values it found. Copying is deleted, so each snapshot is restored once.
 */
#pragma once

#include <cstring>
#include <string>

#include "foundation/eval_config.h"
#include "foundation/rules_config.h"

// Keeps the program-wide rules and evaluation values, zone scores and file
// names as they are when it is made, and puts them all back when it ends:
// a load of the rules or evaluation file only writes over them.
class saved_rules {
public:
    // The ten integer rules are read in a fixed order that the destructor's target list repeats; a
    // new rule must go into both lists and raise scalar_count.
    saved_rules()
        : rules_file_(rules_file_name),
          eval_file_(eval_file_name),
          scalars_{spawn_for_destroyed_piece, spawn_at_start_of_spawn_phase, conquest_for_destroyed_piece,
                   victory_for_won_turn,      victory_needed_to_win,         stacking_limit_creatures,
                   stacking_limit_locations,  warband_miniature_limit_type,  warband_miniature_limit_total,
                   num_sides_initiative_die},
          tournament_(tournament_initiative),
          silver_portal_(silver_portal_string),
          gold_portal_(gold_portal_string)
    {
        // Both arrays are copied whole as raw bytes, their size taken from the member arrays.
        std::memcpy(cells_, cell_rules, sizeof cells_);
        std::memcpy(scores_, eval_tables, sizeof scores_);
    }
    ~saved_rules()
    {
        rules_file_name = rules_file_;
        eval_file_name = eval_file_;
        int* const targets[] = {&spawn_for_destroyed_piece, &spawn_at_start_of_spawn_phase,
                                &conquest_for_destroyed_piece, &victory_for_won_turn,
                                &victory_needed_to_win, &stacking_limit_creatures,
                                &stacking_limit_locations, &warband_miniature_limit_type,
                                &warband_miniature_limit_total, &num_sides_initiative_die};
        // Each saved value goes back by position, scalars_[i] into targets[i].
        for (int i = 0; i < scalar_count; ++i)
            *targets[i] = scalars_[i];
        tournament_initiative = tournament_;
        silver_portal_string = silver_portal_;
        gold_portal_string = gold_portal_;
        std::memcpy(cell_rules, cells_, sizeof cells_);
        std::memcpy(eval_tables, scores_, sizeof scores_);
    }
    saved_rules(const saved_rules&) = delete;
    saved_rules& operator=(const saved_rules&) = delete;

private:
    // Must equal the number of rules named in both the initializer and the target list.
    static const int scalar_count = 10;
    std::string rules_file_;
    std::string eval_file_;
    int scalars_[scalar_count];
    bool tournament_;
    std::string silver_portal_;
    std::string gold_portal_;
    cell_rule cells_[cell_rule_count];
    int scores_[2][eval_zone_columns];
};
