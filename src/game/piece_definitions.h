#pragma once

// Piece definition files: one XML file per miniature (root <piece>), kept in
// the subdirectories of the pieces directory. The main game state scans them
// once into an index from piece name to path; pieces are then loaded by name,
// each load parsing the file afresh into a new piece.

#include <map>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class ability;
class piece;

// The directory whose subdirectories hold the piece definition files; a
// relative name is taken from the working directory. The command line may
// replace it before the main game state scans it.
extern std::string piece_directory;

// Piece name to definition file path, in byte order of the names (upper case
// before lower case). Filled once by load_piece_definitions.
extern std::map<std::string, std::string> piece_file_map;

// The deepest nesting of elements a piece definition file may have; a file
// nested deeper is refused before it is parsed. Abilities, conditions and
// the abilities nested in them need a few dozen levels at most.
const int max_piece_file_nesting_depth = 64;

// A file is a piece definition file when its name contains this text
// anywhere ("knight.qpd", "knight.qpd.bak").
extern const char* const piece_file_extension;

// The printed values of a piece file are kept within this range, so that no
// later sum or cost text can blow up; a value outside it is reported and
// clamped.
const int piece_value_limit = 999;

// Indexes the pieces directory afresh into piece_file_map. Always true.
bool load_piece_definitions();

// Every piece name found by a fresh scan (piece_file_map is not used), in
// byte order, each once.
std::vector<std::string> list_piece_names();

// A new piece, owned by the caller, from the file of the first indexed name
// that equals the given one without regard to case; null when none does.
piece* load_piece_by_name(const std::string& name);

// Adds every piece file under the subdirectories of the pieces directory to
// the map (a later file of the same name wins). False when the pieces
// directory cannot be opened.
bool scan_piece_directory(std::map<std::string, std::string>& target);

// The text of the root's <name> child, or the empty text (reported).
std::string extract_piece_name_from_file(const std::string& path);

// Loads the file into a new document, which the caller deletes, and hands
// out its <piece> root. False (reported, nothing to delete) when the file is
// not a readable piece document.
bool open_piece_document(const std::string& path, TiXmlDocument*& document, TiXmlElement*& root);

// A new piece, owned by the caller, read from the file; null when the file
// cannot be opened as a piece document. A missing name, spawn_cost or
// util_name ends the program with exit code 25.
piece* parse_piece_file(const std::string& path);
