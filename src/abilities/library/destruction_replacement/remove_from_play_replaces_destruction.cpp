/*
 * Implements the replacement of destruction by removal from the game in two forms. The static form
 * is a static_hook_ability filed in the destruction replacement list; its hook, bound in bind,
 * claims any piece the conditions select and removes that piece from the game. The activated form
 * offers a piece choice. For the chosen piece it files an effect that removes the piece from the
 * game if it is destroyed, kept until the combat ends, unless such an effect for that piece is
 * already filed.
 */
#include "abilities/library/destruction_replacement/remove_from_play_replaces_destruction.h"

#include <map>

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_remove_from_game_if_target_destroyed.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"

remove_from_play_replaces_destruction::remove_from_play_replaces_destruction(piece* owner_,
                                                                             const condition_list& piece_conditions_,
                                                                             bool always_on, const std::string& desc_,
                                                                             const std::string& desc_long_)
    : static_hook_ability(class_type_id, owner_, &game_state::destruction_replacements, HOOK_LAYER_REPLACE,
                          piece_conditions_, desc_, desc_long_) {
    // persistent records always_on; bind reads it to decide whether to apply at once.
    persistent = always_on;
}

remove_from_play_replaces_destruction::~remove_from_play_replaces_destruction() {}

void remove_from_play_replaces_destruction::bind(game_state* game, const std::vector<piece*>&) {
    hook_callback = [this](game_state* g, bool asking, piece* p, ::player* destroyer, action_destroy* destroy,
                           ability** replacing) { return hook(g, asking, p, destroyer, destroy, replacing); };
    // apply here relies on hook_callback having been set on the line above.
    if (persistent) apply(game);
}

bool remove_from_play_replaces_destruction::hook(game_state* game, bool asking, piece* p, ::player*,
                                                 action_destroy*, ability** replacing) {
    // answers_for, from the base class, decides whether p is selected; false means no answer.
    if (!answers_for(game, p)) return false;
    if (asking) {
        if (replacing != nullptr) *replacing = this;
        return true;
    }
    // p is removed, not the owner, since the rule covers every selected piece.
    game->remove_piece_from_game(p);
    return true;
}

remove_from_play_replaces_destruction_activated::remove_from_play_replaces_destruction_activated(
    piece* owner_, int activation_type_, int activation_cost_, bool is_may_, const condition_list& piece_conditions_,
    const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      is_may(is_may_) {
    desc = desc_;
    desc_long = desc_long_;
}

remove_from_play_replaces_destruction_activated::~remove_from_play_replaces_destruction_activated() {}

bool remove_from_play_replaces_destruction_activated::resolve(game_state* game) {
    // When no matching piece is offered, the resolution is reported at once with the current
    // targets; otherwise the report waits for the choice in on_sub_action_done.
    if (offer_matching_pieces(this, game, piece_conditions, player, desc) == 0) raise_resolved(game, resolved_targets);
    return false;
}

namespace {

// Whether an effect filed to end with the combat already removes the piece
// from the game in place of its destruction.
bool removal_protection_filed_for(game_state* game, piece* p) {
    // Effects filed until EVENT_ID_COMBAT_ENDED sit in a vector under that event id; a missing
    // entry or a null vector means none are filed.
    std::map<int, std::vector<effect*>*>::const_iterator filed = game->expiring_effects.find(EVENT_ID_COMBAT_ENDED);
    if (filed == game->expiring_effects.end() || filed->second == nullptr) return false;
    for (effect* e : *filed->second) {
        // type_id is compared before the static_cast, so only effects of the removal kind are read
        // as that type.
        if (e->type_id != effect_remove_from_game_if_target_destroyed::class_type_id) continue;
        if (static_cast<effect_remove_from_game_if_target_destroyed*>(e)->piece == p) return true;
    }
    return false;
}

}  // namespace

void remove_from_play_replaces_destruction_activated::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_choose_piece::class_type_id) return;
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    // A null choice, or a piece already protected this combat, files nothing and reports nothing.
    if (chosen == nullptr || removal_protection_filed_for(game, chosen)) return;
    effect_remove_from_game_if_target_destroyed* protection =
        game->take_pooled<effect_remove_from_game_if_target_destroyed>();
    protection->init(player, this, game, chosen);
    // The effect is applied at once and filed to expire when the combat ends; only then is the
    // resolution reported for the chosen piece.
    protection->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, protection);
    raise_resolved_for_piece(game, chosen);
}
