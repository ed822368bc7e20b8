#pragma once

// The piece files the program ships under pieces/, read two ways: as plain
// XML, for what they name, and through the real loader, for what it builds
// of them and what it prints on the way.

#include <set>
#include <string>
#include <vector>

// Every shipped piece file as the program finds them: the files in the
// subdirectories of pieces/ whose names hold ".qpd", as paths relative to
// the project directory ("pieces/lantern_vigil/cinder_whelp.qpd"), sorted.
std::vector<std::string> shipped_piece_files();

// What one shipped file names, read with TinyXML alone.
struct shipped_piece_text {
    std::string file;
    std::string name;
    // The desc and desc_long texts of the abilities of its three ability
    // lists (not of nested ones), the empty ones left out, in file order.
    std::vector<std::string> ability_texts;
    // Every CONDITION_TYPE_* and CALCULATION_TYPE_* name that an `id`
    // element of the file holds, nested ones included.
    std::set<std::string> condition_types;
    std::set<std::string> calculation_types;
};

// The file (relative to the project directory) as XML; a file that does not
// parse gives only its file name.
shipped_piece_text read_shipped_piece_text(const std::string& file);

// One shipped piece as the program loads it by name from the pieces
// directory.
struct shipped_piece_load {
    std::string name;
    // The file the program's index gives for the name, relative to the
    // project directory.
    std::string file;
    bool loaded = false;
    // Everything the loading printed on standard output or standard error
    // or wrote to the log: empty when the file loads cleanly.
    std::string notices;
    // The ability type ids of every ability the loader built for the piece:
    // those of its three lists and every ability nested in them, at any
    // depth, each as the type its element names.
    std::set<int> ability_types;
};

// Indexes the shipped pieces directory as the program does for "-d pieces"
// and loads every indexed piece by name. The index's own messages, when it
// printed any, come first as a load with an empty name. The previous pieces
// directory and index come back afterwards.
std::vector<shipped_piece_load> load_shipped_pieces();

// Everything that setting up a game of the warband (a path relative to the
// project directory) against itself prints on standard output or standard
// error or writes to the log, under the shipped rules and pieces, after the
// game state has been made: empty when the set-up raises no notice. The
// set-up's own failure, if any, is added as a line.
std::string notices_setting_up(const std::string& warband);
