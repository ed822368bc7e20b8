#include "abilities/catalogue/ability_cloning.h"

#include <map>
#include <utility>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/activated_static_ability.h"
#include "abilities/framework/static_ability.h"
#include "foundation/logging.h"
#include "game/game_state.h"

namespace {

std::map<int, ability_copier>& ability_copiers() {
    static std::map<int, ability_copier> copiers;
    return copiers;
}

void report_uncopyable(const game_state* game, const ability& source) {
    // The worker copies load the same pieces and stay quiet.
    if (game != nullptr && !game->is_primary) return;
    notice_printf("No ability matches up to ID %d for %s\n", source.type_id, source.desc.c_str());
}

ability* copy_unbound(game_state* game, ability* source, piece* new_owner);

// The wrapper is rebuilt around a copy of its granted ability, so that its
// texts are composed again from the copy.
ability* copy_static_granting_wrapper(game_state* game, activated_static_ability* source, piece* new_owner) {
    ability* granted = copy_unbound(game, source->granted_ability, new_owner);
    if (granted == nullptr) return nullptr;
    static_ability* granted_static = dynamic_cast<static_ability*>(granted);
    if (granted_static == nullptr) {
        delete granted;
        report_uncopyable(game, *source->granted_ability);
        return nullptr;
    }
    return new activated_static_ability(new_owner, granted_static, source->gaining, source->expire_id,
                                        source->activation_type, source->activation_cost);
}

// The copy with everything but the binding.
ability* copy_unbound(game_state* game, ability* source, piece* new_owner) {
    ability* copy = nullptr;
    if (source->type_id == ABILITY_TYPE_ACTIVATED_STATIC_ABILITY) {
        copy = copy_static_granting_wrapper(game, static_cast<activated_static_ability*>(source), new_owner);
        if (copy == nullptr) return nullptr;
    } else {
        std::map<int, ability_copier>::const_iterator found = ability_copiers().find(source->type_id);
        if (found == ability_copiers().end()) {
            report_uncopyable(game, *source);
            return nullptr;
        }
        copy = found->second(*source, new_owner);
        if (copy == nullptr) {
            report_uncopyable(game, *source);
            return nullptr;
        }
    }
    copy->conditions = source->conditions;
    activated_ability* activated_source = dynamic_cast<activated_ability*>(source);
    activated_ability* activated_copy = dynamic_cast<activated_ability*>(copy);
    if (activated_source != nullptr && activated_copy != nullptr) {
        activated_copy->activation_conditions = activated_source->activation_conditions;
    }
    copy->is_copy = true;
    copy->player = source->player;
    copy->previous_player = nullptr;
    return copy;
}

}  // namespace

ability_copier set_ability_copier(int type_id, ability_copier copier) {
    std::map<int, ability_copier>& copiers = ability_copiers();
    ability_copier previous;
    std::map<int, ability_copier>::iterator found = copiers.find(type_id);
    if (found != copiers.end()) {
        previous = std::move(found->second);
        copiers.erase(found);
    }
    if (copier) copiers[type_id] = std::move(copier);
    return previous;
}

ability* clone_ability(game_state* game, ability* source, piece* new_owner) {
    if (source == nullptr) return nullptr;
    ability* copy = copy_unbound(game, source, new_owner);
    if (copy == nullptr) return nullptr;
    copy->bind(game, game->all_pieces);
    return copy;
}
