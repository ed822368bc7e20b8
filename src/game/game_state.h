#pragma once

// The whole state of one game. Every change a rule makes goes through the
// undo journal (the journal_* makers and record_change below), so that an
// action, or any stretch of a search, can be taken back exactly.

#include <cassert>
#include <climits>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "effects/effect_type_ids.h"
#include "foundation/count_limits.h"
#include "journal/events/event_listener.h"
#include "journal/events/listener_table.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"
#include "journal/journal_frame.h"
#include "journal/journal_maps.h"
#include "journal/list_append.h"
#include "journal/path_value_targets.h"
#include "players/player.h"
#include "players/standing_tally.h"
#include "turns/action_chooser.h"

class ability_clone_store;
class ability_use_tally;
class action;
class action_group;
class action_attack;
class action_group_list;
class activated_ability;
class activation_payer;
class effect;
class encumbered_spawn_points;
class phase_sequence;
class phase_spawn;
class piece;
class player;
class spawn_pool;
class state_change;
class zone;

// Per side (silver, gold) the chooser's context, then its callback.
struct side_choosers {
    void* contexts[2] = {nullptr, nullptr};
    action_chooser callbacks[2] = {nullptr, nullptr};
};

// The free-object stack of each pooled type id, looked up for every object
// handed out or given back: actions 2 to 40 but 5 and 33 take slots 0 to 36,
// effects 5501 to 5555 but 5518 and 5524 take slots 37 to 89; every other id
// has none (-1).
struct object_pool_slot_table {
    signed char actions[41];
    signed char effects[last_pooled_effect_type - first_pooled_effect_type + 1];
    int count;

    constexpr object_pool_slot_table() : actions(), effects(), count(0) {
        for (int id = 0; id < static_cast<int>(sizeof(actions)); ++id) {
            actions[id] = static_cast<signed char>(id >= 2 && id != 5 && id != 33 ? count++ : -1);
        }
        for (int i = 0; i < static_cast<int>(sizeof(effects)); ++i) {
            const int id = first_pooled_effect_type + i;
            effects[i] = static_cast<signed char>(
                id != unused_effect_type && id != EFFECT_TYPE_REROLL_INITIATIVE_DIE ? count++ : -1);
        }
    }
};
inline constexpr object_pool_slot_table object_pool_slots{};

class game_state {
public:
    // Number of spare-record stacks: one per record kind 1 to 15 and 17 to 25.
    static const int state_change_pool_count = 24;
    // Number of pooled action and effect classes.
    static const int object_pool_count = 90;
    static_assert(object_pool_slots.count == object_pool_count, "one free-object stack per pooled class");

    explicit game_state(bool is_worker_copy = false);
    // Frees everything this game state made: its journal, pools and search
    // temporaries, zones, phases, spawn pools, the pieces it loaded and the
    // players it set up. What others made and handed to it (worker copies,
    // players or pieces given by a caller) stays theirs.
    ~game_state();
    game_state(const game_state&) = delete;
    game_state& operator=(const game_state&) = delete;

    // --- Flags, names and the phase sequence ---
    bool offer_undo;
    bool handle_damage_between_steps;
    bool typed_dice;
    // The rolls typed at the keyboard during the current step of the game
    // loop, in the order they were typed. The main game notes each answer it
    // reads; the game loop hands them to each worker copy, which cannot ask,
    // and the copy takes them in the same order, from typed_roll_next, as it
    // replays the same rolls (foundation/dice.h).
    std::vector<std::string> typed_rolls;
    std::size_t typed_roll_next;
    std::string silver_warband_file;
    std::string gold_warband_file;
    std::string silver_name;
    std::string gold_name;
    phase_sequence* phases;
    // Set, through the journal, when the conquest phase first scores a turn;
    // from then on victory points can end the game. It stays set for the
    // rest of the game, so the same position is over or not whether it is
    // played or searched.
    bool turn_scored;

    // --- Pieces, players and choosers ---
    std::vector<piece*> all_pieces;
    // The copies of abilities made for this game (ability_cloning.h): made
    // with the first copy, freed with the game state.
    ability_clone_store* clone_store = nullptr;
    // Told of every use of an ability in the game when set (see
    // ability_use_tally.h); borrowed, null unless a caller sets it.
    ability_use_tally* ability_uses = nullptr;
    std::vector<piece*> silver_warband;
    std::vector<piece*> gold_warband;
    std::vector<int> silver_start_zones;
    std::vector<int> gold_start_zones;
    player* silver_player;
    player* gold_player;
    side_choosers choosers;

    // --- Events and worker copies ---
    std::map<int, std::vector<event_listener*>*> listeners;
    std::map<int, std::vector<event_listener*>*> listener_snapshots;
    // The same two lists of each id, found without walking the maps.
    listener_table listener_index;
    bool is_primary;
    std::vector<game_state*> worker_copies;
    // Per worker copy, its counterpart of each candidate offered at this
    // step of the game loop, position by position (null where the copy has
    // none), and the position of the candidate executed, -1 when none.
    counterpart_lists worker_counterparts;
    int chosen_candidate;
    // The undo action offered to each human side (silver, gold): made once,
    // then offered again at every decision.
    action* undo_actions[2];
    int worker_thread_count;
    phase_spawn* spawn_phase;

    // --- Zones ---
    zone* silver_reserves;
    zone* gold_reserves;
    zone* silver_graveyard;
    zone* gold_graveyard;
    zone* silver_out_of_play;
    zone* gold_out_of_play;
    std::map<int, zone*> zones_by_id;
    std::map<std::string, int> zone_ids_by_name;
    std::vector<zone*> all_zones;
    std::vector<zone*> cells;
    // Per side (silver, gold) the cells in ascending order of that side's
    // evaluation score, less the other side's portal.
    std::vector<zone*> cells_by_eval_score[2];

