/*
 * Owns the ability copies of one game state and the records they were built from. keep pairs each
 * copy with its record, so record_of can find the record again when that copy is itself copied.
 * keep_copy and kept_copy cache one copy per source and owner, and kept_origin follows the source
 * links back. Notices are buffered per source and owner while a copy is made, then handed over
 * once.
 */
#include "abilities/catalogue/ability_clone_store.h"

#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/ability.h"

ability_clone_store::ability_clone_store() {}

ability_clone_store::~ability_clone_store() {
    // Copies are raw pointers deleted here, while the records are freed by their unique_ptrs only
    // once every copy is gone.
    for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) delete *it;
    copies_.clear();
    records_.clear();
}

ability_record* ability_clone_store::new_record() {
    // Heap records keep fixed addresses as the vector grows, so the pointers in built_from_ stay
    // valid.
    records_.emplace_back(new ability_record());
    return records_.back().get();
}

void ability_clone_store::keep(ability* copy, const ability_record* record) {
    // A null copy is not stored, so record_of never maps null.
    if (copy == nullptr) return;
    copies_.push_back(copy);
    built_from_[copy] = record;
}

const ability_record* ability_clone_store::record_of(const ability* copy) const {
    const auto found = built_from_.find(copy);
    return found == built_from_.end() ? nullptr : found->second;
}

ability* ability_clone_store::kept_copy(const ability* source, const piece* owner, bool& found) const {
    const auto entry = kept_.find(std::make_pair(source, owner));
    // A cached failure differs from no entry: after keep_copy(s, o, nullptr), kept_copy returns
    // null with found true.
    found = entry != kept_.end();
    return found ? entry->second : nullptr;
}

void ability_clone_store::keep_copy(const ability* source, const piece* owner, ability* copy) {
    kept_[std::make_pair(source, owner)] = copy;
    if (copy != nullptr) kept_sources_[copy] = source;
}

const ability* ability_clone_store::kept_origin(const ability* a) const {
    // A kept copy is made after its source, so the chain ends.
    for (auto found = kept_sources_.find(a); found != kept_sources_.end(); found = kept_sources_.find(a)) {
        a = found->second;
    }
    return a;
}

void ability_clone_store::hold_notices(const ability* source, const piece* owner) {
    holding_ = true;
    holding_for_ = std::make_pair(source, owner);
}

void ability_clone_store::stop_holding_notices() { holding_ = false; }

void ability_clone_store::hold_notice(const std::string& text) {
    // Notices given while nothing is being held are dropped.
    if (holding_) held_notices_[holding_for_].push_back(text);
}

std::vector<std::string> ability_clone_store::take_held_notices(const ability* source, const piece* owner) {
    std::vector<std::string> notices;
    const auto held = held_notices_.find(std::make_pair(source, owner));
    if (held == held_notices_.end()) return notices;
    // Swapping hands over the list without copying, and erasing the entry makes a second take
    // return empty.
    notices.swap(held->second);
    held_notices_.erase(held);
    return notices;
}
