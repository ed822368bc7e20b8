#pragma once

// Stand-in ability classes for loader tests: one per kind, each keeping a
// copy of the argument record it was built from, registrable for any type
// id that has an element case. They act on nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"

// Static: desc and desc_long from the record's "desc" and "desc_long" when
// it has them.
class recording_static_ability : public static_ability {
public:
    ability_record record;
    recording_static_ability(const ability_record& record, piece* owner);
};

// Activated: the activation type and cost from "act_type" and "act_cost"
// (0 and -1 without them). Its resolution ends at once.
class recording_activated_ability : public activated_ability {
public:
    ability_record record;
    recording_activated_ability(const ability_record& record, piece* owner);
    bool resolve(game_state* game) override;
};

// Triggered: the trigger event from "trigger_id" and the trigger conditions
// from "trigger_conditions" (event 0 and the default trigger condition
// without them). Its resolution ends at once.
class recording_triggered_ability : public triggered_ability {
public:
    ability_record record;
    recording_triggered_ability(const ability_record& record, piece* owner);
    bool resolve(game_state* game) override;
};

// The record kept by a recording ability of any kind, or null for another
// ability.
const ability_record* kept_record(const ability* a);

// A builder of the recording class of the kind (an ABILITY_STYLE_* value).
// With the optional constructor condition, every ability it builds starts
// with that condition in its situation conditions, as a class whose
// constructor puts one there.
ability_builder recording_builder(int style, condition* constructor_condition = nullptr);

// Registers the recording class of the kind for the type id while it lives.
class scoped_recording_class {
public:
    scoped_recording_class(int type_id, int style, condition* constructor_condition = nullptr)
        : registration_(type_id, recording_builder(style, constructor_condition))
    {
    }

private:
    scoped_ability_builder registration_;
};

// The recording class of its kind registered, while the object lives, for
// every type id of the map (type id to ABILITY_STYLE_* value).
class scoped_recording_classes {
public:
    explicit scoped_recording_classes(const std::map<int, int>& kinds)
    {
        for (const auto& entry : kinds)
            registered_.emplace_back(new scoped_recording_class(entry.first, entry.second));
    }

private:
    std::vector<std::unique_ptr<scoped_recording_class>> registered_;
};

// The record as one line of text, for comparing with expected records:
// "name=value" for each argument, in order, separated by "; ". Integers and
// flags as written in C++, characters in single quotes, texts in double
// quotes, lists in brackets, conditions and abilities by type id, a
// calculation as "calc:" and its type id (with ":" and the amount for a
// fixed amount), null as "null".
std::string record_text(const ability_record& record);
