/*
 * Builds calculation objects from the calculation elements of piece files.
 * calculation_from_element reads the id child, maps its name to a CALCULATION_TYPE_* value and
 * hands the element to calculation_of_type. There a switch reads the children that type needs and
 * makes the object. parse_calculation passes the result to the load store; create_calculation
 * first finds the named child and prints a notice when nothing is built.
 * calculation_type_names_read runs the same switch against a made-up element to list which types
 * can be built.
 */
#include "calculations/calculation_reader.h"

#include <tinyxml.h>

#include "calculations/ability_x_payment.h"
#include "calculations/aspect_type_count_match_pieces.h"
#include "calculations/combined_victory_points.h"
#include "calculations/context_combined_power_local_allies.h"
#include "calculations/context_damage_assigned.h"
#include "calculations/context_zone_conquest_value.h"
#include "calculations/d6_roll_result.h"
#include "calculations/discrete_value.h"
#include "calculations/excess_combat_damage_over_num_dice_rolled.h"
#include "calculations/initiative_die_roll_result.h"
#include "calculations/initiative_value.h"
#include "calculations/initiative_values_difference.h"
#include "calculations/local_cell_conquest_value.h"
#include "calculations/num_attack_dice.h"
#include "calculations/num_match_pieces.h"
#include "calculations/num_per_multiple_match_pieces.h"
#include "calculations/parent_ability_context_piece_spawn_cost.h"
#include "calculations/parent_ability_x_payment.h"
#include "calculations/piece_attribute.h"
#include "calculations/power_match_pieces.h"
#include "calculations/previous_ability_in_combined_context_piece_spawn_cost.h"
#include "calculations/rolled_combat_damage.h"
#include "calculations/victory_points_ability_owning_piece_controller.h"
#include "conditions/condition.h"
#include "conditions/condition_reader.h"
#include "foundation/condition_types.h"
#include "foundation/logging.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"
#include "game/xml_readers.h"

namespace {

// The piece filter of a calculation element: the conditions of its
// `piece_conditions` child, in document order; none when that child is
// missing. A condition that cannot be made is reported and left out.
condition_list read_piece_conditions(const TiXmlElement* element) {
    return parse_conditions(element, "piece_conditions");
}

// The text of the first child of that name, when it exists and has text.
bool read_child_text(const TiXmlElement* element, const char* name, std::string& out) {
    const TiXmlElement* child = element->FirstChildElement(name);
    // TinyXML gives null text for an element without text, so an empty child such as val with no
    // content counts as missing rather than as an empty string.
    if (child == nullptr || child->GetText() == nullptr) return false;
    out = child->GetText();
    return true;
}

// The calculation of the type that the element's other children describe,
// made anew, or null.
calculation* calculation_of_type(int type, const TiXmlElement* element) {
    // Required children are read before the piece filter, so that an
    // element refused for a missing number builds no condition.
    int value = 0;
    // Only one case runs, and value starts at 0, so any optional number whose read fails keeps 0
    // unless its case sets another default.
    switch (type) {
    case CALCULATION_TYPE_NUM_ATTACK_DICE:
        return new num_attack_dice();
    case CALCULATION_TYPE_NUM_MATCH_PIECES:
        return new num_match_pieces(read_piece_conditions(element));
    case CALCULATION_TYPE_DISCRETE_VALUE:
        // When the read of a required child fails, the element is refused; value is used only
        // after a successful read.
        if (!read_xml_int(element, "val", value, false)) return nullptr;
        return new discrete_value(value);
    case CALCULATION_TYPE_LOCAL_CELL_CONQUEST_VALUE:
        return new local_cell_conquest_value();
    case CALCULATION_TYPE_POWER_MATCH_PIECES: {
        // The multiplier starts at 1 and the read's result is ignored, so without a multiplier
        // child the power total is not scaled.
        int multiplier = 1;
        read_xml_int(element, "multiplier", multiplier, false);
        return new power_match_pieces(read_piece_conditions(element), multiplier);
    }
    case CALCULATION_TYPE_PARENT_ABILITY_X_PAYMENT:
        // Without an additional child, value stays 0 and the X payment is used as it is.
        read_xml_int(element, "additional", value, false);
        return new parent_ability_x_payment(value);
    case CALCULATION_TYPE_ABILITY_X_PAYMENT:
        read_xml_int(element, "additional", value, false);
        return new ability_x_payment(value);
    case CALCULATION_TYPE_PIECE_ATTRIBUTE: {
        std::string attribute;
        if (!read_child_text(element, "val", attribute)) return nullptr;
        // The text is mapped by piece_attribute_from_name without a check here; an unknown name is
        // handled however that mapping handles it.
        return new piece_attribute(piece_attribute_from_name(attribute));
    }
    case CALCULATION_TYPE_PREVIOUS_ABILITY_IN_COMBINED_CONTEXT_PIECE_SPAWN_COST:
        return new previous_ability_in_combined_context_piece_spawn_cost();
    case CALCULATION_TYPE_COMBINED_VICTORY_POINTS:
        return new combined_victory_points();
    case CALCULATION_TYPE_INITIATIVE_DIE_ROLL_RESULT:
        return new initiative_die_roll_result();
    case CALCULATION_TYPE_CONTEXT_DAMAGE_ASSIGNED:
        return new context_damage_assigned();
    case CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES: {
        int multiple = 0;
        // The || stops at the first failed read, so when either number is missing no filter and no
        // object is built.
        if (!read_xml_int(element, "num", value, false) || !read_xml_int(element, "multiple", multiple, false))
            return nullptr;
        return new num_per_multiple_match_pieces(read_piece_conditions(element), value, multiple);
    }
    case CALCULATION_TYPE_CONTEXT_COMBINED_POWER_LOCAL_ALLIES:
        return new context_combined_power_local_allies();
    case CALCULATION_TYPE_ROLLED_COMBAT_DAMAGE:
        return new rolled_combat_damage();
    case CALCULATION_TYPE_CONTEXT_ZONE_CONQUEST_VALUE:
        if (!read_xml_int(element, "multiplier", value, false)) return nullptr;
        return new context_zone_conquest_value(value);
    case CALCULATION_TYPE_EXCESS_COMBAT_DAMAGE_OVER_NUM_DICE_ROLLED:
        return new excess_combat_damage_over_num_dice_rolled();
    case CALCULATION_TYPE_VICTORY_POINTS_ABILITY_OWNING_PIECE_CONTROLLER:
        return new victory_points_ability_owning_piece_controller();
    case CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES:
        if (!read_xml_int(element, "multiplier", value, false)) return nullptr;
        // This constructor takes the multiplier first and the filter second, the reverse of
        // power_match_pieces.
        return new aspect_type_count_match_pieces(value, read_piece_conditions(element));
    case CALCULATION_TYPE_D6_ROLL_RESULT:
        return new d6_roll_result();
    case CALCULATION_TYPE_INITIATIVE_VALUE:
        return new initiative_value();
    case CALCULATION_TYPE_INITIATIVE_VALUES_DIFFERENCE:
        return new initiative_values_difference();
    case CALCULATION_TYPE_PARENT_ABILITY_CONTEXT_PIECE_SPAWN_COST:
        return new parent_ability_context_piece_spawn_cost();
    // Any type value without a case gives null, which is also how calculation_type_names_read
    // tells which types cannot be built.
    default:
        return nullptr;
    }
}

// The calculation the element describes, made anew, or null.
calculation* calculation_from_element(const TiXmlElement* element) {
    // A null element is accepted, so create_calculation can pass a missing child straight through.
    if (element == nullptr) return nullptr;
    std::string name;
    if (!read_child_text(element, "id", name)) return nullptr;
    return calculation_of_type(calculation_type_from_name(name), element);
}

}  // namespace

