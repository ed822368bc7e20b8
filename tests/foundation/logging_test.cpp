#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/logging.h"
#include "journal/events/event_ids.h"
#include "support/temp_dir.h"
#include "support/temp_file.h"
#include "support/text_file.h"

namespace {

// Each test starts with no log open and puts the program's log back after.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_file_ = log_file;
        saved_name_ = log_file_name;
        saved_opened_ = log_opened;
        saved_quiet_ = log_quiet;
        saved_screen_ = screen_owns_terminal;
        stop_keeping_notices();
        log_file = nullptr;
        log_opened = false;
        log_quiet = false;
    }
    void TearDown() override
    {
        close_log();
        stop_keeping_notices();
        log_file = saved_file_;
        log_file_name = saved_name_;
        log_opened = saved_opened_;
        log_quiet = saved_quiet_;
        screen_owns_terminal = saved_screen_;
    }

private:
    std::FILE* saved_file_ = nullptr;
    std::string saved_name_;
    bool saved_opened_ = false;
    bool saved_quiet_ = false;
    bool saved_screen_ = false;
};

}  // namespace

TEST_F(LoggingTest, LinesGoBareToStandardOutputWhileNoLogIsOpen)
{
    testing::internal::CaptureStdout();
    log_line("first line");
    log_line(std::string());
    log_line(std::string("cut\0here", 8));
    log_line("100%s %d%%");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "first line\n\ncut\n100%s %d%%\n");
}

TEST_F(LoggingTest, QuietLogWritesNowhere)
{
    temp_file file("");
    open_log(file.path());
    log_quiet = true;
    log_line("to the file");
    close_log();
    testing::internal::CaptureStdout();
    log_line("to standard output");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(read_file(file.path()), "");
}

TEST_F(LoggingTest, OpenEmptiesTheFileAndEveryLineIsFlushedAtOnce)
{
    temp_file file("an older game\n");
    open_log(file.path());
    ASSERT_NE(log_file, nullptr);
    EXPECT_EQ(log_file_name, file.path());
    log_line("one");
    log_line(std::string("two"));
    // Read while the log is still open: nothing waits in a buffer.
    EXPECT_EQ(read_file(file.path()), "one\ntwo\n");

    close_log();
    EXPECT_EQ(log_file, nullptr);
    testing::internal::CaptureStdout();
    log_line("after close");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "after close\n");
    EXPECT_EQ(read_file(file.path()), "one\ntwo\n");
}

TEST_F(LoggingTest, TheLogIsOpenedOnlyOnce)
{
    temp_file first(""), second("keep me");
    open_log(first.path());
    open_log(second.path());
    EXPECT_EQ(log_file_name, second.path());
    log_line("line");
    EXPECT_EQ(read_file(first.path()), "line\n");
    EXPECT_EQ(read_file(second.path()), "keep me");
}

TEST_F(LoggingTest, FailedOpenIsReportedOnceAndLinesStayOnStandardOutput)
{
    const std::string bad = "/nonexistent-oskelmoor-dir/game.log";
    temp_file later("untouched");
    testing::internal::CaptureStdout();
    open_log(bad);
    open_log(later.path());
    log_line("still here");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not open log file " + bad + ": No such file or directory\nstill here\n");
    EXPECT_EQ(log_file, nullptr);
    EXPECT_EQ(log_file_name, later.path());
    EXPECT_EQ(read_file(later.path()), "untouched");
}

// Only a regular file takes the log: a directory or a device is refused
// before anything is written to it, naming the path.
TEST_F(LoggingTest, OnlyARegularFileTakesTheLog)
{
    temp_dir directory;
    directory.write("old.log", "an older game\n");
    const struct {
        std::string path;
        bool opens;
        std::string reported;
    } cases[] = {
        {directory.path() + "/old.log", true, ""},
        {directory.path() + "/new.log", true, ""},
        {directory.path(), false, "Could not open log file " + directory.path() + ": it is not a regular file\n"},
        {"/dev/null", false, "Could not open log file /dev/null: it is not a regular file\n"},
        {directory.path() + "/missing/game.log", false,
         "Could not open log file " + directory.path() + "/missing/game.log: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log_opened = false;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.opens, open_log(c.path));
        EXPECT_EQ(c.reported, testing::internal::GetCapturedStdout());
        EXPECT_EQ(c.opens, log_file != nullptr);
        close_log();
        if (c.opens) {
            EXPECT_EQ("", read_file(c.path));
        }
    }
}

// Once the log has ended, lines from any thread are written nowhere: not to
// the file, and not over the terminal.
TEST_F(LoggingTest, AnEndedLogTakesNoMoreLines)
{
    temp_file file("");
    open_log(file.path());
    log_line("last line");
    end_log();
    EXPECT_EQ(log_file, nullptr);
    testing::internal::CaptureStdout();
    log_line("too late");
    log_and_notice_line("too late as well");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, printed.find("too late\n")) << printed;
    EXPECT_EQ("last line\n", read_file(file.path()));
}

