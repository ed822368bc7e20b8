/*
 * Destroys a piece on a board cell, letting the piece's controller pick among destruction
 * replacements first. execute either offers one action_choose_identifier per replacement ability
 * type, or runs the destruction rule with result_listener attached; on_sub_action_done applies the
 * picked replacement and journals its type into applied_types, so later offers leave it out. State
 * 2, set after a replacement that destroyed the piece or moved it off the board, skips straight to
 * unmarking.
 */
#include "actions/action_destroy.h"

#include <algorithm>
#include <cstddef>

#include "abilities/framework/ability.h"
#include "actions/action_choose_identifier.h"
#include "game/action_group_list.h"
#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/piece_destruction.h"
#include "journal/state_change.h"

namespace {

// Linear search; the lists hold one entry per ability type offered or applied.
bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::string action_destroy::choice_label = "Select destroy replacement effect";

action_destroy::action_destroy() : destroyed(false), piece(nullptr), destroying_player(nullptr) {
    type_id = class_type_id;
}

void action_destroy::init(::player* acting, ::piece* target, ::player* destroyer) {
    player = acting;
    piece = target;
    destroying_player = destroyer;
    parent = nullptr;
    destroyed = false;
    result_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(id, game, text, data);
    };
    // Plain writes, not journaled: a pooled action starts its first pass afresh.
    state = 1;
    applied_types.clear();
}

bool action_destroy::equals(const action& other) const {
    const action_destroy* that = dynamic_cast<const action_destroy*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name) return false;
    return action::equals(other);
}

std::string action_destroy::to_string() const { return "Destroy " + piece->display_name; }

void action_destroy::collect_replacements(game_state* game) {
    offered_types.clear();
    offered_hooks.clear();
    const std::vector<destruction_replacement_hook*>& replace =
        game->destruction_replacements.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < replace.size(); ++i) {
        ability* found = nullptr;
        // Query mode (second argument true): a hook that would not replace, or names no ability,
        // is skipped.
        if (!(*replace[i])(game, true, piece, destroying_player, this, &found) || found == nullptr) continue;
        // One alternative per ability type, and none for a type applied.
        if (contains(offered_types, found->type_id) || contains(applied_types, found->type_id)) continue;
        // slot is the count offered so far, so an older string in offered_names is overwritten in
        // place, and the list grows only when this pass offers more entries than any before.
        std::size_t slot = offered_types.size();
        if (slot < offered_names.size()) {
            offered_names[slot] = found->desc;
        } else {
            offered_names.push_back(found->desc);
        }
        offered_types.push_back(found->type_id);
        offered_hooks.push_back(replace[i]);
    }
}

void action_destroy::destroy_by_the_rules(game_state* game) {
    event_entity::add_event_listener(game, EVENT_ID_PIECE_DESTROYED, &result_listener);
    resolve_piece_destruction(game->destruction_replacements, game, piece, this, destroying_player);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_DESTROYED, &result_listener);
}

bool action_destroy::execute(game_state* game, action_group_list& out) {
    if (is_board_cell(piece->zone) && state == 1) {
        alternatives.clear();
        offered_types.clear();
        offered_hooks.clear();
        // Fewer than two replace-layer hooks means no choice, and the destruction is left to the
        // destruction rule; with three hooks of which two name the same ability type, two
        // alternatives are offered.
        if (game->destruction_replacements.layers[HOOK_LAYER_REPLACE].size() >= 2) collect_replacements(game);
        if (!offered_types.empty()) {
            for (std::size_t i = 0; i < offered_types.size(); ++i) {
                action_choose_identifier* choice = game->take_pooled<action_choose_identifier>();
                choice->init(piece->controller, static_cast<int>(i), choice_label, offered_names[i]);
                choice->set_parent(game, this);
                alternatives.push_back(choice);
            }
            // Returning true after the offer skips the unmarking below.
            out.push_back(game->make_action_group(alternatives));
            return true;
        }
        destroy_by_the_rules(game);
    }
    // Reached when there was nothing to offer, when the piece is off the board, or in state 2.
    game->unmark_piece(piece, false);
    return false;
}

void action_destroy::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_choose_identifier::class_type_id) return;
    // The offer is rebuilt rather than read from the scratch lists: a search
    // may have run this action's later passes and been undone back to the
    // choice, and the rebuilt list is the one the choice was made from.
    collect_replacements(game);
    int chosen = static_cast<const action_choose_identifier*>(child)->identifier;
    // An identifier outside the rebuilt list does nothing.
    if (chosen < 0 || chosen >= static_cast<int>(offered_hooks.size())) return;

    event_entity::add_event_listener(game, EVENT_ID_PIECE_DESTROYED, &result_listener);
    ability* found = nullptr;
    // Apply mode (false); the listener is attached so that a replacement which ends in destruction
    // still sets destroyed.
    bool replaced = (*offered_hooks[chosen])(game, false, piece, destroying_player, this, &found);
    if (replaced) note_hook_answer(game, offered_hooks[chosen]);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_DESTROYED, &result_listener);

    // Journaled even when the hook did not replace, so this type is never offered again by this
    // action.
    game->journal_int_list(STATE_CHANGE_OP_ADD, &applied_types, offered_types[chosen]);
    // Otherwise state stays 1, and a later pass offers the remaining types or destroys the piece.
    if (replaced && (destroyed || !is_board_cell(piece->zone))) game->journal_set_int(&state, 2);
}

void action_destroy::on_piece_destroyed(int, game_state* game, const std::string&, void* data) {
    const event_info_piece_destroyed* info = static_cast<const event_info_piece_destroyed*>(data);
    // Destructions of other pieces, reported while the listener is attached, are ignored.
    if (info != nullptr && info->piece == piece) game->journal_set_bool(&destroyed, true);
}