std::vector<std::string> calculation_type_names_read() {
    // Each type is asked to build itself from an element that holds every
    // number any type requires; the types that make a calculation are the
    // ones read.
    TiXmlElement probe("calculation");
    // Each number child gets the text 1, so every required read succeeds; additional and
    // piece_conditions are optional and are left out.
    for (const char* child : {"val", "num", "multiple", "multiplier"}) {
        TiXmlElement number(child);
        number.InsertEndChild(TiXmlText("1"));
        probe.InsertEndChild(number);
    }
    std::vector<std::string> names;
// OSKELMOOR_CALCULATION_TYPES expands this probe once for each name and value pair, and #name
// turns the macro argument into the type's name string. Each probe object is deleted at once,
// since it is made only to test the type and never reaches the load store.
#define OSKELMOOR_CALCULATION_TYPE_PROBE(name, value)                 \
    if (calculation* made = calculation_of_type(value, &probe)) {     \
        names.push_back(#name);                                       \
        delete made;                                                  \
    }
    OSKELMOOR_CALCULATION_TYPES(OSKELMOOR_CALCULATION_TYPE_PROBE)
#undef OSKELMOOR_CALCULATION_TYPE_PROBE
    return names;
}

// While a piece's ability elements are read, what is made goes to that
// piece's load store.
calculation* parse_calculation(const TiXmlElement* element) {
    // A null result also goes to keep_loaded_calculation; parse_calculation itself prints nothing
    // about a failure.
    return keep_loaded_calculation(calculation_from_element(element));
}

calculation* create_calculation(const TiXmlElement* holder, const std::string& child_name) {
    // A null holder is treated like a missing child, so the notice below still names the tag.
    const TiXmlElement* element = holder == nullptr ? nullptr : holder->FirstChildElement(child_name.c_str());
    calculation* made = parse_calculation(element);
    // One notice covers a missing child, a missing or unknown id and a missing required number
    // alike.
    if (made == nullptr) notice_printf("Could not create calculation for tag %s\n", child_name.c_str());
    return made;
}
