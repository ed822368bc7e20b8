#include "console/command_line.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "conditions/condition_text.h"
#include "console/front_end.h"
#include "console/option_scanner.h"
#include "console/piece_listings.h"
#include "console/run_options.h"
#include "console/text_columns.h"
#include "foundation/eval_config.h"
#include "foundation/input_files.h"
#include "foundation/rules_config.h"
#include "foundation/text_utils.h"
#include "game/piece_definitions.h"

namespace {

// The main option letters; the front end's letters are appended. The letters
// a and r stand twice, R is taken by no one: -R is reported as unknown.
const char* const main_option_string = "+f:F:t:T:l:s:g:S:G:o:O:d:D:r:n:RX:x:a:i:I:m:M:r:pPHWVc";

bool valid_algorithm(int algorithm) { return algorithm >= 0 && algorithm <= 3; }

// Stores the option's number, read as atoi would (so that a message shows
// what was stored), and answers whether the argument was a whole number
// within the int range: "x", "12abc" and " 5" are not.
bool read_number(const char* argument, int& value) {
    value = text_to_int(argument);
    int whole = 0;
    return text_to_whole_int(argument, whole);
}

// The computer opponents' styles, by what a side expects of the dice while
// it looks ahead: 0 one fixed value each (the initiative die's middle value
// for itself, one more for its opponent, a 2 on every attack die), 1
// (cautious) to 3 (aggressive), 4 neutral.
bool valid_style(int style) { return style >= 0 && style <= 4; }

// Each worker thread gets a complete game state of its own, built and set up
// before the game starts, so an absurd count would exhaust memory and
// threads instead of playing. 64 is well above the cores of any machine the
// program is played on, beyond which more workers only wait for the same
// jobs.
const int max_thread_count = 64;

// The search settings grow the work of every decision exponentially (the
// depths) or linearly with a large factor (iterations, turns), so each has a
// ceiling beyond which a decision would never end in practice: a whole turn
// of phases, twice the default move depth, fifty times the default
// iterations, and the game's own turn limit.
const int max_phase_depth = 8;
const int max_tree_depth = 16;
const int max_mc_iterations = 10000;
const int max_hybrid_turns = 200;

// A player's name is shown in the event lines, the result line and the log
// as given; a longer one is refused. (The panels cut it at their width.) Its
// length is counted in characters, as the names are UTF-8.
const int max_player_name_length = 40;

// Whether the name holds a control character: one below a blank, DEL, or
// one of U+0080 to U+009F in its UTF-8 form. The terminal would act on it,
// in the screen's event lines and in the result line printed after the
// screen, and the log would carry it.
bool has_control_character(const std::string& name) {
    for (std::string::size_type i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f)
            return true;
        if (c == 0xc2 && i + 1 < name.size()) {
            const unsigned char next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9f)
                return true;
        }
    }
    return false;
}

// Prints the usage with the message and answers false, for the caller to
// return.
bool refuse(const char* program, const std::string& message) {
    print_usage(program, message.c_str());
    return false;
}

// Checks a warband file before any game is made: false, after the usage
// with the message, when it cannot serve as a warband file. A file that
// does not open gets the plain message; one that opens but is refused (a
// directory, a device, a file past the size limit) is told why.
bool warband_file_usable(const char* program, const char* side, const std::string& path) {
    std::string reason;
    bool opened = false;
    if (input_file_usable(path, reason, &opened))
        return true;
    std::string message = std::string("!! Cannot open ") + side + " warband file " + path;
    if (opened)
        message += ": " + reason;
    return refuse(program, message + "\n");
}

}  // namespace

