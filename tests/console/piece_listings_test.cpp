// Runs the built program's piece listings (-p, -P, -x, -X) as a subprocess,
// on the shipped pieces and on small directories of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "support/program_run.h"
#include "support/shipped_corpus.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

namespace {

// The output without the lines the configuration files print when they are
// missing, which come before any listing line.
std::string without_config_lines(const std::string& text)
{
    std::string kept;
    for (const std::string& line : lines_of(text))
        if (line.compare(0, 4, "*** ") != 0)
            kept += line + "\n";
    return kept;
}

// Two piece directories: "pieces" (the default name) with an upper-case
// name, a lower-case one and a second file of an already known name, and
// "other" with one piece. Files without the piece extension are skipped.
struct listing_directory {
    temp_dir directory;
    listing_directory()
    {
        for (const char* made : {"pieces", "pieces/one", "pieces/two", "other", "other/only"})
            mkdir((directory.path() + "/" + made).c_str(), 0700);
        const std::string zed =
            "<piece><name>Zed</name><spawn_cost>2</spawn_cost><util_name>zed</util_name>"
            "<power>3</power><defense>1</defense><life>2</life><aspect_cost_fear>1</aspect_cost_fear>"
            "<set>SET_CUSTOM_LANTERN_VIGIL</set><rarity>RARITY_COMMON</rarity></piece>\n";
        directory.write("pieces/one/zed.qpd", zed);
        directory.write("pieces/two/apple.qpd",
                        "<piece><name>apple</name><spawn_cost>1</spawn_cost><util_name>apple</util_name>"
                        "<is_location>true</is_location><aspect_cost_valor>1</aspect_cost_valor>"
                        "<set>SET_CUSTOM_LANTERN_VIGIL</set><rarity>RARITY_COMMON</rarity></piece>\n");
        directory.write("pieces/two/zed_again.qpd", zed);
        directory.write("pieces/two/notes.txt", "<piece><name>Not A Piece</name></piece>\n");
        directory.write("other/only/solo.qpd",
                        "<piece><name>Solo</name><spawn_cost>1</spawn_cost><util_name>solo</util_name></piece>\n");
    }
    const std::string& path() const { return directory.path(); }
};

TEST(PieceListings, NamesAreListedInByteOrderFromTheDirectoryChosenBeforeTheOption)
{
    listing_directory dir;
    struct row {
        const char* name;
        std::vector<std::string> args;
        std::string expected_out;
    };
    const std::vector<row> rows = {
        {"default directory", {"-p"}, "Zed\napple\nExiting with 0\n"},
        {"directory given before", {"-d", "other", "-p"},
         "Using other for pieces subdirectory name\nSolo\nExiting with 0\n"},
        {"options after the listing are not read", {"-p", "-d", "other", "-V"}, "Zed\napple\nExiting with 0\n"},
        {"missing directory lists nothing", {"-d", "gone", "-p"},
         "Using gone for pieces subdirectory name\nCannot load XML piece defs, no \"gone/\" directory\n"
         "Exiting with 0\n"},
    };
    for (const row& r : rows) {
        program_result result = run_program(r.args, dir.path());
        EXPECT_EQ(r.expected_out, result.out) << r.name;
        EXPECT_EQ(0, result.exit_code) << r.name;
        EXPECT_EQ("", result.err) << r.name;
    }
}

TEST(PieceListings, FullListingPrintsEachPieceThenAnEmptyLine)
{
    listing_directory dir;
    program_result result = run_program({"-P", "-s", "none.txt"}, dir.path());
    EXPECT_EQ(0, result.exit_code);
    EXPECT_EQ("", result.err);
    EXPECT_EQ("Zed\n"
              "2F\n"
              "3 1|2\n"
              "Lantern Vigil\n"
              "Common\n"
              "\n"
              "apple\n"
              "1V\n"
              "Location\n"
              "Lantern Vigil\n"
              "Common\n"
              "\n"
              "Exiting with 0\n",
              without_config_lines(result.out));
}

TEST(PieceListings, ShippedPiecesAreAllListedAndEachLoads)
{
    program_result names = run_program({"-p"}, OSKELMOOR_SOURCE_DIR);
    ASSERT_EQ(0, names.exit_code);
    std::vector<std::string> listed = lines_of(names.out);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ("Exiting with 0", listed.back());
    listed.pop_back();
    ASSERT_GE(listed.size(), 2u);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(listed.end(), std::adjacent_find(listed.begin(), listed.end()));
    // The names are those the shipped files give, each file's once.
    std::vector<std::string> from_files;
    for (const std::string& file : shipped_piece_files())
        from_files.push_back(read_shipped_piece_text(file).name);
    std::sort(from_files.begin(), from_files.end());
    EXPECT_EQ(from_files, listed);

    // Every listed name heads a block of the full listing, in the same order,
    // right after the empty line that ends the block before it.
    program_result full = run_program({"-P"}, OSKELMOOR_SOURCE_DIR);
    ASSERT_EQ(0, full.exit_code) << full.out;
    EXPECT_EQ(std::string::npos, full.out.find("Lookup of")) << full.out;
    const std::vector<std::string> lines = lines_of(without_config_lines(full.out));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("", lines[lines.size() - 2]);
    EXPECT_EQ("Exiting with 0", lines.back());
    auto next = lines.begin();
    for (const std::string& name : listed) {
        next = std::find(next, lines.end(), name);
        ASSERT_NE(lines.end(), next) << name;
        if (next != lines.begin()) {
            EXPECT_EQ("", *(next - 1)) << name;
        }
        ++next;
    }
}

// The marks of the loader's and readers' notices, any of which in a listing
// of the shipped pieces is a fault of a shipped file.
const char* const notice_marks[] = {"has no ability class", "ability skipped", "left out", "Could not",
                                    "required element missing", "is out of range", "of another kind",
                                    "Lookup of", "Invalid piece definition", "Cannot load", "Cannot use",
                                    "No condition handler", "counts as 0", "***"};

// Over the shipped pieces directory named with -d, as a player would list
// it: -p names every piece of the shipped files, and -P prints each piece
// as a block of its own, headed by its name with no notice before it, that
// holds the desc and desc_long texts of each of its abilities.
TEST(PieceListings, ShippedPiecesAreListedInFullWithTheirAbilityTextsAndNoNotice)
{
    std::map<std::string, shipped_piece_text> by_name;
    for (const std::string& file : shipped_piece_files()) {
        shipped_piece_text text = read_shipped_piece_text(file);
        by_name[text.name] = text;
    }
    ASSERT_FALSE(by_name.empty());
    const std::string chosen = "Using pieces for pieces subdirectory name";

    for (const char* listing : {"-p", "-P"}) {
        const program_result result = run_program({"-d", "pieces", listing}, OSKELMOOR_SOURCE_DIR);
        EXPECT_EQ(0, result.exit_code) << listing << "\n" << result.out;
        EXPECT_EQ("", result.err) << listing;
        for (const char* mark : notice_marks) {
            const std::size_t at = result.out.find(mark);
            if (at == std::string::npos)
                continue;
            const std::size_t start = at == 0 ? 0 : result.out.rfind('\n', at - 1) + 1;
            ADD_FAILURE() << listing << ": a notice: " << result.out.substr(start, result.out.find('\n', at) - start);
        }
    }

    const program_result names = run_program({"-d", "pieces", "-p"}, OSKELMOOR_SOURCE_DIR);
    std::vector<std::string> expected_names = {chosen};
    for (const auto& named : by_name)
        expected_names.push_back(named.first);
    expected_names.push_back("Exiting with 0");
    EXPECT_EQ(expected_names, lines_of(without_config_lines(names.out)));

    const program_result full = run_program({"-d", "pieces", "-P"}, OSKELMOOR_SOURCE_DIR);
    std::vector<std::string> lines = lines_of(without_config_lines(full.out));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(chosen, lines.front());
    EXPECT_EQ("Exiting with 0", lines.back());
    // The blocks between the first and last lines, each ended by an empty
    // line.
    std::vector<std::vector<std::string>> blocks(1);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i].empty())
            blocks.emplace_back();
        else
            blocks.back().push_back(lines[i]);
    }
    EXPECT_TRUE(blocks.back().empty()) << "the listing does not end with an empty line";
    blocks.pop_back();
    ASSERT_EQ(by_name.size(), blocks.size()) << full.out;
    auto named = by_name.begin();
    for (const std::vector<std::string>& block : blocks) {
        const shipped_piece_text& text = (named++)->second;
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(text.name, block.front()) << text.file << ": its block does not begin with its name";
        std::string joined;
        for (const std::string& line : block)
            joined += line + "\n";
        for (const std::string& ability_text : text.ability_texts)
            EXPECT_NE(std::string::npos, joined.find(ability_text))
                << text.file << ": \"" << ability_text << "\" is not in its block:\n" << joined;
    }
}

