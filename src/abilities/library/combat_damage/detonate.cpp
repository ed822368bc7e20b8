/*
 * Detonate fires when its owner is declared an attacker. On resolving, it registers a combat-end
 * listener that sacrifices the owner if it still stands in a cell and then unregisters itself.
 */
#include "abilities/library/combat_damage/detonate.h"

#include "abilities/library/combat_damage/bloodthirsty_watch.h"
#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

detonate::detonate(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS) {
    desc = "Detonate";
    desc_long = "When this piece attacks, it is sacrificed at the end of the combat.";
    queue_on_trigger = false;
    // The callback captures this, and it is registered and removed by the address of this same
    // member.
    listener_callback = [this](int id, game_state* game, const std::string& text, void* data) {
        listener(id, game, text, data);
    };
}

detonate::~detonate() {}

bool detonate::should_trigger(game_state* game, void* event_data, bool*) {
    return owner_declared_in_running_attack(game, owner, event_data);
}

bool detonate::resolve(game_state* game) {
    game->add_event_listener(EVENT_ID_COMBAT_ENDED, &listener_callback);
    return false;
}

void detonate::listener(int event_id, game_state* game, const std::string&, void*) {
    if (event_id != EVENT_ID_COMBAT_ENDED) return;
    // An owner that has left the cells by the end of the combat is not sacrificed, but the
    // listener is still removed.
    if (piece_stands_in_cell(owner)) game->sacrifice_piece(owner, player, "Detonate");
    game->remove_event_listener(EVENT_ID_COMBAT_ENDED, &listener_callback);
}
