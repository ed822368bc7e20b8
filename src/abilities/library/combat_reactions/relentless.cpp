/*
 * Shields every piece damaged by the owner's attack from disruption until the combat ends.
 * should_trigger admits any declaration made during a battle that lists the owner. reset journals
 * the declaration's origin and whether it was a deathblow, and resolve registers combat_listener
 * for damage assignments and for the combat's end. Each damage that from_kept_attack ties to the
 * kept attack gets its own pooled effect. The combat's end unregisters both listeners and clears
 * listening.
 */
#include "abilities/library/combat_reactions/relentless.h"

#include <algorithm>

#include "abilities/library/combat_reactions/local_enemy_creatures.h"
#include "actions/action_attack.h"
#include "effects/effect_pieces_cannot_be_disrupted.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/events/event_info_declared_attackers.h"

relentless::relentless(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS),
      attack(nullptr),
      deathblow_declared(false),
      listening(false) {
    // The lambda captures this, and the registrations hold the listener's address; the destructor
    // empties it.
    combat_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_combat_event(event_id, game, text, data);
    };
    queue_on_trigger = false;
    desc = "Relentless";
    desc_long = "When this creature attacks, pieces damaged by its attack cannot be disrupted this combat.";
    // damaged_ never holds more than one piece, so one slot is enough.
    damaged_.reserve(1);
}

relentless::~relentless() { combat_listener = nullptr; }

bool relentless::should_trigger(game_state* game, void* event_data, bool*) {
    return game->current_battle != nullptr && declared_among_attackers(event_data, owner);
}

void relentless::reset(game_state* game, void* event_data) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // Both fields are journaled, so undoing the declaration restores the earlier origin and flag.
    game->journal_set_ptr(&attack, declared->origin);
    game->journal_set_bool(&deathblow_declared, declared->attack_type == ATTACK_TYPE_DEATHBLOW);
}

// A second attack of the owner in the same combat keeps the one
// registration: the listener ends with the combat, whatever attacked.
bool relentless::resolve(game_state* game) {
    // A second resolve in the same combat stops here, so the listener is never added twice.
    if (listening) return false;
    // Both events share one listener; on_combat_event tells them apart by event id.
    event_entity::add_event_listener(game, EVENT_ID_COMBAT_ENDED, &combat_listener);
    event_entity::add_event_listener(game, EVENT_ID_DAMAGE_ASSIGNED, &combat_listener);
    game->journal_set_bool(&listening, true);
    return false;
}

// A deathblow's declaration names the deathblow, while its damage names the
// deathblow's attack, whose attackers are the declared pieces: a deathblow
// attack of the owner is the one it declared, as a piece makes one
// deathblow a combat.
bool relentless::from_kept_attack(const void* damage_data) const {
    const event_info_damage_assigned* damage = static_cast<const event_info_damage_assigned*>(damage_data);
    if (damage == nullptr || attack == nullptr) return false;
    const int attack_flags = DAMAGE_TYPE_REGULAR_ATTACK | DAMAGE_TYPE_DEATHBLOW_ATTACK | DAMAGE_TYPE_SPECIAL_ATTACK;
    // Damage without any attack flag, such as damage from an ability, never counts.
    if ((damage->damage_flags & attack_flags) == 0) return false;
    // The usual case: the damage's source is the kept origin itself.
    if (damage->source == attack) return true;
    // Otherwise only a deathblow declaration with deathblow damage goes on. A regular attack whose
    // damage names another source returns false here.
    if (!deathblow_declared || (damage->damage_flags & DAMAGE_TYPE_DEATHBLOW_ATTACK) == 0) return false;
    const action_attack* made = static_cast<const action_attack*>(damage->source);
    // The source is read as an action_attack, and the damage counts when the owner is among its
    // attackers.
    return made != nullptr && std::find(made->attackers.begin(), made->attackers.end(), owner) != made->attackers.end();
}

void relentless::on_combat_event(int event_id, game_state* game, const std::string&, void* data) {
    if (event_id == EVENT_ID_COMBAT_ENDED) {
        // Both registrations end together, and listening is cleared so the next combat's resolve
        // registers again.
        event_entity::remove_event_listener(game, EVENT_ID_COMBAT_ENDED, &combat_listener);
        event_entity::remove_event_listener(game, EVENT_ID_DAMAGE_ASSIGNED, &combat_listener);
        game->journal_set_bool(&listening, false);
        return;
    }
    if (event_id != EVENT_ID_DAMAGE_ASSIGNED || !from_kept_attack(data)) return;
    // The one-element list is refilled for each damage, so each effect names only the piece just
    // damaged.
    damaged_.clear();
    damaged_.push_back(static_cast<const event_info_damage_assigned*>(data)->piece);
    effect_pieces_cannot_be_disrupted* hold = game->take_pooled<effect_pieces_cannot_be_disrupted>();
    hold->init(player, this, game, damaged_);
    hold->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, hold);
}
