/*
 * Drives load_rules against small XML rules texts and checks three outputs: the program-wide rules
 * values it sets, the error and refusal lines it prints to standard output, and the one echo line
 * per scalar value it writes to the log. The fixture resets every value before and after each
 * test. For each load it writes the text to a temporary file, points rules_file_name at it, and
 * captures stdout and the log around that one call. Cell rules are indexed as letter (A as 0)
 * times five plus number minus one, with entry 0 of each pair for silver and entry 1 for gold.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/rules_config.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/temp_file.h"
#include "support/test_config_files.h"

namespace {

// Puts every rules value back to its program-start default, before and after
// each test, since the values are program-wide.
void reset_rules_defaults()
{
    // default_echo and the kept-value checks below assume these same numbers, so a change here
    // must be matched there.
    spawn_for_destroyed_piece = 2;
    spawn_at_start_of_spawn_phase = 0;
    conquest_for_destroyed_piece = 1;
    victory_for_won_turn = 1;
    victory_needed_to_win = 6;
    stacking_limit_creatures = 4;
    stacking_limit_locations = 1;
    warband_miniature_limit_type = 3;
    warband_miniature_limit_total = 16;
    num_sides_initiative_die = 6;
    tournament_initiative = false;
    silver_portal_string = "A5";
    gold_portal_string = "E1";
    // Each cell goes back to a value-initialized cell_rule, which is the state all_cells_default
    // looks for.
    for (cell_rule& rule : cell_rules)
        rule = cell_rule{};
    // load points this at a temporary file, so it is reset here to keep one test's path out of the
    // next.
    rules_file_name = test_rules_file();
}

// The exact log for a load that sets no scalar: one line per value in a fixed order, with the
// boolean printed as 0 or 1.
const char* const default_echo =
    "-- Number of spawn points awarded for a destroyed piece 2\n"
    "-- Number of spawn points awarded at the start of a player's spawn phase 0\n"
    "-- Number of conquest points awarded for a destroyed piece 1\n"
    "-- Number of victory points awarded for a won turn is 1\n"
    "-- Number of victory points to win the game is 6\n"
    "-- Stacking limit for creatures is 4\n"
    "-- Stacking limit for locations is 1\n"
    "-- Warband miniature limit for type is 3\n"
    "-- Warband miniature limit total is 16\n"
    "-- Initiative die has 6 sides\n"
    "-- Tournament initiative is 0\n";

// True only when no cell has a conquest value or scoring flag set for either side, so no cell
// element was taken from a file.
bool all_cells_default()
{
    for (const cell_rule& rule : cell_rules) {
        if (rule.conquest_value[0] || rule.conquest_value[1] || rule.scoring_cell[0] || rule.scoring_cell[1])
            return false;
    }
    return true;
}

// Index of cell C3 in cell_rules: letter C is 2, so 2 * 5 + 3 - 1 = 12; the same formula gives A1
// 0, A2 1 and E5 24 below.
int c3 = 2 * 5 + 3 - 1;

class RulesConfig : public ::testing::Test {
protected:
    // Resetting in TearDown as well keeps the program-wide values at their defaults for whatever
    // runs after this suite.
    void SetUp() override { reset_rules_defaults(); }
    void TearDown() override { reset_rules_defaults(); }

    // Loads the given rules text; returns what went to standard output and
    // leaves the log in logged.
    std::string load(const std::string& xml)
    {
        // The temporary file lives until load returns, so it exists for the whole load_current
        // call.
        temp_file file(xml);
        rules_file_name = file.path();
        return load_current();
    }

    std::string load_current()
    {
        // Both captures surround load_rules only, so logged and the returned text hold exactly
        // that call's output.
        log_capture capture;
        ::testing::internal::CaptureStdout();
        load_rules();
        std::string out = ::testing::internal::GetCapturedStdout();
        logged = capture.text();
        return out;
    }

    // Log text from the last load; stdout goes to the return value instead, so errors and echoes
    // are checked apart.
    std::string logged;
};

TEST_F(RulesConfig, EmptyRootEchoesEveryDefault)
{
    // An empty root changes nothing and prints nothing to stdout, but the echo still lists every
    // value.
    std::string out = load("<rules/>");
    EXPECT_EQ(out, "");
    EXPECT_EQ(logged, default_echo);
    EXPECT_EQ(silver_portal_string, "A5");
    EXPECT_EQ(gold_portal_string, "E1");
    EXPECT_TRUE(all_cells_default());
}

TEST_F(RulesConfig, MissingFileIsReportedAndDefaultsKept)
{
    // With no file there is one ERROR line on stdout and no echo at all.
    rules_file_name = "/nonexistent/dir/rules.conf";
    std::string out = load_current();
    // rfind at position 0 checks that the output starts with this prefix; the reason after the
    // colon is not pinned, only the closing " ***" and newline are.
    EXPECT_EQ(out.rfind("*** load_rules(): ERROR: Couldn't load rules XML file '/nonexistent/dir/rules.conf', "
                        "using defaults : ",
                        0),
              0u)
        << out;
    EXPECT_EQ(out.substr(out.size() - 5), " ***\n");
    EXPECT_EQ(logged, "");
    EXPECT_EQ(victory_needed_to_win, 6);
    EXPECT_EQ(silver_portal_string, "A5");
    EXPECT_TRUE(all_cells_default());
}

TEST_F(RulesConfig, MalformedFileIsReportedAndValuesKept)
{
    // The root is never closed, so the file fails to parse and the 9 inside is never applied.
    std::string out = load("<rules><victory_needed_to_win>9</victory_needed_to_win>");
    EXPECT_NE(out.find("*** load_rules(): ERROR: Couldn't load rules XML file"), std::string::npos);
    EXPECT_EQ(logged, "");
    EXPECT_EQ(victory_needed_to_win, 6);
}

TEST_F(RulesConfig, WrongRootIsReportedAndValuesKept)
{
    // A well-formed file whose root is not <rules> is refused as a whole; the message has no
    // trailing newline.
    std::string out = load("<eval><victory_needed_to_win>9</victory_needed_to_win></eval>");
    EXPECT_EQ(out, "Invalid rules definition file 'rules.conf', using defaults. Missing <rules>");
    EXPECT_EQ(logged, "");
    EXPECT_EQ(victory_needed_to_win, 6);
}

TEST_F(RulesConfig, ReadsEveryScalarAndEchoesTheValueRead)
{
    // Each element takes a different parse path: "3 creatures" reads its leading number, "many"
    // reads as 0, " 20 " loses its blanks, -1 and 0 are taken as given, and the empty
    // victory_for_won_turn keeps its default of 1.
    std::string out = load("<rules>"
                           "<spawn_for_destroyed_piece>3</spawn_for_destroyed_piece>"
                           "<spawn_at_start_of_spawn_phase>-1</spawn_at_start_of_spawn_phase>"
                           "<conquest_for_destroyed_piece>0</conquest_for_destroyed_piece>"
                           "<victory_for_won_turn></victory_for_won_turn>"
                           "<victory_needed_to_win>10</victory_needed_to_win>"
                           "<stacking_limit_creatures>3 creatures</stacking_limit_creatures>"
                           "<stacking_limit_locations>2</stacking_limit_locations>"
                           "<warband_miniature_limit_type>many</warband_miniature_limit_type>"
                           "<warband_miniature_limit_total> 20 </warband_miniature_limit_total>"
                           "<num_sides_initiative_die>8</num_sides_initiative_die>"
                           "<tournament_initiative>TRUE</tournament_initiative>"
                           "</rules>");
    // No value here is out of range, so nothing goes to stdout.
    EXPECT_EQ(out, "");
    EXPECT_EQ(logged, "-- Number of spawn points awarded for a destroyed piece 3\n"
                      "-- Number of spawn points awarded at the start of a player's spawn phase -1\n"
                      "-- Number of conquest points awarded for a destroyed piece 0\n"
                      "-- Number of victory points awarded for a won turn is 1\n"
                      "-- Number of victory points to win the game is 10\n"
                      "-- Stacking limit for creatures is 3\n"
                      "-- Stacking limit for locations is 2\n"
                      "-- Warband miniature limit for type is 0\n"
                      "-- Warband miniature limit total is 20\n"
                      "-- Initiative die has 8 sides\n"
                      "-- Tournament initiative is 1\n");
    EXPECT_EQ(spawn_for_destroyed_piece, 3);
    EXPECT_EQ(spawn_at_start_of_spawn_phase, -1);
    EXPECT_EQ(conquest_for_destroyed_piece, 0);
    EXPECT_EQ(victory_for_won_turn, 1);
    EXPECT_EQ(victory_needed_to_win, 10);
    EXPECT_EQ(stacking_limit_creatures, 3);
    EXPECT_EQ(stacking_limit_locations, 2);
    EXPECT_EQ(warband_miniature_limit_type, 0);
    EXPECT_EQ(warband_miniature_limit_total, 20);
    EXPECT_EQ(num_sides_initiative_die, 8);
    EXPECT_TRUE(tournament_initiative);
}

TEST_F(RulesConfig, BoolTextsOtherThanTrueGiveFalse)
{
    // Only "true" in any case reads as true: "True" gives true, while "1", "yes" and "false" all
    // give false.
    for (const char* text : {"True", "1", "yes", "false"}) {
        // Reset to false each round so that a true left by an earlier text can't pass for one that
        // was read.
        tournament_initiative = false;
        load(std::string("<rules><tournament_initiative>") + text + "</tournament_initiative></rules>");
        bool expected = std::string(text) == "True";
        EXPECT_EQ(tournament_initiative, expected) << text;
        EXPECT_NE(logged.find(std::string("-- Tournament initiative is ") + (expected ? "1" : "0") + "\n"),
                  std::string::npos)
            << text;
    }
}

// Out-of-range die sides and stacking limits would leave the initiative die
// without values or ties, or overflow the attacker subsets: they are refused.
TEST_F(RulesConfig, OutOfRangeDieSidesAndStackingLimitsAreRefused)
{
    // Each case gives the element, its text, the value it sets, the value expected afterwards, and
    // whether a refusal line goes to stdout.
    struct {
        const char* element;
        const char* text;
        int* value;
        int expected;
        bool reported;
    } cases[] = {
        {"num_sides_initiative_die", "0", &num_sides_initiative_die, 6, true},
        {"num_sides_initiative_die", "-3", &num_sides_initiative_die, 6, true},
        {"num_sides_initiative_die", "101", &num_sides_initiative_die, 6, true},
        // The first turn rolls again until neither roll is a 1 and the two
        // differ, which a die of one or two sides would do for ever.
        {"num_sides_initiative_die", "1", &num_sides_initiative_die, 6, true},
        {"num_sides_initiative_die", "2", &num_sides_initiative_die, 6, true},
        {"num_sides_initiative_die", "3", &num_sides_initiative_die, 3, false},
        {"num_sides_initiative_die", "100", &num_sides_initiative_die, 100, false},
        {"stacking_limit_creatures", "many", &stacking_limit_creatures, 4, true},
        {"stacking_limit_creatures", "21", &stacking_limit_creatures, 4, true},
        {"stacking_limit_creatures", "99999999999999", &stacking_limit_creatures, 4, true},
        {"stacking_limit_creatures", "20", &stacking_limit_creatures, 20, false},
        {"stacking_limit_locations", "0", &stacking_limit_locations, 1, true},
        {"stacking_limit_locations", "1", &stacking_limit_locations, 1, false},
    };
    // Defaults are reset for each case, so a refused value is compared with its default. Die sides
    // from 3 to 100 are taken; stacking_limit_creatures takes 20 but not 21. "many" reads as 0 and
    // is refused, and 99999999999999 clamps to the int maximum before it is refused.
    for (const auto& c : cases) {
        reset_rules_defaults();
        std::string element = c.element;
        std::string out = load("<rules><" + element + ">" + c.text + "</" + element + "></rules>");
        EXPECT_EQ(*c.value, c.expected) << element << " " << c.text;
        // A refusal line starts with the element name followed by " of "; an accepted value prints
        // nothing.
        if (c.reported)
            EXPECT_EQ(out.rfind("*** load_rules(): " + element + " of ", 0), 0u) << out;
        else
            EXPECT_EQ(out, "") << element << " " << c.text;
        // The echo shows the value in force after the read.
        EXPECT_NE(logged.find(" " + std::to_string(c.expected) + (element == "num_sides_initiative_die" ? " sides\n" : "\n")),
                  std::string::npos)
            << logged;
    }
}

// A rules path that is no regular file, or a file nested too deeply for the
// XML parser, gets the reader's ERROR line naming the path and the reason;
// every value keeps what it had.
TEST_F(RulesConfig, PathsThatAreNoRulesFileAndDeepFilesKeepTheValues)
{
    // Four paths, each refused before any value is read from it.
    temp_dir dir;
    dir.write("sub/rules.conf", "<rules><victory_needed_to_win>9</victory_needed_to_win></rules>");
    // 1LL << 33 is 8589934592 bytes, far over the 1048576-byte limit; a sparse file keeps it from
    // taking that much disk.
    dir.write_sparse("huge.conf", 1LL << 33);
    // 50000 unclosed <a> elements go past the 256-level nesting limit, and that limit is the
    // reason reported, not the missing closing tags.
    std::string deep = "<rules><victory_needed_to_win>9</victory_needed_to_win>";
    for (int i = 0; i < 50000; ++i)
        deep += "<a>";
    dir.write("deep.conf", deep);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.path() + "/sub", "a directory, not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir.path() + "/huge.conf", "larger than 1048576 bytes"},
        {dir.path() + "/deep.conf", "elements nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        rules_file_name = c.path;
        std::string out = load_current();
        // Here the whole line is compared, reason included, unlike in the missing-file test.
        EXPECT_EQ("*** load_rules(): ERROR: Couldn't load rules XML file '" + c.path + "', using defaults : " +
                      c.reason + " ***\n",
                  out);
        EXPECT_EQ(logged, "");
        EXPECT_EQ(victory_needed_to_win, 6);
    }
}

TEST_F(RulesConfig, IntegersBeyondTheIntRangeClamp)
{
    // Numbers past the int range clamp to its ends rather than wrap; these two elements have no
    // range check of their own.
    load("<rules><victory_needed_to_win>123456789012345</victory_needed_to_win>"
         "<spawn_at_start_of_spawn_phase>-123456789012345</spawn_at_start_of_spawn_phase></rules>");
    EXPECT_EQ(victory_needed_to_win, 2147483647);
    // INT_MIN is written as -2147483647 - 1 because 2147483648 is not an int literal, so
    // -2147483648 would not have type int.
    EXPECT_EQ(spawn_at_start_of_spawn_phase, -2147483647 - 1);
}

TEST_F(RulesConfig, PortalsAndCellRules)
{
    // Cell elements name the cell in lower case and end in _silver (entry 0) or _gold (entry 1).
    load("<rules>"
         "<silver_portal_string></silver_portal_string>"
         "<gold_portal_string>C3</gold_portal_string>"
         "<conquest_c3_silver>2</conquest_c3_silver>"
         "<conquest_c3_silver>7</conquest_c3_silver>"
         "<scoring_cell_c3_gold>true</scoring_cell_c3_gold>"
         "<conquest_e5_gold>-4</conquest_e5_gold>"
         "<scoring_cell_a1_silver>TRUE</scoring_cell_a1_silver>"
         "<nested><conquest_b2_silver>5</conquest_b2_silver></nested>"
         "<conquest_b3_gold><!-- no text --></conquest_b3_gold>"
         "</rules>");
    // Unlike an empty integer element, an empty portal string element sets the string to empty.
    EXPECT_EQ(silver_portal_string, "");
    EXPECT_EQ(gold_portal_string, "C3");
    // The first of two elements of one name counts.
    EXPECT_EQ(cell_rules[c3].conquest_value[0], 2);
    EXPECT_EQ(cell_rules[c3].conquest_value[1], 0);
    EXPECT_FALSE(cell_rules[c3].scoring_cell[0]);
    EXPECT_TRUE(cell_rules[c3].scoring_cell[1]);
    // E5 is index 4 * 5 + 5 - 1 = 24, and gold is its second entry.
    EXPECT_EQ(cell_rules[24].conquest_value[1], -4);
    // A1 is index 0; TRUE in upper case still reads as true.
    EXPECT_TRUE(cell_rules[0].scoring_cell[0]);
    // Only direct children of the root are read; an element without text
    // leaves its value.
    EXPECT_EQ(cell_rules[1 * 5 + 2 - 1].conquest_value[0], 0);
    // B3 is index 7; its gold element holds only an XML comment, so it has no text and the value
    // stays 0.
    EXPECT_EQ(cell_rules[1 * 5 + 3 - 1].conquest_value[1], 0);
}

TEST_F(RulesConfig, ASecondLoadReadsOverTheFirst)
{
    // load does not reset values first, so the second file overrides only what it names:
    // victory_needed_to_win stays 9 and the A2 gold conquest value, index 1, stays 3.
    load("<rules><victory_needed_to_win>9</victory_needed_to_win><conquest_a2_gold>3</conquest_a2_gold></rules>");
    load("<rules><victory_for_won_turn>2</victory_for_won_turn></rules>");
    EXPECT_EQ(victory_needed_to_win, 9);
    EXPECT_EQ(victory_for_won_turn, 2);
    EXPECT_EQ(cell_rules[1].conquest_value[1], 3);
}

} // namespace
