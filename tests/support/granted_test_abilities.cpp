#include "support/granted_test_abilities.h"

self_applying_static_ability::self_applying_static_ability(piece* owner_) : test_static_ability(owner_), binds(0) {
    type_id = test_type_id;
}

void self_applying_static_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    ++binds;
    test_static_ability::bind(game, all_pieces);
    if (persistent) apply(game);
}

namespace {

template <typename Static>
ability* copy_static_for_test(const ability& source, piece* owner) {
    const Static& model = static_cast<const Static&>(source);
    Static* copy = new Static(owner);
    copy->desc = model.desc;
    copy->desc_long = model.desc_long;
    copy->persistent = model.persistent;
    return copy;
}

}  // namespace

ability_copier test_static_ability_copier() { return &copy_static_for_test<test_static_ability>; }

ability_copier self_applying_static_ability_copier() { return &copy_static_for_test<self_applying_static_ability>; }
