/*
 * Checks the guarded file reader. read_input_file returns the whole text of a regular file no
 * larger than max_input_file_bytes. Both it and input_file_usable refuse anything else with an
 * exact reason string. They report through an optional flag whether the path could be opened, and
 * a refused read leaves the text empty. A missing path fails before opening; directories, devices,
 * pipes and oversized files fail after.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/input_files.h"
#include "support/temp_dir.h"

namespace {

// One refused path: a label for failure messages, the path, the exact reason expected, and the
// expected value of the opened flag.
struct refused_path {
    const char* name;
    std::string path;
    std::string reason;
    bool opened;
};

TEST(InputFiles, OnlyRegularFilesWithinTheLimitAreRead)
{
    temp_dir dir;
    dir.write("small.txt", "line one\nline two\n");
    dir.write("empty.txt", "");
    // Exactly max_input_file_bytes is accepted; one byte more is refused as too large.
    dir.write("at_limit.txt", std::string(max_input_file_bytes, 'x'));
    dir.write("past_limit.txt", std::string(max_input_file_bytes + 1, 'x'));
    // A sparse file reports 2^40 bytes without using that much disk, so the size check is tested
    // without a large write.
    dir.write_sparse("huge.txt", 1LL << 40);
    dir.write("sub/inside.txt", "x");
    ASSERT_EQ(0, mkfifo((dir.path() + "/pipe").c_str(), 0600));

    std::string text;
    std::string reason;
    EXPECT_TRUE(read_input_file(dir.path() + "/small.txt", text, reason));
    EXPECT_EQ("line one\nline two\n", text);
    EXPECT_TRUE(read_input_file(dir.path() + "/empty.txt", text, reason));
    EXPECT_EQ("", text);
    EXPECT_TRUE(read_input_file(dir.path() + "/at_limit.txt", text, reason));
    EXPECT_EQ(max_input_file_bytes, text.size());

    const std::string too_large = "larger than " + std::to_string(max_input_file_bytes) + " bytes";
    // A pipe without a writer is refused at once rather than waited on.
    const std::vector<refused_path> refused = {
        {"missing", dir.path() + "/none.txt", "No such file or directory", false},
        {"directory", dir.path() + "/sub", "a directory, not a regular file", true},
        {"endless device", "/dev/zero", "not a regular file", true},
        {"random device", "/dev/urandom", "not a regular file", true},
        {"pipe", dir.path() + "/pipe", "not a regular file", true},
        {"one byte past the limit", dir.path() + "/past_limit.txt", too_large, true},
        {"huge file", dir.path() + "/huge.txt", too_large, true},
    };
    for (const refused_path& row : refused) {
        // The flag and the text start out opposite to what is expected, so the checks prove that
        // the call wrote them.
        bool opened = !row.opened;
        text = "left over";
        EXPECT_FALSE(read_input_file(row.path, text, reason, &opened)) << row.name;
        EXPECT_EQ(row.reason, reason) << row.name;
        EXPECT_EQ(row.opened, opened) << row.name;
        EXPECT_EQ("", text) << row.name;

        opened = !row.opened;
        EXPECT_FALSE(input_file_usable(row.path, reason, &opened)) << row.name;
        EXPECT_EQ(row.reason, reason) << row.name;
        EXPECT_EQ(row.opened, opened) << row.name;
    }
    EXPECT_TRUE(input_file_usable(dir.path() + "/at_limit.txt", reason));
}

// A file that reports no size but holds text is read, up to the limit.
TEST(InputFiles, FilesThatReportNoSizeAreStillReadWithinTheLimit)
{
    std::string text;
    std::string reason;
    ASSERT_TRUE(read_input_file("/proc/self/status", text, reason)) << reason;
    // Linux /proc files report a size of 0 yet have content; the status file has a Name: line.
    EXPECT_NE(std::string::npos, text.find("Name:"));
}

}  // namespace