    // --- Journal, random generator and pools ---
    // The records applied since the last commit, oldest first.
    std::vector<state_change*> changes;
    // The committed frames, oldest first, newest last, and their records in
    // the order they were applied, the oldest frame's first.
    std::vector<journal_frame> frames;
    std::vector<state_change*> committed_changes;
    // What compact_path_journal knows of the path it read last: the number
    // of its first frame (0 for none), how many committed records it has
    // read up to (the path's compacted records end there) and the targets
    // of the value records it kept; and its list of the stack pushes it has
    // not matched with a pop, kept for its room.
    frame_number compacted_path = 0;
    std::size_t compacted_records = 0;
    path_value_targets compacted_targets;
    std::vector<std::size_t> compacted_pushes;
    // What the applied list records keep for their undo (the contents of
    // the lists they emptied, the places of the elements they removed), in
    // the order the records were applied: their shared stack, whose storage
    // stays from one search path to the next.
    std::vector<std::uintptr_t> kept_list_elements;
    // The number of the last committed frame; never lowered, so no number is
    // given twice.
    frame_number frame_counter;
    // While no record is open and some frame is committed, the newest
    // frame's number together with this count names the journaled state:
    // two such moments with the same name see the same journaled state, so
    // an answer worked out from that state alone may be kept under the name
    // and given again. A frame number is never given twice, and undoing the
    // frames above a frame brings back the state it left. What breaks that
    // adds one here: a compaction (its path becomes one frame under the
    // number of its first), records let go of without their undo, which
    // leave their changes in place, and frames undone under open records.
    // Each game state, worker copies too, keeps its own.
    std::uint64_t journal_reshapes = 0;
    // Where each of this game state's human actions begins, newest last: the
    // number of the first frame of the game loop's step that executed it
    // (see step_first_frame). Each game state keeps its own marks, so a
    // worker copy's undo never uses the numbers of another game state.
    std::vector<frame_number> undo_marks;
    // The frame into which the running step of the game loop closed what
    // building its actions recorded; 0 when the build recorded nothing or
    // no step is running. The step's action, when it becomes an undo mark,
    // marks from there: the build belongs to the step, and an undo of the
    // action takes it back too (the conquest scoring, a cleared pending
    // flag), so that the step is built afresh and its build done once.
    frame_number step_first_frame = 0;
    // Every die roll and random choice of this game draws from it; the
    // journal does not record it.
    boost::rand48 rng;
    int seed;
    std::vector<action_group_list*> free_group_lists;
    // Every group list take_group_list has made, wherever it is now: spare,
    // on the resolution stack, held by a journal record or by a caller.
    std::vector<action_group_list*> all_group_lists;
    // Spare groups: those with room for at most small_group_room actions,
    // and the larger ones apart. Most groups offer one action or a few, and
    // a group taken back keeps its room when it is reused: the small ones
    // serve small offers only, so that the many groups a long search path
    // keeps pending do not each hold the room of the largest offer ever
    // made.
    static constexpr std::size_t small_group_room = 4;
    std::vector<action_group*> free_action_groups;
    std::vector<action_group*> free_large_action_groups;
    std::vector<char*> free_temp_buffers;
    std::vector<char*> temp_buffers_in_use;
    std::vector<std::vector<action*>*> depth_objects;
    std::vector<std::vector<action_group*>*> depth_action_groups;
    int search_depth;
    std::vector<action*> free_objects[object_pool_count];
    // Spare records, one stack per kind, in the order of kinds 9, 1, 2, 23,
    // 3, 13, 14, 21, 22, 5, 8, 4, 18, 6, 7, 10, 11, 12, 15, 17, 19, 20, 24,
    // 25 (see state_change_pool_slot).
    std::vector<state_change*> free_state_changes[state_change_pool_count];
    // Spare hook-list records (kind 16), one stack per hook callable type,
    // indexed by hook_record_slot; made as the types are first used.
    std::vector<std::vector<state_change*>> free_hook_records;

    // --- Resolution and ability bookkeeping ---
    std::vector<action_group_list*> resolution_stack;
    std::vector<action_group*> triggered_queue;
    int_int_map ability_values;
    custom_counter_map custom_counters;

    // --- Turn state (index 0 silver, 1 gold) ---
    player* first_player;
    player* second_player;
    player* action_first_player;
    player* action_second_player;
    player* winner;
    // The text that goes with a winner an ability set; empty otherwise.
    std::string win_reason;
    bool draw;
    // Set when the game loop ended the game because no legal action could
    // be taken and nothing changed: the game then has no winner.
    bool ended_without_action;
    int turn;
    // The steps executed since the turn began, through the journal; a turn
    // that runs past most_steps_in_one_turn sets the draw flag.
    int turn_steps;
    // The groups queued to resolve (triggered abilities and what effects
    // set off) since the phase last offered its own actions, those of that
    // step included: how far the current chain of abilities has run.
    // Through the journal.
    int chain_triggers;
    // Whether a search takes the turn to be one that never ends, and so
    // scores its line or playout where it stands.
    bool turn_beyond_search() const {
        return chain_triggers >= most_chain_triggers_a_search_follows ||
               turn_steps >= most_turn_steps_a_search_follows;
    }
    bool start_game_done;
    int initiative_rolls[2];
    int last_initiative_roll[2];
    spawn_pool* spawn_pools[2];
    int bonus_spawn_points[2];
    int action_phase_modes[4];
    int bonus_conquest[2];
    int victory_points[2];

    // --- Per-turn and per-phase lists ---
    std::vector<zone*> spawn_zones[2];
    std::vector<piece*> shifted_pieces;
    std::vector<zone*> struck_zones;
    std::vector<piece*> marked_for_disruption;
    int scoring_cell_masks[2];
    // The evaluation's positional term of each side, kept while a search
    // runs (see standing_tally.h).
    standing_tally standing;
    std::vector<action*> acting_player_actions;
    std::vector<action*> other_player_actions;
    std::vector<action*> legal_actions;
    // The search's lists beside legal_actions, refilled at every node or
    // step: an alpha-beta node splits its offer straight into its own
    // search_node_actions[search_depth] and search_other_actions; a playout
    // step whose offer mixes both sides gathers the acting side's actions in
    // search_acting_actions. They are apart from the game loop's lists,
    // which hold the candidates of the decision being searched.
    std::vector<action*> search_acting_actions;
    std::vector<action*> search_other_actions;
    // Per search depth, the list a search node walks; made on the first
    // visit of a depth and reused, so a warm search allocates nothing. Adding
    // a deeper list may move the lists (their contents stay where they are),
    // so a node reads its own by index after every child.
    std::vector<std::vector<action*>> search_node_actions;
    std::vector<zone*> spawnable_zones;
    std::vector<piece*> marked_for_destruction[2];
    std::vector<piece*> destroyed_this_turn[2];
    ptr_int_map damage;
    std::vector<activated_ability*> used_spawn_abilities;
    std::vector<activated_ability*> used_abilities;
    action* current_battle;
    bool damage_outside_combat_pending;
    bool unique_conflict_pending;
    int venom_clear_event;
    event_listener expiry_listener;
    std::map<int, std::vector<effect*>*> expiring_effects;
    // The same lists, one per expiry event id in the order of
    // expiry_event_ids, for the walks that ask whether an effect is filed
    // under any of them.
    static const int expiry_list_count = 6;
    std::vector<effect*>* expiry_lists[expiry_list_count] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // The lists of expiring_effects that the expiry listener walks, in the
    // order turn ended, phase exit, combat ended, new turn: each is taken
    // from the map when first wanted (a list, once made, stays the id's for
    // the game state's life), so an event needs no map walk.
    std::vector<effect*>* heard_expiry_lists[4] = {nullptr, nullptr, nullptr, nullptr};

