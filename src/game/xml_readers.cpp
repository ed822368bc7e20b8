#include "game/xml_readers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <tinyxml.h>

#include "abilities/loader/ability_element_reader.h"
#include "foundation/enumerations.h"
#include "foundation/fatal_exit.h"
#include "foundation/logging.h"
#include "foundation/name_tables.h"
#include "foundation/text_utils.h"

namespace {

// The exit code of a piece file that lacks a required value.
const int missing_value_exit_code = 25;

// Ends the program over a required value the element lacks. The message
// names the value, then the element that should hold it and the file that
// element was read from, so the faulty file can be found.
[[noreturn]] void fail_missing(const char* format, const char* name, const TiXmlElement* element)
{
    prepare_fatal_exit();
    std::printf(format, name);
    if (element != nullptr) {
        std::printf(" in element <%s> at row %d", element->Value(), element->Row());
        const TiXmlDocument* document = element->GetDocument();
        if (document != nullptr && document->Value() != nullptr && document->Value()[0] != '\0')
            std::printf(" of file %s", document->Value());
    }
    std::printf("\n");
    std::fflush(stdout);
    std::exit(missing_value_exit_code);
}

// The text of the first child of that name, or null when the child is
// missing or does not start with text.
const char* child_text(const TiXmlElement* element, const char* name, bool& child_exists)
{
    const TiXmlElement* child = element ? element->FirstChildElement(name) : nullptr;
    child_exists = (child != nullptr);
    return child ? child->GetText() : nullptr;
}

bool in_table(const std::vector<std::string>& table, const std::string& name)
{
    return std::find(table.begin(), table.end(), name) != table.end();
}

// The name at the position of the table, or the position as a number when
// the table has no such entry.
std::string name_at(const std::vector<std::string>& table, int position)
{
    if (position >= 0 && position < static_cast<int>(table.size()))
        return table[static_cast<std::size_t>(position)];
    return std::to_string(position);
}

} // namespace

bool read_xml_char(const TiXmlElement* element, const char* name, char& out, bool required)
{
    bool exists = false;
    const char* text = child_text(element, name, exists);
    if (text == nullptr || text[0] == '\0' || text[1] != '\0') {
        if (required)
            fail_missing("Could not find char value with name %s", name, element);
        return false;
    }
    out = text[0];
    return true;
}

bool read_xml_int(const TiXmlElement* element, const char* name, int& out, bool required)
{
    bool exists = false;
    const char* text = child_text(element, name, exists);
    if (text == nullptr) {
        if (required)
            fail_missing("Could not find int value with name %s", name, element);
        return false;
    }
    out = text_to_int(text);
    return true;
}

bool read_xml_bool(const TiXmlElement* element, const char* name, bool& out, bool required)
{
    bool exists = false;
    const char* text = child_text(element, name, exists);
    if (text == nullptr) {
        if (required)
            fail_missing("Could not find bool value with name %s", name, element);
        return false;
    }
    out = string_to_bool(text);
    return true;
}

bool read_xml_string(const TiXmlElement* element, const char* name, std::string& out, bool required)
{
    bool exists = false;
    const char* text = child_text(element, name, exists);
    if (!exists) {
        if (required)
            fail_missing("Could not find string %s", name, element);
        return false;
    }
    out = text ? text : "";
    return true;
}

bool read_xml_act_type(const TiXmlElement* element, int& out, bool required)
{
    std::string name;
    if (!read_xml_string(element, "act_type", name, false)) {
        if (required)
            fail_missing("%s", "Could not find activation type", element);
        return false;
    }
    // A name that is no activation type reads as the value that names none:
    // no activation offers an ability of that type, so a misspelt type
    // gives nothing for free.
    out = activation_type_from_name(name);
    if (out == no_activation_type && !name.empty())
        report_unknown_name(element->FirstChildElement("act_type"), name,
                            "no activation type, the ability cannot be activated");
    return true;
}

bool read_xml_lineage(const TiXmlElement* element, int& out, bool required)
{
    std::string name;
    if (!read_xml_string(element, "lineage", name, required))
        return false;
    out = lineage_from_name(name);
    if (out == 0 && !name.empty() && !in_table(lineage_names, name))
        report_unknown_name(element->FirstChildElement("lineage"), name, name_at(lineage_names, 0));
    return true;
}

bool read_xml_act_cost(const TiXmlElement* element, int& out, bool required)
{
    std::string name;
    if (!read_xml_string(element, "act_cost", name, false)) {
        if (required)
            fail_missing("%s", "Could not find activation cost", element);
        return false;
    }
    for (std::size_t i = 0; i < activation_cost_names.size(); ++i) {
        if (activation_cost_names[i] == name) {
            out = static_cast<int>(i);
            break;
        }
    }
    return true;
}

bool read_xml_table_name(const TiXmlElement* element, const char* name, const std::vector<std::string>& table,
                         int& out)
{
    std::string text;
    if (!read_xml_string(element, name, text, false))
        return false;
    out = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == text) {
            out = static_cast<int>(i);
            return true;
        }
    }
    if (!text.empty())
        report_unknown_name(element->FirstChildElement(name), text, name_at(table, 0));
    return true;
}

void report_unknown_name(const TiXmlElement* holder, const std::string& text, const std::string& used)
{
    const std::string read_as = used.empty() ? std::string() : ", read as " + used;
    notice_printf("%s: unknown name %s%s\n", ability_element_place(holder).c_str(), text.c_str(), read_as.c_str());
}

std::vector<std::string> read_xml_string_list(const TiXmlElement* element, const char* parent_name,
                                              const char* child_name)
{
    std::vector<std::string> texts;
    const TiXmlElement* parent = element ? element->FirstChildElement(parent_name) : nullptr;
    if (parent == nullptr)
        return texts;
    for (const TiXmlElement* child = parent->FirstChildElement(child_name); child != nullptr;
         child = child->NextSiblingElement(child_name)) {
        const char* text = child->GetText();
        if (text == nullptr) {
            notice_printf("Could not find string under %s\n", parent_name);
            continue;
        }
        texts.push_back(text);
    }
    std::fflush(stdout);
    return texts;
}
