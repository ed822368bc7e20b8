// Typed dice: the user rolls real dice and types the result in a box in the
// middle of the screen.

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <curses.h>

#include "console/console_input.h"
#include "console/console_input_closed.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"

namespace {

// The longest line read in the box: room for the roll and for a few stray
// characters, never unbounded.
const int typed_roll_room = 255;

const int interrupted_read_retries = 64;

// Whether the line is count characters, each the first character of one of
// the faces.
bool is_valid_roll(const std::string& line, const std::vector<std::string>& faces, int count) {
    if (static_cast<int>(line.size()) != count)
        return false;
    for (char c : line) {
        bool known = false;
        for (const std::string& face : faces)
            known = known || (!face.empty() && face[0] == c);
        if (!known)
            return false;
    }
    return true;
}

// Reads one line in the box, echoed after the prompt. Throws when the
// keyboard is gone.
std::string read_roll_line(WINDOW* box_window, int room) {
    std::vector<char> buffer(static_cast<size_t>(room) + 1, '\0');
    for (int tries = 0;; ++tries) {
        errno = 0;
        const int got = box_window != nullptr ? wgetnstr(box_window, buffer.data(), room)
                                               : wgetnstr(main_window, buffer.data(), room);
        if (got == OK)
            return std::string(buffer.data());
        if (got == KEY_RESIZE)
            return std::string();
        if (errno != EINTR || tries >= interrupted_read_retries)
            throw console_input_closed();
    }
}

}  // namespace

std::string ui_input_dice_roll(game_state* game, std::string player_name, const std::vector<std::string>& faces,
                               int count) {
    const std::string prompt = player_name + " input roll: ";
    const std::string die_word = count == 1 ? "die" : "dice";
    std::string title = "Roll " + std::to_string(count) + " initiative " + die_word;
    if (faces.size() > 3 && faces[3] == "B")
        title = "Roll " + std::to_string(count) + " attack " + die_word;

    const int name_length = static_cast<int>(player_name.size());
    int width = std::max({static_cast<int>(title.size()) + 2, static_cast<int>(prompt.size()) + 2 + count,
                          2 * name_length});
    int column = (7 * cell_width - width) / 2;
    int row = (5 * cell_height + action_area_height + 1) / 2;
    // Kept on the screen, so that the box always appears: a box that did
    // not fit would not be made and the question would come back for ever.
    const int lines = std::max(getmaxy(main_window), 6);
    const int columns = std::max(getmaxx(main_window), 2);
    width = std::max(2, std::min(width, columns));
    column = std::max(0, std::min(column, columns - width));
    row = std::max(0, std::min(row, lines - 6));

    const int room = std::max(typed_roll_room, count);
    for (;;) {
        WINDOW* box_window = newwin(6, width, row, column);
        if (box_window != nullptr) {
            keypad(box_window, TRUE);
            box(box_window, 0, 0);
        }
        ui_draw_screen(game, no_actions, false, "");
        if (box_window != nullptr) {
            mvwaddnstr(box_window, 1, std::max(1, (width - name_length) / 2), player_name.c_str(), width - 2);
            mvwaddnstr(box_window, 2, 1, title.c_str(), width - 2);
            mvwaddstr(box_window, 4, 1, prompt.c_str());
        }
        const std::string line = read_roll_line(box_window, room);
        const bool valid = is_valid_roll(line, faces, count);
        ui_draw_screen(game, no_actions, false, "");
        if (box_window != nullptr)
            delwin(box_window);
        if (valid) {
            ui_draw_screen(game, no_actions, false, "");
            return line;
        }
    }
}