    // --- What this game state made itself and frees when destroyed; the
    // members above that point to such things may be pointed elsewhere ---
    // The phase sequence the constructor made, with its phase objects.
    phase_sequence* own_phase_sequence;
    // The pieces load_warbands loaded and the players setup_game made.
    std::vector<piece*> own_pieces;
    std::vector<player*> own_players;

    // --- Rule hook lists #0 to #53, always the last members ---
    hook_list<int_piece_warband_hook> warband_mini_limit_modifiers;
    hook_list<int_piece_warband_hook> warband_total_limit_modifiers;
    hook_list<int_piece_hook> power_modifiers;
    hook_list<int_piece_hook> defense_modifiers;
    hook_list<int_piece_hook> life_modifiers;
    hook_list<int_list_piece_hook> aspect_modifiers;
    hook_list<int_list_piece_hook> lineage_modifiers;
    hook_list<int_player_hook> initiative_value_modifiers;
    hook_list<int_player_hook> initiative_roll_modifiers;
    hook_list<bool_piece_piece_hook> piece_match_checks;
    hook_list<int_piece_zone_hook> spawn_cost_modifiers;
    hook_list<bool_piece_hook> can_spawn_checks;
    hook_list<bool_player_hook> gets_spawn_phase_checks;
    hook_list<int_piece_hook> spawn_for_destroyed_modifiers;
    hook_list<zone_list_player_piece_hook> spawn_zones_modifiers;
    hook_list<zone_list_player_piece_hook> spawn_cells_modifiers;
    hook_list<bool_zone_player_hook> can_strike_in_cell_checks;
    hook_list<int_attack_hook> num_attack_dice_modifiers;
    hook_list<text_attack_hook> attack_dice_modifiers;
    hook_list<bool_player_hook> can_goto_next_phase_checks;
    hook_list<bool_pieces_int_hook> legal_attackers_checks;
    hook_list<bool_piece_int_hook> can_assign_damage_checks;
    hook_list<int_dice_damage_hook> dice_damage_modifiers;
    hook_list<bool_piece_hook> can_deathblow_checks;
    hook_list<piece_list_zone_player_hook> damage_targets_modifiers;
    hook_list<int_assigned_damage_hook> assigned_damage_modifiers;
    hook_list<int_int_int_ability_hook> combat_damage_bonus_modifiers;
    hook_list<bool_piece_hook> can_be_disrupted_checks;
    hook_list<piece_disrupted_hook> piece_disrupted_hooks;
    hook_list<bool_piece_hook> can_be_destroyed_checks;
    hook_list<destruction_replacement_hook> destruction_replacements;
    hook_list<player_piece_hook> disrupt_chooser_modifiers;
    hook_list<zone_list_player_piece_hook> disrupt_cells_modifiers;
    hook_list<bool_piece_ability_hook> can_use_ability_checks;
    hook_list<activated_list_piece_hook> activated_abilities_modifiers;
    hook_list<triggered_list_piece_hook> triggered_abilities_modifiers;
    hook_list<static_list_piece_hook> static_abilities_modifiers;
    hook_list<bool_piece_ability_hook> can_be_targeted_checks;
    hook_list<piece_list_attack_hook> blade_assignees_modifiers;
    hook_list<piece_list_attack_hook> shield_assignees_modifiers;
    hook_list<int_activated_int_hook> activation_cost_modifiers;
    hook_list<bool_player_piece_hook> can_shift_checks;
    hook_list<bool_player_piece_hook> can_move_checks;
    hook_list<bool_zone_piece_hook> can_shift_to_cell_checks;
    hook_list<can_enter_zone_hook> can_enter_zone_checks;
    hook_list<can_enter_zone_group_hook> can_enter_zone_group_checks;
    hook_list<bool_piece_hook> can_claim_checks;
    hook_list<int_piece_hook> conquest_for_destroyed_modifiers;
    hook_list<bool_player_hook> scores_conquest_for_claiming_checks;
    hook_list<int_zone_piece_hook> claim_conquest_bonus_modifiers;
    hook_list<int_zone_player_hook> cell_conquest_modifiers;
    hook_list<int_player_hook> bonus_conquest_modifiers;
    hook_list<int_player_ability_hook> victory_point_award_modifiers;
    hook_list<int_player_hook> won_turn_victory_point_modifiers;

    // ===== Operations =====

    // --- The random generator ---
    // Seeds this game's generator, and every worker copy's, as srand48 does;
    // a seed of -1 takes the clock's time in seconds.
    void seed_random(int seed);
    // The seed last given to seed_random.
    int get_seed() const;

    // --- Dice: while a side searches, the rolls use that side's preference
    // lists instead of the real die (Silver is asked first) ---
    // One initiative roll for the player. A search whose list for the
    // roller holds nothing but 1 rolls the die's other values in a turn
    // where a 1 is rolled again, lest it reroll for ever.
    int roll_initiative(player* roller);
    // The attack dice of an attack: one face character per die. Tells the
    // listeners of EVENT_ID_ATTACK_DICE_ROLLED and, outside a search, reports
    // the roll as an information line.
    std::string roll_attack_dice(player* roller, action_attack* attack, int count);
    // The attack-die faces the roller's dice are drawn from now: the real
    // die's, or, while a computer side searches, that side's own list for
    // its own dice and its list for the other side's.
    const std::vector<std::string>& attack_faces_for(player* roller);

    // --- Spawn costs and their payment from the spawn pools ---
    // The piece's spawn cost for the zone after the spawn-cost rules, and
    // its own four aspect costs.
    void get_spawn_costs(piece* p, zone* z, int& out_cost, int& out_fear, int& out_valor, int& out_madness,
                         int& out_passion);
    bool can_pay_spawn_cost(piece* p, zone* z, player* pl);
    void pay_spawn_cost(piece* p, zone* z, player* pl);
    // The player's free and encumbered spawn points together.
    int get_spawn_points(player* pl);
    // Appends the zone to the player's spawn zones of this turn (a zone
    // already there is appended again). Journaled.
    void add_spawn_zone(player* pl, zone* z);
    // Sets the piece's damage to 0, giving it an entry when it has none.
    // Journaled.
    void clear_damage(piece* p);

