#pragma once

#include <functional>
#include <string>

#include "abilities/catalogue/ability_record.h"

class ability;
class piece;

// The builders of the ability classes, by ability type id. A builder makes
// one new ability of its class from an argument record, for the given
// owner: the loader calls it with the record it read from a piece file, and
// copying an ability for another piece calls it again with the source's
// record and the new owner.
//
// A builder may refuse a record it cannot use (a single condition the class
// needs is missing, say): it returns null and sets refusal to a short reason,
// such as "trigger_condition missing or unusable"; the loader prints it as
// "FILE: PATH: <refusal>, ability skipped".
//
// A builder never takes ownership of what the record points to: the
// conditions, calculations and nested abilities belong to the load store of
// the piece file they were read from, and the class must not delete them.
typedef std::function<ability*(const ability_record& record, piece* owner, std::string& refusal)> ability_builder;

// How a class registers itself: one object at namespace scope in the class's
// own source file, made while the program starts, e.g.
//
//     ability* build_ambush(const ability_record& r, piece* owner, std::string&) {
//         return new ambush(owner, r.calc(0), r.conditions(1), r.text(2), r.text(3));
//     }
//     const ability_builder_registration ambush_registration(ABILITY_TYPE_AMBUSH, build_ambush);
//
// (put both in an anonymous namespace under names of the class's own: the
// batched build compiles several source files as one). The engine's objects
// are all linked into every program, so such an object is never dropped.
// An id registered twice is a fault: it is reported on standard error and
// the program aborts.
class ability_builder_registration {
public:
    ability_builder_registration(int type_id, ability_builder builder);
};

// Registers the builder for the type id (see ability_builder_registration).
void register_ability_builder(int type_id, ability_builder builder);

// The builder registered for the type id, or null when no class has
// registered one.
const ability_builder* find_ability_builder(int type_id);

// For tests: the builder stands in for the type id's registered builder (or
// for none) while the object lives, an empty builder hiding the registered
// one; the previous state comes back when the object ends.
class scoped_ability_builder {
public:
    scoped_ability_builder(int type_id, ability_builder builder);
    ~scoped_ability_builder();
    scoped_ability_builder(const scoped_ability_builder&) = delete;
    scoped_ability_builder& operator=(const scoped_ability_builder&) = delete;

private:
    int type_id_;
    bool had_previous_;
    ability_builder previous_;
};
