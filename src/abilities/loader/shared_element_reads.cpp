/*
 * Reads the elements that several ability types share and hands them to their constructors. Each
 * function asks the reader for its elements in the order the data holds them, then gives
 * construct_with the element names in the order the constructor takes them. The two orders may
 * differ: texts_and_piece_conditions reads the texts first but passes the conditions first.
 */
#include "abilities/loader/shared_element_reads.h"

#include "abilities/loader/ability_element_reader.h"

namespace shared_element_reads {

void activation(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    // The list fixes the order in which the constructor receives the elements, and this need not
    // match the reading order above.
    r.construct_with({"act_type", "act_cost"});
}

void activation_and_amount(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.integer("amount");
    r.construct_with({"amount", "act_type", "act_cost"});
}

void amount(ability_element_reader& r) {
    r.integer("amount");
    r.construct_with({"amount"});
}

void trigger(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"trigger_id", "trigger_conditions"});
}

void trigger_and_amount(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.integer("amount");
    r.construct_with({"amount", "trigger_id", "trigger_conditions"});
}

void piece_conditions_and_texts(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "desc", "desc_long"});
}

void texts_and_piece_conditions(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    // Read after the texts here, yet passed first below, so one constructor shape serves data that
    // holds the other order.
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "desc", "desc_long"});
}

void conditions_calculation_expiry_activation(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.calc("calculation");
    r.named("expire_id", name_kind::event);
    r.activation_type();
    r.activation_cost();
    r.construct_with({"piece_conditions", "calculation", "expire_id", "desc", "desc_long", "act_type", "act_cost"});
}

}  // namespace shared_element_reads