    // --- Activated abilities: their use and the payment of their costs.
    // Spawn-type abilities pay in spawn points and may be used once a turn;
    // blade abilities pay in blades and may be used once until a combat
    // ends, except the multiblade costs, which are never used up; shields
    // pay nothing. ---
    // Records the use when asked (journaled) and answers whether the
    // ability can resolve now.
    bool activate_ability(activated_ability* ability, bool record_use);
    bool was_ability_used(activated_ability* ability);
    // For a spawn-type ability, whether its controller's spawn pool can pay
    // amount points for it; for any other, whether amount blades left cover
    // the blades its activation cost needs.
    bool can_pay_activation_cost(activated_ability* ability, int amount);
    // Pays the cost: amount spawn points from the paying player's pool for a
    // spawn-type ability; for a blade ability, the blades of the activation
    // cost code amount from the paying attack. A payer of the wrong kind
    // for the ability (or none) pays nothing.
    void pay_activation_cost(activated_ability* ability, int amount, const activation_payer& payer);
    // The blades an activation cost code needs: 1 for a single blade or a
    // multiblade, 2 for a double blade or a double multiblade, 3 for a
    // triple blade, 0 for any other code.
    static int blades_for_activation_cost(int activation_cost);

    // --- What a piece can do and costs now, under the rule hooks ---
    // The piece's current activated abilities of the spawn types, of the
    // shield type, or of the two blade types, in their order, into out
    // (emptied first). Whether one can be used now is not asked.
    void get_spawn_abilities(piece* p, std::vector<activated_ability*>& out);
    void get_shield_abilities(piece* p, std::vector<activated_ability*>& out);
    void get_blade_abilities(piece* p, std::vector<activated_ability*>& out);
    // Whether the piece's current aspects (lineages) hold the value; the
    // none value matches an empty list only.
    bool piece_has_aspect(piece* p, int aspect);
    bool piece_has_lineage(piece* p, int lineage);
    // The spawn cost of the piece for its controller: the hook-modified
    // cost at the controller's portal, plus what of each of its printed
    // aspect costs the aspects of the controller's pieces in the graveyards
    // and on the board do not cover.
    int get_total_spawn_cost(piece* p);

    // --- Warbands ---
    // Stores the paths, loads Silver's warband and then Gold's with their
    // start zones, and lists every piece in all_pieces (Silver's in warband
    // order, then Gold's), each piece's index being its position there, and
    // binds their abilities to the game (the players must exist). It stops
    // and answers false, with the reason in message, when a side's file
    // names more pieces than there are tag letters (before loading any of
    // them) or names a piece that has no definition file (after reporting
    // each missing name when report is set).
    bool load_warbands(const std::string& silver_path, const std::string& gold_path, bool report,
                       std::string& message);
    // Makes the side the acting player of every ability of the warband's
    // pieces and binds each to the game, in piece order, static abilities
    // first, then activated, then triggered ones.
    void bind_warband_abilities(const std::vector<piece*>& warband, player* side);
    // Gives the i-th piece the i-th letter as its tag and "Name (letter)" as
    // its display name; pieces beyond the letters are left untagged.
    void tag_warband_pieces(std::vector<piece*>& warband, const std::vector<char>& tag_letters);
    // False, with the reason in message, when a side's warband has more
    // pieces than there are tag letters (load_warbands refuses such a file
    // already); game setup asks before it tags the pieces.
    bool warbands_fit_tag_letters(std::string& message) const;

    // --- Placement and shifting ---
    // Gives each piece of the side's warband its owner, controller and start
    // zone (its own reserves when the warband file named none), enabling the
    // static abilities of a piece that starts in a cell; then sorts the
    // warband by display name. Plain writes: it runs before the first action.
    void setup_player_side(player* p, std::vector<piece*>& warband, bool is_silver);
    // Files the piece into the zone, journaled, with no event; the caller has
    // taken it out of its old zone.
    void add_piece_to_zone(zone* z, piece* p);
    // Records the piece as shifted this phase, reports the shift (outside a
    // search) and moves the piece.
    void shift_piece(piece* p, zone* from, zone* to);

    // --- Game setup ---
    // Makes the game ready to start: creates the players by algorithm (0 a
    // person at the console, 1 to 3 a computer opponent), gives them their
    // zones, portal and spawn pool, loads, tags and places both warbands and
    // checks their legality. Answers whether the game can start; message
    // always receives the verdict ("Warbands have been verified, ready to
    // start", or why not).
    bool setup_game(int silver_algorithm, int gold_algorithm, int phase_depth, int tree_depth, int mc_iterations,
                    int hybrid_turns, int silver_style, int gold_style, bool dice_input, int threads,
                    std::string& message);

    // --- Piece movement ---
    // Moves the piece, journaled, out of the zone it stands in (the named
    // source when it stands nowhere) and onto the end of the destination's
    // list, raises the zone events of the move and EVENT_ID_PIECE_MOVED with
    // the piece as data, whose text, built outside a search only, reads
    // "NAME was moved from A to B" (after "PREFIX: " when a prefix is given).
    void move_piece(piece* p, zone* from, zone* to, bool spawned, const char* prefix);
    // The events of a move that has happened: entering a cell, leaving play
    // (marks, used abilities, damage and control forgotten, static abilities
    // disabled), entering play (static abilities enabled, the unique rule
    // checked) or changing zones, each with its report outside a search.
    void raise_piece_zone_events(zone* to, zone* from, piece* p, bool spawned);
    // Moves with a fixed destination among the owner's zones, from the zone
    // the piece stands in. Removal, sacrifice and banishment record the
    // piece's power there first and notify their own event after the move;
    // the label names what asks for the sacrifice or banishment.
    void remove_piece_from_game(piece* p);
    void sacrifice_piece(piece* p, player* sacrificing, const std::string& label);
    void banish_piece(piece* p, const std::string& label);
    void move_piece_to_graveyard(piece* p);
    void move_spawned_piece(piece* p, zone* from, zone* to);

