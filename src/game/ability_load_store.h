#pragma once

#include <memory>
#include <vector>

class ability;
class ability_record;
class calculation;
class condition;

// Everything the ability loader makes for one piece: its abilities (nested
// ones and ones that no list took included), their argument records, and
// the conditions and calculations read from the piece's ability elements
// (also those nested inside other conditions and calculations). The piece
// owns its store and frees it, and so all of these, once, when it is
// destroyed; nothing is freed through the ability lists or by the objects
// that point to each other.
class ability_load_store {
public:
    ability_load_store();
    // Abilities go in the reverse of the order they were made in, so a
    // composite goes before the abilities nested in it; then the records,
    // the conditions and the calculations.
    ~ability_load_store();
    ability_load_store(const ability_load_store&) = delete;
    ability_load_store& operator=(const ability_load_store&) = delete;

    // Takes an ability built from the record (null when there is none).
    void keep(ability* built, const ability_record* record);
    // A new empty record, kept here.
    ability_record* new_record();
    void keep(condition* made);
    void keep(calculation* made);

    // The record the ability was built from, or null for an ability this
    // store did not build.
    const ability_record* record_of(const ability* built) const;

    std::size_t ability_count() const { return abilities_.size(); }
    std::size_t record_count() const { return records_.size(); }
    std::size_t condition_count() const { return conditions_.size(); }
    std::size_t calculation_count() const { return calculations_.size(); }

private:
    std::vector<ability*> abilities_;
    std::vector<const ability_record*> built_from_;  // parallel to abilities_
    std::vector<std::unique_ptr<ability_record>> records_;
    std::vector<condition*> conditions_;
    std::vector<calculation*> calculations_;
};

// While one is alive, the conditions and calculations that the condition
// and calculation readers make go to the store, which then owns them. The
// loader opens one around the reading of each ability element; scopes nest
// (the innermost counts). Piece files are read on the main thread only.
class load_store_scope {
public:
    explicit load_store_scope(ability_load_store* store);
    ~load_store_scope();
    load_store_scope(const load_store_scope&) = delete;
    load_store_scope& operator=(const load_store_scope&) = delete;

private:
    ability_load_store* previous_;
};

// Called by the readers with each object they make: it goes to the store of
// the open scope, if any (otherwise the caller of the reader owns it, as
// always). Returns the object.
condition* keep_loaded_condition(condition* made);
calculation* keep_loaded_calculation(calculation* made);
