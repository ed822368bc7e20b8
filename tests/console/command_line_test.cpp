// Runs the built program on command lines that end before a game starts and
// compares what it prints and its exit code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

// The settings that the usage text shows.
struct shown_values {
    std::string silver_name = "Silver";
    std::string gold_name = "Gold";
    int phase_depth = 2;
    int tree_depth = 8;
    int mc_iterations = 200;
    int hybrid_turns = 8;
    std::string rules_file = "rules.conf";
    std::string eval_file = "eval.conf";
    int threads = 0;
    std::string pieces = "pieces";
    int cell_height = 6;
    int cell_width = 13;
    int action_height = 6;
};

std::string usage(const std::string& message, const shown_values& v = shown_values())
{
    std::string text;
    if (!message.empty())
        text += "\n" + message + "\n\n";
    text += std::string(OSKELMOOR_BINARY) + " <args>\n\nArguments:\n\n";
    text +=
        "    -s <filename>: Set silver player warband\n"
        "    -g <filename>: Set gold player warband\n"
        "    -S <name>:     Set silver player name.  Default name is " + v.silver_name + "\n"
        "    -G <name>:     Set gold player name.  Default name is " + v.gold_name + "\n"
        "    -o <alg>:      Set Silver player AI algorithm to be, <alg> is ( 0-3 ), \n"
        "    -O <alg>:      Set Gold player   AI algorithm to be, <alg> is ( 0-3 ), \n"
        "                   AI alg: 0 is human, 1 is minmax, 2 is monte carlo, 3 is hybrid\n"
        "    -i <type>:     Set Silver player AI type, <type> is ( 1-4 ), \n"
        "    -I <type>:     Set Gold player AI type, <type> is ( 1-4 )\n"
        "                   AI type: 4 is neutral, 1-3 is expectation based, 3 being most aggressive, 1 least\n"
        "    -m <depth>:    Max phase depth to use for minmax AI.  Default is " + std::to_string(v.phase_depth) + "\n"
        "    -M <depth>:    Max tree depth to use for minmax AI.  Default is " + std::to_string(v.tree_depth) + "\n"
        "    -r <iter>:     Number of iterations to use for Monte Carlo AI.  Default is " + std::to_string(v.mc_iterations) + "\n"
        "    -T <turns>:    Number of turns to use for Hybrid AI.  Default is " + std::to_string(v.hybrid_turns) + "\n"
        "    -n <num>:      Use specified number for random seed\n"
        "    -f <filename>: Use <filename> for rules config. Default is " + v.rules_file + "\n"
        "    -F <filename>: Use <filename> for eval  config. Default is " + v.eval_file + "\n"
        "    -c:            Input results of dice rolls ( for rolling real dice )\n"
        "    -p:            Print the names of supported pieces\n"
        "    -P:            Print all information of supported pieces\n"
        "    -x: <str>      Print names of pieces that match conditions in <str>.\n"
        "    -X: <str>      Print all information of pieces that match conditions in <str>.\n"
        "    -z:            Exit at end of the game\n"
        "    -V:            Show version\n"
        "    -H:            Show this message\n"
        "    -t:            Number of ai eval threads.  Default is " + std::to_string(v.threads) + "\n"
        "    -d:            Specify pieces subdirectory name, default is " + v.pieces + "\n"
        "    -v <type>:     Pause w/ confirmation when multiple events happen in a row\n"
        "                   0 is any event, 1 is AI moves only.\n"
        "    -h <height>:   Set board cell height.  Default height is " + std::to_string(v.cell_height) + "\n"
        "    -w <width>:    Set board cell width. Default width is " + std::to_string(v.cell_width) + "\n"
        "    -a <height>:   Set height of actions area. Default height is " + std::to_string(v.action_height) + "\n"
        "    -U:            Disable showing of board.\n"
        "    -u:            Do not show UI\n"
        "\n";
    return text;
}

const std::string version = "Binary version is 2.0.6\n";
const std::string exit22 = "Exiting with 22\n";

