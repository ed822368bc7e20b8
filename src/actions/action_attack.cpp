/*
 * Provides the shared machinery of an attack. execute dispatches on state to one step per call,
 * and the step reports whether to move on and to which state; the base versions of the steps
 * return false at once. The class also holds journaled counters for damage, blades and dice, and
 * builds the damage-assignment choices. init fills a fresh or pooled object with plain writes,
 * while reinit_journaled makes the same resets through the journal. make_assign_damage_choices
 * fills damage_candidates and damage_eligible; trial_opens_other_candidate reads them while it
 * tries an assignment and takes it back. end clears the current battle for a regular attack and
 * announces the end.
 */
#include "actions/action_attack.h"

#include <algorithm>
#include <cstdint>

#include "actions/action_assign_attack_damage.h"
#include "foundation/count_limits.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

// The event that tells of the end of an attack that is not a strike's.
const int attack_ended_event = 2008;

// An event id travels as the pointer-sized data of an info event, so a listener can tell which
// event the text belongs to.
void* event_data(int event_id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(event_id)); }

bool contains(const std::vector<piece*>& list, const piece* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// A piece with no zone is never on the board here.
bool on_board(const piece* p) { return p->zone != nullptr && p->zone->id >= 6; }

}  // namespace

action_attack::action_attack()
    : cell(nullptr),
      target_cell(nullptr),
      num_attack_dice(0),
      attack_type(ATTACK_TYPE_UNKNOWN),
      damage_source_flags(0),
      damage_left(0),
      blades_left(0),
      counts_as_attack(true),
      attacking_player(nullptr) {}

action_attack::~action_attack() {}

// These are plain writes that the journal does not record; reinit_journaled sets the same values
// through the journal.
void action_attack::init(int attack_type_, int damage_source_flags_, ::player* chooser, ::player* attacking_player_,
                         zone* cell_, zone* target_cell_, int num_attack_dice_, const std::vector<piece*>& attackers_,
                         const std::vector<piece*>& defenders_) {
    attack_type = attack_type_;
    damage_source_flags = damage_source_flags_;
    player = chooser;
    // Cleared so that restore_player finds nothing left from an earlier use of a pooled object.
    previous_player = nullptr;
    attacking_player = attacking_player_;
    cell = cell_;
    target_cell = target_cell_;
    num_attack_dice = num_attack_dice_;
    attackers = attackers_;
    defenders = defenders_;
    state = STATE_START;
    parent = nullptr;
    damage_left = 0;
    blades_left = 0;
    counts_as_attack = true;
    dice_text.clear();
    damaged_pieces.clear();
}

namespace {

// A journaled write of the list, made only when it changes it.
void replace_piece_list(game_state* game, std::vector<piece*>& list, const std::vector<piece*>& values) {
    // Equal lists record nothing. Otherwise the list is emptied in one record and each new piece
    // is added in its own record; for example, going from [a, b] to [b] records one empty and one
    // add.
    if (list == values) return;
    if (!list.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &list, nullptr);
    for (piece* p : values) game->journal_piece_list(STATE_CHANGE_OP_ADD, &list, p);
}

}  // namespace

void action_attack::reinit_journaled(game_state* game, int attack_type_, int damage_source_flags_,
                                     ::player* chooser, ::player* attacking_player_, zone* cell_,
                                     zone* target_cell_, int num_attack_dice_,
                                     const std::vector<piece*>& attackers_,
                                     const std::vector<piece*>& defenders_) {
    // Each field is journaled only when it differs, so an object that already holds these values
    // adds no records.
    if (attack_type != attack_type_) game->journal_set_int(&attack_type, attack_type_);
    if (damage_source_flags != damage_source_flags_)
        game->journal_set_int(&damage_source_flags, damage_source_flags_);
    if (player != chooser) game->journal_set_player(&player, chooser);
    if (previous_player != nullptr) game->journal_set_player(&previous_player, nullptr);
    if (attacking_player != attacking_player_) game->journal_set_player(&attacking_player, attacking_player_);
    if (cell != cell_) game->journal_set_zone(&cell, cell_);
    if (target_cell != target_cell_) game->journal_set_zone(&target_cell, target_cell_);
    if (num_attack_dice != num_attack_dice_) game->journal_set_int(&num_attack_dice, num_attack_dice_);
    replace_piece_list(game, attackers, attackers_);
    replace_piece_list(game, defenders, defenders_);
    if (state != STATE_START) game->journal_set_int(&state, STATE_START);
    if (parent != nullptr) game->journal_set_ptr(reinterpret_cast<void**>(&parent), nullptr);
    if (damage_left != 0) game->journal_set_int(&damage_left, 0);
    if (blades_left != 0) game->journal_set_int(&blades_left, 0);
    if (!counts_as_attack) game->journal_set_bool(&counts_as_attack, true);
    if (!dice_text.empty()) game->journal_set_string(&dice_text, std::string());
    replace_piece_list(game, damaged_pieces, std::vector<piece*>());
}

