#include "game/xml_readers.h"

#include <cstdio>
#include <cstdlib>

#include <tinyxml.h>

#include "foundation/fatal_exit.h"
#include "foundation/text_utils.h"

namespace {

// The exit code of a piece file that lacks a required value.
const int missing_value_exit_code = 25;

[[noreturn]] void fail_missing(const char* format, const char* name)
{
    prepare_fatal_exit();
    std::printf(format, name);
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

} // namespace

bool read_xml_int(const TiXmlElement* element, const char* name, int& out, bool required)
{
    bool exists = false;
    const char* text = child_text(element, name, exists);
    if (text == nullptr) {
        if (required)
            fail_missing("Could not find int value with name %s\n", name);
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
            fail_missing("Could not find bool value with name %s\n", name);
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
            fail_missing("Could not find string %s\n", name);
        return false;
    }
    out = text ? text : "";
    return true;
}
