/*
 * Keeps the process-wide map from ability type id to builder. builder_registry fills it once,
 * lazily, through register_ability_classes, using a registrar that aborts on empty or duplicate
 * builders. register_ability_builder adds more builders through the same checks, and
 * find_ability_builder looks them up. scoped_ability_builder swaps one entry in place for its
 * lifetime and puts the old state back when it ends.
 */
#include "abilities/catalogue/ability_builders.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

void abort_on_bad_builder(const std::map<int, ability_builder>& registry, int type_id,
                          const ability_builder& builder) {
    // Calling an empty std::function throws, so an empty builder is stopped here, at registration.
    if (!builder) {
        std::fprintf(stderr, "Empty ability builder registered for ability type %d\n", type_id);
        std::abort();
    }
    // Checked before emplace, so a second builder for an id aborts instead of being silently
    // ignored by emplace.
    if (registry.count(type_id) != 0) {
        std::fprintf(stderr, "Two ability classes registered for ability type %d\n", type_id);
        std::abort();
    }
}

class map_builder_registrar : public ability_builder_registrar {
public:
    explicit map_builder_registrar(std::map<int, ability_builder>& registry) : registry_(registry) {}
    void add(int type_id, ability_builder builder) override {
        abort_on_bad_builder(registry_, type_id, builder);
        registry_.emplace(type_id, std::move(builder));
    }

private:
    std::map<int, ability_builder>& registry_;
};

// Filled with the library's classes on first use (the first piece file
// read, or the first test that asks), then changed only by tests. Worker
// threads read it when they copy abilities, long after the fill.
std::map<int, ability_builder>& builder_registry() {
    // The lambda runs once, on the first call, through the function-local static's initialisation,
    // so any abort from a bad library registration happens then.
    static std::map<int, ability_builder> registry = [] {
        std::map<int, ability_builder> filled;
        map_builder_registrar registrar(filled);
        register_ability_classes(registrar);
        return filled;
    }();
    return registry;
}

}  // namespace

void register_ability_builder(int type_id, ability_builder builder) {
    // Wraps the live registry, so an extra builder gets the same empty and duplicate checks as the
    // library's.
    map_builder_registrar registrar(builder_registry());
    registrar.add(type_id, std::move(builder));
}

const ability_builder* find_ability_builder(int type_id) {
    const std::map<int, ability_builder>& registry = builder_registry();
    const auto found = registry.find(type_id);
    // The pointer refers into the map node, and it stays valid until a scoped_ability_builder for
    // this id erases or replaces the entry.
    return found == registry.end() ? nullptr : &found->second;
}

scoped_ability_builder::scoped_ability_builder(int type_id, ability_builder builder)
    : type_id_(type_id), had_previous_(false) {
    std::map<int, ability_builder>& registry = builder_registry();
    const auto found = registry.find(type_id);
    // The registered builder is moved out and erased, so an empty replacement leaves no entry and
    // find_ability_builder returns null.
    if (found != registry.end()) {
        had_previous_ = true;
        previous_ = std::move(found->second);
        registry.erase(found);
    }
    if (builder) registry[type_id] = std::move(builder);
}

scoped_ability_builder::~scoped_ability_builder() {
    std::map<int, ability_builder>& registry = builder_registry();
    // Restores the saved builder, or erases the id, which also drops anything registered for it
    // meanwhile; nested scopes for one id must therefore end in reverse order.
    if (had_previous_)
        registry[type_id_] = std::move(previous_);
    else
        registry.erase(type_id_);
}