// Five pieces for the condition listings, in byte order of their names:
// Brute (creature, power 5, life 3, VV), Moth (creature, power 1, life 1, no
// aspect cost), Warden (creature, power 3, life 2, VF), Zed (creature, power
// 3, life 2, F) and apple (location, V).
struct condition_directory {
    temp_dir directory;
    condition_directory()
    {
        for (const char* made : {"pieces", "pieces/set"})
            mkdir((directory.path() + "/" + made).c_str(), 0700);
        struct made_piece {
            const char* file;
            const char* name;
            const char* values;
        };
        const made_piece pieces[] = {
            {"brute", "Brute",
             "<power>5</power><defense>2</defense><life>3</life><aspect_cost_valor>2</aspect_cost_valor>"},
            {"moth", "Moth", "<power>1</power><defense>1</defense><life>1</life>"},
            {"warden", "Warden",
             "<power>3</power><defense>1</defense><life>2</life><aspect_cost_valor>1</aspect_cost_valor>"
             "<aspect_cost_fear>1</aspect_cost_fear>"},
            {"zed", "Zed", "<power>3</power><defense>1</defense><life>2</life><aspect_cost_fear>1</aspect_cost_fear>"},
            {"apple", "apple", "<is_location>true</is_location><aspect_cost_valor>1</aspect_cost_valor>"},
        };
        for (const made_piece& p : pieces)
            directory.write(std::string("pieces/set/") + p.file + ".qpd",
                            std::string("<piece><name>") + p.name + "</name><spawn_cost>2</spawn_cost><util_name>" +
                                p.file + "</util_name>" + p.values +
                                "<set>SET_CUSTOM_LANTERN_VIGIL</set><rarity>RARITY_COMMON</rarity></piece>\n");
    }
    const std::string& path() const { return directory.path(); }
};

