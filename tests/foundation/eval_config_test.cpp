/*
 * Checks how the AI's per-side zone score tables are built and overridden. generate_zone_scores
 * fills eval_tables from the cells marked as scoring. load_eval builds those scores again and then
 * applies entries from the XML file named by eval_file_name. sort_zones_by_eval_score orders each
 * side's cells by score. The fixture builds a game quietly and clears the tables and every cell's
 * scoring flags. The tables and eval_file_name are globals, so teardown clears or resets them
 * again before the next test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/eval_config.h"
#include "foundation/logging.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/temp_file.h"
#include "support/test_config_files.h"

namespace {

// Zeroes every entry of both sides' score tables; eval_tables is global, so scores left by one
// test would otherwise show up in the next.
void clear_eval_tables()
{
    for (auto& row : eval_tables)
        std::fill(std::begin(row), std::end(row), 0);
}

// Owns one game_state per test; tests reach it through cell(), generate(), load() and
// load_current().
class EvalConfig : public ::testing::Test {
protected:
    EvalConfig()
    {
        // log_quiet is raised only while the game is built, so construction messages stay out of
        // any captured output, and restored so each test runs with the program's own setting.
        saved_quiet = log_quiet;
        log_quiet = true;
        game = new game_state();
        log_quiet = saved_quiet;
        // Whatever building the game left in the tables and flags is wiped here, because every
        // expectation assumes no cell scores for either side until a test marks one.
        clear_eval_tables();
        for (zone* cell : game->cells) {
            cell->scoring_cell[0] = cell->scoring_cell[1] = false;
            cell->conquest_value[0] = cell->conquest_value[1] = 0;
        }
    }
    // Order matters: the game is deleted first, then the tables are wiped, then eval_file_name
    // points back at the test configuration's eval file, because load() and several tests set it
    // to temporary or missing paths.
    ~EvalConfig() override
    {
        delete game;
        clear_eval_tables();
        eval_file_name = test_eval_file();
    }

    // Finds a cell by zone id through the game's id index.
    zone* cell(int id) { return game->zones_by_id[id]; }

    // Generates over the game's cells and returns the log.
    std::string generate()
    {
        log_capture capture;
        generate_zone_scores(game->cells);
        return capture.text();
    }

    // Runs load_eval with the given file text; returns standard output.
    std::string load(const std::string& xml)
    {
        // The temporary file exists only for the length of this call, so load_eval reads it before
        // it is removed; its path stays in eval_file_name until teardown resets it.
        temp_file file(xml);
        eval_file_name = file.path();
        return load_current();
    }

    std::string load_current()
    {
        // log_capture keeps logged lines out of the result, so only what load_eval prints to
        // standard output is returned for comparison.
        log_capture capture;
        ::testing::internal::CaptureStdout();
        load_eval(game);
        return ::testing::internal::GetCapturedStdout();
    }

    bool saved_quiet;
    game_state* game;
};

// The tail that every generation logs after the cells: one line per kind of off-board zone, then a
// blank line.
const char* const closing_lines = "Both reserves are -25\n"
                                  "Both graveyards are -50\n"
                                  "Both OOP are -100\n"
                                  "\n";

// Each side's own reserves, graveyard and out-of-play zones get -25, -50 and -100, the other
// side's stay 0, and eval_rows must hold exactly what eval_tables holds.
void expect_off_board_scores()
{
    EXPECT_EQ(eval_tables[0][ZONE_SILVER_RESERVES], -25);
    EXPECT_EQ(eval_tables[1][ZONE_GOLD_RESERVES], -25);
    EXPECT_EQ(eval_tables[0][ZONE_SILVER_GRAVEYARD], -50);
    EXPECT_EQ(eval_tables[1][ZONE_GOLD_GRAVEYARD], -50);
    EXPECT_EQ(eval_tables[0][ZONE_SILVER_OUT_OF_PLAY], -100);
    EXPECT_EQ(eval_tables[1][ZONE_GOLD_OUT_OF_PLAY], -100);
    // Neither side scores the other side's off-board zones.
    for (int id : {ZONE_GOLD_RESERVES, ZONE_GOLD_OUT_OF_PLAY, ZONE_GOLD_GRAVEYARD})
        EXPECT_EQ(eval_tables[0][id], 0);
    for (int id : {ZONE_SILVER_RESERVES, ZONE_SILVER_OUT_OF_PLAY, ZONE_SILVER_GRAVEYARD})
        EXPECT_EQ(eval_tables[1][id], 0);
    EXPECT_EQ(eval_rows[0], eval_tables[0]);
    EXPECT_EQ(eval_rows[1], eval_tables[1]);
}

// With an empty cell list, only the header and the closing lines are logged. C3 keeping its preset
// 77 shows that generation writes only the cells it is given, plus the off-board zones.
TEST_F(EvalConfig, GenerationOverNoCellsSetsOnlyTheOffBoardZones)
{
    eval_tables[0][ZONE_C3] = 77;
    log_capture capture;
    generate_zone_scores({});
    EXPECT_EQ(capture.text(), std::string("** Generated zone scores for each player **\n\n") + closing_lines);
    expect_off_board_scores();
    EXPECT_EQ(eval_tables[0][ZONE_C3], 77);
}

TEST_F(EvalConfig, GenerationWithoutScoringCellsGivesZero)
{
    // B2's preset 9 must come back as 0, which shows that every listed cell is overwritten rather
    // than added to.
    eval_tables[1][ZONE_B2] = 9;
    std::string logged = generate();
    std::string expected = "** Generated zone scores for each player **\n\n";
    for (zone* c : game->cells) {
        expected += "Calculating scores for cell " + c->name + "\n";
        expected += "Final silver score for cell " + c->name + " is 0\n";
        expected += "Final gold score for cell " + c->name + " is 0\n";
    }
    expected += closing_lines;
    EXPECT_EQ(logged, expected);
    for (zone* c : game->cells) {
        EXPECT_EQ(eval_tables[0][c->id], 0) << c->name;
        EXPECT_EQ(eval_tables[1][c->id], 0) << c->name;
    }
    expect_off_board_scores();
}

// C3 gets a silver conquest value of 2. The expected scores are 50, 25, 5, 3 and 1 per conquest
// point at distances 0 to 4, where distance is columns plus rows. B3 is one step away: 2 × 25 =
// 50. A2 is two columns and one row away: 2 × 3 = 6. The corner A1 is four away: 2 × 1 = 2.
TEST_F(EvalConfig, ScoresFallOffWithDistanceFromAScoringCell)
{
    cell(ZONE_C3)->scoring_cell[0] = true;
    cell(ZONE_C3)->conquest_value[0] = 2;
    std::string logged = generate();

    struct {
        int id;
        int silver;
    } cases[] = {
        {ZONE_C3, 100}, {ZONE_B3, 50}, {ZONE_D3, 50}, {ZONE_C2, 50}, {ZONE_C4, 50}, {ZONE_A3, 10},
        {ZONE_B2, 10},  {ZONE_C1, 10}, {ZONE_A2, 6},  {ZONE_E4, 6},  {ZONE_A1, 2},  {ZONE_A5, 2},
        {ZONE_E1, 2},   {ZONE_E5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eval_tables[0][c.id], c.silver) << cell(c.id)->name;
        EXPECT_EQ(eval_tables[1][c.id], 0) << cell(c.id)->name;
    }
    const std::string c3 = cell(ZONE_C3)->name;
    const std::string b3 = cell(ZONE_B3)->name;
    // The block logged for one cell: a header, one tab-indented line for each scoring cell that
    // reaches it, then both final scores.
    EXPECT_NE(logged.find("Calculating scores for cell " + b3 + "\n\tFor silver: Scoring cell " + c3 + " is 1 cells away from " +
                          b3 + " adding 50 points\nFinal silver score for cell " + b3 +
                          " is 50\nFinal gold score for cell " + b3 + " is 0\n"),
              std::string::npos)
        << logged;
    // Gold has no scoring cell, so no gold source line may appear.
    EXPECT_EQ(logged.find("\tFor gold: "), std::string::npos);
    // The cell itself is not logged as a source.
    EXPECT_EQ(logged.find(" is 0 cells away"), std::string::npos);
}

// A negative value scales the same factors. -1 gives -50 on the cell itself, -25 one step away and
// -1 at the far corner A1. Silver's table is left untouched.
TEST_F(EvalConfig, NegativeConquestLowersTheScoresAround)
{
    cell(ZONE_C3)->scoring_cell[1] = true;
    cell(ZONE_C3)->conquest_value[1] = -1;
    std::string logged = generate();
    EXPECT_EQ(eval_tables[1][ZONE_C3], -50);
    EXPECT_EQ(eval_tables[1][ZONE_C4], -25);
    EXPECT_EQ(eval_tables[1][ZONE_A1], -1);
    EXPECT_EQ(eval_tables[0][ZONE_C4], 0);
    EXPECT_NE(logged.find("\tFor gold: Scoring cell " + cell(ZONE_C3)->name + " is 1 cells away from " +
                          cell(ZONE_C4)->name + " adding -25 points\n"),
              std::string::npos);
}

// Conquest values at the int limits: every product and sum is made wide and
// the scores clamp to the int range; the log shows the true amounts.
TEST_F(EvalConfig, ConquestValuesAtTheIntLimitsClampTheScores)
{
    // All 25 cells score for both sides at the int extremes, so every cell's total is a sum of
    // many products far outside the int range.
    for (zone* c : game->cells) {
        c->scoring_cell[0] = c->scoring_cell[1] = true;
        c->conquest_value[0] = 2147483647;
        c->conquest_value[1] = -2147483647 - 1;
    }
    std::string logged = generate();
    for (zone* c : game->cells) {
        // Silver's totals overflow upward and are expected at INT_MAX; gold's overflow downward
        // and are expected at INT_MIN.
        EXPECT_EQ(eval_tables[0][c->id], 2147483647) << c->name;
        EXPECT_EQ(eval_tables[1][c->id], -2147483647 - 1) << c->name;
    }
    // One step away, 2147483647 × 25 = 53687091175 and -2147483648 × 25 = -53687091200; finding
    // these exact amounts shows the log prints the wide values, not the clamped ones.
    EXPECT_NE(logged.find(" adding 53687091175 points\n"), std::string::npos);
    EXPECT_NE(logged.find(" adding -53687091200 points\n"), std::string::npos);
    expect_off_board_scores();
}

// An evaluation path that is no regular file, or a file nested too deeply,
// gets the reader's ERROR line with the reason; the generated scores stay.
TEST_F(EvalConfig, PathsThatAreNoEvalFileAndDeepFilesKeepTheGeneratedScores)
{
    // A silver conquest of 1 on C3 makes the kept score recognisable as 50, distinct from the
    // file's 500.
    cell(ZONE_C3)->scoring_cell[0] = true;
    cell(ZONE_C3)->conquest_value[0] = 1;
    temp_dir dir;
    dir.write("sub/eval.conf", "<eval><silver_c3>500</silver_c3></eval>");
    // 50000 nested open elements, far past the 256-level limit named in the expected reason.
    std::string deep = "<eval><silver_c3>500</silver_c3>";
    for (int i = 0; i < 50000; ++i)
        deep += "<a x='1'>";
    dir.write("deep.conf", deep);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.path() + "/sub", "a directory, not a regular file"},
        {"/dev/urandom", "not a regular file"},
        {dir.path() + "/deep.conf", "elements nested deeper than 256 levels"},
    };
    // Each path must give the same ERROR line with its own reason, and C3 must keep the score
    // load_eval built itself (50), never the file's 500.
    for (const auto& c : cases) {
        eval_file_name = c.path;
        EXPECT_EQ("*** load_eval(): ERROR: Couldn't load ai evaluation XML file '" + c.path +
                      "', using defaults : " + c.reason + " ***\n",
                  load_current());
        EXPECT_EQ(eval_tables[0][ZONE_C3], 50);
        expect_off_board_scores();
    }
}

// The reason for a missing file comes from the system, so only the prefix is compared; rfind from
// position 0 returning 0 means the output starts with it.
TEST_F(EvalConfig, MissingFileKeepsTheGeneratedScores)
{
    cell(ZONE_C3)->scoring_cell[0] = true;
    cell(ZONE_C3)->conquest_value[0] = 1;
    eval_file_name = "/nonexistent/dir/eval.conf";
    std::string out = load_current();
    EXPECT_EQ(out.rfind("*** load_eval(): ERROR: Couldn't load ai evaluation XML file '/nonexistent/dir/eval.conf', "
                        "using defaults : ",
                        0),
              0u)
        << out;
    EXPECT_EQ(eval_tables[0][ZONE_C3], 50);
    // C4, one step from C3, gets 1 × 25.
    EXPECT_EQ(eval_tables[0][ZONE_C4], 25);
    expect_off_board_scores();
}

// A root other than <eval> is refused with a message that has no trailing newline. No scoring cell
// was set, so C3 stays at its built score of 0.
TEST_F(EvalConfig, WrongRootKeepsTheGeneratedScores)
{
    std::string out = load("<rules><silver_c3>500</silver_c3></rules>");
    EXPECT_EQ(out, "Invalid eval definition file 'eval.conf', using defaults. Missing <eval>");
    EXPECT_EQ(eval_tables[0][ZONE_C3], 0);
    expect_off_board_scores();
}

// Entries override one at a time, and nothing is printed. The first silver_c3 (500) beats the
// second (600). silver_silver_reserves -99999 leaves -25, while gold_gold_graveyard 0 replaces
// -50. The text 'lots' and the empty silver_a1 both end at 0. silver_gold_reserves 5 leaves that
// zone at 0.
TEST_F(EvalConfig, FileOverridesEntryByEntry)
{
    std::string out = load("<eval>"
                           "<silver_c3>500</silver_c3>"
                           "<silver_c3>600</silver_c3>"
                           "<silver_silver_reserves>-99999</silver_silver_reserves>"
                           "<gold_gold_graveyard>0</gold_gold_graveyard>"
                           "<gold_gold_out_of_play>lots</gold_gold_out_of_play>"
                           "<gold_e5>-7</gold_e5>"
                           "<silver_a1></silver_a1>"
                           "<silver_gold_reserves>5</silver_gold_reserves>"
                           "</eval>");
    EXPECT_EQ(out, "");
    EXPECT_EQ(eval_tables[0][ZONE_C3], 500);
    EXPECT_EQ(eval_tables[1][ZONE_C3], 0);
    EXPECT_EQ(eval_tables[0][ZONE_SILVER_RESERVES], -25);
    EXPECT_EQ(eval_tables[1][ZONE_GOLD_GRAVEYARD], 0);
    EXPECT_EQ(eval_tables[1][ZONE_GOLD_OUT_OF_PLAY], 0);
    EXPECT_EQ(eval_tables[1][ZONE_E5], -7);
    EXPECT_EQ(eval_tables[0][ZONE_A1], 0);
    EXPECT_EQ(eval_tables[0][ZONE_GOLD_RESERVES], 0);
}

TEST_F(EvalConfig, EveryCellElementNamesItsCell)
{
    // silver_<cell> and gold_<cell> for all 25 cells, each with its own value.
    std::string xml = "<eval>";
    for (int id = ZONE_A1; id <= ZONE_E5; ++id) {
        std::string cell_name;
        // Builds the cell name from the id, assuming ids run A1 to E5 with five per letter. A1+7
        // gives 'a'+1 = 'b' and '1'+2 = '3', so b3.
        cell_name += static_cast<char>('a' + (id - ZONE_A1) / 5);
        cell_name += static_cast<char>('1' + (id - ZONE_A1) % 5);
        xml += "<silver_" + cell_name + ">" + std::to_string(id) + "</silver_" + cell_name + ">";
        xml += "<gold_" + cell_name + ">" + std::to_string(-id) + "</gold_" + cell_name + ">";
    }
    xml += "</eval>";
    load(xml);
    for (int id = ZONE_A1; id <= ZONE_E5; ++id) {
        EXPECT_EQ(eval_tables[0][id], id);
        EXPECT_EQ(eval_tables[1][id], -id);
    }
}

// A1 and B1 both score 2 for silver and C1 scores 1. The list rises by score, so C1 comes first.
// Of the equal pair, B1 is expected before A1 even though A1 came first in the input.
TEST_F(EvalConfig, SortKeepsTheExchangeOrderOfEqualScores)
{
    zone* p = cell(ZONE_A1);
    zone* q = cell(ZONE_B1);
    zone* r = cell(ZONE_C1);
    eval_tables[0][p->id] = 2;
    eval_tables[0][q->id] = 2;
    eval_tables[0][r->id] = 1;
    // The cell list is swapped for these three so the sort sees only them, then restored so the
    // game and teardown keep the full board.
    std::vector<zone*> saved = game->cells;
    game->cells = {p, q, r};
    sort_zones_by_eval_score(game);
    game->cells = saved;
    EXPECT_EQ(game->cells_by_eval_score[0], (std::vector<zone*>{r, q, p}));
}

// Silver scores around C3 and gold around B2. Each side's list must hold 24 cells, leave out the
// cell the test calls the other side's portal, hold its own portal once, rise by score, and end at
// its own scoring cell.
TEST_F(EvalConfig, EachSideOrdersItsCellsWithoutTheOtherPortal)
{
    cell(ZONE_C3)->scoring_cell[0] = true;
    cell(ZONE_C3)->conquest_value[0] = 1;
    cell(ZONE_B2)->scoring_cell[1] = true;
    cell(ZONE_B2)->conquest_value[1] = 1;
    generate();
    sort_zones_by_eval_score(game);
    for (int side = 0; side < 2; ++side) {
        const std::vector<zone*>& list = game->cells_by_eval_score[side];
        ASSERT_EQ(list.size(), 24u);
        const int other_portal = side == 0 ? ZONE_E1 : ZONE_A5;
        const int own_portal = side == 0 ? ZONE_A5 : ZONE_E1;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_NE(list[i]->id, other_portal);
            if (i > 0) {
                EXPECT_LE(eval_tables[side][list[i - 1]->id], eval_tables[side][list[i]->id]);
            }
        }
        EXPECT_EQ(std::count(list.begin(), list.end(), cell(own_portal)), 1);
        EXPECT_EQ(list.back(), cell(side == 0 ? ZONE_C3 : ZONE_B2));
    }
}

// A game_state built plainly and one built with true must both list 24 cells per side, and every
// listed cell must belong to that same game's cells.
TEST_F(EvalConfig, EveryGameStateOrdersItsCellsWhenBuilt)
{
    log_quiet = true;
    game_state* main_game = new game_state();
    game_state* copy = new game_state(true);
    log_quiet = saved_quiet;
    for (game_state* g : {main_game, copy}) {
        EXPECT_EQ(g->cells_by_eval_score[0].size(), 24u);
        EXPECT_EQ(g->cells_by_eval_score[1].size(), 24u);
        for (zone* z : g->cells_by_eval_score[0])
            EXPECT_EQ(std::count(g->cells.begin(), g->cells.end(), z), 1) << "a game orders its own cells";
    }
    delete copy;
    delete main_game;
}

} // namespace
