#pragma once

#include <string>
#include <vector>

#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

// A seeded game of two computer sides, each playing the warband given as
// its lines, with the pieces written under pieces/ of the directory and the
// shipped rules and evaluation; played by the program in a terminal to its
// end. The log is read back into log.
inline program_result play_piece_file_game(const temp_dir& directory, const std::string& warband,
                                           const std::string& seed, std::string& log)
{
    const std::string source = OSKELMOOR_SOURCE_DIR;
    directory.write("warband.txt", warband);
    const std::string warband_file = directory.path() + "/warband.txt";
    const std::string log_file = directory.path() + "/game.log";
    const std::vector<std::string> arguments = {
        "-u", "-z", "-d", directory.path() + "/pieces", "-f", source + "/rules.conf", "-F", source + "/eval.conf",
        "-l", log_file, "-s", warband_file, "-g", warband_file, "-o", "1", "-O", "1", "-m", "1", "-M", "2",
        "-t", "0", "-n", seed};
    // The time limit only keeps a game that never ends from holding the run.
    const program_result result = run_program_in_terminal(arguments, directory.path(), "", 600000);
    log = read_file(log_file);
    return result;
}
