/*
 * A two-step activated ability that picks a piece to watch and then hands it to a watcher effect.
 * The first resolve offers every piece the destroy conditions accept. The chosen piece comes back
 * through on_sub_action_done, which journals it and moves the state to the arm step. The next
 * resolve gathers the source and destination zones and gives them, with the watched piece, to a
 * pooled watcher effect that lasts until combat ends. The step and the chosen piece change only
 * through the journal, so reset and undo restore them together.
 */
#include "abilities/library/moves/move_if_selected_destroyed.h"

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_move_piece_if_piece_destroyed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

namespace {

// Values held in the ability's state field.
const int watch_step_choose = 1;
const int watch_step_arm = 2;

}  // namespace

move_if_selected_destroyed::move_if_selected_destroyed(
    piece* owner_, const condition_list& destroy_piece_conditions_, const condition_list& move_piece_conditions_,
    const condition_list& src_zone_conditions_, const condition_list& dest_zone_conditions_,
    calculation* cost_calculation_, bool is_may_ability_, const std::string& desc_, const std::string& desc_long_,
    int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      destroy_piece_conditions(destroy_piece_conditions_),
      move_piece_conditions(move_piece_conditions_),
      src_zone_conditions(src_zone_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      selected_piece(nullptr),
      cost_calculation(cost_calculation_),
      is_may_ability(is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    // A new ability starts at the choice step. Later changes to state go through the journal in
    // reset and on_sub_action_done.
    state = watch_step_choose;
}

void move_if_selected_destroyed::reset(game_state* game) {
    game->journal_set_int(&state, watch_step_choose);
    game->journal_set_piece(&selected_piece, nullptr);
}

bool move_if_selected_destroyed::resolve(game_state* game) {
    if (state == watch_step_choose) {
        // When at least one piece was offered, returning true runs the ability again after the
        // choice, which by then has set the arm step. With no match it falls through to the
        // report, with selected_piece still null.
        if (offer_matching_pieces(this, game, destroy_piece_conditions, player, desc) > 0) return true;
    } else if (state == watch_step_arm && selected_piece != nullptr) {
        // Zone conditions are judged against the owner and its controller; with no owner both are
        // null.
        piece* reference = owner;
        ::player* owner_side = reference != nullptr ? reference->controller : nullptr;
        // The member lists are reused by each resolve, so they are emptied before refilling.
        src_zones_.clear();
        dest_zones_.clear();
        // Each zone is tested against both lists separately, so one zone can be both a source and
        // a destination.
        for (zone* candidate : game->all_zones) {
            if (zone_conditions_met(src_zone_conditions, game, this, reference, reference, owner_side, candidate)) {
                src_zones_.push_back(candidate);
            }
            if (zone_conditions_met(dest_zone_conditions, game, this, reference, reference, owner_side, candidate)) {
                dest_zones_.push_back(candidate);
            }
        }
        effect_move_piece_if_piece_destroyed* watch = game->take_pooled<effect_move_piece_if_piece_destroyed>();
        watch->init(player, this, game, owner_side, selected_piece, move_piece_conditions, src_zones_, dest_zones_,
                    cost_calculation, is_may_ability);
        // The watcher stays in force until the combat-ended event removes it.
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, watch);
    }
    // Reached after arming and also when nothing matched; returning false ends the use.
    raise_resolved_for_piece(game, selected_piece, type_id);
    return false;
}

void move_if_selected_destroyed::on_sub_action_done(game_state* game, action* child, bool) {
    // Only a piece choice advances the ability; any other child is ignored.
    if (child->type_id != action_choose_piece::class_type_id) return;
    // Both writes are journal records, so taking the choice back restores step 1 and a null piece.
    game->journal_set_piece(&selected_piece, static_cast<action_choose_piece*>(child)->piece);
    game->journal_set_int(&state, watch_step_arm);
}
