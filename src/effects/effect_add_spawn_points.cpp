/*
 * Effect that adds free or bonus spawn points for a receiving player and announces the gain.
 * describe builds the description for both the constructor and update_description, and label_of
 * builds the opening of the announcement line. The receiver is stored on the effect rather than
 * read from the source, and equality compares the receiver's side rather than the player object.
 */
#include "effects/effect_add_spawn_points.h"

#include <string>

#include "abilities/framework/ability.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "players/player.h"
#include "players/spawn_pool.h"

namespace {

// loaded picks append_loaded_number, which needs no game and serves the constructor; otherwise the
// game's append_number writes the digits. With amount 3 and bonus set the text reads "Gain
// additional 3 bonus spawn point(s)".
void describe(std::string& text, game_state* game, int amount, bool bonus, bool loaded) {
    text.assign("Gain additional ");
    if (loaded) {
        append_loaded_number(text, amount);
    } else {
        append_number(text, game, amount);
    }
    if (bonus) text.append(" bonus");
    text.append(" spawn point(s)");
}

// The name that opens the announcement: the ability's short name, or the
// name of its piece when it has none.
std::string label_of(const action* source) {
    const ability* a = dynamic_cast<const ability*>(source);
    // A source that is not an ability gives its own to_string, and a null source gives the empty
    // string, so the announcement then starts with ": ".
    if (a == nullptr) return source != nullptr ? source->to_string() : std::string();
    return a->desc.empty() ? a->owner_name() : a->desc;
}

}  // namespace

effect_add_spawn_points::effect_add_spawn_points(::player* controller, ability* source_, int amount_, bool bonus_,
                                                 ::player* receiving_player_)
    : amount(amount_), bonus(bonus_), receiving_player(receiving_player_) {
    type_id = class_type_id;
    source = source_;
    player = controller;
    describe(description, nullptr, amount, bonus, true);
}

void effect_add_spawn_points::update_description(game_state* game) {
    describe(description, game, amount, bonus, false);
}

bool effect_add_spawn_points::equals(const action& other) const {
    const effect_add_spawn_points* that = dynamic_cast<const effect_add_spawn_points*>(&other);
    if (that == nullptr) return effect::equals(other);
    if (bonus != that->bonus || amount != that->amount) return false;
    // A missing receiver on either side makes the two unequal, even when both are missing and
    // everything else agrees.
    if (receiving_player == nullptr || that->receiving_player == nullptr) return false;
    // Players are compared by side only, so two effects for different player objects on the same
    // side still match.
    if (receiving_player->is_silver != that->receiving_player->is_silver) return false;
    return effect::equals(other);
}

bool effect_add_spawn_points::execute(game_state* game, action_group_list&) {
    if (receiving_player == nullptr) return false;
    if (bonus) {
        game->add_bonus_spawn_points(receiving_player, amount);
    } else {
        // The free points go to the pool indexed by the receiver's side, silver at 0 and the other
        // side at 1.
        game->spawn_pools[receiving_player->is_silver ? 0 : 1]->add_points(game, amount, false);
    }
    // A search hears the gain as play does; only the line is left out.
    if (!game->anyone_searching()) {
        // With bonus set, amount 2 and a source labelled "Rally", the line reads "Rally:
        // <receiver's name> gained 2 bonus spawn point(s)".
        std::string text = label_of(source);
        text.append(": ");
        text.append(receiving_player->name);
        text.append(bonus ? " gained " : " had ");
        append_number(text, game, amount);
        text.append(bonus ? " bonus spawn point(s)" : " spawn point(s) added to their pool");
        event_entity::raise_event(spawn_points_event, game, text, nullptr);
    } else {
        event_entity::notify_event(spawn_points_event, game, nullptr);
    }
    return false;
}
