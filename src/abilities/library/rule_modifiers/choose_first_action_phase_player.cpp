/*
 * Carries out the action-phase order rule for both ability forms. resolve offers pooled identifier
 * choices during a spawn phase. on_sub_action_done compares the picked spawn-order slot with the
 * owner's controller and, when they differ, writes the reversed spawn order into the action-phase
 * players through the journal.
 */
#include "abilities/library/rule_modifiers/choose_first_action_phase_player.h"

#include <string>

#include "abilities/framework/ability.h"
#include "actions/action_choose_identifier.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_sequence.h"

namespace {

// Identifiers carried by the two choices; any other identifier that comes back is ignored.
const int choose_acting_first = 1;
const int choose_acting_second = 2;

// Made once, so that offering the choice in a search allocates nothing.
const std::string& acting_first_detail() {
    static const std::string detail = "to do action phase(s) first";
    return detail;
}
const std::string& acting_second_detail() {
    static const std::string detail = "to do action phase(s) second";
    return detail;
}

}  // namespace

choose_first_action_phase_player::choose_first_action_phase_player(piece* owner_, bool choice_)
    : owner_piece(owner_), choice(choice_) {}

bool choose_first_action_phase_player::resolve(game_state* game, ability* self) {
    // Reads the id of the phase at the current index; any phase other than the two spawn phases
    // returns before anything is offered.
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    if (phase_id != PHASE_ID_SPAWN_P1 && phase_id != PHASE_ID_SPAWN_P2) return false;
    action_choose_identifier* first = game->take_pooled<action_choose_identifier>();
    first->init(self->player, choose_acting_first, self->desc, acting_first_detail());
    self->offer_alternative(game, first);
    if (choice) {
        action_choose_identifier* second = game->take_pooled<action_choose_identifier>();
        second->init(self->player, choose_acting_second, self->desc, acting_second_detail());
        self->offer_alternative(game, second);
    }
    return false;
}

void choose_first_action_phase_player::on_sub_action_done(game_state* game, action* child, ability* self) {
    if (child == nullptr || child->type_id != action_choose_identifier::class_type_id) return;
    const int chosen = static_cast<action_choose_identifier*>(child)->identifier;
    ::player* selected = nullptr;
    if (chosen == choose_acting_first) {
        selected = game->first_player;
    } else if (chosen == choose_acting_second) {
        selected = game->second_player;
    } else {
        return;
    }
    // Example: the controller is the second spawn player and picks "first". selected is then the
    // first player, which is not the controller, so the order is swapped. Had it picked "second",
    // selected would be the controller and nothing would change.
    if (selected == self->owner->controller) return;
    ::player* spawn_first = game->first_player;
    ::player* spawn_second = game->second_player;
    // The action order is set to the reverse of the spawn order, not toggled from its current
    // value.
    game->journal_set_player(&game->action_first_player, spawn_second);
    game->journal_set_player(&game->action_second_player, spawn_first);
}