    // --- Turn and scoring steps ---
    // Resets the turn's values, raises the turn number, restarts the phase
    // sequence and raises EVENT_ID_NEW_TURN, in a search too; outside a
    // search its text announces "Starting turn N".
    void start_turn();
    // Adds the turn's spawn points to the player's pool: the rules' fixed
    // part, the player's bonus and both initiative rolls.
    void grant_turn_spawn_points(player* p);
    // Gives the turn's winner the victory points for a won turn (also in a
    // search); the points won are only shown.
    void announce_turn_winner(player* p, int winner_points, int other_points);
    // One d6 roll for abilities, typed at the console when asked for.
    int roll_d6(player* p);
    // Records the player's shift (1) or strike (2) choice for its current
    // action phase.
    void choose_action_phase_mode(player* p, int mode);

    // --- Zones ---
    // The zone of an enumeration name ("ZONE_C3"); a name that is not a
    // zone's gives Silver's reserves.
    zone* get_zone_by_name(const std::string& name);
    // Whether the zone is a scoring cell for the player's side by the rules
    // configuration: the zone's own flag, false off the board. A claim
    // effect does not change it, so the conditions and rules that ask about
    // scoring cells see the configured ones only.
    bool is_scoring_cell(const zone* z, const player* p) const;
    // Whether the cell counts for the player's conquest: its bit in
    // scoring_cell_masks, which holds the configured scoring cells and the
    // cells a claim effect adds while it lasts. Conquest scoring and what
    // the screen shows of it read this.
    bool counts_for_conquest(const zone* z, const player* p) const;

    // --- The outcome ---
    // The winner when one is set; otherwise the side ahead on victory
    // points; null when the totals are equal. It does not ask whether the
    // game is over.
    player* get_winner() const;
    // The winner as the end of the game names it: the winner set; none
    // after a draw (the draw flag, or the turn limit passed) or an end with
    // no legal action left; otherwise the side ahead, as get_winner. Asked
    // before the end, it answers as get_winner does.
    player* ending_winner() const;
    // Over when a winner or the draw flag is set, when the turn number has
    // passed 200, or, once a turn's conquest has been scored, when the
    // victory-point totals differ and one has reached the victory total.
    bool is_game_over() const;

    // --- Phase and turn resets ---
    // Empties, through the journal, the lists that live for one phase:
    // shifted pieces, disruption and destruction marks, struck cells, damage.
    void clear_phase_lists();
    // Empties the phase's lists, then enters the next phase that is not
    // skipped, through the journal's phase record.
    void advance_phase();
    // The first step of a turn: the turn's players, initiative rolls, spawn
    // zones, action-phase modes and bonus conquest go back to neutral (null,
    // -1, empty, 0), one record per value even when it is neutral already.
    void reset_turn_state();

    // --- Queries: read-only answers about the game. Those that ask a rule
    // hook list go through its runner, so abilities and effects can change
    // the answer. The controller, not the owner, decides what is friendly. ---
    bool is_in_graveyard(const piece* p) const;
    // A creature controlled by the player, other than self.
    bool is_other_friendly_creature(const player* pl, const piece* self, const piece* p) const;
    // A creature not controlled by the player.
    bool is_enemy_creature(const player* pl, const piece* p) const;
    // The piece stands in a scoring cell of its controller's side.
    bool is_in_own_scoring_cell(const piece* p) const;
    bool zone_has_location(const zone* z) const;
    bool zone_has_enemy_creature(const player* pl, const zone* z) const;
    bool zone_has_other_friendly_creature(const player* pl, const piece* self, const zone* z) const;
    // The zone was struck in the current phase.
    bool zone_was_struck(const zone* z) const;
    // Who acts in the current phase: the first or second player of the
    // turn; in the initiative phase the higher initiative value, in the
    // conquest phase the player ahead on victory points (Silver on ties).
    player* get_acting_player();
    // The player credited with the destruction of a piece marked for it
    // (Silver's list first), or null.
    player* get_destroying_player(const piece* p) const;
    // The first other piece of the player (by default the piece's
    // controller) on the board with the piece's unique name, or null.
    piece* find_other_unique_in_play(const piece* p, const player* pl = nullptr) const;
    // The piece and exactly one (has_pair) or two (has_triple) matching
    // pieces stand in its zone.
    bool has_pair(piece* p);
    bool has_triple(piece* p);
    // The damage on the piece, 0 without an entry; adds no entry.
    int get_damage(const piece* p) const;
    // Some damaged piece may now be disrupted or destroyed.
    bool has_pending_damage_results();
    // Whether the game has gone past the point (turn, phase id); the point
    // itself is not past.
    bool is_past_horizon(int turn, int phase_id) const;
    // The point n phases after the present; with n 0 or less the phase id
    // output is left as it was.
    void horizon_after_phases(int& out_turn, int& out_phase_id, int n) const;

    // --- Journaled mutators: each change is a journal record ---
    void add_bonus_conquest(player* pl, int n);
    void add_bonus_spawn_points(player* pl, int n);
    void set_is_creature(piece* p, bool value);
    // Sets the attack's cell, notes the cell as struck this phase and makes
    // the attack the running battle.
    void start_strike(zone* cell, action_attack* attack);
    // Moves the piece into the new controller's list and points its static
    // abilities to that player; nothing when the controller does not change.
    void change_controller(piece* p, player* new_controller);
    // Forgets the abilities the piece used and its damage, and gives it back
    // to its owner: the piece is leaving play.
    void forget_piece_state(piece* p);
    // Raises the unique-conflict flag when another piece of the controller
    // with the same unique name is on the board and the piece is in a cell.
    void check_unique_conflict(piece* p);
    void mark_for_disruption(piece* p);
    // The mark stays with the player first credited.
    void mark_for_destruction(piece* p, player* credited);
    void unmark_piece(piece* p, bool keep_destruction_mark);
    bool is_marked_for_destruction(const piece* p) const;
    bool is_marked_for_disruption(const piece* p) const;

    // --- Combat damage marks ---
    // Measures each damaged piece not in handled (in damage-map order)
    // against its current defense and life. A piece that may only be
    // disrupted, or only destroyed (credited to its controller's opponent),
    // is marked at once and appended to handled, journaled. For a piece that
    // may be both, the controller's opponent is offered the choice: choices
    // (the caller's list, emptied first, so that a warm search step
    // allocates nothing) gets a pooled mark-for-disruption and then a
    // mark-for-destruction action per such piece, and nothing is marked yet.
    void mark_damaged_pieces(std::vector<piece*>* handled, std::vector<action*>& choices);
    // The marked pieces, in list order (Silver's destruction list before
    // Gold's); with a player, only the pieces that player controls.
    std::vector<piece*> get_pieces_marked_for_disruption(player* pl);
    std::vector<piece*> get_pieces_marked_for_destruction(player* pl);

