#pragma once

// Loading of the program's XML files (rules, evaluation and piece files).
// The file is read whole through the input-file reader, which takes only a
// regular file of bounded size, and its elements' nesting is measured before
// the XML library parses it: the library parses nested elements by
// recursion, so a file nested deep enough would exhaust the stack.

#include <cstddef>
#include <string>

class TiXmlDocument;

// The deepest nesting of elements any XML file may have. The files the game
// reads nest a handful of levels.
const int max_xml_nesting_depth = 256;

// Reads the file and parses it into the document, the encoding left to the
// library to detect. False when the file cannot be read, is nested deeper
// than max_depth or is not well-formed: error then describes why, and row
// and column (1-based) say where, or are 0 when no place applies.
bool load_xml_document(TiXmlDocument& document, const std::string& path, std::string& error, int& row,
                       int& column, int max_depth = max_xml_nesting_depth);

// The offset of the first element that the XML library would nest deeper
// than max_depth when parsing the text, or std::string::npos when none is.
// The text must be followed by at least three more NUL bytes: the library
// may step past the terminator over a cut multi-byte character, and so does
// this walk, which follows the library's own reading of the text.
std::size_t find_too_deep_element(const char* text, int max_depth);
