/*
 * Implements Fluctuate: using it rolls a d6 and stores the result as the conquest value of the
 * owner's cell. The value lives in the game's custom counters under this type id, keyed by cell
 * id. A replacing hook on cell conquest values answers stored numbers to players who score that
 * cell. A turn-ended listener resets every cell to -1. bind registers both callbacks and clears
 * the values, so it must precede any resolve, and the bound std::function members must not move
 * once registered.
 */
#include "abilities/library/scoring/fluctuate.h"

#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"

namespace {

// The value of a cell without a rolled value.
const int fluctuate_no_value = -1;

}  // namespace

fluctuate::fluctuate(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Fluctuate";
    desc_long =
        "Roll a d6. Until the end of the turn, this piece's cell is worth the number rolled in conquest points to "
        "each player for whom it is a scoring cell.";
}

fluctuate::~fluctuate() {
    hook_function = nullptr;
    listener = nullptr;
}

void fluctuate::bind(game_state* game, const std::vector<piece*>&) {
    hook_function = [this](int* out, game_state* g, ::zone* cell, ::player* asked) {
        return cell_value_hook(out, g, cell, asked);
    };
    listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_turn_ended(event_id, g, text, data);
    };
    event_entity::add_event_listener(game, EVENT_ID_TURN_ENDED, &listener);
    register_hook(game, game->cell_conquest_modifiers, HOOK_LAYER_REPLACE, &hook_function);
    // Each bind clears every cell, so binding another Fluctuate later also wipes values already
    // rolled.
    clear_values(game);
}

void fluctuate::clear_values(game_state* game) {
    // One journaled write per cell on each call, and each bound instance makes such a call at
    // every turn end.
    for (zone* cell : game->cells)
        game->journal_set_custom_counter(&game->custom_counters, class_type_id, cell->id, fluctuate_no_value);
}

bool fluctuate::has_valid_target(game_state* game) {
    zone* cell = owner->zone;
    // A piece off the board or without a controller has no valid target.
    if (!is_board_cell(cell) || owner->controller == nullptr) return false;
    // A scoring cell of either player qualifies; the hook later decides per asked player whether
    // the value applies.
    return game->is_scoring_cell(cell, owner->controller) ||
           (owner->controller->opponent != nullptr && game->is_scoring_cell(cell, owner->controller->opponent));
}

bool fluctuate::resolve(game_state* game) {
    zone* cell = owner->zone;
    // Checked again because the piece may have left the board since activation; the resolution is
    // reported either way.
    if (is_board_cell(cell)) {
        // For example, a roll of 4 makes the cell worth 4 conquest points to each player for whom
        // it scores.
        const int value = game->roll_d6(owner->controller);
        game->journal_set_custom_counter(&game->custom_counters, class_type_id, cell->id, value);
        if (!game->anyone_searching()) {
            std::string text = desc + ": Cell " + cell->name + " is now worth ";
            append_number(text, game, value);
            text += " conquest points if a scoring cell for either player";
            event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
        }
    }
    raise_resolved(game, resolved_targets, class_type_id);
    return false;
}

bool fluctuate::cell_value_hook(int* out, game_state* game, ::zone* cell, ::player* asked) {
    // The scoring test is repeated for each asked player, so a stored value goes unanswered for a
    // player the cell does not score for.
    if (cell == nullptr || asked == nullptr || !game->is_scoring_cell(cell, asked)) return false;
    const auto values = game->custom_counters.find(class_type_id);
    if (values == game->custom_counters.end()) return false;
    const auto value = values->second.find(cell->id);
    // -1 marks a cleared cell; a d6 never rolls -1, so the marker cannot clash with a real value.
    if (value == values->second.end() || value->second == fluctuate_no_value) return false;
    *out = value->second;
    return true;
}

void fluctuate::on_turn_ended(int event_id, game_state* game, const std::string&, void*) {
    // The event id is checked here even though the listener is registered only for turn ends.
    if (event_id == EVENT_ID_TURN_ENDED) clear_values(game);
}
