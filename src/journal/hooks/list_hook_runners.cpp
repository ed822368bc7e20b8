/*
 * Computes the list-valued rule answers: each public runner passes run_list a lambda that writes
 * the rule's default into the caller's list, and run_list decides whether that default runs and
 * which hook layers then edit the list. Aspect questions are also tracked per thread.
 * aspect_question_scope counts how deeply nested they are. aspect_question_pass opens a numbered
 * pass and restores the outer pass when it closes. shared_question gives a pass number only to
 * questions asked directly under the pass holder, so needs_answer can skip work already done
 * within the same pass.
 */
#include "journal/hooks/list_hook_runners.h"

#include <atomic>
#include <cstddef>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/grants/gain_aspects.h"
#include "abilities/library/grants/gain_aspects_fixed.h"
#include "actions/action_regular_attack.h"
#include "conditions/condition.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/aspect_question_pass.h"
#include "journal/hooks/hook_layer_walk.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// How many aspect questions this thread is answering, one inside another.
thread_local int aspect_question_level = 0;
// The aspect question pass open on this thread: its game, its number and
// the level of the questions its holder asks.
thread_local const game_state* open_pass_game = nullptr;
// Zero means no pass is open; pass numbers start at 1 because the constructor adds 1 to
// fetch_add's result.
thread_local unsigned long long open_pass_number = 0;
thread_local int open_pass_level = 0;
// The number of the last pass opened on any thread.
std::atomic<unsigned long long> last_pass_number(0);

// Counts one aspect question for the length of its answer.
class aspect_question_scope {
public:
    aspect_question_scope() { ++aspect_question_level; }
    ~aspect_question_scope() { --aspect_question_level; }
    // Copying is deleted so that each increment is matched by exactly one decrement in the
    // destructor.
    aspect_question_scope(const aspect_question_scope&) = delete;
    aspect_question_scope& operator=(const aspect_question_scope&) = delete;
};

// The list-runner pattern: layer 0 when visited, the default unless a
// layer-0 hook answered, then the further layers from first_after to
// last_layer (layer 2 skipped when skip_restrict is set).
template <typename Hook, typename List, typename Default, typename... Args>
void run_list(hook_list<Hook>& list, bool visit_replace, int first_after, int last_layer, bool skip_restrict,
              List& working, Default default_rule, game_state* game, Args&... args) {
    // With no hooks at all, only the default fills the list, which gives the same result as
    // walking empty layers.
    if (list.empty()) {
        default_rule();
        return;
    }
    bool answered = false;
    // When a layer-0 hook answers true, the default is skipped and the list stays as the hooks
    // left it.
    if (visit_replace) answered = call_every_hook(list.layers[HOOK_LAYER_REPLACE], working, game, args...);
    // Defaults that assign overwrite any edits made by layer-0 hooks that did not answer; defaults
    // that append keep those edits ahead of the default entries.
    if (!answered) default_rule();
    // Example: first_after 1, last_layer 3 and skip_restrict true visit layers 1 and 3;
    // first_after 1 and last_layer 1 visit only layer 1.
    for (int layer = first_after; layer <= last_layer; ++layer) {
        if (skip_restrict && layer == HOOK_LAYER_RESTRICT) continue;
        call_every_hook(list.layers[layer], working, game, args...);
    }
}


// True when any ability in the list carries a condition of the in-scoring-cell type; it is a
// template so it serves all three ability vectors.
template <typename Ability>
bool tests_scoring_cell(const std::vector<Ability*>& abilities) {
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const condition_list& conditions = abilities[i]->conditions;
        for (std::size_t j = 0; j < conditions.size(); ++j) {
            if (conditions[j]->type_id == CONDITION_TYPE_IN_SCORING_CELL) return true;
        }
    }
    return false;
}

