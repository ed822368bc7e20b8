/*
 * Implements Energy Feed with two registrations made by apply. A listener on the end-of-initiative
 * event records in one_rolled whether either player's roll is 1. A spawn-phase hook at the replace
 * layer reads that flag. bind fills the two lambdas whose addresses apply registers.
 */
#include "abilities/library/rule_modifiers/energy_feed.h"

#include "abilities/catalogue/ability_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/value_hook_runners.h"

energy_feed::energy_feed(piece* owner_) : static_ability(ABILITY_TYPE_ENERGY_FEED, owner_), one_rolled(false) {
    desc = "Energy Feed";
    desc_long = "When a 1 is rolled for initiative, this piece's controller still gets a spawn phase.";
}

void energy_feed::bind(game_state*, const std::vector<piece*>&) {
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        listener(event_id, game, text, data);
    };
    hook_function = [this](bool* out, game_state* game, ::player* asked) { return hook(out, game, asked); };
}

void energy_feed::apply(game_state* game) {
    add_hook(game, game->gets_spawn_phase_checks, HOOK_LAYER_REPLACE, &hook_function);
    event_entity::add_event_listener(game, initiative_resolved_event, &listener_function);
}

void energy_feed::unapply(game_state* game) {
    remove_hook(game, game->gets_spawn_phase_checks, HOOK_LAYER_REPLACE, &hook_function);
    event_entity::remove_event_listener(game, initiative_resolved_event, &listener_function);
}

void energy_feed::listener(int, game_state* game, const std::string&, void*) {
    // The flag is cleared first, through the journal, so a turn without a 1, or with the ability
    // out of force, leaves no stale value.
    game->journal_set_bool(&one_rolled, false);
    if (!is_active(game) || !can_use(game)) return;
    // Each roll is read through the initiative roll modifiers, so a modified result of 1 counts
    // for either the silver or the gold player.
    if (run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, game->silver_player) == 1 ||
        run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, game->gold_player) == 1)
        game->journal_set_bool(&one_rolled, true);
}

bool energy_feed::hook(bool* out, game_state*, ::player* asked) {
    // The listener asked is_active and can_use when it set the flag.
    if (asked != owner->controller || !one_rolled) return false;
    *out = true;
    return true;
}