// The message of a warband file that does not open, as the usage shows it.
std::string cannot_open(const std::string& side, const std::string& file)
{
    return "!! Cannot open " + side + " warband file " + file + "\n";
}

struct case_row {
    const char* name;
    std::vector<std::string> args;
    std::string expected_out;
    int expected_exit;
};

// Each case runs in an empty working directory, so the default warband files
// do not exist there.
void run_cases(const std::vector<case_row>& rows, const temp_dir& directory)
{
    for (const case_row& row : rows) {
        program_result r = run_program(row.args, directory.path());
        EXPECT_EQ(row.expected_out, r.out) << row.name;
        EXPECT_EQ(row.expected_exit, r.exit_code) << row.name;
        EXPECT_EQ("", r.err) << row.name;
    }
}

shown_values with_phase_depth(int depth)
{
    shown_values v;
    v.phase_depth = depth;
    return v;
}

shown_values with_tree_depth(int depth)
{
    shown_values v;
    v.tree_depth = depth;
    return v;
}

shown_values with_threads(int threads)
{
    shown_values v;
    v.threads = threads;
    return v;
}

TEST(CommandLine, VersionHelpAndInvalidValuesEndWithCode22)
{
    temp_dir empty;
    shown_values console;
    console.cell_width = 20;
    console.cell_height = 4;
    console.action_height = 9;
    shown_values names;
    names.silver_name = "Ann %s %n";
    names.gold_name = "Bo";
    names.rules_file = "my.conf";
    names.eval_file = "e.conf";
    names.pieces = "dir";
    names.threads = 3;
    names.tree_depth = 4;
    names.mc_iterations = 50;
    names.hybrid_turns = 5;

    run_cases(
        {
            {"version", {"-V"}, version + exit22, 22},
            {"help", {"-H"}, usage("Usage") + exit22, 22},
            {"help shows earlier values", {"-m", "5", "-H"},
             "AI players, if any, will look ahead 5 phases max\n" + usage("Usage", with_phase_depth(5)) + exit22, 22},
            {"algorithm above range", {"-o", "4"}, usage("Invalid AI algorithm") + exit22, 22},
            {"negative algorithm", {"-o", "-1"}, usage("Invalid AI algorithm") + exit22, 22},
            {"gold algorithm", {"-O", "9"}, usage("Invalid AI algorithm") + exit22, 22},
            // The value is stored before it is tested, so the usage shows it.
            {"tree depth 0", {"-M", "0"}, usage("Invalid depth", with_tree_depth(0)) + exit22, 22},
            {"phase depth not a number", {"-m", "x"}, usage("Invalid depth", with_phase_depth(0)) + exit22, 22},
            {"console options", {"-u", "-z", "-w", "20", "-h4", "-a", "9", "-H"},
             "Not showing UI\n" + usage("Usage", console) + exit22, 22},
            {"grouped letters", {"-cU", "-V"}, "Not showing board\n" + version + exit22, 22},
            {"texts and numbers",
             {"-S", "Ann %s %n", "-G", "Bo", "-f", "my.conf", "-F", "e.conf", "-d", "dir", "-t", "3", "-M", "4", "-r",
              "50", "-T", "5", "-l", "x.log", "-D", "all", "-W", "-H"},
             "Using my.conf for rules config file\n"
             "Using e.conf for eval config file\n"
             "Using dir for pieces subdirectory name\n"
             "AI players, if any, will look ahead 4 moves max\n"
             "AI players, if any, will use 50 iterations of Monte Carlo simulation per action\n"
             "Hybrid AI players, if any, will look ahead 5 turns of Monte Carlo simulation per action\n"
             "Using x.log for log file\n"
             "Debug flags ignored in release build\n" +
                 usage("Usage", names) + exit22,
             22},
            {"styles and seed", {"-i", "2", "-I", "3", "-n", "-1", "-V"},
             "Silver AI player will be style type 2\n"
             "Gold AI player will be style type 3\n"
             "Using -1 for random seed\n" +
                 version + exit22,
             22},
            // Each worker thread builds a whole game state of its own.
            {"thread count above the bound", {"-t", "65"},
             usage("Invalid thread count, use 0 to 64", with_threads(65)) + exit22, 22},
            {"negative thread count", {"-t", "-2"},
             usage("Invalid thread count, use 0 to 64", with_threads(-2)) + exit22, 22},
            {"thread count at the bound", {"-t", "64", "-H"}, usage("Usage", with_threads(64)) + exit22, 22},
            {"unknown letter", {"-q", "-V"}, "Unknown option ?, ignored...\n" + version + exit22, 22},
            {"letter nobody takes", {"-R", "-V"}, "Unknown option R, ignored...\n" + version + exit22, 22},
        },
        empty);
}

