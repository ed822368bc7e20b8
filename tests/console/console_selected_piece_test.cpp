// The selected piece as a person sees it in a real terminal: its letter on
// its aspect's background, and its description in the status row marked
// where the row cuts it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tmux_session.h"

namespace console_selected_piece_test {

// Both default warbands hold two of the shipped Silt Adder, a madness
// creature with more abilities than the status row has room for.
struct madness_directory {
    temp_dir directory;
    madness_directory() {
        directory.write("pieces/test/silt_adder.qpd",
                        read_file(std::string(OSKELMOOR_SOURCE_DIR) + "/pieces/saltmarch/silt_adder.qpd"));
        directory.write("warbands/example.txt", "Silt Adder\nSilt Adder\n");
    }
    const std::string& path() const { return directory.path(); }
};

TEST(ConsoleSelectedPiece, MadnessStandsOnCyanAndACutDescriptionEndsInAMark) {
    madness_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1"}, game.path());
    ASSERT_TRUE(session.wait_for("Gold choose an action")) << session.screen();
    session.type("a");
    ASSERT_TRUE(session.wait_for("| a Silt Adder 2M")) << session.screen();
    const std::vector<std::vector<screen_cell>> screen = session.styled_screen();

    // Gold's reserves, first tag: the selected madness piece.
    const screen_cell& tag = screen[20][79];
    EXPECT_EQ('a', tag.ch);
    const int cyan = 6;
    EXPECT_EQ(cyan, tag.shown_background());
    EXPECT_NE(cyan, tag.shown_foreground());

    // The status row ends in a reversed ">" in its last column, inside the
    // border, after the description cut one column short.
    const std::vector<screen_cell>& status = screen[31];
    EXPECT_EQ('>', status[89].ch);
    EXPECT_TRUE(status[89].reverse);
    EXPECT_NE(' ', status[88].ch);
    EXPECT_TRUE(status[90].line_drawing);
}

}  // namespace console_selected_piece_test
