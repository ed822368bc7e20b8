#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/logging.h"
#include "journal/events/event_ids.h"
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
        log_file = nullptr;
        log_opened = false;
        log_quiet = false;
    }
    void TearDown() override
    {
        close_log();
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
              "Could not open log file " + bad + ": 2\nstill here\n");
    EXPECT_EQ(log_file, nullptr);
    EXPECT_EQ(log_file_name, later.path());
    EXPECT_EQ(read_file(later.path()), "untouched");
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
