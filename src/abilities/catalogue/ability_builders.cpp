#include "abilities/catalogue/ability_builders.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// Made on first use, so that registrations made while the program starts
// find it whatever the order in which the source files' objects are made.
// Filled before main (and by tests), read afterwards, also by the worker
// threads' copies of abilities.
std::map<int, ability_builder>& builder_registry() {
    static std::map<int, ability_builder> registry;
    return registry;
}

}  // namespace

ability_builder_registration::ability_builder_registration(int type_id, ability_builder builder) {
    register_ability_builder(type_id, std::move(builder));
}

void register_ability_builder(int type_id, ability_builder builder) {
    std::map<int, ability_builder>& registry = builder_registry();
    if (!builder) {
        std::fprintf(stderr, "Empty ability builder registered for ability type %d\n", type_id);
        std::abort();
    }
    if (registry.count(type_id) != 0) {
        std::fprintf(stderr, "Two ability classes registered for ability type %d\n", type_id);
        std::abort();
    }
    registry.emplace(type_id, std::move(builder));
}

const ability_builder* find_ability_builder(int type_id) {
    const std::map<int, ability_builder>& registry = builder_registry();
    const auto found = registry.find(type_id);
    return found == registry.end() ? nullptr : &found->second;
}

scoped_ability_builder::scoped_ability_builder(int type_id, ability_builder builder)
    : type_id_(type_id), had_previous_(false) {
    std::map<int, ability_builder>& registry = builder_registry();
    const auto found = registry.find(type_id);
    if (found != registry.end()) {
        had_previous_ = true;
        previous_ = std::move(found->second);
        registry.erase(found);
    }
    if (builder) registry[type_id] = std::move(builder);
}

scoped_ability_builder::~scoped_ability_builder() {
    std::map<int, ability_builder>& registry = builder_registry();
    if (had_previous_)
        registry[type_id_] = std::move(previous_);
    else
        registry.erase(type_id_);
}
