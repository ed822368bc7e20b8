#include "game/game_state.h"

#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/eval_config.h"
#include "foundation/name_tables.h"
#include "foundation/rules_config.h"
#include "game/expiry_events.h"
#include "game/piece_definitions.h"
#include "game/tag_letters.h"
#include "game/zone_creation.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "turns/phase_action.h"
#include "turns/phase_conquest.h"
#include "turns/phase_initiative.h"
#include "turns/phase_sequence.h"
#include "turns/phase_spawn.h"

game_state::game_state(bool is_worker_copy)
    : offer_undo(false),
      handle_damage_between_steps(false),
      typed_dice(false),
      typed_roll_next(0),
      silver_name("Silver"),
      gold_name("Gold"),
      phases(nullptr),
      turn_scored(false),
      silver_player(nullptr),
      gold_player(nullptr),
      is_primary(!is_worker_copy),
      chosen_candidate(-1),
      undo_actions{nullptr, nullptr},
      worker_thread_count(0),
      spawn_phase(nullptr),
      silver_reserves(nullptr),
      gold_reserves(nullptr),
      silver_graveyard(nullptr),
      gold_graveyard(nullptr),
      silver_out_of_play(nullptr),
      gold_out_of_play(nullptr),
      frame_counter(0),
      seed(0),
      search_depth(-1),
      first_player(nullptr),
      second_player(nullptr),
      action_first_player(nullptr),
      action_second_player(nullptr),
      winner(nullptr),
      draw(false),
      ended_without_action(false),
      turn(1),
      turn_steps(0),
      chain_triggers(0),
      start_game_done(false),
      initiative_rolls{-1, -1},
      last_initiative_roll{-1, -1},
      spawn_pools{nullptr, nullptr},
      bonus_spawn_points{0, 0},
      action_phase_modes{0, 0, 0, 0},
      bonus_conquest{0, 0},
      victory_points{0, 0},
      scoring_cell_masks{0, 0},
      current_battle(nullptr),
      damage_outside_combat_pending(false),
      unique_conflict_pending(false),
      venom_clear_event(EVENT_ID_PHASE_EXIT),
      own_phase_sequence(nullptr) {
    // Every member holds its starting value from the list above; the steps
    // below run in a fixed order because later ones read what earlier ones
    // built (the zones read the rules, the evaluation reads the cells).
    search_depth = -1;
    frame_counter = 0;
    is_primary = !is_worker_copy;

    fill_tag_letters();

    silver_warband_file.clear();
    gold_warband_file.clear();
    silver_name = "Silver";
    gold_name = "Gold";

    silver_player = nullptr;
    gold_player = nullptr;
    choosers = side_choosers();
    offer_undo = false;
    handle_damage_between_steps = false;
    scoring_cell_masks[0] = 0;
    scoring_cell_masks[1] = 0;

    // The program-wide data is loaded by a main game state only: the piece
    // file index, then the vocabulary tables (which loading pieces needs),
    // then the rules. A worker copy reads what the main game state loaded.
    if (is_primary) {
        load_piece_definitions();
        init_name_tables();
        load_rules();
    }

    // The zones read the rules values (portals, cell rules); the scoring-cell
    // masks are zero here and create_zones ORs into them.
    create_zones(this);

    // The evaluation scores are generated from the cells just made, then
    // every game state orders its own cells by them.
    if (is_primary)
        load_eval(this);
    sort_zones_by_eval_score(this);

    // The expiry listener is registered before any other listener, so that
    // it is the first to hear its events.
    register_expiry_listener();

    // The effect lists filed by expiry event; a list is never removed, and
    // no other id ever gets one.
    static_assert(sizeof(expiry_event_ids) / sizeof(expiry_event_ids[0]) == expiry_list_count,
                  "one expiry list per expiry event id");
    for (int i = 0; i < expiry_list_count; ++i) {
        expiry_lists[i] = new std::vector<effect*>();
        expiring_effects[expiry_event_ids[i]] = expiry_lists[i];
    }

    // One object per kind of phase, each initialised in this order; one
    // object serves every position of its kind in the turn.
    phase* initiative = new phase_initiative();
    spawn_phase = new phase_spawn();
    phase* action = new phase_action();
    phase* conquest = new phase_conquest();
    for (phase* object : {initiative, static_cast<phase*>(spawn_phase), action, conquest})
        object->init(this);
    const std::vector<phase*> turn_phases = {initiative, spawn_phase, spawn_phase, action,
                                             action,     action,      action,      conquest};
    std::vector<int> phase_ids;
    std::vector<std::string> phase_names;
#define OSKELMOOR_PHASE_ENTRY(name, value, text) \
    phase_ids.push_back(value);                  \
    phase_names.push_back(text);
    OSKELMOOR_PHASE_IDS(OSKELMOOR_PHASE_ENTRY)
#undef OSKELMOOR_PHASE_ENTRY

    fill_die_tables();

    phases = new phase_sequence(phase_ids, phase_names, turn_phases);
    own_phase_sequence = phases;

    turn = 1;
    turn_steps = 0;
    chain_triggers = 0;
    turn_scored = false;
    first_player = nullptr;
    second_player = nullptr;
    action_first_player = nullptr;
    action_second_player = nullptr;
    winner = nullptr;
    draw = false;
    ended_without_action = false;
    start_game_done = false;
    initiative_rolls[0] = -1;
    initiative_rolls[1] = -1;

    spawn_pools[0] = new spawn_pool("silver_spawn_pool");
    spawn_pools[1] = new spawn_pool("gold_spawn_pool");

    for (int side = 0; side < 2; ++side) {
        bonus_spawn_points[side] = 0;
        bonus_conquest[side] = 0;
        victory_points[side] = 0;
    }
    for (int& mode : action_phase_modes)
        mode = 0;

    current_battle = nullptr;
    damage_outside_combat_pending = false;
    unique_conflict_pending = false;
    venom_clear_event = EVENT_ID_PHASE_EXIT;

    acting_player_actions.reserve(100);
    other_player_actions.reserve(100);
    legal_actions.reserve(100);
}