    // --- Damage ---
    // Puts amount more damage on the piece (journaled), tells the listeners
    // of EVENT_ID_DAMAGE_ASSIGNED and, outside a search, reports it. Damage
    // dealt while no battle runs raises damage_outside_combat_pending, so
    // that the next building of the legal actions handles it. Callers pass
    // only amounts above 0. Always true.
    bool assign_damage(player* assigner, piece* p, int amount, int damage_source_flags, void* source);

    // --- Effect durations ---
    // Files an applied effect to end at the event: the start or end of a
    // turn, the end of a phase or a combat. Filed under the start of a
    // combat or the end of the game, it stays in force for the rest of the
    // game. Journaled. Any other id (see is_expiry_event_id) is refused:
    // nothing is filed, and the main game logs "Cannot file effect <text>
    // until event <id>".
    void add_effect_until(int event_id, effect* e);
    // The expiry listener: ends the effects filed under the event, in filing
    // order, and empties the bookkeeping that lives until the event.
    void on_expiry_event(int event_id, game_state* game, const std::string& text, void* data);
    // Binds the expiry listener and registers it, first of all listeners,
    // for the five events it hears. Called once by the constructor; the
    // registrations belong to the starting state, so no undo removes them.
    void register_expiry_listener();
    // Whether the expiry listener hears the event, and so ends the effects
    // filed under it. Effects filed under any other id (the start of a
    // combat, the end of the game) stay in force for the rest of the game.
    static bool expiry_listener_hears(int event_id);

    // --- Legal actions ---
    // Fills legal_actions from the first source that applies: the unique
    // rule, damage dealt outside combat, the top of the resolution stack,
    // the trigger queue (moved onto the stack; nothing is offered then), the
    // start of the game, the current phase.
    void build_legal_actions();
    // The same build for a search, with the offered actions split as they
    // are read from their source, in the order offered: those whose player
    // is acting into acting_actions, all others into other_actions (both
    // emptied first). legal_actions is left as it was.
    void build_legal_actions(const player* acting, std::vector<action*>& acting_actions,
                             std::vector<action*>& other_actions);
    // One group of sacrifices, one per extra copy of a unique piece on the
    // board (Silver's copies first; Gold's only when Silver has none).
    action_group* apply_unique_rule();
    // Appends each action to the acting list when its player is the acting
    // player, to the other list otherwise.
    void split_actions_by_player(const std::vector<action*>& actions, std::vector<action*>& acting,
                                 player*& acting_player, std::vector<action*>& other, player*& other_player);
    // Removes, journaled, the first group of the list that holds the action.
    void remove_group_containing(action* a, action_group_list& list);
    // Appends the group to the trigger queue, journaled.
    void queue_action_group(action_group* group);
    // Moves the queued groups onto the resolution stack as one entry.
    void push_queued_groups();

    // --- Action execution ---
    // Whether either side's computer opponent is searching now: no texts, no
    // log lines and no undo marks are made then, while the rules hear every
    // event as in play. Asked several times by every step, so defined here,
    // where the callers can inline it.
    bool anyone_searching() const {
        return (silver_player != nullptr && silver_player->is_searching) ||
               (gold_player != nullptr && gold_player->is_searching);
    }
    // Runs one action: its step through the journal, then the parent hears
    // of it, then the resolution stack gets, from the top down, the groups
    // triggered abilities queued, the action's own follow-up groups, the
    // action itself when it has steps left, and what remained of the entry it
    // came from. Closes exactly one journal frame and returns its number.
    frame_number execute_action(action* a);
    // The work of execute_action without its log line and without closing
    // a frame: the action's step, its parent told, the resolution stack
    // updated. Its records join the open change list, so a rule can try an
    // action in the middle of its own step and take the trial back with
    // undo_open_changes_to.
    void perform_action(action* a);
    // A new undo action for the player; not pooled.
    action* make_undo_action(player* p);

    // --- The game loop ---
    // Plays the game on this (main) game state until it is over, replaying
    // every executed action in each worker copy, then announces the end.
    void run_game();
    // Asks the side that acts now (or, when it has nothing to do, the other
    // side) to choose among its share of the actions, and executes the
    // choice. Returns the executed action, or null.
    action* ask_acting_player(std::vector<action*>& actions, counterpart_lists* counterparts);
    // Takes a single action unasked (unless a human has just undone), offers
    // a human the undo action last, asks the chooser otherwise and executes
    // the choice. When counterparts is given, it is first filled, per worker
    // copy, with that copy's counterpart of each candidate, position by
    // position. Returns the executed action, or null.
    action* choose_and_execute(player* side, std::vector<action*>& actions, counterpart_lists* counterparts,
                               action_chooser chooser, void* context);
    // The end of a step of the game loop: gives back the text buffers and,
    // while no undo can reach them, the step's temporaries.
    void release_step_temporaries();

    // --- Spawn rules ---
    // Appends to out (not emptied first) the cells the player may spawn into
    // now: of the player's spawn zones of this turn when the player acts,
    // else of the player's open spawn-row cells, each one in which the player
    // controls a piece, or in whose column (same letter) the player does.
    // The portal is never added here.
    void get_spawn_zones(player* pl, std::vector<zone*>& out);

