#pragma once

// Warband files: plain text, one miniature per line ("Ash Warden"), optionally
// with the zone it starts in after a "%" ("Ash Warden % ZONE_C1"); "#" starts
// a comment; blank lines are skipped. The same name on several lines gives
// several copies. Warband legality is checked against the two limits of the
// rules (copies of one miniature, miniatures in all), which rule hooks may
// change.

#include <string>
#include <vector>

class game_state;
class piece;

// Result of check_warband.
enum warband_check_result {
    WARBAND_LEGAL = 0,
    WARBAND_MINI_LIMIT_EXCEEDED = -1,
    WARBAND_TOTAL_LIMIT_EXCEEDED = -2
};

// The longest line a warband file may hold, its newline (and a carriage
// return before it) not counted.
const std::string::size_type warband_line_limit = 1023;

// Reads the file: returns its piece names in file order and appends one
// start zone id per name to start_zones (-1 when the line names none). A
// zone name that is not a zone is reported and gives -1, so the piece starts
// in its own side's reserves. A file that cannot be opened reads as empty;
// so does, with a message naming it, a file that is not a regular file, one
// larger than the input-file limit, or one with a line longer than
// warband_line_limit.
std::vector<std::string> parse_warband_file(game_state* game, const std::string& path,
                                            std::vector<int>& start_zones);

// Loads a new piece for each name, in order, with its aspects built; a name
// without a definition file is appended to missing instead.
std::vector<piece*> load_pieces_by_name(std::vector<std::string>& missing, const std::vector<std::string>& names);

// parse_warband_file, then load_pieces_by_name of the names found.
std::vector<piece*> load_warband(game_state* game, std::vector<std::string>& missing, const std::string& path,
                                 std::vector<int>& start_zones);

// Checks the warband against the per-miniature and total limits; answers a
// warband_check_result and, on failure, fills error with the reason
// ("3 limit per mini exceeded ( NAME )\n", "16 limit in warband exceeded\n").
int check_warband(game_state* game, std::vector<piece*> warband, std::string& error);
