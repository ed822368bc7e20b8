/*
 * Implements a delayed bonus for a chosen piece's destruction. resolve offers the matching pieces.
 * The finished choice files a pooled marker until the expiry event, holding the piece, the
 * ability's player and the calculated amount. A destruction listener registered at bind scans the
 * markers filed under that event for ones from this ability on the destroyed piece. Each such
 * marker pays its amount once as bonus spawn points and then forgets its piece.
 */
#include "abilities/library/spawn_points/bonus_spawn_if_selected_destroyed_activated.h"

#include <map>

#include "abilities/framework/action_and.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_bonus_spawn_if_destroyed.h"
#include "game/expiry_events.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"

bonus_spawn_if_selected_destroyed_activated::bonus_spawn_if_selected_destroyed_activated(
    piece* owner_, const condition_list& piece_conditions_, ::calculation* calculation_, int expire_id_,
    const std::string& desc_, const std::string& desc_long_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      calculation(calculation_),
      piece_conditions(piece_conditions_),
      expire_id(expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bonus_spawn_if_selected_destroyed_activated::~bonus_spawn_if_selected_destroyed_activated() {}

void bonus_spawn_if_selected_destroyed_activated::bind(game_state* game, const std::vector<piece*>&) {
    // The listener is a member, so the address handed to add_event_listener stays valid for as
    // long as the ability does.
    destroyed_listener_ = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_piece_destroyed(event_id, g, text, data);
    };
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DESTROYED, &destroyed_listener_);
}

bool bonus_spawn_if_selected_destroyed_activated::resolve(game_state* game) {
    offer_matching_pieces(this, game, piece_conditions, player, desc);
    return false;
}

void bonus_spawn_if_selected_destroyed_activated::on_sub_action_done(game_state* game, action* child, bool) {
    // The only alternatives are this ability's own piece choices.
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    // The amount is fixed here. For example, a value of 3 now pays 3 even if the calculation reads
    // 0 at the destruction.
    const int amount = calculation_value(calculation, game, this, calculation_extra::none());
    if (is_expiry_event_id(expire_id)) {
        effect_bonus_spawn_if_destroyed* marker = game->take_pooled<effect_bonus_spawn_if_destroyed>();
        // The ability's player is both the marker's player and its receiver, so the bonus goes to
        // whoever activated the ability.
        marker->init(player, this, chosen, player, amount);
        marker->apply(game);
        game->add_effect_until(expire_id, marker);
    }
    raise_resolved_for_piece(game, chosen);
}

void bonus_spawn_if_selected_destroyed_activated::on_piece_destroyed(int, game_state* game, const std::string&,
                                                                     void* data) {
    // Event data that is null carries no piece, so no marker can be matched.
    if (data == nullptr) return;
    piece* destroyed = static_cast<event_info_piece_destroyed*>(data)->piece;
    // Only the list filed under this ability's own expire_id is searched. Markers are recognised
    // by source and type id, because the list can hold other effects too.
    std::map<int, std::vector<effect*>*>::iterator filed = game->expiring_effects.find(expire_id);
    if (filed == game->expiring_effects.end() || filed->second == nullptr) return;
    for (effect* e : *filed->second) {
        if (e->source != this || e->type_id != effect_bonus_spawn_if_destroyed::class_type_id) continue;
        effect_bonus_spawn_if_destroyed* marker = static_cast<effect_bonus_spawn_if_destroyed*>(e);
        // Markers of this ability on other pieces are left alone.
        if (marker->piece != destroyed) continue;
        // Once per marker: it forgets its piece, and stays filed until its
        // event without effect.
        game->journal_set_piece(&marker->piece, nullptr);
        // A recorded amount of 0 or less, or a null receiver, still clears the piece but pays
        // nothing.
        if (marker->amount > 0 && marker->receiving_player != nullptr) {
            game->add_bonus_spawn_points(marker->receiving_player, marker->amount);
        }
    }
}
