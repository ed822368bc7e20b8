/*
 * Builds an ability from an ability element of a piece file. create_ability_from_xml turns the
 * <type> text into a type id through ability_type_map. create_ability_of_type then checks the
 * nesting depth and finds the type's element case, which reads the elements into a record held in
 * the owner's load store. It then asks the type's builder for the ability and appends the
 * element's condition lists to it. A file-scope counter, raised by a guard object for each call in
 * progress, limits how many loads can run one inside another. Each rejection prints a notice and
 * returns null.
 */
#include "abilities/loader/ability_loader.h"

#include <cstdio>
#include <map>
#include <string>

#include <tinyxml.h>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "foundation/enumerations.h"
#include "foundation/logging.h"
#include "game/ability_load_store.h"
#include "game/piece.h"

namespace {

// How many ability elements are being loaded, one inside the other. Piece
// files are read on the main thread only.
int ability_nesting = 0;

// Raises the count for its lifetime and lowers it in the destructor, so every return after the
// guard is made restores the count. Copying is deleted so that one raise is never undone twice.
struct ability_nesting_step {
    ability_nesting_step() { ++ability_nesting; }
    ~ability_nesting_step() { --ability_nesting; }
    ability_nesting_step(const ability_nesting_step&) = delete;
    ability_nesting_step& operator=(const ability_nesting_step&) = delete;
};

// Flushed at once, so the notice is written out in step with whatever the loading prints next.
void report_ability_skipped(const std::string& place, const std::string& reason) {
    notice_printf("%s: %s, ability skipped\n", place.c_str(), reason.c_str());
    std::fflush(stdout);
}

// The type as the element names it.
std::string element_type_text(const TiXmlElement* element) {
    // A missing <type> child or one without text gives the empty text.
    const TiXmlElement* type = element->FirstChildElement("type");
    const char* text = type != nullptr ? type->GetText() : nullptr;
    return text != nullptr ? text : "";
}

// For example, type id 10002 named X gives "X (10002) has no ability class, ability skipped".
void report_no_class(const std::string& place, const std::string& type_name, int type_id) {
    report_ability_skipped(place, type_name + " (" + std::to_string(type_id) + ") has no ability class");
}

// Appends the element's ability_conditions to the ability's conditions
// and, for an activated ability, its assign_conditions to the activation
// conditions.
void complete_ability(ability* built, const TiXmlElement* element, const std::string& place) {
    // Added after any conditions the builder already gave the ability.
    for (condition* c : read_ability_condition_list(element, "ability_conditions", place))
        built->conditions.push_back(c);
    // Only activated abilities take assign_conditions, and the style check is what makes the
    // static_cast below sound.
    if (built->style != ABILITY_STYLE_ACTIVATED) return;
    activated_ability* activated = static_cast<activated_ability*>(built);
    for (condition* c : read_ability_condition_list(element, "assign_conditions", place))
        activated->add_activation_condition(c);
}

}  // namespace

ability* create_ability_of_type(int type_id, const TiXmlElement* element, piece* owner) {
    if (element == nullptr || owner == nullptr) return nullptr;
    const std::string place = ability_element_place(element);
    // With max_ability_nesting 8 and the count starting at 0, calls at depths 1 to 8 pass. A ninth
    // finds the count at 8 and is skipped before any store or record is made.
    if (ability_nesting >= max_ability_nesting) {
        report_ability_skipped(place, "ability nested more than " + std::to_string(max_ability_nesting) + " deep");
        return nullptr;
    }
    // Looked up before the guard and the store, so a type without a case touches neither.
    const element_case* found = find_element_case(type_id);
    if (found == nullptr) {
        report_no_class(place, element_type_text(element), type_id);
        return nullptr;
    }

    // Lives until this call returns, so loads started while the case reads see the raised count.
    ability_nesting_step step;
    // Made on the piece's first ability and reused for the later ones.
    if (!owner->load_store) owner->load_store.reset(new ability_load_store());
    ability_load_store* store = owner->load_store.get();
    load_store_scope scope(store);

    // Made in the store before reading, so the record stays owned by the store even when the
    // ability is skipped below.
    ability_record* record = store->new_record();
    record->type_id = type_id;
    record->type_name = element_type_text(element);
    record->place = place;
    ability_element_reader reader(element, owner, record);
    // May end the program with exit code 25 over a missing required element.
    found->read(reader);

    if (!reader.skip_reason().empty()) {
        report_ability_skipped(place, reader.skip_reason());
        return nullptr;
    }
    // Cases and builders are separate tables, so a type can have a case and still no builder.
    const ability_builder* builder = find_ability_builder(type_id);
    if (builder == nullptr) {
        report_no_class(place, record->type_name, type_id);
        return nullptr;
    }
    std::string refusal;
    ability* built = (*builder)(*record, owner, refusal);
    if (built == nullptr) {
        // The builder may leave refusal empty, and a general reason is printed then.
        report_ability_skipped(place, refusal.empty() ? std::string("its ability class refused the elements") : refusal);
        return nullptr;
    }
    // The store takes the ability before completion, so the conditions appended next belong to an
    // ability that is already kept.
    store->keep(built, record);
    complete_ability(built, element, place);
    return built;
}

ability* create_ability_from_xml(const TiXmlElement* element, piece* owner) {
    // A null element gives null without any notice, since there is no place to report.
    const TiXmlElement* type_element = element ? element->FirstChildElement("type") : nullptr;
    const char* type = type_element ? type_element->GetText() : nullptr;
    if (type == nullptr || type[0] == '\0') {
        if (element != nullptr) {
            notice_printf("%s: no type, ability skipped\n", ability_element_place(element).c_str());
            std::fflush(stdout);
        }
        return nullptr;
    }
    std::map<std::string, std::int32_t>::const_iterator found = ability_type_map.find(type);
    if (found == ability_type_map.end()) {
        // An unknown type goes to the log rather than to the notice output, and nothing is stored.
        log_line(std::string("Could not create ability ") + type);
        return nullptr;
    }
    return create_ability_of_type(found->second, element, owner);
}