// Whether one of the piece's own abilities (not the hook results) has a
// scoring-cell condition.
bool has_scoring_cell_condition(const piece* p) {
    // Only the piece's own vectors are checked, so abilities granted by hooks are never seen here.
    return tests_scoring_cell(p->static_abilities) || tests_scoring_cell(p->triggered_abilities) ||
           tests_scoring_cell(p->activated_abilities);
}

bool holds_creature_of(const zone* cell, const player* controller) {
    for (std::size_t i = 0; i < cell->pieces.size(); ++i) {
        const piece* q = cell->pieces[i];
        if (q->is_creature && q->controller == controller) return true;
    }
    return false;
}

// Every cell holding a creature of the spawned piece's controller. A person
// choosing outside a search is offered them all; otherwise the controller's
// own portal is left out, or, for a piece whose abilities test for a scoring
// cell, only the player's scoring cells stay.
void spawn_cell_rule(game_state* game, player* pl, piece* p, zone_list& cells) {
    player* controller = p->controller;
    // A human controller outside any search is offered every occupied cell, including its own
    // portal.
    bool offer_every_cell = controller->is_human && !game->anyone_searching();
    // The scoring test only applies when not every cell is offered.
    bool scoring_only = !offer_every_cell && has_scoring_cell_condition(p);
    for (std::size_t i = 0; i < game->cells.size(); ++i) {
        zone* cell = game->cells[i];
        // Example: A is the controller's portal and holds its creature, B holds its creature, C
        // holds none; for a non-human piece without a scoring condition, cells ends as [B].
        if (!holds_creature_of(cell, controller)) continue;
        if (offer_every_cell) {
            cells.push_back(cell);
        } else if (scoring_only) {
            // The scoring test uses pl, the player asked about, not the piece's controller; the
            // portal is not excluded in this branch.
            if (game->is_scoring_cell(cell, pl)) cells.push_back(cell);
        } else if (cell != controller->portal) {
            cells.push_back(cell);
        }
    }
}

// Asks the game's can-enter checks under the piece's controller, neither ignoring stacking nor
// spawning.
bool may_enter(game_state* game, zone* cell, piece* p) {
    return run_can_enter_zone_checks(game->can_enter_zone_checks, game, cell, p, p->controller, false, false);
}

// The empty cells the piece may enter, least valuable to the chooser's
// opponent first, then the chooser's own portal when the piece is not an
// enemy creature of the chooser. The opponent's ordering already leaves the
// chooser's portal out.
void disruption_cell_rule(game_state* game, player* chooser, piece* p, zone_list& cells) {
    // Index 1 is used for a silver chooser, otherwise 0; the stored order is kept, and it sets the
    // order of the result.
    const zone_list& candidates = game->cells_by_eval_score[chooser->is_silver ? 1 : 0];
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        zone* cell = candidates[i];
        // Occupied cells are rejected before the hook-running may_enter check is asked.
        if (cell->pieces.empty() && may_enter(game, cell, p)) cells.push_back(cell);
    }
    zone* portal = chooser->portal;
    if (portal != nullptr && !game->is_enemy_creature(chooser, p) && may_enter(game, portal, p) &&
        portal->pieces.empty()) {
        cells.push_back(portal);
    }
}

}  // namespace

// Layer 0 is not visited, so out is always replaced by the piece's own abilities before layers 1
// and 3 run.
void run_activated_abilities_modifiers(hook_list<activated_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<activated_ability*>& out) {
    run_list(list, false, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, true, out,
             [&out, p]() { out.assign(p->activated_abilities.begin(), p->activated_abilities.end()); }, game, p);
}

void run_triggered_abilities_modifiers(hook_list<triggered_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<triggered_ability*>& out) {
    run_list(list, false, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, true, out,
             [&out, p]() { out.assign(p->triggered_abilities.begin(), p->triggered_abilities.end()); }, game, p);
}

