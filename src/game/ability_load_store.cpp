/*
 * Owns what the ability loader makes for one piece. A file-wide pointer names the innermost open
 * scope's store: each scope saves the previous pointer and restores it when destroyed, so scopes
 * must end in the reverse order they began. The keep_loaded functions route each condition or
 * calculation a reader makes to that store.
 */
#include "game/ability_load_store.h"

#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/ability.h"
#include "calculations/calculation.h"
#include "conditions/condition.h"

namespace {

// The store of the innermost open scope.
ability_load_store* collecting_store = nullptr;

}  // namespace

ability_load_store::ability_load_store() {}

ability_load_store::~ability_load_store() {
    // Abilities go first, newest first, while the records they were built from still exist.
    for (auto it = abilities_.rbegin(); it != abilities_.rend(); ++it) delete *it;
    records_.clear();
    for (condition* c : conditions_) delete c;
    for (calculation* c : calculations_) delete c;
}

void ability_load_store::keep(ability* built, const ability_record* record) {
    // A null ability is not kept, so the counts and record_of never see it.
    if (built == nullptr) return;
    abilities_.push_back(built);
    built_from_.push_back(record);
}

ability_record* ability_load_store::new_record() {
    // The unique_ptr keeps the record at a fixed address as the vector grows, so the returned
    // pointer stays valid until the store is destroyed.
    records_.emplace_back(new ability_record());
    return records_.back().get();
}

void ability_load_store::keep(condition* made) {
    if (made != nullptr) conditions_.push_back(made);
}

void ability_load_store::keep(calculation* made) {
    if (made != nullptr) calculations_.push_back(made);
}

const ability_record* ability_load_store::record_of(const ability* built) const {
    // A linear search, answering for the first matching entry.
    for (std::size_t i = 0; i < abilities_.size(); ++i) {
        if (abilities_[i] == built) return built_from_[i];
    }
    return nullptr;
}

load_store_scope::load_store_scope(ability_load_store* store) : previous_(collecting_store) {
    collecting_store = store;
}

load_store_scope::~load_store_scope() { collecting_store = previous_; }

// With no scope open, the object is returned untouched and stays with the caller.
condition* keep_loaded_condition(condition* made) {
    if (collecting_store != nullptr) collecting_store->keep(made);
    return made;
}

calculation* keep_loaded_calculation(calculation* made) {
    if (collecting_store != nullptr) collecting_store->keep(made);
    return made;
}