void print_usage(const char* program, const char* message) {
    if (message != nullptr)
        std::printf("\n%s\n\n", message);
    std::printf("%s <args>\n", program != nullptr ? program : "oskelmoor");
    std::printf("\nArguments:\n\n");
    std::printf("    -s <filename>: Set silver player warband\n");
    std::printf("    -g <filename>: Set gold player warband\n");
    std::printf("    -S <name>:     Set silver player name.  Default name is %s\n", silver_name.c_str());
    std::printf("    -G <name>:     Set gold player name.  Default name is %s\n", gold_name.c_str());
    std::printf("    -o <alg>:      Set Silver player AI algorithm to be, <alg> is ( 0-3 ), \n");
    std::printf("    -O <alg>:      Set Gold player   AI algorithm to be, <alg> is ( 0-3 ), \n");
    std::printf("                   AI alg: 0 is human, 1 is minmax, 2 is monte carlo, 3 is hybrid\n");
    std::printf("    -i <type>:     Set Silver player AI type, <type> is ( 1-4 ), \n");
    std::printf("    -I <type>:     Set Gold player AI type, <type> is ( 1-4 )\n");
    std::printf("                   AI type: 4 is neutral, 1-3 is expectation based, 3 being most aggressive, 1 least\n");
    std::printf("    -m <depth>:    Max phase depth to use for minmax AI.  Default is %d\n", phase_depth);
    std::printf("    -M <depth>:    Max tree depth to use for minmax AI.  Default is %d\n", tree_depth);
    std::printf("    -r <iter>:     Number of iterations to use for Monte Carlo AI.  Default is %d\n", mc_iterations);
    std::printf("    -T <turns>:    Number of turns to use for Hybrid AI.  Default is %d\n", hybrid_turns);
    std::printf("    -n <num>:      Use specified number for random seed\n");
    std::printf("    -f <filename>: Use <filename> for rules config. Default is %s\n", rules_file_name.c_str());
    std::printf("    -F <filename>: Use <filename> for eval  config. Default is %s\n", eval_file_name.c_str());
    std::printf("    -c:            Input results of dice rolls ( for rolling real dice )\n");
    std::printf("    -p:            Print the names of supported pieces\n");
    std::printf("    -P:            Print all information of supported pieces\n");
    std::printf("    -x: <str>      Print names of pieces that match conditions in <str>.\n");
    std::printf("    -X: <str>      Print all information of pieces that match conditions in <str>.\n");
    std::printf("    -z:            Exit at end of the game\n");
    std::printf("    -V:            Show version\n");
    std::printf("    -H:            Show this message\n");
    std::printf("    -t:            Number of ai eval threads.  Default is %d\n", thread_count);
    std::printf("    -d:            Specify pieces subdirectory name, default is %s\n", piece_directory.c_str());
    ui_print_usage();
    std::printf("\n");
}

