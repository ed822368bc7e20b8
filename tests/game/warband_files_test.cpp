/*
 * Tests warband files and the checks built on them. parse_warband_file reads one piece name per
 * line, with an optional start zone after '%', into a parallel vector of zone ids where -1 means
 * the piece starts in reserves. load_warband turns those names into loaded pieces, and
 * check_warband applies the per-miniature and total limits with their hooks.
 * game_state::load_warbands loads silver then gold, checks room for tag letters and indexes all
 * pieces. piece_set owns pieces made by name, and parse writes a temporary file and keeps what the
 * parser printed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/tag_letters.h"
#include "game/warband_files.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"
#include "support/temp_dir.h"
#include "support/temp_file.h"

namespace {

// Owns test pieces made by name.
class piece_set {
public:
    // The set keeps every piece until it is destroyed, so the raw pointers it hands out stay valid
    // for the whole test.
    std::vector<piece*> make(const std::vector<std::string>& names)
    {
        std::vector<piece*> made;
        for (const std::string& name : names) {
            owned_.emplace_back(new piece(name));
            made.push_back(owned_.back().get());
        }
        return made;
    }

private:
    std::vector<std::unique_ptr<piece>> owned_;
};

struct parsed_warband {
    std::vector<std::string> names;
    std::vector<int> zones;
    std::string printed;
};

// Writes the contents to a temporary .txt file, parses it, and returns the names, the zones and
// everything printed meanwhile.
parsed_warband parse(game_state& game, const std::string& contents)
{
    temp_file file(contents, ".txt");
    parsed_warband parsed;
    testing::internal::CaptureStdout();
    parsed.names = parse_warband_file(&game, file.path(), parsed.zones);
    parsed.printed = testing::internal::GetCapturedStdout();
    return parsed;
}

TEST(WarbandFiles, LinesGiveNamesAndStartZones)
{
    game_state game(true);
    const std::size_t zone_names = game.zone_ids_by_name.size();
    log_capture log;
    parsed_warband parsed = parse(game,
                                  "Ash Warden\n"
                                  "  Ash Warden    # our captain\n"
                                  "Ash Warden % ZONE_C1\n"
                                  "Ash Warden%ZONE_SILVER_RESERVES\r\n"
                                  "# whole-line comment\n"
                                  "\n"
                                  "   \t \r\n"
                                  "Grey  Moth % ZONE_GOLD_GRAVEYARD \t\r\n"
                                  "Ash Warden % ZONE_Q9\n"
                                  "%\n"
                                  "Ash Warden % ZONE_A1 % x\n"
                                  "Last Line % ZONE_E5");
    // Text after '#' and surrounding blanks are dropped, blank and comment-only lines give no
    // entry, a CR before the newline is removed, inner runs of spaces are kept, a lone '%' gives
    // an empty name, and the last line needs no newline.
    EXPECT_EQ(parsed.names, (std::vector<std::string>{"Ash Warden", "Ash Warden", "Ash Warden", "Ash Warden",
                                                      "Grey  Moth", "Ash Warden", "", "Ash Warden", "Last Line"}));
    // Each zone pairs with the name at the same index; -1 stands where no zone was given or the
    // text is no zone, as for ZONE_Q9 and for "ZONE_A1 % x", whose whole text after the first '%'
    // is read as the zone name.
    EXPECT_EQ(parsed.zones, (std::vector<int>{-1, -1, ZONE_C1, ZONE_SILVER_RESERVES, ZONE_GOLD_GRAVEYARD, -1, -1, -1,
                                              ZONE_E5}));
    // A zone name that is not a zone is reported, and the zone table is not
    // extended by the lookup.
    EXPECT_EQ(game.zone_ids_by_name.size(), zone_names);
    EXPECT_EQ(game.zone_ids_by_name.count("ZONE_Q9"), 0u);
    // An unknown zone is reported both on standard output and in the log.
    EXPECT_NE(parsed.printed.find("Start zone ZONE_Q9 of piece Ash Warden in warband file "), std::string::npos);
    EXPECT_NE(parsed.printed.find(" is not a zone, the piece starts in its reserves\n"), std::string::npos);
    EXPECT_NE(parsed.printed.find("Start zone ZONE_A1 % x of piece Ash Warden"), std::string::npos);
    EXPECT_NE(log.text().find("Start zone ZONE_Q9 of piece Ash Warden"), std::string::npos);
}

TEST(WarbandFiles, EmptyUnreadableAndOverlongInput)
{
    game_state game(true);
    for (const char* contents : {"", "# only comments\n\n   # and blanks\n"}) {
        parsed_warband parsed = parse(game, contents);
        EXPECT_TRUE(parsed.names.empty());
        EXPECT_TRUE(parsed.zones.empty());
    }

    std::vector<int> zones{7};
    // A path that cannot be opened gives no names and leaves zones as it was, not even cleared.
    EXPECT_TRUE(parse_warband_file(&game, "/nonexistent/warband.txt", zones).empty());
    EXPECT_EQ(zones, std::vector<int>{7});

    // A line of 1023 characters is read whole; a longer one refuses the
    // whole file, naming the line.
    parsed_warband parsed = parse(game, std::string(1023, 'a') + "\r\nShort\n");
    EXPECT_EQ(parsed.names, (std::vector<std::string>{std::string(1023, 'a'), "Short"}));
    EXPECT_EQ(parsed.zones.size(), parsed.names.size());
    parsed = parse(game, "Short\n" + std::string(1024, 'a') + "\nShort\n");
    EXPECT_TRUE(parsed.names.empty());
    EXPECT_TRUE(parsed.zones.empty());
    EXPECT_NE(parsed.printed.find(" is refused: line 2 is longer than 1023 characters\n"), std::string::npos)
        << parsed.printed;

    // Paths that are no warband file read as empty and say why.
    temp_dir dir;
    dir.write("sub/warband.txt", "Short\n");
    // A sparse file reports a size of 2^36 bytes without filling the disk, far past the
    // 1048576-byte limit.
    dir.write_sparse("huge.txt", 1LL << 36);
    // Each path gives an empty result, one message with the path and its reason, and unchanged
    // zones.
    const struct {
        std::string path;
        std::string reason;
    } refused[] = {
        {dir.path() + "/sub", "a directory, not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir.path() + "/huge.txt", "larger than 1048576 bytes"},
    };
    for (const auto& row : refused) {
        zones = {7};
        testing::internal::CaptureStdout();
        EXPECT_TRUE(parse_warband_file(&game, row.path, zones).empty()) << row.path;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Cannot read warband file " + row.path + ": " +
                                                               row.reason + "\n"),
                  std::string::npos);
        EXPECT_EQ(zones, std::vector<int>{7});
    }

    // Binary junk gives names that no piece has, never a crash.
    parsed = parse(game, std::string("\x00\x01\xff%\x00ZONE_C1\n\xfe\xfe", 15));
    EXPECT_EQ(parsed.names.size(), parsed.zones.size());
}

TEST(WarbandFiles, LoadsPiecesWithAspectsAndListsMissingNames)
{
    piece_directory_scope scope(fixture_pieces_directory());
    game_state game(true);

    std::vector<std::string> missing;
    std::vector<int> zones;
    // The caller owns and deletes the returned pieces, which come with aspects built: Brass
    // Sentinel's valor 1 and madness 2 give one VALOR and one MADNESS.
    std::vector<piece*> pieces = load_warband(&game, missing, fixture_warbands + "/good.txt", zones);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(pieces[0]->name, "Brass Sentinel");
    EXPECT_EQ(pieces[0]->aspects, (std::vector<int>{ASPECT_VALOR, ASPECT_MADNESS}));
    EXPECT_EQ(pieces[1]->name, "Plain Grub");
    EXPECT_EQ(pieces[2]->name, "Foo");
    EXPECT_EQ(pieces[3]->name, "Watchtower");
    EXPECT_EQ(zones, (std::vector<int>{ZONE_C3, -1, -1, ZONE_SILVER_RESERVES}));
    for (piece* p : pieces)
        delete p;

    missing.clear();
    zones.clear();
    // Missing names are listed in file order and give no piece, yet zones still gets an entry for
    // every line, so 4 zones stand beside 2 pieces.
    pieces = load_warband(&game, missing, fixture_warbands + "/missing.txt", zones);
    EXPECT_EQ(missing, (std::vector<std::string>{"No Such Piece", "Nor This One"}));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(zones.size(), 4u);
    for (piece* p : pieces)
        delete p;
}

TEST(WarbandLegality, LimitsGiveTheirResultAndText)
{
    game_state game(true);
    piece_set set;
    struct row {
        std::vector<std::string> names;
        int result;
        std::string error;
    };
    std::vector<std::string> seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen.push_back("Mini " + std::to_string(i));
    std::vector<std::string> both = seventeen;
    both.insert(both.end(), {"Mini 3", "Mini 3", "Mini 3"});
    // The per-miniature limit is 3 and the total 16: four Grubs break the first, 17 distinct names
    // the second, and with both broken the per-miniature error is the one reported.
    const row rows[] = {
        {{}, WARBAND_LEGAL, ""},
        {{"Grub", "Grub", "Grub"}, WARBAND_LEGAL, ""},
        {{"Grub", "Moth", "Grub", "Grub", "Grub"}, WARBAND_MINI_LIMIT_EXCEEDED, "3 limit per mini exceeded ( Grub )\n"},
        {std::vector<std::string>(seventeen.begin(), seventeen.begin() + 16), WARBAND_LEGAL, ""},
        {seventeen, WARBAND_TOTAL_LIMIT_EXCEEDED, "16 limit in warband exceeded\n"},
        {both, WARBAND_MINI_LIMIT_EXCEEDED, "3 limit per mini exceeded ( Mini 3 )\n"},
    };
    for (const row& r : rows) {
        // A legal warband clears the error text, so "stale" must turn empty.
        std::string error = "stale";
        EXPECT_EQ(check_warband(&game, set.make(r.names), error), r.result) << r.names.size() << " pieces";
        EXPECT_EQ(error, r.error) << r.names.size() << " pieces";
    }

    // Copies count by their miniature's name, not by their tagged names.
    std::vector<piece*> tagged = set.make({"Grub", "Grub", "Grub", "Grub"});
    // Tagging gives display names such as "Grub (D)", but the check counts by name, so four tagged
    // Grubs still break the limit.
    game.tag_warband_pieces(tagged, silver_tag_letters);
    EXPECT_EQ(tagged[3]->display_name, "Grub (D)");
    std::string error;
    EXPECT_EQ(check_warband(&game, tagged, error), WARBAND_MINI_LIMIT_EXCEEDED);
}

TEST(WarbandLegality, HooksChangeEachPiecesContribution)
{
    game_state game(true);
    piece_set set;
    // A miniature that does not count against the per-miniature limit, and
    // one that counts double in the total; both hooks see the pieces counted
    // before the one asked about.
    std::vector<std::size_t> counted_before;
    // The hook gets the count to change, the whole warband and the pieces counted before; setting
    // the count to 0 for Grubs lets four Grubs pass.
    int_piece_warband_hook free_grubs = [&](int* count, game_state*, piece* p, piece_list warband,
                                            piece_list counted) {
        EXPECT_EQ(warband.size(), 5u);
        counted_before.push_back(counted.size());
        if (p->name == "Grub")
            *count = 0;
        return true;
    };
    int_piece_warband_hook heavy_moth = [](int* count, game_state*, piece* p, piece_list, piece_list) {
        if (p->name == "Moth")
            *count += 15;
        return false;
    };
    game.warband_mini_limit_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&free_grubs);
    std::vector<piece*> warband = set.make({"Grub", "Grub", "Grub", "Grub", "Moth"});
    std::string error;
    EXPECT_EQ(check_warband(&game, warband, error), WARBAND_LEGAL);
    // The hook runs once per piece in warband order, seeing 0 to 4 pieces counted before it.
    EXPECT_EQ(counted_before, (std::vector<std::size_t>{0, 1, 2, 3, 4}));

    // On the final layer of the total limit the Moth counts 16, and with the Grubs the total
    // passes 16.
    game.warband_total_limit_modifiers.layers[HOOK_LAYER_FINAL].push_back(&heavy_moth);
    EXPECT_EQ(check_warband(&game, warband, error), WARBAND_TOTAL_LIMIT_EXCEEDED);
    EXPECT_EQ(error, "16 limit in warband exceeded\n");
}

TEST(Warbands, LoadingIndexesSilverThenGold)
{
    piece_directory_scope scope(fixture_pieces_directory());
    game_state game(true);
    std::string message = "stale";
    // The same file serves both sides; success clears the message.
    EXPECT_TRUE(game.load_warbands(fixture_warbands + "/good.txt", fixture_warbands + "/good.txt", true, message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(game.silver_warband_file, fixture_warbands + "/good.txt");
    ASSERT_EQ(game.silver_warband.size(), 4u);
    ASSERT_EQ(game.gold_warband.size(), 4u);
    // all_pieces lists silver's pieces then gold's, and each piece's index is its place in that
    // list.
    ASSERT_EQ(game.all_pieces.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(game.all_pieces[i], game.silver_warband[i]);
        EXPECT_EQ(game.all_pieces[4 + i], game.gold_warband[i]);
    }
    for (std::size_t i = 0; i < game.all_pieces.size(); ++i)
        EXPECT_EQ(game.all_pieces[i]->index, static_cast<int>(i));
    EXPECT_EQ(game.gold_start_zones, (std::vector<int>{ZONE_C3, -1, -1, ZONE_SILVER_RESERVES}));
}

TEST(Warbands, MissingNamesStopTheLoadingAndAreReportedOnRequest)
{
    piece_directory_scope scope(fixture_pieces_directory());
    const std::string missing = fixture_warbands + "/missing.txt";
    const std::string good = fixture_warbands + "/good.txt";
    {
        game_state game(true);
        log_capture log;
        testing::internal::CaptureStdout();
        std::string message;
        // Silver fails, so gold is never loaded and all_pieces stays empty; with reporting on,
        // each missing name is printed and logged with the file path.
        EXPECT_FALSE(game.load_warbands(missing, good, true, message));
        EXPECT_EQ(message, "!! Can't start game, all pieces not found");
        std::string printed = testing::internal::GetCapturedStdout();
        const std::string expected = "Piece No Such Piece wasn't found, please check spelling in warband file " +
                                     missing + "\nPiece Nor This One wasn't found, please check spelling in "
                                               "warband file " + missing + "\n";
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(log.text(), expected);
        EXPECT_TRUE(game.gold_warband.empty());
        EXPECT_TRUE(game.all_pieces.empty());
    }
    {
        game_state game(true);
        log_capture log;
        testing::internal::CaptureStdout();
        std::string message;
        // With reporting off nothing is printed or logged, and silver's 4 pieces stay loaded after
        // gold fails.
        EXPECT_FALSE(game.load_warbands(good, missing, false, message));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(game.silver_warband.size(), 4u);
        EXPECT_EQ(log.text().find("wasn't found"), std::string::npos);
    }
}

// A file naming more pieces than there are tag letters is refused before
// any piece is loaded: its unknown names are never looked up.
TEST(Warbands, TooManyNamesAreRefusedBeforeLoading)
{
    piece_directory_scope scope(fixture_pieces_directory());
    const std::string good = fixture_warbands + "/good.txt";
    std::string unknown;
    // 27 lines of a name no file has, one more than the 26 tag letters.
    for (int i = 0; i < 27; ++i)
        unknown += "No Such Piece\n";
    const temp_file too_long(unknown, ".txt");
    const struct {
        std::string silver, gold, message;
        std::size_t silver_pieces;
    } cases[] = {
        {too_long.path(), good, "Silver warband has 27 pieces, at most 26 can be told apart on the board", 0},
        {good, too_long.path(), "Gold warband has 27 pieces, at most 26 can be told apart on the board", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        game_state game(true);
        log_capture log;
        testing::internal::CaptureStdout();
        std::string message;
        EXPECT_FALSE(game.load_warbands(c.silver, c.gold, true, message));
        // "wasn't found" never appears, so the unknown names were never looked up.
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("wasn't found"), std::string::npos);
        EXPECT_EQ(message, c.message);
        // In the gold case silver loads first and keeps its 4 pieces; gold stays empty in both
        // cases.
        EXPECT_EQ(game.silver_warband.size(), c.silver_pieces);
        EXPECT_TRUE(game.gold_warband.empty());
        EXPECT_TRUE(game.all_pieces.empty());
    }
}

TEST(Warbands, TaggingNeedsALetterForEveryPiece)
{
    game_state game(true);
    piece_set set;
    std::vector<std::string> names(26, "Grub");
    game.silver_warband = set.make(names);
    game.gold_warband = set.make({"Moth", "Grub"});
    std::string message = "stale";
    // 26 pieces on a side fit, and the message is cleared.
    EXPECT_TRUE(game.warbands_fit_tag_letters(message));
    EXPECT_EQ(message, "");
    game.tag_warband_pieces(game.silver_warband, silver_tag_letters);
    game.tag_warband_pieces(game.gold_warband, gold_tag_letters);
    // Silver's tags are upper-case letters from "A", gold's lower-case from "a"; the display name
    // gets the tag in brackets while name stays as it was.
    EXPECT_EQ(game.silver_warband[0]->tag, "A");
    EXPECT_EQ(game.silver_warband[25]->display_name, "Grub (Z)");
    EXPECT_EQ(game.gold_warband[1]->display_name, "Grub (b)");
    EXPECT_EQ(game.gold_warband[1]->name, "Grub");

    game.gold_warband = set.make(std::vector<std::string>(27, "Moth"));
    EXPECT_FALSE(game.warbands_fit_tag_letters(message));
    EXPECT_EQ(message, "Gold warband has 27 pieces, at most 26 can be told apart on the board");
    // Tagging itself never reads past the letters.
    game.tag_warband_pieces(game.gold_warband, gold_tag_letters);
    EXPECT_EQ(game.gold_warband[25]->tag, "z");
    // Past the 26th letter the tag stays empty.
    EXPECT_EQ(game.gold_warband[26]->tag, "");
}

} // namespace

namespace {

TEST(ShippedData, ExampleWarbandLoadsAndIsLegal)
{
    // The source directory comes from the build; the shipped pieces must scan with no notice at
    // all.
    const std::string source = OSKELMOOR_SOURCE_DIR;
    piece_directory_scope scope(source + "/pieces");
    EXPECT_EQ(scope.scan_output(), "");
    ASSERT_GE(piece_file_map.size(), 8u);

    game_state game(true);
    log_capture log;
    testing::internal::CaptureStdout();
    // Output of these loads is captured along with the warband load and must all be empty.
    for (const auto& entry : piece_file_map) {
        std::unique_ptr<piece> p(load_piece_by_name(entry.first));
        ASSERT_NE(p, nullptr) << entry.first;
        // Every shipped piece plays with abilities: one whose abilities were
        // all dropped by the loader would fail here.
        EXPECT_FALSE(p->static_abilities.empty() && p->triggered_abilities.empty() &&
                     p->activated_abilities.empty())
            << entry.first;
    }
    std::string error;
    // The example file serves both sides; loading it must print and log nothing.
    ASSERT_TRUE(game.load_warbands(source + "/warbands/example.txt", source + "/warbands/example.txt", true, error));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(check_warband(&game, game.silver_warband, error), WARBAND_LEGAL) << error;
    EXPECT_GT(game.silver_warband.size(), 0u);
    EXPECT_TRUE(game.warbands_fit_tag_letters(error));
}

} // namespace
