/*
 * Replaces the destruction of one target piece with a chosen move into another zone, after which
 * the effect's player takes control of the piece. init registers hook among the game's destruction
 * replacements. The hook answers for the target in its recorded stay, and when it acts it queues
 * the effect and records the destroy action. execute then moves through journaled states: in
 * state_offer it drops the hook and offers the move and, when is_may, a pass as its children.
 * on_sub_action_done sets state_declined or state_moved, and a declined effect hands the recorded
 * destroy action back when executed again.
 */
#include "effects/effect_move_to_opponents_zone_if_target_destroyed.h"

#include "abilities/framework/ability.h"
#include "actions/action_destroy.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/permission_hook_runners.h"

effect_move_to_opponents_zone_if_target_destroyed::effect_move_to_opponents_zone_if_target_destroyed()
    : piece(nullptr),
      entered_play_count(0),
      origin_zone(nullptr),
      destination(nullptr),
      is_may(false),
      applied(false),
      destroy_action(nullptr) {
    type_id = class_type_id;
    hook_function = [this](game_state* game, bool query, ::piece* p, ::player* pl, action_destroy* destroy,
                           ability** answer) { return hook(game, query, p, pl, destroy, answer); };
}

void effect_move_to_opponents_zone_if_target_destroyed::init(::player* controller, ability* source_,
                                                             game_state* game, ::piece* target, zone* origin_zone_,
                                                             zone* destination_, bool is_may_) {
    // Built in place, so that a reused object keeps its text's storage.
    description.assign(source_text_.text_of(source_));
    description.append(": If ");
    description.append(target->name);
    description.append(is_may_ ? " is destroyed you may move it to " : " is destroyed move it to ");
    description.append(destination_->name);
    description.append(" instead");
    piece = target;
    entered_play_count = target->incarnation;
    origin_zone = origin_zone_;
    destination = destination_;
    is_may = is_may_;
    init_base(controller, source_);
    // Each init starts over with no destroy action recorded, in the offer state, with a hook about
    // to be registered.
    destroy_action = nullptr;
    // Set before the hook is registered, so that remove_hook, called from execute or expire,
    // unregisters it only once.
    applied = true;
    state = state_offer;
    register_hook(game, game->destruction_replacements, HOOK_LAYER_REPLACE, &hook_function, this);
}

std::string effect_move_to_opponents_zone_if_target_destroyed::to_string() const { return "Resolve " + description; }

void effect_move_to_opponents_zone_if_target_destroyed::remove_hook(game_state* game) {
    // Stops a second unregister when expire follows execute; the flag is journaled, so an undo
    // restores it.
    if (!applied) return;
    game->journal_set_bool(&applied, false);
    unregister_hook(game, game->destruction_replacements, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_move_to_opponents_zone_if_target_destroyed::execute(game_state* game, action_group_list& out) {
    if (state == state_declined) {
        // A declined move lets the recorded destruction go ahead; with no action recorded, nothing
        // follows.
        if (destroy_action != nullptr) out.push_back(game->make_single_action_group(destroy_action));
        return false;
    }
    if (state != state_offer) return false;

    // From here on the hook answers no further destruction.
    remove_hook(game);
    // A target no longer in a cell gets no offer, and with the hook already removed the effect
    // ends here.
    if (!is_board_cell(piece->zone)) return false;
    offered_.clear();
    if (run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, piece, piece->controller, false,
                                  false)) {
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(player, this, piece, destination);
        // Both children are parented to this effect, whose on_sub_action_done reads which one was
        // chosen.
        move->set_parent(game, this);
        offered_.push_back(move);
    }
    if (offered_.empty()) return false;
    if (is_may) {
        ability* by = static_cast<ability*>(source);
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, player, by->owner, by->desc);
        pass->set_parent(game, this);
        offered_.push_back(pass);
    }
    out.push_back(game->make_action_group(offered_));
    // Unlike the other move effects, it answers true after offering its children.
    return true;
}

void effect_move_to_opponents_zone_if_target_destroyed::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr) return;
    // Any child other than the pass counts as the move.
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, state_declined);
        return;
    }
    // After the move, control goes to this effect's player.
    game->change_controller(piece, player);
    game->journal_set_int(&state, state_moved);
}

void effect_move_to_opponents_zone_if_target_destroyed::expire(game_state* game, int) { remove_hook(game); }

bool effect_move_to_opponents_zone_if_target_destroyed::hook(game_state* game, bool query, ::piece* p, ::player*,
                                                             action_destroy* destroy, ability** answer) {
    // Any other piece, and the target after it left play and returned with a new incarnation, is
    // not answered.
    if (p != piece || p->incarnation != entered_play_count) return false;
    if (query) {
        // A query only reports the ability that replaces the destruction; nothing is queued or
        // recorded.
        if (answer != nullptr) *answer = static_cast<ability*>(source);
        return true;
    }
    game->queue_action_group(game->make_single_action_group(this));
    // Recorded through the journal, so the destroy action can be handed back after a decline and
    // is forgotten on undo.
    game->journal_set_ptr(reinterpret_cast<void**>(&destroy_action), static_cast<void*>(destroy));
    return true;
}