bool parse_args(int argc, char** argv, bool* run_game) {
    const char* program = argc > 0 && argv != nullptr ? argv[0] : nullptr;

    bool launch_with_defaults = false;
    ui_pre_parse(argc, argv, &launch_with_defaults);

    if (argc == 1 || launch_with_defaults) {
        std::printf("Launching w/ default args\n");
    } else {
        option_scanner scanner(argc, argv, main_option_string + ui_option_string());
        for (int letter = scanner.next(); letter != -1; letter = scanner.next()) {
            const char* argument = scanner.argument();
            switch (letter) {
            case 's':
                silver_warband_file = argument;
                break;
            case 'g':
                gold_warband_file = argument;
                break;
            case 'S':
            case 'G': {
                std::string& name = letter == 'S' ? silver_name : gold_name;
                // Not stored, unlike other refused values: the usage would
                // print it.
                if (has_control_character(argument))
                    return refuse(program, "Invalid player name, use no control characters");
                name = argument;
                if (text_characters(name) > max_player_name_length)
                    return refuse(program, "Invalid player name, use at most " +
                                               std::to_string(max_player_name_length) + " characters");
                break;
            }
            // A numeric option whose argument is not a whole number is
            // refused with the option's message, as a value out of its
            // range is.
            case 'o':
            case 'O': {
                int& algorithm = letter == 'o' ? silver_algorithm : gold_algorithm;
                if (!read_number(argument, algorithm) || !valid_algorithm(algorithm)) {
                    print_usage(program, "Invalid AI algorithm");
                    return false;
                }
                break;
            }
            case 'i':
            case 'I': {
                int& style = letter == 'i' ? silver_style : gold_style;
                if (!read_number(argument, style) || !valid_style(style))
                    return refuse(program, "Invalid AI type, use 0 to 4");
                std::printf(letter == 'i' ? "Silver AI player will be style type %d\n"
                                          : "Gold AI player will be style type %d\n",
                            style);
                break;
            }
            case 'm':
                if (!read_number(argument, phase_depth) || phase_depth < 1 || phase_depth > max_phase_depth) {
                    print_usage(program, "Invalid depth");
                    return false;
                }
                std::printf("AI players, if any, will look ahead %d phases max\n", phase_depth);
                break;
            case 'M':
                if (!read_number(argument, tree_depth) || tree_depth < 1 || tree_depth > max_tree_depth) {
                    print_usage(program, "Invalid depth");
                    return false;
                }
                std::printf("AI players, if any, will look ahead %d moves max\n", tree_depth);
                break;
            // 0 iterations score every candidate alike; -1 turns play each
            // playout to the end of the game. Below them nothing has a
            // meaning.
            case 'r':
                if (!read_number(argument, mc_iterations) || mc_iterations < 0 ||
                    mc_iterations > max_mc_iterations)
                    return refuse(program, "Invalid number of iterations, use 0 to " +
                                               std::to_string(max_mc_iterations));
                std::printf("AI players, if any, will use %d iterations of Monte Carlo simulation per action\n",
                            mc_iterations);
                break;
            case 'T':
                if (!read_number(argument, hybrid_turns) || hybrid_turns < -1 || hybrid_turns > max_hybrid_turns)
                    return refuse(program, "Invalid number of turns, use -1 to " +
                                               std::to_string(max_hybrid_turns));
                std::printf("Hybrid AI players, if any, will look ahead %d turns of Monte Carlo simulation per action\n",
                            hybrid_turns);
                break;
            case 'n':
                if (!read_number(argument, seed))
                    return refuse(program, "Invalid random seed, use a whole number");
                std::printf("Using %d for random seed\n", seed);
                break;
            case 't':
                if (!read_number(argument, thread_count) || thread_count < 0 ||
                    thread_count > max_thread_count) {
                    const std::string message = "Invalid thread count, use 0 to " + std::to_string(max_thread_count);
                    print_usage(program, message.c_str());
                    return false;
                }
                break;
            case 'c':
                dice_input = 1;
                break;
            case 'l':
                log_file_option = argument;
                std::printf("Using %s for log file\n", log_file_option.c_str());
                break;
            case 'f':
                rules_file_name = argument;
                std::printf("Using %s for rules config file\n", rules_file_name.c_str());
                break;
            case 'F':
                eval_file_name = argument;
                std::printf("Using %s for eval config file\n", eval_file_name.c_str());
                break;
            case 'd':
                piece_directory = argument;
                std::printf("Using %s for pieces subdirectory name\n", piece_directory.c_str());
                break;
            case 'D':
                std::printf("Debug flags ignored in release build\n");
                break;
            case 'W':
                break;
            case 'p':
                print_piece_names();
                *run_game = false;
                return true;
            case 'P':
                print_all_pieces();
                *run_game = false;
                return true;
            case 'x':
            case 'X':
                // A condition expression is a handful of items; a longer
                // text is refused before it is parsed.
                if (std::strlen(argument) > max_condition_text_length) {
                    const std::string message = "Condition text too long (at most " +
                                                std::to_string(max_condition_text_length) + " characters)";
                    print_usage(program, message.c_str());
                    return false;
                }
                if (letter == 'x')
                    print_matching_piece_names(argument);
                else
                    print_matching_pieces(argument);
                *run_game = false;
                return true;
            case 'H':
                *run_game = false;
                print_usage(program, "Usage");
                return false;
            case 'V':
                std::printf("Binary version is %s\n", program_version);
                return false;
            default: {
                std::string invalid;
                if (!ui_handle_option(static_cast<char>(letter), argument, invalid))
                    std::printf("Unknown option %c, ignored...\n", letter);
                else if (!invalid.empty())
                    return refuse(program, invalid);
                break;
            }
            }
        }
        std::string invalid;
        if (!ui_check_options(invalid))
            return refuse(program, invalid);
    }

    if (silver_warband_file.empty() || gold_warband_file.empty()) {
        print_usage(program, "!! Missing warband filename!");
        return false;
    }
    return warband_file_usable(program, "silver", silver_warband_file) &&
           warband_file_usable(program, "gold", gold_warband_file);
}
