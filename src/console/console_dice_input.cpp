// Typed dice: the user rolls real dice and types the result in a box in the
// middle of the screen.

#include <algorithm>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "console/console_input.h"
#include "console/console_lock.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/text_columns.h"
#include "foundation/dice.h"

namespace {

// The longest line read in the box: room for the roll and for a few stray
// characters, never unbounded.
const int typed_roll_room = 255;

// Whether every face is a decimal number: the values of a numbered die,
// as against the attack die's faces.
bool is_numbered_die(const std::vector<std::string>& faces) {
    if (faces.empty())
        return false;
    for (const std::string& face : faces) {
        if (face.empty() || face.find_first_not_of("0123456789") != std::string::npos)
            return false;
    }
    return true;
}

// The number of characters the answer takes: one per die, or the longest
// value of a numbered die.
int answer_length(const std::vector<std::string>& faces, int count) {
    if (!is_numbered_die(faces))
        return count;
    std::size_t longest = 0;
    for (const std::string& face : faces)
        longest = std::max(longest, face.size());
    return static_cast<int>(longest);
}

// Curses' own echo is off while it lives.
class echo_off {
public:
    echo_off() { noecho(); }
    ~echo_off() { echo(); }
    echo_off(const echo_off&) = delete;
    echo_off& operator=(const echo_off&) = delete;
};

bool is_erase_key(int key) { return key == KEY_BACKSPACE || key == 127 || key == 8 || key == erasechar(); }

// Reads one line in the box, echoed after the prompt, key by key as the
// menu reads them, so that nothing is drawn while the console is let go:
// Enter ends the line, the erase key takes back the last character, and a
// resize ends it empty, as a roll that is asked again. Throws when the
// keyboard is gone.
std::string read_roll_line(WINDOW* box_window, int room) {
    WINDOW* window = box_window != nullptr ? box_window : main_window;
    const echo_off echoed_here;
    std::string line;
    for (;;) {
        const int key = ui_read_key(window);
        if (key == '\n' || key == '\r' || key == KEY_ENTER)
            return line;
        if (key == KEY_RESIZE)
            return std::string();
        if (is_erase_key(key)) {
            if (!line.empty()) {
                line.pop_back();
                int row = 0;
                int column = 0;
                getyx(window, row, column);
                mvwaddch(window, row, column - 1, ' ');
                wmove(window, row, column - 1);
            }
            continue;
        }
        if (key >= ' ' && key < 127 && static_cast<int>(line.size()) < room) {
            line.push_back(static_cast<char>(key));
            waddch(window, static_cast<chtype>(key));
        }
    }
}

}  // namespace

std::string ui_dice_box_title(const std::vector<std::string>& faces, int count) {
    const std::string die_word = count == 1 ? "die" : "dice";
    if (faces.size() > 3 && faces[3] == "B")
        return "Roll " + std::to_string(count) + " attack " + die_word;
    return "Roll " + std::to_string(count) + " initiative " + die_word;
}

void ui_dice_box_place(const std::string& player_name, const std::string& title, const std::string& prompt,
                       int answer_length, int* row, int* column, int* width) {
    int w = std::max({text_columns(title) + 2, text_columns(prompt) + 2 + answer_length,
                      2 * text_columns(player_name)});
    int x = (7 * cell_width - w) / 2;
    int y = (5 * cell_height + action_area_height + 1) / 2;
    // Kept on the screen, so that the box always appears: a box that did
    // not fit would not be made, and the question would come back for ever.
    const int lines = main_window != nullptr ? std::max(getmaxy(main_window), 6) : 6;
    const int columns = main_window != nullptr ? std::max(getmaxx(main_window), 2) : 2;
    w = std::max(2, std::min(w, columns));
    *width = w;
    *column = std::max(0, std::min(x, columns - w));
    *row = std::max(0, std::min(y, lines - 6));
}

std::string ui_input_dice_roll(game_state* game, std::string player_name, const std::vector<std::string>& faces,
                               int count) {
    console_lock hold;
    const std::string prompt = player_name + " input roll: ";
    const std::string title = ui_dice_box_title(faces, count);
    int row = 0;
    int column = 0;
    int width = 0;
    ui_dice_box_place(player_name, title, prompt, answer_length(faces, count), &row, &column, &width);
    // The name centred by the columns it takes, cut to the box's inside.
    const std::string shown_name = cut_to_columns(player_name, width - 2);
    const int name_length = text_columns(shown_name);

    const int room = std::max(typed_roll_room, count);
    // Keys typed before the box showed are no roll of these dice.
    flushinp();
    for (;;) {
        WINDOW* box_window = newwin(6, width, row, column);
        if (box_window != nullptr) {
            keypad(box_window, TRUE);
            box(box_window, 0, 0);
        }
        ui_draw_screen(game, no_actions, false, "");
        if (box_window != nullptr) {
            ui_put_text(box_window, 1, std::max(1, (width - name_length) / 2), shown_name);
            ui_put_text(box_window, 2, 1, title, width - 2);
            // The typed roll follows the prompt, which stays inside the box.
            ui_put_text(box_window, 4, 1, prompt, width - 2);
        }
        const std::string line = read_roll_line(box_window, room);
        // The same test the dice routines make, so that an answer taken
        // here is never asked again.
        const bool valid = typed_roll_accepted(line, faces, count);
        ui_draw_screen(game, no_actions, false, "");
        if (box_window != nullptr)
            delwin(box_window);
        if (valid) {
            ui_draw_screen(game, no_actions, false, "");
            return line;
        }
    }
}
