#include "game/warband_files.h"

#include <climits>
#include <cstdio>
#include <map>

#include "foundation/logging.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

// A line is read in pieces of at most this many characters, the newline
// included; a longer line is handled as several lines.
const int warband_line_piece = 1023;

const char* const blanks = " \t\n\v\f\r";

std::string trim(const std::string& text)
{
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<std::string> parse_warband_file(game_state* game, const std::string& path,
                                            std::vector<int>& start_zones)
{
    std::vector<std::string> names;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return names;
    char buffer[warband_line_piece + 1];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
        std::string text = trim(buffer);
        std::string::size_type comment = text.find('#');
        if (comment != std::string::npos)
            text = trim(text.substr(0, comment));
        if (text.empty())
            continue;
        std::string::size_type split = text.find('%');
        if (split == std::string::npos) {
            names.push_back(text);
            start_zones.push_back(-1);
            continue;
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
    std::fclose(file);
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
