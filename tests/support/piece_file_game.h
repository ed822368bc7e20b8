#pragma once

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

// A creature of power, defense and life 1 that costs 1 spawn point and no
// aspect, with the given ability elements (static_abilities,
// triggered_abilities…), as a person would write its piece file.
inline std::string small_piece_file(const std::string& name, const std::string& abilities)
{
    std::string util_name;
    for (char c : name)
        util_name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "<piece><name>" + name + "</name><util_name>" + util_name +
           "</util_name><power>1</power><defense>1</defense><life>1</life><spawn_cost>1</spawn_cost>"
           "<aspect_cost_valor>0</aspect_cost_valor>" +
           abilities + "</piece>";
}

// How a game of small pieces is played: each side's warband (the names of
// its pieces, one per copy; none: three of every piece given) and the
// program's options for the players and the seed.
struct small_pieces_play {
    std::vector<std::string> silver;
    std::vector<std::string> gold;
    std::vector<std::string> players = {"-o", "1", "-O", "1", "-m", "1", "-M", "2", "-t", "0", "-n", "1"};
};

// A seeded game of two computer sides with the pieces given (name, ability
// elements), written as small pieces under a directory of their own, with
// the shipped rules and evaluation; played by the program in a terminal to
// its end. The log is read back into log.
inline program_result play_small_pieces_game(const std::vector<std::pair<std::string, std::string>>& pieces,
                                             std::string& log, const small_pieces_play& play = small_pieces_play())
{
    const std::string source = OSKELMOOR_SOURCE_DIR;
    temp_dir directory;
    std::string every_piece;
    for (const auto& p : pieces) {
        directory.write("pieces/test/" + p.first + ".qpd", small_piece_file(p.first, p.second));
        for (int copy = 0; copy < 3; ++copy)
            every_piece += p.first + "\n";
    }
    auto warband = [&](const std::vector<std::string>& names, const std::string& file) {
        std::string text;
        for (const std::string& name : names)
            text += name + "\n";
        directory.write(file, names.empty() ? every_piece : text);
        return directory.path() + "/" + file;
    };
    const std::string log_file = directory.path() + "/game.log";
    std::vector<std::string> arguments = {
        "-u", "-z", "-d", directory.path() + "/pieces", "-f", source + "/rules.conf", "-F", source + "/eval.conf",
        "-l", log_file, "-s", warband(play.silver, "silver.txt"), "-g", warband(play.gold, "gold.txt")};
    arguments.insert(arguments.end(), play.players.begin(), play.players.end());
    // The time limit only keeps a game that never ends from holding the run.
    const program_result result = run_program_in_terminal(arguments, directory.path(), "", 600000);
    log = read_file(log_file);
    return result;
}

// The last part of what a run wrote, for a failure's message.
inline std::string output_tail(const program_result& r)
{
    return r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
}
