/*
 * Carries out Provoke with two callables that bind fills with lambdas capturing this. resolve
 * registers the phase hook and the turn-end listener together, unless the hook is already present.
 * on_turn_ended removes both and resets activations to zero. reset counts activations through the
 * journal, so an undo restores them.
 */
#include "abilities/library/restrictions/provoke.h"

#include <algorithm>
#include <vector>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

provoke::provoke(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), activations(0) {
    // Fixed text; unlike the other abilities, Provoke's record carries no desc.
    desc = "Provoke";
    desc_long =
        "Until the end of the turn, your opponent cannot choose to shift in his first action phase while one of "
        "his creatures is in this creature's cell.";
}

provoke::~provoke() {
    // Clears both callables, so their captured this is dropped along with the object.
    turn_end_listener = nullptr;
    shift_hook = nullptr;
}

void provoke::bind(game_state*, const std::vector<piece*>&) {
    // Must run before resolve, which registers the addresses of these members; a hook that is
    // still empty would be registered as it stands.
    shift_hook = [this](bool* answer, game_state* g, ::player* asked) { return can_shift_hook(answer, g, asked); };
    turn_end_listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_turn_ended(event_id, g, text, data);
    };
}

// Incremented through the journal, so undoing a search step restores the count.
void provoke::reset(game_state* game) { game->journal_set_int(&activations, activations + 1); }

bool provoke::resolve(game_state* game) {
    const std::vector<bool_player_hook*>& replacing = game->can_goto_next_phase_checks.layers[HOOK_LAYER_REPLACE];
    // Only the hook is looked for. The hook and the listener are added and removed as a pair, so
    // the hook being present stands for both. Example: two resolved activations in one turn; the
    // first registers, and the second only reports.
    if (std::find(replacing.begin(), replacing.end(), &shift_hook) == replacing.end()) {
        event_entity::add_event_listener(game, EVENT_ID_TURN_ENDED, &turn_end_listener);
        register_hook(game, game->can_goto_next_phase_checks, HOOK_LAYER_REPLACE, &shift_hook);
    }
    // The report is made whether or not anything was registered.
    raise_resolved(game, resolved_targets, class_type_id);
    return false;
}

// Returns true only after setting *answer to false. Every false return leaves the answer to the
// other hooks.
bool provoke::can_shift_hook(bool* answer, game_state* game, ::player* asked) {
    if (asked == nullptr || owner->controller == nullptr || asked != owner->controller->opponent) return false;
    // The phase is read through the current index, and only the two first action phase ids count.
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    if (phase_id != PHASE_ID_ACTION1_P1 && phase_id != PHASE_ID_ACTION1_P2) return false;
    if (owner->zone == nullptr) return false;
    for (const piece* p : owner->zone->pieces) {
        // A single enemy creature in the owner's cell is enough to forbid the shift.
        if (game->is_enemy_creature(owner->controller, p)) {
            *answer = false;
            return true;
        }
    }
    return false;
}

void provoke::on_turn_ended(int, game_state* game, const std::string&, void*) {
    // The hook is removed before the listener; activations then go back to zero through the
    // journal.
    unregister_hook(game, game->can_goto_next_phase_checks, HOOK_LAYER_REPLACE, &shift_hook);
    event_entity::remove_event_listener(game, EVENT_ID_TURN_ENDED, &turn_end_listener);
    game->journal_set_int(&activations, 0);
}
