#pragma once

// Reading functions shared by the element cases of keyword abilities,
// whose classes make their own name and rules text (and, when triggered,
// fix their own trigger), so that desc, desc_long and any other children of
// their elements are ignored.

#include "abilities/loader/ability_element_reader.h"

// A keyword that reads nothing from its element.
inline void read_keyword_without_elements(ability_element_reader& r) { r.construct_with({}); }

// An activated keyword that reads only its activation type and cost.
inline void read_keyword_activation(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.construct_with({"act_type", "act_cost"});
}

// A triggered keyword that takes its trigger event and conditions from the
// element.
inline void read_keyword_on_trigger(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"trigger_id", "trigger_conditions"});
}
