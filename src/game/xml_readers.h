#pragma once

#include <string>
#include <vector>

class TiXmlElement;

// Readers of one value from the first direct child element of the given name.
// Each returns true when the value was found and stored. When it is not found
// the out value is left unchanged and false is returned, or, when the value is
// required, a one-line message is printed and the program ends with code 25.
// The message names the missing value, the element that lacks it with its
// row, and the file the element was read from.

// Found when the child exists and its text is exactly one character long.
bool read_xml_char(const TiXmlElement* element, const char* name, char& out, bool required);

// Found when the child exists and has text; the text is read as an int
// (text_to_int: atoi-like, clamped to the int range).
bool read_xml_int(const TiXmlElement* element, const char* name, int& out, bool required);

// Found when the child exists and has text; the text goes through string_to_bool.
bool read_xml_bool(const TiXmlElement* element, const char* name, bool& out, bool required);

// Found when the child exists; stores its text, or the empty text when it has none.
bool read_xml_string(const TiXmlElement* element, const char* name, std::string& out, bool required);

// Vocabulary readers: each reads one fixed child ("act_type", "lineage",
// "act_cost") as a string and converts a present child, an empty one
// included, to its enumeration value. A missing child that is required ends
// the program: "Could not find activation type", "Could not find string
// lineage" or "Could not find activation cost".

// An ACTIVATED_ABILITY_ACTIVATION_TYPE_* name; a name not in the table
// gives no_activation_type, which no activation offers, and one that is not
// empty is reported with report_unknown_name.
bool read_xml_act_type(const TiXmlElement* element, int& out, bool required);
// A LINEAGE_* name; a name not in the table gives 0 (LINEAGE_NONE).
bool read_xml_lineage(const TiXmlElement* element, int& out, bool required);
// An ACTIVATED_ABILITY_ACTIVATION_COST_* name; a name not in the table
// leaves the out value as it was (and still answers true).
bool read_xml_act_cost(const TiXmlElement* element, int& out, bool required);
// read_xml_lineage reports a name that is not empty and not in its table
// with report_unknown_name, naming the value used instead.

// Reads an enumeration name from the child of that name, when there is one,
// as its position in the table of names; a name that is not empty and not in
// the table gives 0 and is reported (report_unknown_name). Answers
// whether the child was there.
bool read_xml_table_name(const TiXmlElement* element, const char* name, const std::vector<std::string>& table,
                         int& out);

// Reports a name that the vocabulary tables do not hold, at the element
// that holds it: "FILE: PLACE: unknown name TEXT", the place being the
// element's path within the piece (as the ability loader's reports give
// it), followed by ", read as USED" when used is not empty.
void report_unknown_name(const TiXmlElement* holder, const std::string& text, const std::string& used);

// The texts of the children named child_name of the element's first child
// named parent_name, in document order. A child without text is reported
// ("Could not find string under PARENT") and skipped; a missing parent gives
// an empty list. Never ends the program.
std::vector<std::string> read_xml_string_list(const TiXmlElement* element, const char* parent_name,
                                              const char* child_name);
