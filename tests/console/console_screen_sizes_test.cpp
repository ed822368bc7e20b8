// The cell and action-area sizes at the ends of what the options take: each
// leaves a screen a person can play on, with the menu and the prompt in
// sight and every frame that fits on the screen whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plain_pieces.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace console_screen_sizes_test {

typedef std::vector<std::vector<screen_cell>> cells;

// Plain creatures of two aspects, both default warbands naming one of each:
// few enough letters for a cell of the narrowest and lowest size.
struct plain_game_directory {
    temp_dir directory;
    plain_game_directory() {
        write_reed_runner(directory);
        write_ash_hound(directory);
        directory.write("warbands/example.txt", "Reed Runner\nAsh Hound\n");
    }
    const std::string& path() const { return directory.path(); }
};

bool is_border(const screen_cell& cell) {
    return cell.line_drawing && std::string("lkmjqxtuvwn").find(cell.ch) != std::string::npos;
}

std::string text_at(const cells& screen, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c)
        text += screen[static_cast<size_t>(row)][static_cast<size_t>(c)].ch;
    return text;
}

// Every cell of the box's frame is a border character, except the top
// border's columns from skip_from to skip_to (a board cell's name).
void expect_box(const cells& screen, int top, int left, int bottom, int right, const std::string& what,
                int skip_from = -1, int skip_to = -1) {
    for (int c = left; c <= right; ++c) {
        if (c < skip_from || c > skip_to) {
            EXPECT_TRUE(is_border(screen[top][c])) << what << " top, column " << c;
        }
        EXPECT_TRUE(is_border(screen[bottom][c])) << what << " bottom, column " << c;
    }
    for (int r = top; r <= bottom; ++r) {
        EXPECT_TRUE(is_border(screen[r][left])) << what << " left, row " << r;
        EXPECT_TRUE(is_border(screen[r][right])) << what << " right, row " << r;
    }
}

TEST(ConsoleScreenSizes, EverySizeTakenShowsTheMenuThePromptAndWholeFrames) {
    const struct {
        int width;
        int height;
        int area;
    } sizes[] = {
        {4, 4, 6},     // the narrowest and lowest cells
        {13, 7, 2},    // the highest cells, with the largest area they leave
        {13, 4, 17},   // the largest action area, under the lowest cells
        {13, 6, 7},    // the default cells, with the largest area they leave
        {100, 6, 1},   // the widest cells: most windows lie off the screen
    };
    for (const auto& size : sizes) {
        const int w = size.width;
        const int h = size.height;
        const int a = size.area;
        SCOPED_TRACE("-w " + std::to_string(w) + " -h " + std::to_string(h) + " -a " + std::to_string(a));
        plain_game_directory game;
        tmux_session session({"-n", "3", "-m", "1", "-M", "1", "-w", std::to_string(w), "-h", std::to_string(h), "-a",
                              std::to_string(a)},
                             game.path());
        ASSERT_TRUE(session.wait_for("Gold choose an action")) << session.screen();
        const cells screen = session.styled_screen();
        const int area_row = 5 * h + 5;
        EXPECT_EQ(" 0) Spawn", text_at(screen, area_row, 1, 9));
        EXPECT_EQ("Gold choose an action", text_at(screen, area_row + a + 1, 0, 21));
        if (7 * w > 91)
            continue;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const int left = w * (c + 1);
                expect_box(screen, h * r, left, h * r + h - 1, left + w - 1,
                           "cell " + std::to_string(r) + "," + std::to_string(c), left + w / 2 - 1, left + w / 2);
            }
        expect_box(screen, 0, 0, 5 * h - 1, w - 1, "Silver's panel");
        expect_box(screen, 0, 6 * w, 5 * h - 1, 7 * w - 1, "Gold's panel");
        expect_box(screen, 5 * h, 0, 5 * h + 4, 7 * w - 1, "info window");
    }
}

}  // namespace console_screen_sizes_test