TEST(PieceListings, MatchingNamesAreListedForEachExpression)
{
    condition_directory dir;
    struct row {
        std::string expression;
        std::string expected_out;
    };
    const std::vector<row> rows = {
        {"CONDITION_TYPE_PIECE_IS_CREATURE::CONDITION_TYPE_PIECE_POWER_GE_THAN;3", "Brute\nWarden\nZed\n"},
        {"CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_VALOR", "Brute\nWarden\napple\n"},
        {"CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_FEAR", "Warden\nZed\n"},
        {"CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_NONE", "Moth\n"},
        {"CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT;ASPECT_VALOR:CONDITION_TYPE_PIECE_NAME_CONTAINS;E", "Zed\n"},
        {"CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN;V", "Brute\nWarden\napple\n"},
        {"CONDITION_TYPE_PIECE_POWER_GE_THAN;9", ""},
        // Without an ability there is no X to compare with: every piece.
        {"CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS;-1", "Brute\nMoth\nWarden\nZed\napple\n"},
        {"CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN;2:CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS;2",
         "Brute\nMoth\nWarden\nZed\napple\n"},
        {"CONDITION_TYPE_NOPE:CONDITION_TYPE_PIECE_IN_PLAY:CONDITION_TYPE_PIECE_POWER_EQUALS;3;4:"
         "CONDITION_TYPE_PIECE_LIFE_LE_THAN;2.5:CONDITION_TYPE_PIECE_LIFE_LE_THAN;+2:CONDITION_TYPE_PIECE_IS_CREATURE",
         "No such condition CONDITION_TYPE_NOPE, skipping...\nNo condition type 117\n"
         "Not a valid power value: 3;4\nNot a valid life value: 2.5\nMoth\nWarden\nZed\n"},
        {":::", "No valid conditions specified in :::\n"},
        {"", "No valid conditions specified in \n"},
        {"%s%n:CONDITION_TYPE_PIECE_POWER_LE_THAN;%n", "No such condition %s%n, skipping...\n"
                                                        "Not a valid power value: %n\n"
                                                        "No valid conditions specified in %s%n:"
                                                        "CONDITION_TYPE_PIECE_POWER_LE_THAN;%n\n"},
    };
    for (const row& r : rows) {
        program_result result = run_program({"-x", r.expression}, dir.path());
        EXPECT_EQ(r.expected_out + "Exiting with 0\n", without_config_lines(result.out)) << r.expression;
        EXPECT_EQ(0, result.exit_code) << r.expression;
        EXPECT_EQ("", result.err) << r.expression;
    }
}

