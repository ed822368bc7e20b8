#include "abilities/library/dice/nitro.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"

nitro::nitro(piece* owner_, int number_)
    : static_ability(class_type_id, owner_), number(number_), armed(false), armed_turn(0) {
    desc = "Nitro " + std::to_string(number);
    desc_long = "When you roll a 1 for initiative, it counts as a " + std::to_string(number) +
                " instead for all purposes.";
}

nitro::~nitro() {
    hook_function = nullptr;
    listener_function = nullptr;
}

void nitro::bind(game_state*, const std::vector<piece*>&) {
    listener_function = [this](int event_id, game_state* g, const std::string& text, void* data) {
        listener(event_id, g, text, data);
    };
    hook_function = [this](int* out, game_state* g, ::player* asked) { return hook(out, g, asked); };
}

void nitro::apply(game_state* game) {
    register_hook(game, game->initiative_roll_modifiers, HOOK_LAYER_REPLACE, &hook_function);
    note_hook_owner(game, &hook_function, type_id);
    event_entity::add_event_listener(game, EVENT_ID_PLAYER_ROLLED_INITIATIVE, &listener_function);
    event_entity::add_event_listener(game, EVENT_ID_INITIATIVE_TIE, &listener_function);
}

void nitro::unapply(game_state* game) {
    unregister_hook(game, game->initiative_roll_modifiers, HOOK_LAYER_REPLACE, &hook_function);
    event_entity::remove_event_listener(game, EVENT_ID_PLAYER_ROLLED_INITIATIVE, &listener_function);
    event_entity::remove_event_listener(game, EVENT_ID_INITIATIVE_TIE, &listener_function);
}

void nitro::listener(int event_id, game_state* game, const std::string&, void* data) {
    if (event_id == EVENT_ID_INITIATIVE_TIE) {
        game->journal_set_bool(&armed, false);
        return;
    }
    if (event_id != EVENT_ID_PLAYER_ROLLED_INITIATIVE) return;
    const event_info_initiative_dice_roll* roll = static_cast<const event_info_initiative_dice_roll*>(data);
    if (roll == nullptr || roll->player == nullptr || roll->player != player) return;
    game->journal_set_bool(&armed, false);
    if (!is_active(game) || !can_use(game)) return;
    // The stored roll, not the event's: it is what the game reads later.
    if (game->initiative_rolls[roll->player->is_silver ? 0 : 1] != 1) return;
    game->journal_set_bool(&armed, true);
    if (armed_turn != game->turn) game->journal_set_int(&armed_turn, game->turn);
}

bool nitro::hook(int* out, game_state* game, ::player* asked) {
    if (!armed || asked == nullptr || asked != player) return false;
    // The 1 counts as the number for the rest of its own turn only. A new
    // turn, or a reroll, leaves the side with no roll: it must roll again,
    // and that roll arms or disarms the ability. An arming left from an
    // earlier turn (the owner was out of play at its side's later rolls)
    // answers nothing either.
    if (armed_turn != game->turn) return false;
    if (game->initiative_rolls[asked->is_silver ? 0 : 1] == -1) return false;
    *out = number;
    return true;
}
