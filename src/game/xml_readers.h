#pragma once

#include <string>

class TiXmlElement;

// Readers of one value from the first direct child element of the given name.
// Each returns true when the value was found and stored. When it is not found
// the out value is left unchanged and false is returned, or, when the value is
// required, a one-line message is printed and the program ends with code 25.

// Found when the child exists and has text; the text is read as an int
// (text_to_int: atoi-like, clamped to the int range).
bool read_xml_int(const TiXmlElement* element, const char* name, int& out, bool required);

// Found when the child exists and has text; the text goes through string_to_bool.
bool read_xml_bool(const TiXmlElement* element, const char* name, bool& out, bool required);

// Found when the child exists; stores its text, or the empty text when it has none.
bool read_xml_string(const TiXmlElement* element, const char* name, std::string& out, bool required);
