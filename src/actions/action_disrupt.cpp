#include "actions/action_disrupt.h"

#include <cstddef>

#include "actions/action_choose_disrupt_destination.h"
#include "actions/action_destroy.h"
#include "actions/action_regular_attack.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"

action_disrupt::action_disrupt() : piece(nullptr), forward_to_parent(false) { type_id = class_type_id; }

void action_disrupt::init(::player* acting, ::piece* target, bool forward) {
    player = acting;
    piece = target;
    forward_to_parent = forward;
    parent = nullptr;
}

bool action_disrupt::equals(const action& other) const {
    const action_disrupt* that = dynamic_cast<const action_disrupt*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    return action::equals(other);
}

std::string action_disrupt::to_string() const { return "Disrupt " + piece->display_name; }

bool action_disrupt::execute(game_state* game, action_group_list& out) {
    ::player* chooser = run_disrupt_chooser_modifiers(game->disrupt_chooser_modifiers, game, piece);
    run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, chooser, piece, cells);

    alternatives.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, cells[i], piece, piece->controller, false,
                                       false)) {
            continue;
        }
        action_choose_disrupt_destination* choice = game->take_pooled<action_choose_disrupt_destination>();
        choice->init(chooser, cells[i], piece);
        if (forward_to_parent) choice->set_parent(game, parent);
        alternatives.push_back(choice);
    }

    // A disruption whose every candidate cell is refused ends like one with
    // no candidate at all, so that the piece cannot stay marked and hold up
    // the combat that marked it.
    if (alternatives.empty()) {
        no_destination(game, out);
        return false;
    }
    // With forward_to_parent the chosen destination reports to the parent in
    // this action's place: the parent hears of the disruption once, with its
    // outcome, and not first of this action, which has none.
    if (forward_to_parent && parent != nullptr) set_parent(game, nullptr);
    game->unmark_piece(piece, true);
    out.push_back(game->make_action_group(alternatives));
    return false;
}

void action_disrupt::no_destination(game_state* game, action_group_list& out) {
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, "No empty cells to disrupt to, destroying " + piece->display_name,
                                  nullptr);
    }
    if (run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, piece)) {
        // The destruction takes the piece off the marking lists when it ends.
        action_destroy* destroy = game->take_pooled<action_destroy>();
        destroy->init(player, piece, player);
        out.push_back(game->make_single_action_group(destroy));
        return;
    }
    game->unmark_piece(piece, true);
    if (game->current_battle != nullptr) {
        static_cast<action_regular_attack*>(game->current_battle)->add_disrupted_piece(game, piece);
    } else {
        game->clear_damage(piece);
    }
}