void run_static_abilities_modifiers(hook_list<static_list_piece_hook>& list, game_state* game, piece* p,
                                    std::vector<static_ability*>& out) {
    run_list(list, false, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, true, out,
             [&out, p]() { out.assign(p->static_abilities.begin(), p->static_abilities.end()); }, game, p);
}

// Saves the pass already open on this thread and opens a new one. The atomic counter keeps pass
// numbers distinct across threads, and the current question level marks where the holder asks.
aspect_question_pass::aspect_question_pass(const game_state* game)
    : outer_game_(open_pass_game), outer_number_(open_pass_number), outer_level_(open_pass_level) {
    open_pass_game = game;
    open_pass_number = last_pass_number.fetch_add(1, std::memory_order_relaxed) + 1;
    open_pass_level = aspect_question_level;
}

// Restores the outer pass, so passes on a thread must close in the reverse order they were opened.
aspect_question_pass::~aspect_question_pass() {
    open_pass_game = outer_game_;
    open_pass_number = outer_number_;
    open_pass_level = outer_level_;
}

unsigned long long aspect_question_pass::shared_question(const game_state* game) {
    // Example: a pass opened at level 0, then an aspect question raises the level to 1 and gets
    // the pass number; a question nested inside it runs at level 2 and gets 0, as does any
    // question about another game.
    if (open_pass_game != game || aspect_question_level != open_pass_level + 1) return 0;
    return open_pass_number;
}

// Returns false only when answered_pass already holds this same nonzero pass; outside a pass it
// stores 0 and always asks for a fresh answer.
bool aspect_question_pass::needs_answer(const game_state* game, unsigned long long& answered_pass) {
    const unsigned long long pass = shared_question(game);
    if (pass != 0 && pass == answered_pass) return false;
    answered_pass = pass;
    return true;
}

void run_aspect_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p,
                          std::vector<int>& aspects) {
    // Held for the whole run, so the hooks run one level deeper than the caller.
    const aspect_question_scope question;
    // Only layers 0 and 1 are ever visited for aspects; hooks in layers 2 and 3 are never called.
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_MODIFY, false, aspects,
             [&aspects, p]() { aspects.assign(p->aspects.begin(), p->aspects.end()); }, game, p);
}

bool run_uniform_aspect_grants(hook_list<int_list_piece_hook>& list, game_state* game, piece* p,
                               std::vector<int>& granted) {
    // Any layer-0 hook could replace the list per piece, so the shortcut is refused before any
    // hook is asked.
    if (!list.layers[HOOK_LAYER_REPLACE].empty()) return false;
    // A listening tally hears each answer, one per piece asked.
    if (game->ability_uses != nullptr && !game->anyone_searching()) return false;
    const std::vector<int_list_piece_hook*>& grants = list.layers[HOOK_LAYER_MODIFY];
    // target<T>() is non-null only when the std::function holds exactly that callable type, so any
    // other grant refuses the shortcut; an empty layer 1 passes and yields an empty granted.
    for (const int_list_piece_hook* hook : grants) {
        if (hook->target<gain_aspects::hook_call>() == nullptr &&
            hook->target<gain_aspects_fixed::hook_call>() == nullptr) {
            return false;
        }
    }
    granted.clear();
    // Each grant appends what the list does not hold yet, as it does for a
    // piece's own aspects; asked in layer order as the runner asks them.
    const aspect_question_scope question;
    // The grants are called directly with their return values ignored, starting from an empty list
    // instead of the piece's aspects.
    for (std::size_t i = 0; i < grants.size(); ++i) (*grants[i])(granted, game, p);
    return true;
}

std::vector<int> run_lineage_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p) {
    // Convenience form: it builds a new vector on every call.
    std::vector<int> lineages;
    run_lineage_modifiers(list, game, p, lineages);
    return lineages;
}

void run_lineage_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p,
                           std::vector<int>& lineages) {
    // Cleared first so that layer-0 hooks start from an empty list rather than the caller's stale
    // contents.
    lineages.clear();
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, false, lineages,
             [&lineages, p]() { lineages.assign(p->lineages.begin(), p->lineages.end()); }, game, p);
}

