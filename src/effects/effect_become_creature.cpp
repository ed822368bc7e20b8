/*
 * Turns one piece into a creature for the length of its current stay on the board. init remembers
 * the piece's incarnation. If the piece is still in that stay, execute records the old creature
 * flag, sets it, and registers three replace-layer hooks and an exit listener. The hooks add the
 * calculations' values only for that piece and incarnation. The piece leaving play or expire
 * undoes everything through unregister_all. other_in_force finds overlapping effects by scanning
 * the power list for creature_power_call callables, so the flag is restored only by the last of
 * them.
 */
#include "effects/effect_become_creature.h"

#include <cstddef>
#include <vector>

#include "abilities/framework/ability.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_exited_play.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/hook_registration.h"

namespace {

// The callable bound into power_hook_function: a type of its own, so that
// the creature effects in force on a piece can be found in the power list.
struct creature_power_call {
    effect_become_creature* self;
    bool operator()(int* value, game_state* game, piece* queried) const {
        return self->power_hook(value, game, queried);
    }
};

}  // namespace

effect_become_creature::effect_become_creature()
    : piece(nullptr),
      power_calculation(nullptr),
      defense_calculation(nullptr),
      life_calculation(nullptr),
      entry_count(0),
      applied(false),
      was_creature(false),
      context_(nullptr) {
    type_id = class_type_id;
    description = "Miniature is now a creature";
    // Each callable captures this, and the lists hold the members' addresses, so the object must
    // not move while registered.
    exited_play_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_exited_play(event_id, game, text, data);
    };
    // Stored as creature_power_call rather than a lambda so that other_in_force can recognise it
    // through std::function::target.
    power_hook_function = creature_power_call{this};
    defense_hook_function = [this](int* value, game_state* game, ::piece* queried) {
        return defense_hook(value, game, queried);
    };
    life_hook_function = [this](int* value, game_state* game, ::piece* queried) {
        return life_hook(value, game, queried);
    };
}

void effect_become_creature::init(::player* controller, ability* source_, ::piece* piece_,
                                  calculation* power_calculation_, calculation* defense_calculation_,
                                  calculation* life_calculation_) {
    init_base(controller, source_);
    context_ = source_;
    piece = piece_;
    power_calculation = power_calculation_;
    defense_calculation = defense_calculation_;
    life_calculation = life_calculation_;
    // Taken at init, not at execute: a piece that left and came back in between has another
    // incarnation, and execute then does nothing.
    entry_count = piece_->incarnation;
    // Reset so that a reused object starts out unapplied.
    applied = false;
    was_creature = false;
}

bool effect_become_creature::equals(const action& other) const {
    const effect_become_creature* that = dynamic_cast<const effect_become_creature*>(&other);
    if (that == nullptr) return effect::equals(other);
    if (piece == nullptr || that->piece == nullptr) {
        if (piece != that->piece) return false;
    } else if (piece->display_name != that->piece->display_name) {
        return false;
    }
    if (entry_count != that->entry_count) return false;
    return effect::equals(other);
}

std::string effect_become_creature::to_string() const {
    if (piece == nullptr) return description;
    return description + " '" + piece->display_name + "'";
}

bool effect_become_creature::execute(game_state* game, action_group_list&) {
    if (!is_board_cell(piece->zone) || piece->incarnation != entry_count) return false;
    if (!game->anyone_searching()) {
        std::string text;
        if (context_ != nullptr) {
            // Uses the ability's own text, falling back to its to_string when that text is empty.
            text.append(context_->desc.empty() ? context_->to_string() : context_->desc).append(": ");
        }
        text.append(piece->display_name).append(" is a creature");
        event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
    }
    // Under another creature effect on the piece the flag is already set:
    // the flag to restore is the one from before the first of them.
    const effect_become_creature* earlier = other_in_force(game);
    // E.g. for a non-creature location, the first effect stores false and sets the flag; a second
    // effect finds the first and also stores false, not the true it now sees.
    game->journal_set_bool(&was_creature, earlier != nullptr ? earlier->was_creature : piece->is_creature);
    game->set_is_creature(piece, true);
    register_hook(game, game->power_modifiers, HOOK_LAYER_REPLACE, &power_hook_function, this);
    register_hook(game, game->defense_modifiers, HOOK_LAYER_REPLACE, &defense_hook_function, this);
    register_hook(game, game->life_modifiers, HOOK_LAYER_REPLACE, &life_hook_function, this);
    // Marks this effect as in force, both for expire and for other effects' other_in_force.
    game->journal_set_bool(&applied, true);
    register_listener(game, EVENT_ID_PIECE_EXITED_PLAY, &exited_play_listener, this);
    return false;
}