    // --- The journal ---
    // Appends an initialised record to the open change list, then applies it.
    void record_change(state_change* record);
    // Closes the open change list into a new frame and returns its number.
    // An undo mark is kept when the action is a human player's (other than
    // the undo action) and nobody is searching: step_first_frame when the
    // running step set one, else this frame's number.
    frame_number commit_frame(action* act);
    // Closes the open records, when there are any, into a frame of their
    // own (never an undo mark) and returns its number, 0 when there were
    // none. A step calls it once its actions are built: what the building
    // recorded belongs to the position, so the frame of an action then
    // executed and undone by a search holds that action's records only.
    frame_number close_open_changes() {
        return changes.empty() ? 0 : commit_frame(nullptr);
    }
    // Where the records of the frame at that place in frames end in
    // committed_changes: where the next frame's begin, or at the list's end.
    std::size_t frame_records_end(std::size_t index) const {
        return index + 1 < frames.size() ? frames[index + 1].first : committed_changes.size();
    }
    // Undoes committed frames, newest first, down to and including the frame
    // with that number (every frame when none carries it). The open change
    // list is left as it is.
    void undo_to_frame(frame_number number);
    // Takes the newest undo mark and undoes to that frame; does nothing when
    // there is no mark.
    void undo_last_action();
    // Lets go of the committed frames that no undo can reach any more: every
    // frame older than the oldest undo mark, or every frame when there is no
    // mark. Their records are recycled without being undone, and what only
    // they held (popped stack entries, removed spawn batches) goes back to its
    // pool. The game loop calls it at the end of each step, when no search has
    // a frame open, so that a long game keeps only the history a human can
    // still take back.
    void forget_unreachable_frames();
    // For a search path that is only ever taken back whole (a playout,
    // undone to its first frame, never to a frame inside it): lets go of the
    // committed records of the path, from the frame with that number on,
    // that such an undo does not need, and makes the path one frame under
    // that number. Of the records whose undo writes back one saved value
    // (the value records: bool, int, player, zone, piece and untyped
    // pointer; and the phase records) that write one target, the undo of
    // the whole path needs only the oldest: it writes the value the target
    // had before the path last, whatever the newer ones wrote before it. A
    // push on the resolution stack and the pop that takes its entry off
    // again undo to nothing together: both go, and the entry goes back to
    // its pool. Every other record is kept in its order, and no kept
    // record's undo reads what the dropped ones wrote, so the whole undo
    // ends in the same state. Each call reads only the records committed
    // since the last call for the same path. Does nothing when no frame has
    // the number, or when an undo mark lies in the path.
    void compact_path_journal(frame_number first);
    // Takes back the records applied since the last commit, newest first.
    void undo_open_changes();
    // The number of records applied since the last commit.
    std::size_t open_change_count() const;
    // Takes back the open records applied after the first count of them,
    // newest first; the earlier ones stay open.
    void undo_open_changes_to(std::size_t count);
    // Takes the open records applied after the first count of them out of
    // the journal, leaving their changes in place: no undo takes them back.
    void keep_open_changes_after(std::size_t count);

    // --- Event listeners ---
    // Appends the listener to the id's live list, journaled; the id's live
    // and dispatch lists are made on its first registration. No duplicate
    // test: a listener registered twice is called twice.
    void add_event_listener(int event_id, event_listener* listener);
    // The same registration under the name the console uses.
    void register_event_listener(int event_id, event_listener* listener);
    // Removes the first registration of the listener from the id's live
    // list, journaled. Removing a listener that is not registered for the
    // id changes nothing.
    void remove_event_listener(int event_id, event_listener* listener);
    // Whether any listener is registered for the id now. A sender whose
    // event record costs something to build asks first: an event nobody
    // hears needs no record, and sending it would call nobody.
    bool has_event_listeners(int event_id) const {
        const listener_table::entry* lists = listener_index.find(event_id);
        return lists != nullptr && !lists->live->empty();
    }
    // Reports that an ability triggered (EVENT_ID_ABILITY_TRIGGERED): raised
    // with the text when there is one, sent without it (in a search) when it
    // is null. While the report is delivered, trigger_reports_delivering is
    // one higher.
    void report_ability_triggered(const std::string* text);
    // How many reports of a triggered ability are being delivered, one
    // within another. A triggered ability hears such a report only when it
    // is not itself delivered within another: abilities that trigger on any
    // ability's triggering (a piece file can make them) would otherwise set
    // each other, and themselves, off without end within one delivery. Not
    // journaled: back to 0 once each delivery ends.
    int trigger_reports_delivering = 0;

    // --- Journal pools ---
    // Returns an undone record to its kind's spare stack (a hook-list record
    // to its callable type's); any other kind is left alone.
    void recycle_change(state_change* record);
    // The hook-list record put back last on the stack of the slot (see
    // hook_record_slot), or null when there is none.
    state_change* take_hook_record(int slot);
    action_group_list* take_group_list();
    void release_group_list(action_group_list* list);
    // The index in free_state_changes of a record kind, or -1 for kinds 0, 16
    // and numbers out of range.
    static int state_change_pool_slot(int type);

    // --- Search temporaries ---
    // Every step of the game or of a search raises search_depth by one, works,
    // undoes its journal when it is a search step, calls release_temporaries
    // and lowers the depth again. The pooled actions, effects and groups it
    // hands out are filed under the depth and taken back together.

    // Makes sure the depth lists exist for depths 0 to 4 * max_depth - 1.
    // Deeper depths get their lists when they are first reached.
    void init_depth_pools(int max_depth);
    // Hands out an object of the pooled class X (which names its type id in
    // X::class_type_id): the one put back last, or a new one. The object is
    // filed under the current depth; the caller then runs X's init. An
    // object in force never reaches a pool; a debug build stops when one is
    // found there all the same.
    template <typename X>
    X* take_pooled();
    // A spare group for an offer of size actions (with room for them), or a
    // new one; and the place a group taken back goes, by its room.
    action_group* take_action_group(std::size_t size);
    void give_back_action_group(action_group* group);
    // A group holding a copy of the actions, filed under the current depth.
    action_group* make_action_group(const std::vector<action*>& actions);
    // A group holding the one action, filed under the current depth.
    action_group* make_single_action_group(action* a);
    // A 256-character buffer, valid until the next release_temporaries.
    char* get_temp_buffer();
    // Takes back every buffer, and the current depth's objects and groups
    // unless, at depth 1 or less, work is still pending (an entry on the
    // resolution stack, or an effect waiting for an event that will come
    // whose source is itself a pooled object).
    // An object still in force (filed for expiry or holding registrations)
    // stays filed under its depth instead of going back to its pool.
    void release_temporaries();
    // A place in the current depth's lists: how many objects and groups were
    // filed under the depth at some moment.
    struct temporaries_mark {
        std::size_t objects = 0;
        std::size_t groups = 0;
    };
    temporaries_mark mark_temporaries() {
        select_depth_lists();
        temporaries_mark mark;
        mark.objects = listed_objects->size();
        mark.groups = listed_groups->size();
        return mark;
    }
    // For a step that built its offer between the two marks (nothing filed
    // under the current depth since then but what executing one action
    // filed) and then executed that action: gives back what the building
    // filed that nothing holds any more. These are the offered actions
    // (legal_actions, filed in the order they are offered) other than the
    // executed one, unless in force, and the groups neither the resolution
    // stack nor the trigger queue holds. Everything else stays filed, in
    // order.
    void release_unexecuted_offer(const temporaries_mark& before_build, const temporaries_mark& after_build,
                                  const action* executed);
    // For a step of a search path taken back whole (a playout) that follows
    // another: gives back the objects filed under the current depth from
    // index first up to end (what the previous step's execution filed) that
    // an ability offered as alternatives, which this step offered
    // (legal_actions) and did not execute: those that are not in force and
    // that neither the resolution stack nor the trigger queue holds. Only
    // the objects whose parent is never pooled (an ability) are given back:
    // an ability keeps its offer only until it resolves again, while an
    // action or effect that offers may keep a list of what it offered. An
    // alternative that was not picked then holds nothing and nothing holds
    // it, and the next offers reuse it. Answers how many objects went back;
    // the others stay filed, in order.
    std::size_t release_unpicked_alternatives(std::size_t first, std::size_t end, const action* executed);
    // Puts a pooled action or effect back on its type id's stack; any other
    // type id is ignored.
    void recycle_object(action* object);
    // The index in free_objects of a pooled type id, or -1 (see
    // object_pool_slot_table). Known at compile time for a class's own id.
    static constexpr int object_pool_slot(int type_id) {
        const unsigned action_index = static_cast<unsigned>(type_id);
        if (action_index < sizeof(object_pool_slots.actions)) return object_pool_slots.actions[action_index];
        const unsigned effect_index = static_cast<unsigned>(type_id) - static_cast<unsigned>(first_pooled_effect_type);
        if (effect_index < sizeof(object_pool_slots.effects)) return object_pool_slots.effects[effect_index];
        return -1;
    }
    // Whether an object must not be reused yet: it is filed in one of the
    // effect expiry lists, or it holds hook or listener registrations.
    bool is_in_force(const action* object) const;
    // Journaled: the object holds one more (or one fewer) registration, so
    // that it stays out of its pool while any is in force.
    void hold_object(action* object);
    void drop_hold(action* object);

