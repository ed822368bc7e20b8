#include "abilities/library/combat_damage/bloodthirsty.h"

#include "abilities/library/combat_damage/bloodthirsty_watch.h"
#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"

bloodthirsty::bloodthirsty(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS), listening(false), enemy_destroyed(false) {
    desc = "Bloodthirsty";
    desc_long = "When this piece attacks, it is sacrificed at the end of the combat unless an enemy creature was "
                "destroyed during that combat.";
    queue_on_trigger = false;
    listener_callback = [this](int id, game_state* game, const std::string& text, void* data) {
        listener(id, game, text, data);
    };
}

bloodthirsty::~bloodthirsty() {}

bool bloodthirsty::should_trigger(game_state* game, void* event_data, bool*) {
    return !listening && owner_declared_in_running_attack(game, owner, event_data);
}

void bloodthirsty::reset(game_state* game, void*) {
    game->journal_set_bool(&enemy_destroyed, false);
    game->journal_set_bool(&listening, false);
}

bool bloodthirsty::resolve(game_state* game) {
    game->add_event_listener(EVENT_ID_COMBAT_ENDED, &listener_callback);
    game->add_event_listener(EVENT_ID_PIECE_DESTROYED, &listener_callback);
    game->journal_set_bool(&listening, true);
    return false;
}

void bloodthirsty::listener(int event_id, game_state* game, const std::string&, void* event_data) {
    if (event_id == EVENT_ID_PIECE_DESTROYED) {
        const event_info_piece_destroyed* destroyed = static_cast<const event_info_piece_destroyed*>(event_data);
        if (destroyed != nullptr && game->is_enemy_creature(owner->controller, destroyed->piece)) {
            game->journal_set_bool(&enemy_destroyed, true);
        }
        return;
    }
    if (event_id != EVENT_ID_COMBAT_ENDED) return;
    if (!enemy_destroyed && piece_stands_in_cell(owner)) game->sacrifice_piece(owner, player, desc);
    game->remove_event_listener(EVENT_ID_COMBAT_ENDED, &listener_callback);
    game->remove_event_listener(EVENT_ID_PIECE_DESTROYED, &listener_callback);
    game->journal_set_bool(&listening, false);
}
