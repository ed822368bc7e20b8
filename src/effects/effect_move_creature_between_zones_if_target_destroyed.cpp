/*
 * Watches for one target piece's destruction and answers it with a chosen move. init registers
 * on_piece_destroyed for the destruction event. Each destruction of the target, in the stay in
 * play recorded at init, queues this effect as a single group. execute then builds one
 * effect_move_piece for each creature of the acting side in from_zone that may enter to_zone, plus
 * a pass when is_may. Only expire unregisters, so the effect can fire more than once before it
 * ends.
 */
#include "effects/effect_move_creature_between_zones_if_target_destroyed.h"

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/permission_hook_runners.h"

effect_move_creature_between_zones_if_target_destroyed::effect_move_creature_between_zones_if_target_destroyed()
    : target(nullptr), entered_play_count(0), from_zone(nullptr), to_zone(nullptr), is_may(false) {
    type_id = class_type_id;
    // Captures this, so the registered listener calls back into this object for as long as it
    // stays registered.
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(event_id, game, text, data);
    };
}

void effect_move_creature_between_zones_if_target_destroyed::init(::player* controller, ability* source_,
                                                                  game_state* game, ::piece* target_,
                                                                  zone* from_zone_, zone* to_zone_, bool is_may_) {
    register_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Move creature between zones if target destroyed : ");
    description.append(source_text_.text_of(source_));
    init_base(controller, source_);
    target = target_;
    // on_piece_destroyed compares this stored incarnation: with 2 stored, a destruction after the
    // target left play and returned as incarnation 3 is ignored.
    entered_play_count = target_->incarnation;
    from_zone = from_zone_;
    to_zone = to_zone_;
    is_may = is_may_;
}

std::string effect_move_creature_between_zones_if_target_destroyed::to_string() const {
    return "Resolve " + description;
}

bool effect_move_creature_between_zones_if_target_destroyed::execute(game_state* game, action_group_list& out) {
    ability* by = static_cast<ability*>(source);
    // The side of the source ability's piece, whoever made the effect.
    const ::player* side = by != nullptr && by->owner != nullptr ? by->owner->controller : player;
    // Cleared on each run, because the same vector gathers the moves and the pass handed to
    // make_action_group.
    offered_.clear();
    for (piece* candidate : from_zone->pieces) {
        // Only creatures controlled by that side qualify; a creature of the other side in the same
        // zone is passed over.
        if (candidate->controller != side || !candidate->is_creature) continue;
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to_zone, candidate, candidate->controller,
                                       false, false)) {
            continue;
        }
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(player, this, candidate, to_zone);
        offered_.push_back(move);
    }
    // With no allowed move nothing is offered and the effect simply finishes.
    if (offered_.empty()) return false;
    if (is_may) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, player, by->owner, by->desc);
        offered_.push_back(pass);
    }
    out.push_back(game->make_action_group(offered_));
    return false;
}

void effect_move_creature_between_zones_if_target_destroyed::expire(game_state* game, int) {
    unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}

void effect_move_creature_between_zones_if_target_destroyed::on_piece_destroyed(int, game_state* game,
                                                                                const std::string&, void* data) {
    // An event without data names no destroyed piece, so it is ignored.
    if (data == nullptr) return;
    const ::piece* destroyed = static_cast<const event_info_piece_destroyed*>(data)->piece;
    if (destroyed != target || destroyed->incarnation != entered_play_count) return;
    game->queue_action_group(game->make_single_action_group(this));
}