// A numeric option takes a whole number only, and the styles and the pause
// mode only their documented values; anything else is refused with the
// option's message (the usage shows what atoi made of the text).
TEST(CommandLine, NumbersMustBeWholeAndWithinTheirDocumentedValues)
{
    temp_dir empty;
    shown_values no_threads;
    no_threads.threads = 0;
    shown_values iterations_0;
    iterations_0.mc_iterations = 0;
    shown_values turns_1;
    turns_1.hybrid_turns = 1;
    shown_values width_13;
    width_13.cell_width = 13;
    const std::string style = "Invalid AI type, use 0 to 4";
    const std::string pause = "Invalid pause mode, use 0 or 1";
    const std::string seed = "Invalid random seed, use a whole number";
    run_cases(
        {
            {"silver style above 4", {"-i", "5"}, usage(style) + exit22, 22},
            {"gold style above 4", {"-I", "5"}, usage(style) + exit22, 22},
            {"gold style negative", {"-I", "-1"}, usage(style) + exit22, 22},
            {"style beyond the int range", {"-i", "99999999999999"}, usage(style) + exit22, 22},
            {"style of letters", {"-I", "x"}, usage(style) + exit22, 22},
            {"styles at their ends", {"-i", "0", "-I", "4", "-V"},
             "Silver AI player will be style type 0\nGold AI player will be style type 4\n" + version + exit22, 22},
            {"styles at the other ends", {"-i", "4", "-I", "0", "-V"},
             "Silver AI player will be style type 4\nGold AI player will be style type 0\n" + version + exit22, 22},
            {"pause mode 2", {"-v", "2"}, usage(pause) + exit22, 22},
            {"pause mode negative", {"-v", "-1"}, usage(pause) + exit22, 22},
            {"pause modes 0 and 1", {"-v", "0", "-v", "1", "-V"}, version + exit22, 22},
            {"seed of letters", {"-n", "abc"}, usage(seed) + exit22, 22},
            {"seed with letters after it", {"-n", "12abc"}, usage(seed) + exit22, 22},
            {"seed with blanks before it", {"-n", " 12"}, usage(seed) + exit22, 22},
            {"seed beyond the int range", {"-n", "99999999999"}, usage(seed) + exit22, 22},
            {"signed seeds", {"-n", "+7", "-n", "-5", "-V"},
             "Using 7 for random seed\nUsing -5 for random seed\n" + version + exit22, 22},
            {"algorithm of letters", {"-o", "x"}, usage("Invalid AI algorithm") + exit22, 22},
            {"thread count of letters", {"-t", "abc"},
             usage("Invalid thread count, use 0 to 64", no_threads) + exit22, 22},
            {"iterations of letters", {"-r", "ten"},
             usage("Invalid number of iterations, use 0 to 10000", iterations_0) + exit22, 22},
            {"turns with a fraction", {"-T", "1.5"},
             usage("Invalid number of turns, use -1 to 200", turns_1) + exit22, 22},
            {"cell width with letters after it", {"-w", "13x"},
             usage("Invalid cell width, use 4 to 100", width_13) + exit22, 22},
        },
        empty);
}

