/*
 * Helpers for abilities that watch a combat their owner attacked in. One tests whether the owner
 * is among the declared attackers. A pair registers and unregisters one listener on both the
 * combat-end and piece-destruction events and keeps a journaled listening flag in step. One notes
 * an enemy creature's destruction. Start and end must be called as a pair with the same listener
 * pointer, or one registration is left behind.
 */
#include "abilities/library/combat_damage/bloodthirsty_watch.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_piece_destroyed.h"

bool owner_declared_in_running_attack(game_state* game, const piece* owner, void* declared_attackers) {
    // With no running battle or no event record, the owner never counts as attacking.
    if (game->current_battle == nullptr || declared_attackers == nullptr) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(declared_attackers);
    return std::find(declared->attackers.begin(), declared->attackers.end(), owner) != declared->attackers.end();
}

void start_combat_watch(game_state* game, event_listener* listener, bool* listening) {
    game->add_event_listener(EVENT_ID_COMBAT_ENDED, listener);
    game->add_event_listener(EVENT_ID_PIECE_DESTROYED, listener);
    game->journal_set_bool(listening, true);
}

void end_combat_watch(game_state* game, event_listener* listener, bool* listening) {
    game->remove_event_listener(EVENT_ID_COMBAT_ENDED, listener);
    game->remove_event_listener(EVENT_ID_PIECE_DESTROYED, listener);
    game->journal_set_bool(listening, false);
}

bool note_enemy_destroyed(game_state* game, const piece* owner, int event_id, void* event_data,
                          bool* enemy_destroyed) {
    // Any destruction event answers true, even with a null record or a destroyed piece that is not
    // an enemy; only the flag write depends on those.
    if (event_id != EVENT_ID_PIECE_DESTROYED) return false;
    const event_info_piece_destroyed* destroyed = static_cast<const event_info_piece_destroyed*>(event_data);
    if (destroyed != nullptr && game->is_enemy_creature(owner->controller, destroyed->piece)) {
        game->journal_set_bool(enemy_destroyed, true);
    }
    return true;
}
