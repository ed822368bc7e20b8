// Runs the built program's piece listings (-p, -P) as a subprocess, on the
// shipped pieces and on a small directory of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "support/program_run.h"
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
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "Reed Stalker"));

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

}  // namespace