// Values that would make a decision never end, or the screen's sizes
// overflow, are refused with the option's message; the limits themselves are
// taken. The value is stored before it is tested, so the usage shows it.
TEST(CommandLine, ValuesPastTheirLimitsAreRefused)
{
    temp_dir empty;
    auto with = [](void (*set)(shown_values&, int), int value) {
        shown_values v;
        set(v, value);
        return v;
    };
    auto phase = [](shown_values& v, int n) { v.phase_depth = n; };
    auto tree = [](shown_values& v, int n) { v.tree_depth = n; };
    auto iterations = [](shown_values& v, int n) { v.mc_iterations = n; };
    auto turns = [](shown_values& v, int n) { v.hybrid_turns = n; };
    auto height = [](shown_values& v, int n) { v.cell_height = n; };
    auto width = [](shown_values& v, int n) { v.cell_width = n; };
    auto area = [](shown_values& v, int n) { v.action_height = n; };
    const std::string name_41(41, 'n');
    const std::string name_40(40, 'n');
    shown_values long_silver;
    long_silver.silver_name = name_41;
    shown_values long_gold;
    long_gold.gold_name = name_41;
    shown_values at_limits;
    at_limits.silver_name = name_40;
    at_limits.phase_depth = 8;
    at_limits.tree_depth = 16;
    at_limits.mc_iterations = 10000;
    at_limits.hybrid_turns = 200;
    at_limits.cell_height = 7;
    at_limits.cell_width = 4;
    at_limits.action_height = 1;

    const std::string cell_height = "Invalid cell height, use 4 to 7";
    const std::string cell_width = "Invalid cell width, use 4 to 100";
    const std::string action_area = "Invalid action area height, use 1 to 17";
    run_cases(
        {
            {"phase depth past a whole turn", {"-m", "9"}, usage("Invalid depth", with(phase, 9)) + exit22, 22},
            {"tree depth past its limit", {"-M", "2147483647"},
             usage("Invalid depth", with(tree, 2147483647)) + exit22, 22},
            {"iterations past their limit", {"-r", "10001"},
             usage("Invalid number of iterations, use 0 to 10000", with(iterations, 10001)) + exit22, 22},
            {"iterations beyond the int range", {"-r", "99999999999999"},
             usage("Invalid number of iterations, use 0 to 10000", with(iterations, 2147483647)) + exit22, 22},
            {"turns past the turn limit", {"-T", "201"},
             usage("Invalid number of turns, use -1 to 200", with(turns, 201)) + exit22, 22},
            {"long silver name", {"-S", name_41},
             usage("Invalid player name, use at most 40 characters", long_silver) + exit22, 22},
            {"long gold name", {"-G", name_41},
             usage("Invalid player name, use at most 40 characters", long_gold) + exit22, 22},
            {"cell height at the int limit", {"-h", "2147483647"},
             usage(cell_height, with(height, 2147483647)) + exit22, 22},
            {"cell height below the int range", {"-h", "-99999999999"},
             usage(cell_height, with(height, -2147483647 - 1)) + exit22, 22},
            {"cell height too small", {"-h", "3"}, usage(cell_height, with(height, 3)) + exit22, 22},
            {"cell width at the int limit", {"-w", "2147483647"},
             usage(cell_width, with(width, 2147483647)) + exit22, 22},
            {"cell width of nothing", {"-w", "0"}, usage(cell_width, with(width, 0)) + exit22, 22},
            {"cell width past its limit", {"-w", "101"}, usage(cell_width, with(width, 101)) + exit22, 22},
            {"action area at the int limit", {"-a", "2147483647"},
             usage(action_area, with(area, 2147483647)) + exit22, 22},
            {"no action area", {"-a", "0"}, usage(action_area, with(area, 0)) + exit22, 22},
            {"every limit itself",
             {"-S", name_40, "-m", "8", "-M", "16", "-r", "10000", "-T", "200", "-h", "7", "-w", "4", "-a", "1",
              "-H"},
             "AI players, if any, will look ahead 8 phases max\n"
             "AI players, if any, will look ahead 16 moves max\n"
             "AI players, if any, will use 10000 iterations of Monte Carlo simulation per action\n"
             "Hybrid AI players, if any, will look ahead 200 turns of Monte Carlo simulation per action\n" +
                 usage("Usage", at_limits) + exit22,
             22},
        },
        empty);
}

