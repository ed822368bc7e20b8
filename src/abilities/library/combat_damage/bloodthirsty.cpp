/*
 * Runs a triggered ability that sacrifices its attacking owner unless an enemy creature dies
 * during that combat. A declaration including the owner in a running attack triggers it while it
 * is not already watching. resolve starts the combat watch, after which the listener notes enemy
 * destructions and, at combat end, sacrifices the owner when none occurred and ends the watch.
 */
#include "abilities/library/combat_damage/bloodthirsty.h"

#include "abilities/library/combat_damage/bloodthirsty_watch.h"
#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

bloodthirsty::bloodthirsty(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS), listening(false), enemy_destroyed(false) {
    desc = "Bloodthirsty";
    desc_long = "When this piece attacks, it is sacrificed at the end of the combat unless an enemy creature was "
                "destroyed during that combat.";
    // Left unqueued, the trigger resolves when it fires, so the watch starts at once.
    queue_on_trigger = false;
    // The lambda captures `this`, so the watch helpers call back into this ability.
    listener_callback = [this](int id, game_state* game, const std::string& text, void* data) {
        listener(id, game, text, data);
    };
}

bloodthirsty::~bloodthirsty() {}

bool bloodthirsty::should_trigger(game_state* game, void* event_data, bool*) {
    // `listening` stops a second declaration in the same combat from starting a second watch.
    return !listening && owner_declared_in_running_attack(game, owner, event_data);
}

void bloodthirsty::reset(game_state* game, void*) {
    // Both flags are journaled, so a reset also reopens the trigger.
    game->journal_set_bool(&enemy_destroyed, false);
    game->journal_set_bool(&listening, false);
}

bool bloodthirsty::resolve(game_state* game) {
    start_combat_watch(game, &listener_callback, &listening);
    return false;
}

void bloodthirsty::listener(int event_id, game_state* game, const std::string&, void* event_data) {
    // When the helper reports it handled the event, nothing more is done for it.
    if (note_enemy_destroyed(game, owner, event_id, event_data, &enemy_destroyed)) return;
    if (event_id != EVENT_ID_COMBAT_ENDED) return;
    // The sacrifice applies only when the owner still stands in a cell.
    if (!enemy_destroyed && piece_stands_in_cell(owner)) game->sacrifice_piece(owner, player, desc);
    // The watch ends at every combat end, whether or not the owner was sacrificed.
    end_combat_watch(game, &listener_callback, &listening);
}