    // --- Record makers: each takes a record of its kind from the pool,
    // initialises it, records it and applies it. ---
    void journal_set_bool(bool* target, bool value);
    void journal_set_int(int* target, int value);
    void journal_set_string(std::string* target, const std::string& value);
    void journal_set_player(player** target, player* value);
    void journal_next_phase(phase_sequence* phases);
    void journal_restart_phases(phase_sequence* phases);
    action_group_list* journal_pop_stack(std::vector<action_group_list*>* stack);
    void journal_push_stack(std::vector<action_group_list*>* stack, action_group_list* list);
    void journal_set_zone(zone** target, zone* value);
    // Puts the piece in zone z (its zone pointer only; the caller files it
    // in the zones' lists) and moves it in the standing tally: one record.
    void journal_piece_zone(piece* p, zone* z);
    // The standing tally's record of a piece that goes from from_zone in
    // from's list to to_zone in to's list (see state_change_standing).
    void journal_standing(piece* p, player* from, zone* from_zone, player* to, zone* to_zone);
    void journal_piece_list(int op, std::vector<piece*>* list, piece* element);
    void journal_effect_list(int op, std::vector<effect*>* list, effect* element);
    void journal_action_group_list(int op, std::vector<action_group*>* list, action_group* element);
    void journal_zone_list(int op, std::vector<zone*>* list, zone* element);
    void journal_set_map_int_bool(int_bool_map* map, int key, bool value);
    void journal_clear_map_int_bool(int_bool_map* map);
    void journal_set_map_int_int(int_int_map* map, int key, int value, bool erase_on_undo);
    void journal_clear_map_int_int(int_int_map* map);
    void journal_clear_spawn_pool(spawn_pool* pool);
    void journal_spawn_pool_entry(int op, spawn_pool* pool, encumbered_spawn_points* element);
    void journal_set_custom_counter(custom_counter_map* map, int key1, counter_key key2, int value);
    void journal_clear_custom_counters(custom_counter_map* map, int key1);
    void journal_set_piece(piece** target, piece* value);
    void journal_event_listener_list(int op, std::vector<event_listener*>* list, event_listener* element);
    void journal_activated_ability_list(int op, std::vector<activated_ability*>* list,
                                        activated_ability* element);
    void journal_set_map_ptr_int(ptr_int_map* map, piece* key, int value, bool erase_on_undo);
    void journal_clear_map_ptr_int(ptr_int_map* map);
    void journal_set_map_ptr_bool(ptr_bool_map* map, void* key, bool value, bool erase_on_undo);
    void journal_clear_map_ptr_bool(ptr_bool_map* map);
    void journal_set_ptr(void** target, void* value);
    void journal_int_list(int op, std::vector<int>* list, int element);

private:
    // A record of the kind: the last one returned to its spare stack, or a
    // new one when the stack is empty.
    template <typename Record>
    Record* take_record(int type);

    // Files an object handed out under the current depth.
    void file_temporary(action* object) {
        select_depth_lists();
        append_to_list(*listed_objects, object);
    }
    // The depth lists of the current depth, created when first needed.
    std::vector<action*>& current_depth_objects() {
        select_depth_lists();
        return *listed_objects;
    }
    std::vector<action_group*>& current_depth_groups() {
        select_depth_lists();
        return *listed_groups;
    }
    // Points listed_objects and listed_groups at the current depth's lists
    // (work outside any step, at depth -1, is filed under depth 0). Most
    // calls find them pointed there already.
    void select_depth_lists() {
        if (search_depth != listed_search_depth) list_depth();
    }
    void list_depth();
    void ensure_depth_lists(int count);
    // The lists of the depth the two above answered for last, and the
    // search depth they were looked up at: a step files many objects at one
    // depth, so the lists are looked up again only when the search depth has
    // changed. Lists are never freed before the game state.
    int listed_search_depth = INT_MIN;
    std::vector<action*>* listed_objects = nullptr;
    std::vector<action_group*>* listed_groups = nullptr;
};

template <typename X>
X* game_state::take_pooled() {
    constexpr int slot = object_pool_slot(X::class_type_id);
    action* reused = nullptr;
    if (slot >= 0 && !free_objects[slot].empty()) {
        reused = free_objects[slot].back();
        free_objects[slot].pop_back();
        // Handing out an object that is still filed or registered would let
        // its next init change an effect that is in force.
        assert(!is_in_force(reused) && "a pooled object in force was taken for reuse");
    }
    // A pool holds only objects of the class whose type id it serves.
    assert(reused == nullptr || dynamic_cast<X*>(reused) != nullptr);
    X* object = reused != nullptr ? static_cast<X*>(reused) : new X();
    file_temporary(object);
    return object;
}