// Warband paths that are no regular file, or a file past the size limit, are
// refused before a game is made, with the reason; a missing file keeps the
// plain message.
TEST(CommandLine, WarbandPathsThatAreNoFileAreRefused)
{
    temp_dir dir;
    dir.write("warbands/example.txt", "Grub\n");
    dir.write("sub/x.txt", "Grub\n");
    dir.write_sparse("huge.txt", 1LL << 40);
    run_cases(
        {
            {"silver directory", {"-s", "sub"}, usage(cannot_open("silver", "sub: a directory, not a regular file")) + exit22,
             22},
            {"silver endless device", {"-s", "/dev/zero"},
             usage(cannot_open("silver", "/dev/zero: not a regular file")) + exit22, 22},
            {"silver random device", {"-s", "/dev/urandom"},
             usage(cannot_open("silver", "/dev/urandom: not a regular file")) + exit22, 22},
            {"gold directory", {"-g", "sub"}, usage(cannot_open("gold", "sub: a directory, not a regular file")) + exit22,
             22},
            {"gold huge file", {"-g", "huge.txt"},
             usage(cannot_open("gold", "huge.txt: larger than 1048576 bytes")) + exit22, 22},
        },
        dir);
}

TEST(CommandLine, WarbandFilesAreCheckedAfterTheOptions)
{
    temp_dir empty;
    temp_dir with_warbands;
    with_warbands.write("warbands/example.txt", "# empty warband\n");
    with_warbands.write("silver.txt", "# empty warband\n");

    const std::string default_file = "warbands/example.txt";
    run_cases(
        {
            {"no arguments", {}, "Launching w/ default args\n" + usage(cannot_open("silver", default_file)) + exit22,
             22},
            {"missing silver file", {"-s", "none.txt"}, usage(cannot_open("silver", "none.txt")) + exit22, 22},
            {"empty warband name", {"-g", ""}, usage("!! Missing warband filename!") + exit22, 22},
            {"parsing stops at the first non-option", {"x", "-V"}, usage(cannot_open("silver", default_file)) + exit22,
             22},
            {"options end at --", {"--", "-V"}, usage(cannot_open("silver", default_file)) + exit22, 22},
            {"missing argument", {"-s"},
             "Unknown option ?, ignored...\n" + usage(cannot_open("silver", default_file)) + exit22, 22},
        },
        empty);
    run_cases(
        {
            {"missing gold file", {"-s", "silver.txt", "-g", "gone/gold.txt"},
             usage(cannot_open("gold", "gone/gold.txt")) + exit22, 22},
        },
        with_warbands);
}

TEST(CommandLine, ListingEndsParsingBeforeTheWarbandTest)
{
    temp_dir empty;
    for (const char* listing : {"-p", "-P"}) {
        program_result r = run_program({listing, "-s", "none.txt"}, empty.path());
        EXPECT_EQ(0, r.exit_code) << listing;
        EXPECT_EQ(std::string::npos, r.out.find("Cannot open")) << listing;
        EXPECT_NE(std::string::npos, r.out.rfind("Exiting with 0\n")) << listing;
    }
}

// Cells and an action area that leave the menu or the prompt off the
// 44-row screen are refused, naming the largest value that fits beside the
// other setting (the one given last is named); the smallest cells that hold
// a name and a row of tags for each side are the least taken.
TEST(CommandLine, ScreenSizesThatLeaveNoRoomForTheMenuAreRefused)
{
    temp_dir empty;
    const auto sizes = [](int height, int area, int width) {
        shown_values v;
        v.cell_height = height;
        v.action_height = area;
        v.cell_width = width;
        return v;
    };
    run_cases(
        {
            {"cells of height 8", {"-h", "8"}, usage("Invalid cell height, use 4 to 7", sizes(8, 6, 13)) + exit22, 22},
            {"cells of height 7 over the default area", {"-h", "7"},
             usage("Invalid cell height, use 4 to 6 with an action area height of 6", sizes(7, 6, 13)) + exit22, 22},
            {"an area of 8 under the default cells", {"-a", "8"},
             usage("Invalid action area height, use 1 to 7 with a cell height of 6", sizes(6, 8, 13)) + exit22, 22},
            {"the area given last is named", {"-h", "7", "-a", "3"},
             usage("Invalid action area height, use 1 to 2 with a cell height of 7", sizes(7, 3, 13)) + exit22, 22},
            {"the height given last is named", {"-a", "3", "-h", "7"},
             usage("Invalid cell height, use 4 to 6 with an action area height of 3", sizes(7, 3, 13)) + exit22, 22},
            {"an area of 18", {"-a", "18"},
             usage("Invalid action area height, use 1 to 17", sizes(6, 18, 13)) + exit22, 22},
            {"cells 3 wide", {"-w", "3"}, usage("Invalid cell width, use 4 to 100", sizes(6, 6, 3)) + exit22, 22},
            {"the largest sizes that fit together", {"-h", "7", "-a", "2", "-w", "100", "-V"}, version + exit22, 22},
        },
        empty);
}