std::string action_attack::to_string() const { return "Unknown attack"; }

bool action_attack::execute(game_state* game, action_group_list& out) {
    // A state outside the range from start to resolve does nothing and ends the action.
    if (state < STATE_START || state > STATE_RESOLVE_DISRUPTED_DESTROYED) return false;
    bool state_changed = false;
    int next_state = 0;
    bool more = false;
    // Each step sets state_changed and next_state to say whether to move on and where to. The
    // state is written once, after the step, through the journal.
    switch (state) {
    case STATE_START:
        more = step_start(game, &state_changed, &next_state, out);
        break;
    case STATE_ROLL_DICE:
        more = step_roll_dice(game, &state_changed, &next_state, out);
        break;
    case STATE_COUNT_RESULTS:
        more = step_count_results(game, &state_changed, &next_state, out);
        break;
    case STATE_ASSIGN_SHIELD:
        more = step_assign_shield(game, &state_changed, &next_state, out);
        break;
    case STATE_ASSIGN_BLADES:
        more = step_assign_blades(game, &state_changed, &next_state, out);
        break;
    case STATE_ASSIGN_DAMAGE:
        more = step_assign_damage(game, &state_changed, &next_state, out);
        break;
    case STATE_MARK_DISRUPTED_DESTROYED:
        more = step_mark_disrupted_destroyed(game, &state_changed, &next_state, out);
        break;
    case STATE_DEATHBLOWS:
        more = step_deathblows(game, &state_changed, &next_state, out);
        break;
    default:
        more = step_resolve_disrupted_destroyed(game, &state_changed, &next_state, out);
        break;
    }
    if (state_changed) game->journal_set_int(&state, next_state);
    return more;
}

