/*
 * Implements a veto hook on the game's can-be-disrupted checks, plus an optional event follow-up.
 * bind installs the hook callable in every case. Only with the follow-up on does it reserve
 * scratch room and register a single listener for three events. The listener pulls the struck
 * piece and its former zone out of the event data and passes the grant to
 * grant_cannot_be_disrupted, together with the shared scratch list.
 */
#include "abilities/library/disruption/cant_be_disrupted.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/disruption/grant_cannot_be_disrupted.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"

cant_be_disrupted::cant_be_disrupted(piece* owner_, const condition_list& piece_conditions_,
                                     bool do_effect_if_disrupted_or_destroyed_,
                                     const condition_list& do_effect_piece_conditions_,
                                     const condition_list& effect_piece_conditions_, int expire_id_,
                                     const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CANT_BE_DISRUPTED, owner_, &game_state::can_be_disrupted_checks,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_),
      do_effect_if_disrupted_or_destroyed(do_effect_if_disrupted_or_destroyed_),
      do_effect_piece_conditions(do_effect_piece_conditions_),
      effect_piece_conditions(effect_piece_conditions_),
      expire_id(expire_id_) {}

void cant_be_disrupted::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // Set before the early return, so the veto works whether or not the follow-up is on.
    hook_callback = [this](bool* out, game_state* g, piece* subject) { return hook(out, g, subject); };
    if (!do_effect_if_disrupted_or_destroyed) return;
    // Room for every piece of the game, so that a follow-up never grows it.
    kept_scratch_.reserve(all_pieces.size());
    listener_callback = [this](int event_id, game_state* g, const std::string& text, void* data) {
        listener(event_id, g, text, data);
    };
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_callback);
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, &listener_callback);
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DISRUPTED_MOVED, &listener_callback);
}

bool cant_be_disrupted::hook(bool* out, game_state* game, piece* subject) {
    // For a subject the ability does not cover, it returns false without writing *out.
    if (!answers_for(game, subject)) return false;
    *out = false;
    return true;
}

void cant_be_disrupted::listener(int event_id, game_state* game, const std::string&, void* data) {
    if (data == nullptr) return;
    piece* struck = nullptr;
    ::zone* stood_in = nullptr;
    // Destruction reports the zone the piece was in; both disruption events share
    // event_info_piece_disrupted and report the from zone.
    if (event_id == EVENT_ID_PIECE_DESTROYED) {
        const auto* info = static_cast<const event_info_piece_destroyed*>(data);
        struck = info->piece;
        stood_in = info->zone;
    } else {
        const auto* info = static_cast<const event_info_piece_disrupted*>(data);
        struck = info->piece;
        stood_in = info->from;
    }
    // Set before the null check, so even an event without a piece updates the context zone.
    set_context_zone(game, stood_in);
    if (struck == nullptr) return;
    // The trigger conditions are tested with this ability as context, against the struck piece
    // only.
    if (!piece_conditions_met(do_effect_piece_conditions, game, this, struck)) return;
    grant_cannot_be_disrupted(game, this, effect_piece_conditions, expire_id, kept_scratch_);
}