// A player name with a control character is refused, and not shown in the
// usage, since the terminal would act on it; other characters, also those
// of UTF-8 names, are taken.
TEST(CommandLine, PlayerNamesWithControlCharactersAreRefused)
{
    temp_dir empty;
    const std::string message = "Invalid player name, use no control characters";
    run_cases(
        {
            {"a title sequence", {"-S", "\033]0;X\aB"}, usage(message) + exit22, 22},
            {"a screen clear", {"-G", "Bo\033[2J"}, usage(message) + exit22, 22},
            {"a line break", {"-S", "Ann\nBob"}, usage(message) + exit22, 22},
            {"a delete", {"-G", "Bo\177"}, usage(message) + exit22, 22},
            {"a control sequence introducer of UTF-8", {"-S", "Ann\xc2\x9b" "2J"}, usage(message) + exit22, 22},
            {"UTF-8 letters", {"-S", "Sta\xc5\x9b", "-G", "J\xc3\xbcrgen", "-V"}, version + exit22, 22},
        },
        empty);
}

// The 40 characters a name may have are characters, not bytes: forty
// letters of two bytes each are taken, a forty-first is refused.
TEST(CommandLine, ANameIsMeasuredInItsCharacters)
{
    temp_dir empty;
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "\xc5\x81";
    shown_values long_name;
    long_name.gold_name = forty + "\xc5\x81";
    run_cases(
        {
            {"forty letters of two bytes", {"-S", forty, "-V"}, version + exit22, 22},
            {"forty-one letters of two bytes", {"-G", forty + "\xc5\x81"},
             usage("Invalid player name, use at most 40 characters", long_name) + exit22, 22},
        },
        empty);
}

// The Monte Carlo iterations and the hybrid's turns take what the search
// gives a meaning: 0 iterations, 0 turns and -1 turns (playouts to the end
// of the game); anything below is refused.
TEST(CommandLine, SearchCountsWithoutAMeaningAreRefused)
{
    temp_dir empty;
    shown_values iterations;
    shown_values turns;
    iterations.mc_iterations = -1;
    turns.hybrid_turns = -2;
    shown_values lowest_iterations;
    lowest_iterations.mc_iterations = -2147483647 - 1;
    run_cases(
        {
            {"iterations -1", {"-r", "-1"},
             usage("Invalid number of iterations, use 0 to 10000", iterations) + exit22, 22},
            {"iterations at the bottom of the int range", {"-r", "-2147483648"},
             usage("Invalid number of iterations, use 0 to 10000", lowest_iterations) + exit22, 22},
            {"turns -2", {"-T", "-2"}, usage("Invalid number of turns, use -1 to 200", turns) + exit22, 22},
            {"the least that have a meaning", {"-r", "0", "-T", "-1", "-T", "0", "-V"},
             "AI players, if any, will use 0 iterations of Monte Carlo simulation per action\n"
             "Hybrid AI players, if any, will look ahead -1 turns of Monte Carlo simulation per action\n"
             "Hybrid AI players, if any, will look ahead 0 turns of Monte Carlo simulation per action\n" +
                 version + exit22,
             22},
        },
        empty);
}

}  // namespace
