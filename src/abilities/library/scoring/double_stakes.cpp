/*
 * Implements Double Stakes: using it moves the owner out of play and sets a game-wide flag in
 * ability_values. A replacing hook on won-turn victory points reads that flag to answer 2, and a
 * turn-ended listener clears it. bind must run before any use, so that the flag exists and the
 * hook and listener are registered. The registries hold pointers to the std::function members, so
 * those must keep their address.
 */
#include "abilities/library/scoring/double_stakes.h"

#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"

namespace {

// The victory points a won turn pays while a Double Stakes is in force.
const int double_stakes_points = 2;

}  // namespace

double_stakes::double_stakes(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Double Stakes";
    desc_long =
        "Remove this piece from the game. The player who wins this turn scores 2 victory points instead of the "
        "usual number.";
}

double_stakes::~double_stakes() {
    // Empties the bound callables, which capture this.
    listener = nullptr;
    hook_function = nullptr;
}

void double_stakes::bind(game_state* game, const std::vector<piece*>&) {
    listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_turn_ended(event_id, g, text, data);
    };
    // Only the first Double Stakes bound creates the flag; later binds find it and leave its value
    // untouched.
    if (game->ability_values.find(class_type_id) == game->ability_values.end())
        game->journal_set_map_int_int(&game->ability_values, class_type_id, 0, false);
    event_entity::add_event_listener(game, EVENT_ID_TURN_ENDED, &listener);
    hook_function = [this](int* out, game_state* g, ::player* winner) { return won_turn_hook(out, g, winner); };
    // Each instance registers its own hook, but all of them read the same flag, so with several
    // instances each answers 2 while it is set.
    register_hook(game, game->won_turn_victory_point_modifiers, HOOK_LAYER_REPLACE, &hook_function);
}

bool double_stakes::resolve(game_state* game) {
    effect_move_piece* removal = game->take_pooled<effect_move_piece>();
    // The out-of-play zone follows the owning player: silver for a silver owner, gold otherwise,
    // including when the piece has no owner.
    zone* out_of_play = owner->owner != nullptr && owner->owner->is_silver ? game->silver_out_of_play
                                                                          : game->gold_out_of_play;
    removal->init(player, this, owner, out_of_play);
    pending_actions.push_back(removal);
    // The flag is set in the same resolution that queues the removal, whether or not the removal
    // has run yet.
    game->journal_set_map_int_int(&game->ability_values, class_type_id, 1, false);
    raise_resolved(game, resolved_targets, class_type_id);
    return false;
}

void double_stakes::on_turn_ended(int, game_state* game, const std::string&, void*) {
    // Registered only for turn ends, so the event id is not checked; each instance writes the same
    // 0 to the shared flag.
    game->journal_set_map_int_int(&game->ability_values, class_type_id, 0, false);
}

bool double_stakes::won_turn_hook(int* out, game_state* game, ::player* winner) {
    const auto flag = game->ability_values.find(class_type_id);
    if (flag == game->ability_values.end() || flag->second == 0) return false;
    // During a search no message is raised, and a null winner gets no message, yet the hook still
    // answers 2.
    if (!game->anyone_searching() && winner != nullptr) {
        event_entity::raise_event(EVENT_ID_INFO, game, desc + ": " + winner->name + " awarded 2 victory points",
                                  nullptr);
    }
    *out = double_stakes_points;
    return true;
}
