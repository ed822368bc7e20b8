/*
 * Hands control of a piece to another player, and with change_owner its ownership too, then
 * announces the change; expire hands an on-board piece back to its owner. execute reads the
 * previous controller before changing anything, because moving an off-board piece needs the old
 * player's zones. equals compares targets only by display name, so two effects on different pieces
 * with the same name count as equal.
 */
#include "effects/effect_change_controller.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "players/player.h"

effect_change_controller::effect_change_controller()
    : new_controller(nullptr), target(nullptr), change_owner(false) {
    type_id = class_type_id;
    description = "Take control of piece";
}

void effect_change_controller::init(::player* controller, ability* source_, ::piece* target_,
                                    ::player* new_controller_, bool change_owner_) {
    init_base(controller, source_);
    target = target_;
    new_controller = new_controller_;
    change_owner = change_owner_;
}

bool effect_change_controller::equals(const action& other) const {
    const effect_change_controller* that = dynamic_cast<const effect_change_controller*>(&other);
    if (that == nullptr) return effect::equals(other);
    // Two null targets match; a null target and a set one differ.
    if (target == nullptr || that->target == nullptr) {
        if (target != that->target) return false;
    } else if (target->display_name != that->target->display_name) {
        return false;
    }
    return effect::equals(other);
}

std::string effect_change_controller::to_string() const {
    if (target == nullptr) return description;
    return description + " '" + target->display_name + "'";
}

bool effect_change_controller::execute(game_state* game, action_group_list&) {
    ::player* previous = target->controller;
    // The owner is written through the journal, so an undo restores it along with the rest.
    if (change_owner) game->journal_set_player(&target->owner, new_controller);
    game->change_controller(target, new_controller);

    const bool off_board = !is_board_cell(target->zone);
    if (off_board) {
        // The previous controller's zones, in this order.
        ::zone* const from[3] = {previous->graveyard, previous->reserves, previous->out_of_play};
        ::zone* const to[3] = {new_controller->graveyard, new_controller->reserves, new_controller->out_of_play};
        // Example: a piece in the previous controller's reserves matches at i = 1 and moves to
        // new_controller->reserves. If the zone is absent on either side, or is the same zone for
        // both players, the piece stays put. The break stops the loop at the first match.
        for (int i = 0; i < 3; ++i) {
            if (target->zone != from[i] || from[i] == nullptr) continue;
            if (to[i] != nullptr && to[i] != from[i]) game->move_piece(target, from[i], to[i], false, nullptr);
            break;
        }
    }

    // A search hears the change as play does; only the line is left out.
    if (!game->anyone_searching()) {
        const ability* by = static_cast<const ability*>(source);
        std::string text;
        // An ability with an empty desc falls back to its to_string.
        if (by != nullptr) text.append(by->desc.empty() ? by->to_string() : by->desc);
        text.append(": Taking ").append(change_owner ? "ownership" : "control");
        text.append(off_board ? " of (and moving) '" : " of '").append(target->display_name).append("'");
        event_entity::raise_event(control_changed_event, game, text, nullptr);
    } else {
        event_entity::notify_event(control_changed_event, game, nullptr);
    }
    return false;
}

void effect_change_controller::expire(game_state* game, int) {
    if (!is_board_cell(target->zone)) return;
    // Nothing to hand back when the owner already controls the piece.
    if (target->controller == target->owner) return;
    game->change_controller(target, target->owner);
    // A unique piece is checked for a conflict only after control has returned to its owner.
    if (target->is_unique) game->check_unique_conflict(target);
}
