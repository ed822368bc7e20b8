/*
 * Tests how a pieces directory is scanned into piece_file_map, which maps each piece name to its
 * definition file, and how load_piece_by_name reads such an XML file into a new piece.
 * piece_directory_scope points the scan at one directory for a test and keeps what the scan
 * printed; scratch_directory builds throwaway trees for cases the fixtures lack. The tests cover
 * which files get indexed, lookup without case, default and clamped values, unknown vocabulary
 * names, required values whose absence ends the program, and files that are malformed, deeply
 * nested or too large.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/enumerations.h"
#include "foundation/input_files.h"
#include "foundation/name_tables.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"

namespace {

// Read once when the test program starts; each scope here that needs the fixture pieces scans this
// path.
const std::string fixture_pieces = fixture_pieces_directory();

// A scratch directory removed (with everything in it) at the end of a test.
class scratch_directory {
public:
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory; if it fails the
    // path stays empty and the destructor removes nothing.
    scratch_directory()
    {
        char pattern[] = "/tmp/oskelmoor_pieces_XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made ? made : "";
    }
    ~scratch_directory()
    {
        // The path goes to the shell in single quotes and is removed with everything below it.
        if (!path_.empty())
            std::system(("rm -rf '" + path_ + "'").c_str());
    }
    const std::string& path() const { return path_; }
    // Mode 0700 gives the owner alone access; add_file creates no directories, so each one must be
    // added before files are placed in it.
    void add_directory(const std::string& relative) const { mkdir((path_ + "/" + relative).c_str(), 0700); }
    void add_file(const std::string& relative, const std::string& contents) const
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any scan reads it.
        std::ofstream(path_ + "/" + relative) << contents;
    }

private:
    std::string path_;
};

// The loader prints notices to standard output; they are captured and dropped, and the piece, or
// null, is returned as loaded.
std::unique_ptr<piece> load(const std::string& name)
{
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(load_piece_by_name(name));
    testing::internal::GetCapturedStdout();
    return p;
}

TEST(PieceDefinitions, IndexesPieceFilesOneSubdirectoryDeep)
{
    piece_directory_scope scope(fixture_pieces);
    std::vector<std::string> names;
    // The map yields its keys in sorted order, so "Foo" comes before "foo" and every capitalised
    // name before the lower-case one.
    for (const auto& entry : piece_file_map)
        names.push_back(entry.first);
    // Byte order: upper-case names first. Not indexed: the nameless file, the
    // truncated one, the wrong root, the .txt file, the file directly in the
    // pieces directory and the one two levels down.
    EXPECT_EQ(names, (std::vector<std::string>{"Backup Moth", "Brass Sentinel", "Colossus", "Costless Wisp", "Foo",
                                               "Living Wall", "Plain Grub", "Twin", "Watchtower", "foo"}));
    // Of two files of one name, the later in the listing wins.
    EXPECT_EQ(piece_file_map["Twin"], fixture_pieces + "/beta/twin_second.qpd");
    // list_piece_names prints the names as well as returning them, so its output is captured; the
    // names must come back in the map's order.
    testing::internal::CaptureStdout();
    EXPECT_EQ(list_piece_names(), names);
    testing::internal::GetCapturedStdout();

    // The scan's notices stay with the scope, so rejected files can be checked after the index is
    // built.
    const std::string& out = scope.scan_output();
    EXPECT_NE(out.find("Invalid piece definition file " + fixture_pieces + "/alpha/nameless.qpd. Missing <name>"),
              std::string::npos);
    EXPECT_NE(out.find("Invalid piece definition file " + fixture_pieces + "/beta/wrong_root.qpd. Missing <piece>"),
              std::string::npos);
    // A file that is not well-formed XML is reported by the name extraction, with the parser's
    // reason after the colon.
    EXPECT_NE(out.find("*** extract_piece_name_from_file(): ERROR: Couldn't load XML file " + fixture_pieces +
                       "/beta/truncated.qpd: "),
              std::string::npos);
}

TEST(PieceDefinitions, MissingDirectoryLeavesTheIndexEmpty)
{
    piece_directory_scope scope("/nonexistent/oskelmoor/pieces");
    // A missing directory leaves the index empty, prints one line naming the path with a trailing
    // slash, and makes any load return null.
    EXPECT_TRUE(piece_file_map.empty());
    EXPECT_EQ(scope.scan_output(), "Cannot load XML piece defs, no \"/nonexistent/oskelmoor/pieces/\" directory\n");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(list_piece_names().empty());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(load("Foo"), nullptr);
}

TEST(PieceDefinitions, ReadsEveryValueOfAFullFile)
{
    piece_directory_scope scope(fixture_pieces);
    log_capture log;
    // Asking in lower case finds the piece, since lookup ignores case; the loaded name keeps the
    // file's spelling.
    std::unique_ptr<piece> p = load("brass sentinel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "Brass Sentinel");
    EXPECT_EQ(p->display_name, "Brass Sentinel");
    EXPECT_EQ(p->number, 7);
    EXPECT_TRUE(p->is_creature);
    EXPECT_FALSE(p->is_location);
    EXPECT_EQ(p->power, 4);
    EXPECT_EQ(p->defense, 3);
    EXPECT_EQ(p->life, 2);
    EXPECT_EQ(p->spawn_cost, 3);
    EXPECT_EQ(p->aspect_cost_valor, 1);
    EXPECT_EQ(p->aspect_cost_fear, 0);
    EXPECT_EQ(p->aspect_cost_madness, 2);
    EXPECT_EQ(p->aspect_cost_passion, 0);
    EXPECT_TRUE(p->aspects.empty());  // the warband loader builds them
    EXPECT_EQ(p->util_name, "brass_sentinel");
    EXPECT_EQ(p->flavor_text, "It has kept the gate since before the gate.");
    EXPECT_TRUE(p->is_unique);
    EXPECT_EQ(p->unique_name, "Brass Sentinel");
    EXPECT_EQ(p->set, SET_CUSTOM_MISC);
    EXPECT_EQ(p->rarity, RARITY_RARE);
    EXPECT_EQ(p->lineages, std::vector<int>{LINEAGE_IXILAR});
    // The unknown ability type is logged and dropped; the empty one with a
    // notice on standard output.
    EXPECT_TRUE(p->static_abilities.empty());
    // The log holds exactly this one line, so the empty ability type adds nothing to the log.
    EXPECT_EQ(log.text(), "Could not create ability ABILITY_TYPE_NOT_IN_THE_CATALOGUE\n");

    // Every call parses anew.
    std::unique_ptr<piece> again = load("BRASS SENTINEL");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), p.get());
}

TEST(PieceDefinitions, AbsentValuesTakeTheirDefaults)
{
    piece_directory_scope scope(fixture_pieces);
    // Most values are left out of this file, so these checks show the loader's defaults: defense
    // and life 1, the other numbers 0, texts and lists empty.
    std::unique_ptr<piece> p = load("Plain Grub");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->number, 0);
    EXPECT_TRUE(p->is_creature);
    EXPECT_FALSE(p->is_location);
    EXPECT_EQ(p->power, 0);
    EXPECT_EQ(p->defense, 1);
    EXPECT_EQ(p->life, 1);
    EXPECT_EQ(p->spawn_cost, 0);
    EXPECT_EQ(p->aspect_cost_valor + p->aspect_cost_fear + p->aspect_cost_madness + p->aspect_cost_passion, 0);
    EXPECT_TRUE(p->flavor_text.empty());
    EXPECT_FALSE(p->is_unique);
    EXPECT_EQ(p->set, SET_UNKNOWN);
    EXPECT_EQ(p->rarity, RARITY_UNKNOWN);
    EXPECT_TRUE(p->lineages.empty());

    // is_location true makes a location that is not a creature; an unknown
    // set name reads as SET_UNKNOWN.
    std::unique_ptr<piece> tower = load("watchtower");
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->is_location);
    EXPECT_FALSE(tower->is_creature);
    // A spawn cost of -1 is what the cost text and listing print as "*".
    EXPECT_EQ(tower->spawn_cost, -1);
    EXPECT_EQ(tower->set, SET_UNKNOWN);
    EXPECT_EQ(tower->rarity, RARITY_COMMON);

    // Both flags true make both; an empty lineage element adds LINEAGE_NONE.
    std::unique_ptr<piece> wall = load("Living Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->is_location);
    EXPECT_TRUE(wall->is_creature);
    EXPECT_EQ(wall->lineages, std::vector<int>{LINEAGE_NONE});
}

TEST(PieceDefinitions, NamesMatchWithoutCaseUpperCaseFileFirst)
{
    piece_directory_scope scope(fixture_pieces);
    // Both "Foo" and "foo" files are indexed, yet every spelling asked loads the one with
    // util_name "upper_foo", the file of the capitalised name.
    for (const char* asked : {"foo", "FOO", "Foo"}) {
        std::unique_ptr<piece> p = load(asked);
        ASSERT_NE(p, nullptr) << asked;
        EXPECT_EQ(p->util_name, "upper_foo") << asked;
    }
    EXPECT_EQ(load("Backup Moth")->util_name, "backup_moth");
    // Twin loads from the file the index kept, the later one in the listing.
    EXPECT_EQ(load("Twin")->util_name, "twin_beta");
    // Files directly in the pieces directory or two levels down are not indexed, so their names
    // load nothing; an empty name finds nothing either.
    EXPECT_EQ(load("Top Level"), nullptr);
    EXPECT_EQ(load("Deep Dweller"), nullptr);
    EXPECT_EQ(load(""), nullptr);
}

TEST(PieceDefinitions, OutOfRangeValuesAreClampedAndReported)
{
    piece_directory_scope scope(fixture_pieces);
    testing::internal::CaptureStdout();
    // The output is kept here rather than dropped, so the notices can be checked.
    std::unique_ptr<piece> p(load_piece_by_name("Colossus"));
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(p, nullptr);
    // piece_value_limit is the 999 the notice names: values above it become the limit and values
    // below its negative become the negative, as -5000 becomes -999 for spawn_cost.
    EXPECT_EQ(p->power, piece_value_limit);
    EXPECT_EQ(p->spawn_cost, -piece_value_limit);
    EXPECT_EQ(p->aspect_cost_valor, piece_value_limit);
    // A spawn cost of -999 prints no number, so the cost text is just the 999 valor letters.
    EXPECT_EQ(piece_cost_string(p.get()), std::string(piece_value_limit, 'V'));
    EXPECT_NE(out.find("Value 2147483647 of power in piece definition file " + fixture_pieces +
                       "/beta/colossus.qpd is out of range, using 999\n"),
              std::string::npos);
    EXPECT_NE(out.find("Value -5000 of spawn_cost"), std::string::npos);
    EXPECT_NE(out.find("Value 2147483647 of aspect_cost_valor"), std::string::npos);
}

// A set, rarity or lineage name the vocabulary does not hold reads as none,
// and the notice names it with the file and the element.
TEST(PieceDefinitions, UnknownNamesLoadAsNoneAndAreNamedWithTheirPlace)
{
    scratch_directory scratch;
    scratch.add_directory("marsh");
    scratch.add_file("marsh/adder.qpd", "<piece><name>Adder</name><spawn_cost>1</spawn_cost><util_name>adder</util_name>"
                                        "<lineage>LINEAGE_MURRROW</lineage><set>SET_NOT_A_SET</set>"
                                        "<rarity>RARITY_MYTHIC</rarity></piece>");
    piece_directory_scope scope(scratch.path());
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(load_piece_by_name("Adder"));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lineages, std::vector<int>{LINEAGE_NONE});
    EXPECT_EQ(p->set, SET_UNKNOWN);
    EXPECT_EQ(p->rarity, RARITY_UNKNOWN);
    const std::string file = scratch.path() + "/marsh/adder.qpd: ";
    // The exact match shows there is no other output and that notices come in set, rarity, lineage
    // order, while the file gives lineage first.
    EXPECT_EQ(file + "set: unknown name SET_NOT_A_SET, read as SET_UNKNOWN\n" + file +
                  "rarity: unknown name RARITY_MYTHIC, read as RARITY_UNKNOWN\n" + file +
                  "lineage: unknown name LINEAGE_MURRROW, read as LINEAGE_NONE\n",
              out);
}

TEST(PieceDefinitionsDeathTest, MissingSpawnCostEndsTheProgramWhenThePieceIsLoaded)
{
    piece_directory_scope scope(fixture_pieces);
    // Scanning needs only the name, so the costless file is indexed; its missing spawn cost is
    // found only on loading.
    ASSERT_EQ(piece_file_map.count("Costless Wisp"), 1u);
    // The empty pattern accepts any message; only the exit code 25 is checked.
    EXPECT_EXIT(load_piece_by_name("Costless Wisp"), ::testing::ExitedWithCode(25),
                "");
}

TEST(PieceDefinitionsDeathTest, MissingRequiredValuesPrintTheirMessage)
{
    scratch_directory scratch;
    scratch.add_directory("set");
    scratch.add_file("set/wisp.qpd", "<piece><name>Wisp</name><util_name>wisp</util_name></piece>");
    // The XML declaration puts <piece> on row 2, which the message reports.
    scratch.add_file("set/shade.qpd", "<?xml version=\"1.0\"?>\n<piece><name>Shade</name><spawn_cost>1</spawn_cost></piece>");
    piece_directory_scope scope(scratch.path());
    // The message goes to standard output; the death test sees it there by
    // running the load in a child whose output is checked through a pipe.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            load_piece_by_name("wisp");
        },
        ::testing::ExitedWithCode(25),
        "Could not find int value with name spawn_cost in element <piece> at row 1 of file " + scratch.path() +
            "/set/wisp.qpd\n");
    // Here spawn_cost is present and util_name is not, so the message names the missing string
    // value instead.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            load_piece_by_name("shade");
        },
        ::testing::ExitedWithCode(25),
        "Could not find string util_name in element <piece> at row 2 of file " + scratch.path() + "/set/shade.qpd\n");
}

TEST(PieceDefinitions, MalformedFilesGiveAMessageNeverACrash)
{
    scratch_directory scratch;
    scratch.add_directory("set");
    // A 100000-character name is indexed and loaded whole, not cut to a buffer's length.
    const std::string long_name(100000, 'N');
    scratch.add_file("set/long.qpd", "<piece><name>" + long_name + "</name><spawn_cost>1</spawn_cost>"
                                     "<util_name>u</util_name><power>-99999999999999999999999</power></piece>");
    scratch.add_file("set/empty.qpd", "");
    scratch.add_file("set/binary.qpd", std::string("\x00\xff\xfe<piece>\x01", 9));
    scratch.add_file("set/unclosed.qpd", "<piece><name>Unclosed</name><spawn_cost>1");
    // The scan meets the two-root file, but no check is made on it.
    scratch.add_file("set/two_roots.qpd", "<piece><name>First</name></piece><piece><name>Second</name></piece>");
    // Printf directives in a name or value must come through as plain text.
    scratch.add_file("set/format.qpd", "<piece><name>%s%n%s</name><spawn_cost>1</spawn_cost>"
                                       "<util_name>%n</util_name></piece>");
    // A path far longer than any fixed buffer: nested directories are not
    // read, so the long entry is a file name in a subdirectory.
    const std::string long_file(250, 'q');
    scratch.add_directory(std::string(200, 'd'));
    scratch.add_file(std::string(200, 'd') + "/" + long_file + ".qpd",
                     "<piece><name>Far Away</name><spawn_cost>1</spawn_cost><util_name>far</util_name></piece>");
    piece_directory_scope scope(scratch.path());

    EXPECT_EQ(piece_file_map.count(long_name), 1u);
    // The unclosed file is refused by the parser and so never indexed.
    EXPECT_EQ(piece_file_map.count("Unclosed"), 0u);
    EXPECT_EQ(piece_file_map.count("%s%n%s"), 1u);
    EXPECT_EQ(piece_file_map.count("Far Away"), 1u);
    // Empty and binary files are named in the scan's notices.
    EXPECT_NE(scope.scan_output().find("/set/empty.qpd"), std::string::npos);
    EXPECT_NE(scope.scan_output().find("/set/binary.qpd"), std::string::npos);

    std::unique_ptr<piece> p = load(long_name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, long_name);
    EXPECT_EQ(p->power, -piece_value_limit);
    // Lookup ignores case for these symbols too, so "%S%N%S" finds "%s%n%s".
    std::unique_ptr<piece> formatted = load("%S%N%S");
    ASSERT_NE(formatted, nullptr);
    EXPECT_EQ(formatted->util_name, "%n");
    EXPECT_NE(load("far away"), nullptr);
}

// Piece files nested too deeply for the XML parser, or too large, are
// reported with their path and left out of the index; a file that turns deep
// after the scan gives no piece when it is loaded.
TEST(PieceDefinitions, DeepAndHugeFilesAreRefusedWithTheirPath)
{
    scratch_directory scratch;
    scratch.add_directory("set");
    std::string deep = "<piece><name>Deep</name><spawn_cost>1</spawn_cost><util_name>deep</util_name>";
    // 50000 opening tags with no closing ones, far past max_piece_file_nesting_depth.
    for (int i = 0; i < 50000; ++i)
        deep += "<static_abilities>";
    scratch.add_file("set/deep.qpd", deep);
    // The flavor text alone is max_input_file_bytes long, so with its tags the file passes the
    // 1048576-byte limit the message names.
    scratch.add_file("set/huge.qpd", "<piece><name>Huge</name><flavor_text>" + std::string(max_input_file_bytes, 'h') +
                                         "</flavor_text></piece>");
    const std::string later = "<piece><name>Later</name><spawn_cost>1</spawn_cost><util_name>l</util_name></piece>";
    scratch.add_file("set/later.qpd", later);
    piece_directory_scope scope(scratch.path());

    EXPECT_EQ(piece_file_map.count("Deep"), 0u);
    EXPECT_EQ(piece_file_map.count("Huge"), 0u);
    const std::string& out = scope.scan_output();
    EXPECT_NE(out.find("*** extract_piece_name_from_file(): ERROR: Couldn't load XML file " + scratch.path() +
                       "/set/deep.qpd: elements nested deeper than " + std::to_string(max_piece_file_nesting_depth) +
                       " levels row 1 column "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("*** extract_piece_name_from_file(): ERROR: Couldn't load XML file " + scratch.path() +
                       "/set/huge.qpd: larger than 1048576 bytes row 0 column 0 ***\n"),
              std::string::npos)
        << out;

    ASSERT_EQ(piece_file_map.count("Later"), 1u);
    // Dropping the last 8 characters removes "</piece>"; the deep text, which opens its own
    // <piece>, follows, so the file now nests past the limit while the index made by the scan
    // still lists it.
    scratch.add_file("set/later.qpd", later.substr(0, later.size() - 8) + deep + "</piece>");
    testing::internal::CaptureStdout();
    // The load reads the file anew and refuses it, returning null with the nesting notice.
    EXPECT_EQ(load_piece_by_name("Later"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("/set/later.qpd: elements nested deeper"),
              std::string::npos);
}

} // namespace