void effect_become_creature::expire(game_state* game, int) {
    if (!applied) return;
    // A piece in a new stay is left alone. The flag goes back only if no other effect is still
    // applied on the same stay; if one is, that effect restores it later from the same copied
    // value.
    if (is_board_cell(piece->zone) && piece->incarnation == entry_count && other_in_force(game) == nullptr) {
        game->set_is_creature(piece, was_creature);
    }
    unregister_all(game);
}

bool effect_become_creature::power_hook(int* value, game_state* game, ::piece* queried) {
    return add_calculation(power_calculation, value, game, queried);
}

bool effect_become_creature::defense_hook(int* value, game_state* game, ::piece* queried) {
    return add_calculation(defense_calculation, value, game, queried);
}

bool effect_become_creature::life_hook(int* value, game_state* game, ::piece* queried) {
    return add_calculation(life_calculation, value, game, queried);
}

void effect_become_creature::on_piece_exited_play(int event_id, game_state* game, const std::string&, void* data) {
    // Ignores other event ids and events that carry no data.
    if (event_id != EVENT_ID_PIECE_EXITED_PLAY || data == nullptr) return;
    const ::piece* leaving = static_cast<const event_info_piece_exited_play*>(data)->piece;
    if (leaving != piece || piece->incarnation != entry_count) return;
    // While another effect on the stay is still applied, the flag stays set for it.
    if (other_in_force(game) == nullptr) game->set_is_creature(piece, was_creature);
    unregister_all(game);
}

bool effect_become_creature::add_calculation(const calculation* c, int* value, game_state* game,
                                             ::piece* queried) const {
    // Queries for other pieces, or for this piece after it re-enters, are left untouched and
    // unclaimed.
    if (queried != piece || queried->incarnation != entry_count) return false;
    // Evaluated afresh at every query; a null calculation still claims the query and adds nothing.
    // E.g. a value of 1 with a calculation giving 3 becomes 4.
    if (c != nullptr) *value = add_clamped(*value, c->evaluate(game, context_, calculation_extra()));
    return true;
}

void effect_become_creature::unregister_all(game_state* game) {
    // Once cleared (journaled), a later expire returns at once and other effects stop counting
    // this one.
    game->journal_set_bool(&applied, false);
    unregister_listener(game, EVENT_ID_PIECE_EXITED_PLAY, &exited_play_listener, this);
    unregister_hook(game, game->power_modifiers, HOOK_LAYER_REPLACE, &power_hook_function, this);
    unregister_hook(game, game->defense_modifiers, HOOK_LAYER_REPLACE, &defense_hook_function, this);
    unregister_hook(game, game->life_modifiers, HOOK_LAYER_REPLACE, &life_hook_function, this);
}

const effect_become_creature* effect_become_creature::other_in_force(const game_state* game) const {
    // Only the power list is searched, since the three hooks are always registered and removed
    // together.
    const std::vector<int_piece_hook*>& hooks = game->power_modifiers.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // target yields null for callables of any other type, such as the lambdas other effects
        // register.
        const creature_power_call* call = hooks[i]->target<creature_power_call>();
        if (call == nullptr || call->self == this) continue;
        const effect_become_creature* other = call->self;
        // Same piece and same incarnation means the same stay; the applied check skips effects
        // already ended.
        if (other->applied && other->piece == piece && other->entry_count == entry_count) return other;
    }
    return nullptr;
}
