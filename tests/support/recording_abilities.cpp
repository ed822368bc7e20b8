#include "support/recording_abilities.h"

#include <variant>

#include "calculations/calculation.h"
#include "calculations/discrete_value.h"
#include "conditions/condition.h"

namespace {

// Answers the fallback when no argument has that name and also when one does but holds another
// type; for example, an "act_cost" stored as text gives -1 in the activated constructor.
template <typename T>
T recorded_or(const ability_record& record, const char* name, T fallback)
{
    const ability_argument* found = record.find(name);
    if (found == nullptr)
        return fallback;
    const T* value = std::get_if<T>(&found->value);
    return value != nullptr ? *value : fallback;
}

// Always overwrites both texts, with empty ones when the record lacks them.
void take_texts(ability& a, const ability_record& record)
{
    a.desc = recorded_or<std::string>(record, "desc", "");
    a.desc_long = recorded_or<std::string>(record, "desc_long", "");
}

// Conditions and abilities print only as their type_id, so two different objects of one type print
// alike.
std::string recorded_condition_text(const condition* c) { return c == nullptr ? "null" : std::to_string(c->type_id); }

std::string recorded_ability_text(const ability* a) { return a == nullptr ? "null" : std::to_string(a->type_id); }

template <typename List, typename Show>
std::string recorded_list_text(const List& items, Show show)
{
    // Items are joined by a comma with no space; an empty list prints as "[]".
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : ",") + show(items[i]);
    return text + "]";
}

// One value of a record as text.
struct recorded_value_printer {
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(char v) const { return std::string("'") + v + "'"; }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(const std::vector<int>& v) const
    {
        return recorded_list_text(v, [](int i) { return std::to_string(i); });
    }
    std::string operator()(const std::vector<char>& v) const
    {
        return recorded_list_text(v, [](char c) { return std::string("'") + c + "'"; });
    }
    std::string operator()(const std::vector<std::string>& v) const
    {
        return recorded_list_text(v, [](const std::string& s) { return "\"" + s + "\""; });
    }
    std::string operator()(const condition_list& v) const { return recorded_list_text(v, recorded_condition_text); }
    std::string operator()(condition* c) const { return recorded_condition_text(c); }
    // Only a discrete_value adds its amount: type_id 7 with val 2 prints "calc:7:2", and any other
    // calculation of type_id 7 prints "calc:7".
    std::string operator()(calculation* c) const
    {
        if (c == nullptr)
            return "null";
        std::string text = "calc:" + std::to_string(c->type_id);
        if (const discrete_value* fixed = dynamic_cast<const discrete_value*>(c))
            text += ":" + std::to_string(fixed->val);
        return text;
    }
    std::string operator()(ability* a) const { return recorded_ability_text(a); }
    std::string operator()(const std::vector<ability*>& v) const
    {
        return recorded_list_text(v, recorded_ability_text);
    }
};

}  // namespace

// The base gets the record's type_id; the body reads the kept copy, which is complete once the
// initializer list has run.
recording_static_ability::recording_static_ability(const ability_record& record_, piece* owner)
    : static_ability(record_.type_id, owner), record(record_)
{
    take_texts(*this, record);
}

// act_type falls back to 0 and act_cost to -1 when they are absent or not an int.
recording_activated_ability::recording_activated_ability(const ability_record& record_, piece* owner)
    : activated_ability(record_.type_id, owner, recorded_or<int>(record_, "act_type", 0),
                        recorded_or<int>(record_, "act_cost", -1)),
      record(record_)
{
    take_texts(*this, record);
}

// Resolution does nothing and answers false.
bool recording_activated_ability::resolve(game_state*) { return false; }

recording_triggered_ability::recording_triggered_ability(const ability_record& record_, piece* owner)
    : triggered_ability(record_.type_id, owner, recorded_or<int>(record_, "trigger_id", 0)), record(record_)
{
    // trigger_conditions is replaced only when the argument exists and holds a condition_list;
    // otherwise whatever the base constructor set stays.
    if (const ability_argument* given = record.find("trigger_conditions")) {
        if (const condition_list* list = std::get_if<condition_list>(&given->value))
            trigger_conditions = *list;
    }
    take_texts(*this, record);
}

bool recording_triggered_ability::resolve(game_state*) { return false; }

// Tries each recording class in turn by dynamic_cast; a null pointer or any other class answers
// null.
const ability_record* kept_record(const ability* a)
{
    if (const auto* s = dynamic_cast<const recording_static_ability*>(a))
        return &s->record;
    if (const auto* s = dynamic_cast<const recording_activated_ability*>(a))
        return &s->record;
    if (const auto* s = dynamic_cast<const recording_triggered_ability*>(a))
        return &s->record;
    return nullptr;
}

ability_builder recording_builder(int style, condition* constructor_condition)
{
    // Style and condition are captured by value, so the builder outlives this call; any style
    // other than static or activated builds a triggered ability, and the error text is left
    // untouched.
    return [style, constructor_condition](const ability_record& record, piece* owner, std::string&) -> ability* {
        ability* built = nullptr;
        if (style == ABILITY_STYLE_STATIC)
            built = new recording_static_ability(record, owner);
        else if (style == ABILITY_STYLE_ACTIVATED)
            built = new recording_activated_ability(record, owner);
        else
            built = new recording_triggered_ability(record, owner);
        // The same condition pointer goes into every ability this builder makes, so they all share
        // one object.
        if (constructor_condition != nullptr)
            built->conditions.push_back(constructor_condition);
        return built;
    };
}

std::string record_text(const ability_record& record)
{
    std::string text;
    // Arguments keep their stored order: act_type 2 followed by desc "Hi" gives act_type=2;
    // desc="Hi".
    for (const ability_argument& argument : record.arguments) {
        if (!text.empty())
            text += "; ";
        text += argument.name + "=" + std::visit(recorded_value_printer(), argument.value);
    }
    return text;
}