bool action_attack::step_start(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_roll_dice(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_count_results(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_assign_shield(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_assign_blades(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_assign_damage(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_mark_disrupted_destroyed(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_deathblows(game_state*, bool*, int*, action_group_list&) { return false; }
bool action_attack::step_resolve_disrupted_destroyed(game_state*, bool*, int*, action_group_list&) { return false; }

void action_attack::add_blades(game_state* game, int delta) {
    // Blades never fall below 0: 2 left and a delta of -5 leave 0.
    game->journal_set_int(&blades_left, std::max(add_clamped(blades_left, delta), 0));
}

void action_attack::add_attack_dice(game_state* game, int delta) {
    // Dice are kept at 0 or more in the same way as blades.
    game->journal_set_int(&num_attack_dice, std::max(add_clamped(num_attack_dice, delta), 0));
}

void action_attack::add_damage(game_state* game, int delta) {
    // Unlike blades and dice, damage has no floor of 0 here; count_damage_as_rolled is where a
    // negative total is brought back to 0.
    game->journal_set_int(&damage_left, add_clamped(damage_left, delta));
}

void action_attack::count_damage_as_rolled(game_state* game) {
    // Rules that change faces change the shown dice, not the base damage.
    int base = dice_damage(dice_text);
    game->journal_set_string(&dice_text, run_attack_dice_modifiers(game->attack_dice_modifiers, game, dice_text, this));
    // The damage modifiers see the rewritten dice but the base from the rolled ones.
    int damage = run_dice_damage_modifiers(game->dice_damage_modifiers, game, base, dice_text, this);
    game->journal_set_int(&damage_left, add_clamped(damage_left, damage));
    // A negative total, such as 2 left and -5 from the modifiers, becomes 0.
    if (damage_left < 0) game->journal_set_int(&damage_left, 0);
}

void action_attack::add_damaged_piece(game_state* game, piece* p) {
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &damaged_pieces, p);
}

std::string action_attack::cell_text(const std::string& message) const {
    return "[" + (cell != nullptr ? cell->name : std::string()) + "]: " + message;
}

void action_attack::report(game_state* game, const std::string& message, int reported_event) const {
    // No text at all is raised during a search.
    if (game->anyone_searching()) return;
    event_entity::raise_event(EVENT_ID_INFO, game, cell_text(message),
                              reported_event != 0 ? event_data(reported_event) : nullptr);
}

void action_attack::report(game_state* game, const char* message, int reported_event) const {
    if (game->anyone_searching()) return;
    report(game, std::string(message), reported_event);
}

void action_attack::add_damage_choice(game_state* game, piece* p, int amount, std::vector<action*>& out) {
    // Each choice comes from the game's pool and names this attack, so executing it updates this
    // attack's damage left and damaged pieces.
    action_assign_attack_damage* choice = game->take_pooled<action_assign_attack_damage>();
    choice->init(player, p, amount, this);
    out.push_back(choice);
}

void action_attack::make_assign_damage_choices(game_state* game, bool* last_choice, std::vector<action*>& out) {
    // Cleared first so out holds only this call's choices, even when none are offered.
    out.clear();
    // Nothing left to give: amounts of 0 or less are never offered.
    if (damage_left <= 0) {
        *last_choice = true;
        return;
    }

    if (!defenders.empty()) {
        // Named defenders are the candidates as they stand. Otherwise the damage-target modifiers
        // fill the list from the target cell, for the attacking player's opponent, or for null
        // when there is no attacking player.
        damage_candidates = defenders;
    } else {
        run_damage_targets_modifiers(game->damage_targets_modifiers, game, target_cell,
                                     attacking_player != nullptr ? attacking_player->opponent : nullptr,
                                     damage_candidates);
    }

    // The pieces that may take damage now; whether a piece that could
    // otherwise take it was refused by the checks; and how many candidates
    // are not damaged yet (a damaged piece that has left the cell is no
    // candidate any more, and counts for nothing).
    damage_eligible.clear();
    bool refused = false;
    std::size_t undamaged = 0;
    for (piece* candidate : damage_candidates) {
        if (contains(damaged_pieces, candidate)) continue;
        ++undamaged;
        // A piece off the board still counts as undamaged, but it can neither take damage nor
        // count as refused.
        if (!on_board(candidate)) continue;
        if (run_can_assign_damage_checks(game->can_assign_damage_checks, game, candidate, damage_source_flags)) {
            damage_eligible.push_back(candidate);
        } else {
            refused = true;
        }
    }

    if (damage_eligible.empty()) {
        report(game, "No more pieces eligible to assign damage to", 0);
        *last_choice = true;
        return;
    }

    // The last candidate takes all that is left.
    if (undamaged == 1) {
        *last_choice = true;
        // damage_eligible holds exactly this one piece here, since it is not empty and every
        // eligible piece is also undamaged.
        add_damage_choice(game, damage_eligible.front(), damage_left, out);
        return;
    }

    // One piece may take damage, but another is held back by a check that
    // may lift once the first carries enough damage (a bodyguard, trample):
    // offer the amounts from the smallest that lets another piece be
    // damaged.
    // Amounts are tried and offered one by one up to most_offered_choices
    // of them: damage made of numbers at the int limits would otherwise
    // make the list endless. A larger rest is offered whole besides.
    if (refused && damage_eligible.size() == 1) {
        piece* p = damage_eligible.front();
        // Amounts from 1 up to one less than the damage left are tried, at most
        // most_offered_choices of them; the whole amount needs no trial because it is offered
        // anyway.
        const int tried = std::min(damage_left - 1, most_offered_choices);
        for (int amount = 1; amount <= tried; ++amount) {
            // An amount that the modifiers bring to 0 or less cannot lift a check, so it is
            // skipped without a trial.
            if (run_assigned_damage_modifiers(game->assigned_damage_modifiers, game, p, amount, damage_source_flags,
                                              this) <= 0) {
                continue;
            }
            if (trial_opens_other_candidate(game, p, amount)) {
                // For example, were most_offered_choices 3, with 10 left and 2 the first amount
                // that opens another piece, the amounts 2 to 5 are offered and then 10 whole.
                const int last = std::min(damage_left, amount + most_offered_choices);
                for (int offered = amount; offered <= last; ++offered) add_damage_choice(game, p, offered, out);
                if (last < damage_left) add_damage_choice(game, p, damage_left, out);
                return;
            }
        }
        *last_choice = true;
        add_damage_choice(game, p, damage_left, out);
        return;
    }

    // Every amount is offered only to a human player and only outside a search.
    bool every_amount = player != nullptr && player->is_human && !game->anyone_searching();
    for (piece* p : damage_eligible) {
        if (every_amount) {
            // A person may also give a piece nothing.
            const int last = std::min(damage_left, most_offered_choices);
            // With 3 left this offers 0, 1, 2 and 3.
            for (int amount = 0; amount <= last; ++amount) add_damage_choice(game, p, amount, out);
            if (last < damage_left) add_damage_choice(game, p, damage_left, out);
        } else {
            // A computer considers only the damage that reaches the piece's
            // defense, and its life.
            int to_defense = std::min(run_defense_modifiers(game->defense_modifiers, game, p), damage_left);
            int to_life = std::min(run_life_modifiers(game->life_modifiers, game, p), damage_left);
            add_damage_choice(game, p, to_defense, out);
            if (to_life != to_defense) add_damage_choice(game, p, to_life, out);
        }
    }
}

bool action_attack::trial_opens_other_candidate(game_state* game, piece* p, int amount) {
    // The trial is made as in a search: no text, no log line, no undo mark.
    bool was_searching = player != nullptr && player->is_searching;
    if (player != nullptr) player->is_searching = true;

    // The trial runs inside this attack's own execution: its records join
    // the open change list and are taken back from there, so the frame of
    // the running execution is neither split nor closed.
    std::size_t mark = game->open_change_count();
    action_assign_attack_damage* trial = game->take_pooled<action_assign_attack_damage>();
    trial->init(player, p, amount, this);
    // The trial assignment runs against this attack, so the checks below can see the piece
    // carrying the amount.
    game->perform_action(trial);

    bool opened = false;
    for (piece* candidate : damage_candidates) {
        // Already damaged candidates are skipped; any other candidate the checks now allow means
        // the amount opens another piece.
        if (contains(damaged_pieces, candidate)) continue;
        if (run_can_assign_damage_checks(game->can_assign_damage_checks, game, candidate, damage_source_flags)) {
            opened = true;
            break;
        }
    }
    // Everything recorded since the mark, the trial included, is taken back before the searching
    // flag is restored.
    game->undo_open_changes_to(mark);

    if (player != nullptr) player->is_searching = was_searching;
    return opened;
}

void action_attack::end(game_state* game) {
    // Only a regular attack clears current_battle and tells of the end of combat; any other attack
    // tells of an attack's end under its own event.
    if (attack_type == ATTACK_TYPE_REGULAR) {
        game->journal_set_ptr(reinterpret_cast<void**>(&game->current_battle), nullptr);
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, game, this);
        if (!game->anyone_searching())
            event_entity::raise_event(EVENT_ID_INFO, game, "Combat has ended", event_data(EVENT_ID_COMBAT_ENDED));
    } else {
        event_entity::notify_event(attack_ended_event, game, this);
        if (!game->anyone_searching())
            event_entity::raise_event(EVENT_ID_INFO, game, "Attack has ended", event_data(attack_ended_event));
    }
}
