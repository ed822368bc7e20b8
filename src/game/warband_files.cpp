#include "game/warband_files.h"

#include <climits>
#include <cstdio>
#include <map>
#include <string>

#include "foundation/input_files.h"
#include "foundation/logging.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

const char* const blanks = " \t\n\v\f\r";

std::string trim(const std::string& text)
{
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Reads one entry line into the lists; a line that is empty once trimmed
// and cut at its comment adds nothing.
void read_warband_line(game_state* game, const std::string& path, std::string text, std::vector<std::string>& names,
                       std::vector<int>& start_zones)
{
    text = trim(text);
    std::string::size_type comment = text.find('#');
    if (comment != std::string::npos)
        text = trim(text.substr(0, comment));
    if (text.empty())
        return;
    std::string::size_type split = text.find('%');
    if (split == std::string::npos) {
        names.push_back(text);
        start_zones.push_back(-1);
        return;
    }
    std::string name = trim(text.substr(0, split));
    std::string zone_name = trim(text.substr(split + 1));
    names.push_back(name);
    // The zone table is only read: a name that is not a zone's gives the
    // piece no start zone, which places it in its own side's reserves.
    std::map<std::string, int>::const_iterator found = game->zone_ids_by_name.find(zone_name);
    if (found != game->zone_ids_by_name.end()) {
        start_zones.push_back(found->second);
    } else {
        start_zones.push_back(-1);
        std::string message = "Start zone " + zone_name + " of piece " + name + " in warband file " + path +
                              " is not a zone, the piece starts in its reserves";
        log_and_notice_line(message);
    }
}

} // namespace

std::vector<std::string> parse_warband_file(game_state* game, const std::string& path,
                                            std::vector<int>& start_zones)
{
    std::vector<std::string> names;
    std::string content;
    std::string reason;
    bool opened = false;
    if (!read_input_file(path, content, reason, &opened)) {
        // A file that does not open reads as empty, as it always has; one
        // that opens but is no warband file (a directory, a device, a huge
        // file) says why.
        if (opened)
            log_and_notice_line("Cannot read warband file " + path + ": " + reason);
        std::fflush(stdout);
        return names;
    }

    std::vector<int> zones;
    std::string::size_type start = 0;
    int line_number = 0;
    while (start < content.size()) {
        std::string::size_type end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        ++line_number;
        // A carriage return before the newline is not part of the line.
        std::string::size_type length = end - start;
        if (length > 0 && content[end - 1] == '\r')
            --length;
        if (length > warband_line_limit) {
            log_and_notice_line("Warband file " + path + " is refused: line " + std::to_string(line_number) +
                                " is longer than " + std::to_string(warband_line_limit) + " characters");
            std::fflush(stdout);
            return std::vector<std::string>();
        }
        std::string line = content.substr(start, end - start);
        // A NUL byte ends the line's text, as it ends a C string.
        std::string::size_type nul = line.find('\0');
        if (nul != std::string::npos)
            line.erase(nul);
        read_warband_line(game, path, line, names, zones);
        start = end + 1;
    }
    start_zones.insert(start_zones.end(), zones.begin(), zones.end());
    std::fflush(stdout);
    return names;
}

std::vector<piece*> load_pieces_by_name(std::vector<std::string>& missing, const std::vector<std::string>& names)
{
    std::vector<piece*> pieces;
    for (const std::string& name : names) {
        piece* p = load_piece_by_name(name);
        if (p == nullptr) {
            missing.push_back(name);
            continue;
        }
        p->build_aspects();
        pieces.push_back(p);
    }
    return pieces;
}

std::vector<piece*> load_warband(game_state* game, std::vector<std::string>& missing, const std::string& path,
                                 std::vector<int>& start_zones)
{
    std::vector<std::string> names = parse_warband_file(game, path, start_zones);
    return load_pieces_by_name(missing, names);
}

int check_warband(game_state* game, std::vector<piece*> warband, std::string& error)
{
    error.clear();
    std::map<std::string, int> counts;
    for (piece* p : warband)
        counts[p->name] = 0;
    std::vector<piece*> counted;

    for (piece* p : warband) {
        int contribution =
            run_warband_mini_limit_modifiers(game->warband_mini_limit_modifiers, game, p, warband, counted);
        // Counts stay in long long: hooks may add any int, and the sum of
        // many must not overflow before it is compared with the limit.
        long long count = static_cast<long long>(counts[p->name]) + contribution;
        if (count > warband_miniature_limit_type) {
            error = std::to_string(warband_miniature_limit_type) + " limit per mini exceeded ( " + p->name + " )\n";
            return WARBAND_MINI_LIMIT_EXCEEDED;
        }
        counts[p->name] = static_cast<int>(count < INT_MIN ? INT_MIN : count);
        counted.push_back(p);
    }

    std::map<std::string, long long> totals;
    counted.clear();
    for (piece* p : warband) {
        totals[p->name] +=
            run_warband_total_limit_modifiers(game->warband_total_limit_modifiers, game, p, warband, counted);
        counted.push_back(p);
    }
    long long sum = 0;
    for (const auto& entry : totals)
        sum += entry.second;
    if (sum > warband_miniature_limit_total) {
        error = std::to_string(warband_miniature_limit_total) + " limit in warband exceeded\n";
        return WARBAND_TOTAL_LIMIT_EXCEEDED;
    }
    return WARBAND_LEGAL;
}
