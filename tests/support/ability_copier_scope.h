#pragma once

#include <utility>

#include "abilities/catalogue/ability_cloning.h"

// Gives the type id a copier for as long as the object lives; the type's
// copier before it (or none) comes back when the object ends.
class ability_copier_scope {
public:
    ability_copier_scope(int type_id, ability_copier copier)
        : type_id_(type_id), previous_(set_ability_copier(type_id, std::move(copier))) {}
    ~ability_copier_scope() { set_ability_copier(type_id_, std::move(previous_)); }
    ability_copier_scope(const ability_copier_scope&) = delete;
    ability_copier_scope& operator=(const ability_copier_scope&) = delete;

private:
    int type_id_;
    ability_copier previous_;
};
