#pragma once

// What the abilities that sacrifice their owner at the end of a combat in
// which it attacked share.

#include <vector>

#include "journal/events/event_listener.h"

class game_state;
class piece;

// The owner is among the declared attackers of the event record, and an
// attack is running.
bool owner_declared_in_running_attack(game_state* game, const piece* owner, void* declared_attackers);

// Starts the watch over the running combat: the listener hears piece
// destructions and the end of the combat, and listening is set, journaled.
void start_combat_watch(game_state* game, event_listener* listener, bool* listening);

// Ends the watch: the listener is taken off both events and listening is
// cleared, journaled.
void end_combat_watch(game_state* game, event_listener* listener, bool* listening);

// For a piece destruction event: sets enemy_destroyed, journaled, when the
// destroyed piece is an enemy creature of the owner's controller, and
// answers true. Answers false for any other event.
bool note_enemy_destroyed(game_state* game, const piece* owner, int event_id, void* event_data,
                          bool* enemy_destroyed);
