#include "abilities/framework/static_ability.h"

#include <algorithm>

#include "abilities/framework/list_hooks_idle.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/list_hook_runners.h"

namespace {

// Room for the owner's current static abilities, so that asking for them
// does not allocate once warm.
const std::size_t current_static_abilities_room = 16;

}  // namespace

static_ability::static_ability(int type_id_, piece* owner_)
    : ability(ABILITY_STYLE_STATIC, type_id_, owner_), persistent(false), asking_current(false) {
    stackable = false;
    current_abilities.reserve(current_static_abilities_room);
}

static_ability::~static_ability() {}

bool static_ability::is_active(game_state* game) {
    if (list_hooks_idle(game->static_abilities_modifiers)) {
        const std::vector<static_ability*>& printed = owner->static_abilities;
        return std::find(printed.begin(), printed.end(), this) != printed.end();
    }
    // A hook asked during the run may ask again; the nested question then
    // gets a list of its own instead of overwriting the one in use.
    if (asking_current) {
        std::vector<static_ability*> nested;
        run_static_abilities_modifiers(game->static_abilities_modifiers, game, owner, nested);
        return std::find(nested.begin(), nested.end(), this) != nested.end();
    }
    asking_current = true;
    run_static_abilities_modifiers(game->static_abilities_modifiers, game, owner, current_abilities);
    asking_current = false;
    bool found = std::find(current_abilities.begin(), current_abilities.end(), this) != current_abilities.end();
    current_abilities.clear();
    return found;
}

void static_ability::enable(game_state* game, ::zone*, ::zone*, bool) {
    if (!persistent) apply(game);
}

void static_ability::disable(game_state* game, ::zone*) {
    if (!persistent) unapply(game);
}

void static_ability::apply(game_state*) {}

void static_ability::unapply(game_state*) {}