void run_spawn_zones_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game, player* pl,
                               piece* p, zone_list& zones) {
    // Appends without clearing, so anything the caller's list already held stays in front, and
    // layer-0 hooks see it too.
    auto default_zones = [game, pl, &zones]() {
        game->get_spawn_zones(pl, zones);
        // A side whose portal the rules name no cell for has none to add.
        if (pl->portal != nullptr) zones.push_back(pl->portal);
    };
    // Layer 2 is skipped, so only layers 1 and 3 run after the default.
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, true, zones, default_zones, game, pl, p);
}

void run_spawn_zones_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game, player* pl,
                               piece* p, zone_list& zones, const zone_list& default_zones) {
    // Copies the caller's precomputed default to the end of the list instead of asking the game
    // again.
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, true, zones,
             [&zones, &default_zones]() { zones.insert(zones.end(), default_zones.begin(), default_zones.end()); },
             game, pl, p);
}

void run_spawn_cells_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game, player* pl,
                               piece* p, zone_list& cells) {
    // Emptied here, unlike the spawn-zone runners, which only append.
    cells.clear();
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, false, cells,
             [game, pl, p, &cells]() { spawn_cell_rule(game, pl, p, cells); }, game, pl, p);
}

void run_disrupt_cells_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game,
                                 player* chooser, piece* p, zone_list& cells) {
    cells.clear();
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, false, cells,
             [game, chooser, p, &cells]() { disruption_cell_rule(game, chooser, p, cells); }, game, chooser, p);
}

void run_blade_assignees_modifiers(hook_list<piece_list_attack_hook>& list, game_state* game,
                                   action_regular_attack* attack, piece_list& pieces) {
    // The default places the attackers still in a board cell first, then the attacking player's
    // locations in the attack's cell.
    pieces.clear();
    auto default_assignees = [attack, &pieces]() {
        for (std::size_t i = 0; i < attack->attackers.size(); ++i) {
            piece* attacker = attack->attackers[i];
            if (attacker->zone != nullptr && is_board_cell(attacker->zone)) pieces.push_back(attacker);
        }
        const piece_list& in_cell = attack->cell->pieces;
        for (std::size_t i = 0; i < in_cell.size(); ++i) {
            if (in_cell[i]->is_location && in_cell[i]->controller == attack->attacking_player) {
                pieces.push_back(in_cell[i]);
            }
        }
    };
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, false, pieces, default_assignees, game, attack);
}

void run_damage_targets_modifiers(hook_list<piece_list_zone_player_hook>& list, game_state* game, zone* z,
                                  player* pl, piece_list& pieces) {
    pieces.clear();
    auto default_targets = [z, pl, &pieces]() {
        for (std::size_t i = 0; i < z->pieces.size(); ++i) {
            if (z->pieces[i]->is_creature && z->pieces[i]->controller == pl) pieces.push_back(z->pieces[i]);
        }
    };
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, false, pieces, default_targets, game, z, pl);
}

void run_shield_assignees_modifiers(hook_list<piece_list_attack_hook>& list, game_state* game,
                                    action_regular_attack* attack, piece_list& pieces) {
    pieces.clear();
    auto default_assignees = [attack, &pieces]() {
        // The defender is taken to be the attacking player's opponent; only that player's
        // creatures in the cell are listed.
        const player* defender = attack->attacking_player->opponent;
        const piece_list& in_cell = attack->cell->pieces;
        for (std::size_t i = 0; i < in_cell.size(); ++i) {
            if (in_cell[i]->is_creature && in_cell[i]->controller == defender) pieces.push_back(in_cell[i]);
        }
    };
    run_list(list, true, HOOK_LAYER_MODIFY, HOOK_LAYER_FINAL, false, pieces, default_assignees, game, attack);
}