TEST(PieceListings, MatchingPiecesArePrintedInFull)
{
    condition_directory dir;
    program_result result =
        run_program({"-X", "CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_FEAR:CONDITION_TYPE_PIECE_LIFE_EQUALS;2",
                     "-p"},
                    dir.path());
    EXPECT_EQ(0, result.exit_code);
    EXPECT_EQ("", result.err);
    EXPECT_EQ("Warden\n"
              "2VF\n"
              "3 1|2\n"
              "Lantern Vigil\n"
              "Common\n"
              "\n"
              "Zed\n"
              "2F\n"
              "3 1|2\n"
              "Lantern Vigil\n"
              "Common\n"
              "\n"
              "Exiting with 0\n",
              without_config_lines(result.out));
}

// On the shipped pieces, a piece is of an aspect exactly when it has a cost
// in it, and of no aspect exactly when it has no aspect cost at all.
TEST(PieceListings, ShippedPiecesAreOfTheAspectsTheyCost)
{
    auto listed = [](const std::string& expression) {
        program_result result = run_program({"-x", expression}, OSKELMOOR_SOURCE_DIR);
        EXPECT_EQ(0, result.exit_code) << expression;
        std::vector<std::string> names = lines_of(without_config_lines(result.out));
        EXPECT_EQ("Exiting with 0", names.back()) << expression;
        names.pop_back();
        return std::set<std::string>(names.begin(), names.end());
    };
    std::set<std::string> costed;
    for (const char* aspect : {"VALOR", "FEAR", "MADNESS", "PASSION"}) {
        const std::set<std::string> of_aspect = listed(std::string("CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_") + aspect);
        EXPECT_EQ(listed(std::string("CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN;") + aspect[0]), of_aspect) << aspect;
        costed.insert(of_aspect.begin(), of_aspect.end());
    }
    const std::set<std::string> all = listed("CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS;-1");
    EXPECT_FALSE(costed.empty());
    std::set<std::string> without;
    for (const std::string& name : all)
        if (costed.count(name) == 0)
            without.insert(name);
    EXPECT_EQ(without, listed("CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_NONE"));
}

// A condition text is outside input: an overlong one is refused as an
// invalid option value before anything is read.
TEST(PieceListings, OverlongConditionTextIsRefused)
{
    condition_directory dir;
    const std::string item = "CONDITION_TYPE_PIECE_IS_CREATURE:";
    std::string longest;
    while (longest.size() + item.size() <= 4096)
        longest += item;
    longest.append(4096 - longest.size(), ':');
    program_result accepted = run_program({"-x", longest}, dir.path());
    EXPECT_EQ(0, accepted.exit_code);
    EXPECT_EQ("Brute\nMoth\nWarden\nZed\nExiting with 0\n", without_config_lines(accepted.out));

    for (const char* option : {"-x", "-X"}) {
        program_result refused = run_program({option, longest + ":"}, dir.path());
        EXPECT_EQ(22, refused.exit_code) << option;
        EXPECT_NE(std::string::npos, refused.out.find("Condition text too long (at most 4096 characters)"))
            << option;
        EXPECT_EQ(std::string::npos, refused.out.find("Brute")) << option;
        EXPECT_EQ("Exiting with 22", lines_of(refused.out).back()) << option;
    }
}

// An aspect or lineage name the program does not know is named in a
// notice before the listing; it still reads as none, as a piece file's
// unknown name does.
TEST(PieceListings, UnknownAspectAndLineageNamesAreNamed)
{
    condition_directory dir;
    const struct {
        const char* option;
        std::string expression;
        std::string expected_out;
    } rows[] = {
        {"-x", "CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_VALR",
         "Unknown name ASPECT_VALR, read as ASPECT_NONE\nMoth\n"},
        {"-x", "CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT;valor:CONDITION_TYPE_PIECE_IS_CREATURE",
         "Unknown name valor, read as ASPECT_NONE\nBrute\nWarden\nZed\n"},
        {"-X", "CONDITION_TYPE_PIECE_IS_OF_LINEAGE;LINEAGE_NOPE:CONDITION_TYPE_PIECE_POWER_GE_THAN;99",
         "Unknown name LINEAGE_NOPE, read as LINEAGE_NONE\n"},
        {"-x", "CONDITION_TYPE_PIECE_IS_OF_ASPECT;ASPECT_NONE", "Moth\n"},
    };
    for (const auto& r : rows) {
        program_result result = run_program({r.option, r.expression}, dir.path());
        EXPECT_EQ(r.expected_out + "Exiting with 0\n", without_config_lines(result.out)) << r.expression;
        EXPECT_EQ(0, result.exit_code) << r.expression;
    }
}

}  // namespace