// The last lines of an ending log are written together and nothing after
// them; a second ending writes nothing.
TEST_F(LoggingTest, EndingTheLogWritesItsLastLines)
{
    temp_file file("");
    open_log(file.path());
    log_line("executed");
    end_log_with({"", "----- UI events -----", "No winner; Final score: Silver 0 ---- Gold 0"});
    testing::internal::CaptureStdout();
    log_line("too late");
    end_log_with({"again"});
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ("executed\n\n----- UI events -----\nNo winner; Final score: Silver 0 ---- Gold 0\n",
              read_file(file.path()));
}

// While notices are kept, each distinct one is kept once, up to the limit,
// whether it went to the log or to the terminal; printing them forgets them.
TEST_F(LoggingTest, KeptNoticesArePrintedOnceLater)
{
    temp_file file("");
    open_log(file.path());
    screen_owns_terminal = true;
    keep_notices = true;
    testing::internal::CaptureStdout();
    notice_printf("piece file %s is broken\n", "a.qpd");
    log_and_notice_line("Piece Glass Basilisk wasn't found");
    terminal_notice_line("!! Can't start game: no pieces\n");
    notice_printf("piece file %s is broken\n", "a.qpd");
    for (int i = 0; i < kept_notice_limit; ++i)
        notice_printf("filler %d\n", i);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    testing::internal::CaptureStdout();
    print_kept_notices();
    const std::vector<std::string> printed = lines_of(testing::internal::GetCapturedStdout());
    ASSERT_EQ(static_cast<std::size_t>(kept_notice_limit), printed.size());
    EXPECT_EQ("piece file a.qpd is broken", printed[0]);
    EXPECT_EQ("Piece Glass Basilisk wasn't found", printed[1]);
    EXPECT_EQ("!! Can't start game: no pieces", printed[2]);
    EXPECT_EQ("filler 0", printed[3]);

    testing::internal::CaptureStdout();
    print_kept_notices();
    stop_keeping_notices();
    notice_printf("after the start\n");
    print_kept_notices();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    // The terminal-only line never reached the log.
    EXPECT_EQ(std::string::npos, read_file(file.path()).find("Can't start")) << read_file(file.path());
}

TEST(EventEndPhrase, NamesTheMomentALastingRuleEnds)
{
    EXPECT_EQ(event_end_phrase(EVENT_ID_COMBAT_ENDED), "the end of this combat");
    EXPECT_EQ(event_end_phrase(EVENT_ID_TURN_ENDED), "the end of this turn");
    EXPECT_EQ(event_end_phrase(EVENT_ID_PHASE_EXIT), "the end of this phase");
    EXPECT_EQ(event_end_phrase(EVENT_ID_AI_TAKING_TURN), "UNKNOWN EVENT ID");
    EXPECT_EQ(event_end_phrase(0), "UNKNOWN EVENT ID");
}

// Notices reach the terminal unless the screen owns it and the log can take
// them; lines meant for both never reach the terminal over the screen.
TEST_F(LoggingTest, NoticesGoToTheLogOnlyWhileTheScreenOwnsTheTerminal)
{
    temp_file file("");
    const struct {
        bool log_open;
        bool screen;
        const char* on_terminal;
        const char* in_log;
    } cases[] = {
        {false, false, "missing 7\nboth\nboth\n", ""},
        {true, false, "missing 7\nboth\n", "both\n"},
        // No log file to take them: the terminal is the only place left.
        {false, true, "missing 7\nboth\nboth\n", ""},
        {true, true, "", "missing 7\nboth\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("log open ") + (c.log_open ? "yes" : "no") + ", screen " +
                     (c.screen ? "yes" : "no"));
        log_opened = false;
        if (c.log_open)
            open_log(file.path());
        screen_owns_terminal = c.screen;
        testing::internal::CaptureStdout();
        notice_printf("missing %d\n", 7);
        log_and_notice_line("both");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.on_terminal);
        close_log();
        if (c.log_open) {
            EXPECT_EQ(read_file(file.path()), c.in_log);
        }
    }
}
