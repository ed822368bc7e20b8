/*
 * An activated ability that lets its controller pick a piece meeting the conditions and then one
 * of the listed aspects. The aspect is granted to the piece by an effect filed to end at the
 * expiry event. state moves from the piece step to the aspect step, or to the declined step.
 * resolve makes the offers, and on_sub_action_done records each answer and moves the step. reset
 * and every step change go through the game's journal setters.
 */
#include "abilities/library/chosen_piece/gain_aspect_choice.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/one_step_choice.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_identifier.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_gain_aspects.h"
#include "foundation/name_tables.h"
#include "game/expiry_events.h"
#include "game/game_state.h"

namespace {

// The values kept in state. Once state is at the declined step, resolve does nothing and returns
// false.
const int aspect_choice_piece_step = 1;
const int aspect_choice_aspect_step = 2;
const int aspect_choice_declined_step = 3;

// The shown name of an aspect value; "None" for a value the table lacks.
const std::string& aspect_choice_display_name(int aspect) {
    static const std::string none("None");
    // Negative or too-large values fall back to "None", so an aspect missing from the table still
    // shows a name.
    if (aspect < 0 || static_cast<std::size_t>(aspect) >= aspect_display_names.size()) return none;
    return aspect_display_names[static_cast<std::size_t>(aspect)];
}

}  // namespace

gain_aspect_choice::gain_aspect_choice(piece* owner_, const condition_list& piece_conditions_,
                                       const std::vector<int>& aspects_, bool is_may_, int expire_id_,
                                       int activation_type_, int activation_cost_, const std::string& desc_,
                                       const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_GAIN_ASPECT_CHOICE_ACTIVATED, owner_, activation_type_, activation_cost_),
      chosen_piece(nullptr),
      is_may(is_may_),
      expire_id(expire_id_),
      aspects(aspects_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
    state = aspect_choice_piece_step;
    // granted_ holds one aspect at a time and is reused for every grant.
    granted_.reserve(1);
}

void gain_aspect_choice::reset(game_state* game) {
    game->journal_set_int(&state, aspect_choice_piece_step);
    game->journal_set_piece(&chosen_piece, nullptr);
}

bool gain_aspect_choice::resolve(game_state* game) {
    if (state == aspect_choice_aspect_step) return offer_aspects(game);
    // The declined step, or any unknown step, leaves nothing to do.
    if (state != aspect_choice_piece_step) return false;

    offer_matching_pieces(this, game, piece_conditions, player, desc);
    // Example: with one candidate and is_may false, the piece is taken at once and the aspects are
    // offered with no question. With is_may true, the pass option is offered beside that single
    // candidate.
    if (pending_actions.size() == 1 && !is_may) {
        // The only candidate of a rule that must be used: no question.
        piece* only = static_cast<action_choose_piece*>(pending_actions.front())->piece;
        // The offered piece choice is dropped without being answered, so on_sub_action_done never
        // sees it; the piece is set here directly.
        pending_actions.clear();
        game->journal_set_piece(&chosen_piece, only);
        game->journal_set_int(&state, aspect_choice_aspect_step);
        return offer_aspects(game);
    }
    offer_pass_beside_alternatives(game, this, is_may, player, player);
    // True while choices wait for the player.
    return !pending_actions.empty();
}

bool gain_aspect_choice::offer_aspects(game_state* game) {
    // With a single aspect there is nothing to choose, so it is granted at once.
    if (aspects.size() == 1) {
        grant_aspect(game, aspects.front());
        return false;
    }
    for (int aspect : aspects) {
        action_choose_identifier* choice = game->take_pooled<action_choose_identifier>();
        choice->init(player, aspect, desc, aspect_choice_display_name(aspect));
        offer_alternative(game, choice);
    }
    return false;
}

void gain_aspect_choice::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr) return;
    // A piece answer only records the piece and moves to the aspect step; the next resolve then
    // offers the aspects.
    if (child->type_id == action_choose_piece::class_type_id) {
        game->journal_set_piece(&chosen_piece, static_cast<action_choose_piece*>(child)->piece);
        game->journal_set_int(&state, aspect_choice_aspect_step);
    } else if (child->type_id == action_choose_identifier::class_type_id) {
        // The aspect answer grants the aspect and reports a resolution aimed at the chosen piece.
        grant_aspect(game, static_cast<action_choose_identifier*>(child)->identifier);
        raise_resolved_for_piece(game, chosen_piece, type_id);
    } else if (is_pass_on_may(child)) {
        // A pass on the may ends the ability without a piece and reports a resolution with no
        // target.
        game->journal_set_int(&state, aspect_choice_declined_step);
        raise_resolved_untargeted(game, type_id);
    }
}

void gain_aspect_choice::grant_aspect(game_state* game, int aspect) {
    // Nothing is granted without a chosen piece or with an event id that has no expiry list.
    if (chosen_piece == nullptr || !is_expiry_event_id(expire_id)) return;
    // Overwritten on each grant and handed to the effect's init.
    granted_.assign(1, aspect);
    effect_gain_aspects* grant = game->take_pooled<effect_gain_aspects>();
    grant->init(player, this, granted_, chosen_piece);
    grant->apply(game);
    game->add_effect_until(expire_id, grant);
}
