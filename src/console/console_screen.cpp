// The whole console screen of a running game: the board, the player panels
// beside it, the info window under it and the action area with the prompt.

#include "console/console_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "abilities/catalogue/ability_labels.h"
#include "actions/action.h"
#include "console/cell_view.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/run_options.h"
#include "console/text_columns.h"
#include "console/text_wrapping.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "game/zone_creation.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

namespace {

// Writes the text at (row, column) in the attribute, cut to the columns
// when they are not negative.
void put_text(WINDOW* window, int row, int column, const std::string& text, int attribute = 0, int columns = -1) {
    if (attribute != 0)
        wattron(window, attribute);
    ui_put_text(window, row, column, text, columns);
    if (attribute != 0)
        wattroff(window, attribute);
}

// The zone name of the cell at screen row r (0 at the top) and column c.
const std::string& cell_name_at(int r, int c) {
    if (cell_names.size() < 25)
        cell_names = cell_zone_names();
    return cell_names[static_cast<size_t>(5 * (4 - r) + c)];
}

void draw_cell(game_state* game, int r, int c) {
    cell_view*& view = cell_views[r][c];
    if (view == nullptr) {
        view = new cell_view();
        view->window = newwin(cell_height, cell_width, r * cell_height, (c + 1) * cell_width);
        view->zone = game->get_zone_by_name(cell_name_at(r, c));
        view->label = view->zone != nullptr ? view->zone->name : std::string();
    }
    WINDOW* window = view->window;
    if (window == nullptr)
        return;
    wmove(window, 0, 0);
    wclrtobot(window);
    box(window, 0, 0);
    const zone* z = view->zone;
    const bool portal = z != nullptr && (z->portal[0] || z->portal[1]);
    put_text(window, 0, cell_width / 2 - 1, view->label, portal ? attr_portal_cell_name : attr_cell_name);
    if (z != nullptr) {
        std::vector<piece*> silver_pieces;
        std::vector<piece*> gold_pieces;
        for (piece* p : z->pieces) {
            if (p->controller != nullptr && p->controller == game->silver_player)
                silver_pieces.push_back(p);
            else if (p->controller != nullptr && p->controller == game->gold_player)
                gold_pieces.push_back(p);
        }
        ui_draw_piece_tags(1, 0, cell_width, silver_pieces, window, true);
        ui_draw_piece_tags(cell_height - 2, 0, cell_width, gold_pieces, window, true);
    }
    wnoutrefresh(window);
}

// The initiative value of the player as the status row shows it: "-" while
// there is none.
std::string initiative_text(game_state* game, player* p) {
    if (p == nullptr)
        return "-";
    game_state* asked = current_game != nullptr ? current_game : game;
    const int value = run_initiative_value_modifiers(game->initiative_value_modifiers, asked, p);
    return value == -1 ? std::string("-") : std::to_string(value);
}

// Writes the text at (row, column) of the window in the attribute, cut at
// the window's right border.
void put_inside(WINDOW* window, int row, int column, const std::string& text, int attribute = 0) {
    const int room = getmaxx(window) - 1 - column;
    if (room <= 0)
        return;
    put_text(window, row, column, text, attribute, room);
}

void draw_status_row(game_state* game) {
    WINDOW* window = info_window;
    const std::string phase = game->phases != nullptr ? game->phases->current_phase_name() : std::string();
    const std::string turn = "Turn " + std::to_string(game->turn);
    const int p_len = static_cast<int>(phase.size());
    const int t_len = static_cast<int>(turn.size());
    // On narrow cells the row may be longer than the window: it is cut at
    // the border.
    put_inside(window, 1, 1, phase);
    put_inside(window, 1, p_len + 2, "|");
    put_inside(window, 1, p_len + 4, turn);
    const int k = p_len + 4 + t_len + 1;
    put_inside(window, 1, k, "|");

    silver_initiative_text = initiative_text(game, game->silver_player);
    gold_initiative_text = initiative_text(game, game->gold_player);
    put_inside(window, 1, k + 2, silver_initiative_text, attr_silver_initiative);
    if (!silver_initiative_text.empty() && !gold_initiative_text.empty())
        put_inside(window, 1, k + 3, ",");
    put_inside(window, 1, k + 4, gold_initiative_text, attr_gold_initiative);
    put_inside(window, 1, k + 6, "|");

    put_inside(window, 1, k + 8, attack_roll_text, attr_attack_roll);
    const int d = k + 8 + static_cast<int>(attack_roll_text.size()) + 1;
    put_inside(window, 1, d, "|");

    piece* p = selected_piece;
    if (p == nullptr)
        return;
    put_inside(window, 1, d + 2, p->tag, ui_piece_tag_attribute(p, true) | static_cast<int>(A_BOLD));
    std::string description = ui_piece_description(p);
    if (p->is_creature) {
        const std::string abilities = ability_list_label(p, false);
        if (abilities != " ")
            description += abilities;
    }
    const int width = getmaxx(window) - 1 - (d + 4);
    if (width <= 0)
        return;
    if (text_columns(description) <= width) {
        ui_put_text(window, 1, d + 4, description);
        return;
    }
    // A description longer than the row is cut one column before the
    // border, where a reversed ">" says that it goes on, as in the event
    // row; Tab shows the piece whole. A wide character that would reach
    // that column is left out whole.
    ui_put_text(window, 1, d + 4, description, width - 1);
    put_text(window, 1, d + 4 + width - 1, ">", static_cast<int>(A_REVERSE));
}

// The shown part of the event line in the event row (row 3 of the info
// window), inside its borders: a line too long for the row shows one part
// at a time, with a reversed ">" in the row's last column while more
// follows and a reversed "<" in its first while some came before.
void draw_event_row(WINDOW* window, const std::string& line, int inside) {
    const std::vector<std::string> parts = ui_event_line_parts(line, inside);
    const int count = static_cast<int>(parts.size());
    shown_event_part = std::max(0, std::min(shown_event_part, count - 1));
    const bool before = shown_event_part > 0;
    const bool after = shown_event_part + 1 < count;
    const int column = before ? 2 : 1;
    const int room = inside - (column - 1) - (after ? 1 : 0);
    std::string text = cut_to_columns(parts[static_cast<size_t>(shown_event_part)], room);
    // Padded to the row's end, over a longer line shown before.
    const int text_width = text_columns(text);
    if (text_width < room)
        text.append(static_cast<size_t>(room - text_width), ' ');
    if (room > 0)
        ui_put_text(window, 3, column, text, room);
    if (before)
        put_text(window, 3, 1, "<", static_cast<int>(A_REVERSE));
    if (after)
        put_text(window, 3, inside, ">", static_cast<int>(A_REVERSE));
}

void draw_info_window(game_state* game) {
    if (info_window == nullptr)
        info_window = newwin(5, 7 * cell_width, 5 * cell_height, 0);
    WINDOW* window = info_window;
    if (window == nullptr)
        return;
    wmove(window, 0, 0);
    wclrtobot(window);
    box(window, 0, 0);
    wrefresh(window);
    // The blank row, no wider than the window's inside.
    const int inside = std::max(0, 7 * cell_width - 2);
    put_text(window, 1, 1, blank_line.substr(0, std::min<size_t>(blank_line.size(), static_cast<size_t>(inside))));
    wrefresh(window);
    doupdate();

    draw_status_row(game);
    mvwhline(window, 2, 1, ACS_HLINE, 7 * cell_width - 2);

    if (!event_lines.empty() && shown_event_line >= 0 && shown_event_line < static_cast<int>(event_lines.size()))
        draw_event_row(window, event_lines[static_cast<size_t>(shown_event_line)], inside);
}

}  // namespace

int ui_action_area_row() { return show_board ? 5 * cell_height + 5 : cell_height + 5; }

int ui_prompt_row() { return ui_action_area_row() + action_area_height + 1; }

int ui_event_row_width() { return std::max(1, 7 * cell_width - 2); }

void ui_put_text(WINDOW* window, int row, int column, const std::string& text, int columns) {
    if (window == nullptr || columns == 0)
        return;
    const std::string shown = screen_text(columns < 0 ? text : cut_to_columns(text, columns));
    mvwaddstr(window, row, column, shown.c_str());
}

std::vector<std::string> ui_event_line_parts(const std::string& line, int width) {
    if (text_columns(line) <= width || width < 3)
        return {line};
    // The first part leaves one column for the mark at its end; every later
    // one two, for the marks at both ends (the last needs only one, but
    // where its break falls must not depend on whether it is the last).
    return wrap_words(line, width - 2, width - 1);
}

int ui_event_line_part_count(int index) {
    if (index < 0 || index >= static_cast<int>(event_lines.size()))
        return 1;
    return static_cast<int>(ui_event_line_parts(event_lines[static_cast<size_t>(index)], ui_event_row_width()).size());
}

std::string ui_piece_description(const piece* p) {
    std::string text = p->name + " " + piece_cost_string(p);
    if (p->is_location)
        text += " <Location>";
    if (p->is_creature) {
        text += p->power == -1 ? std::string(" * ") : " " + std::to_string(p->power) + " ";
        text += p->defense == -1 ? std::string("*") : std::to_string(p->defense);
        text += p->life == -1 ? std::string("/*") : "/" + std::to_string(p->life);
    }
    return text;
}

void ui_draw_screen(game_state* game, const std::vector<action*>& actions, bool repaint_all,
                    const std::string& caption) {
    if (main_window == nullptr || game == nullptr)
        return;
    ui_make_room();
    const int area_row = ui_action_area_row();
    if (show_board) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                draw_cell(game, r, c);
        if (game->silver_player != nullptr)
            ui_draw_player_panel(&silver_panel_window, game, game->silver_player, 0, cell_width, 5 * cell_height);
        if (game->gold_player != nullptr)
            ui_draw_player_panel(&gold_panel_window, game, game->gold_player, 6 * cell_width, cell_width,
                                 5 * cell_height);
        draw_info_window(game);
    }

    // Without the board nothing lies above the action area but what is shown
    // over the screen for a while (the detail window, the dice box): the
    // main window is cleared from its top, so that the next update takes
    // their rows back too.
    wmove(main_window, show_board ? area_row : 0, 0);
    wclrtobot(main_window);
    if (actions.empty()) {
        // The whole terminal is cleared and rewritten from the screen image
        // at the next update.
        if (repaint_all)
            clearok(curscr, TRUE);
    } else {
        const int shown = ui_draw_action_list(game, std::vector<action*>(actions), caption, 0, area_row);
        const std::string prompt =
            caption + (shown < static_cast<int>(actions.size()) ? " choose an action (up/down arrows to scroll): "
                                                                : " choose an action: ");
        // Kept to the screen's width, on its own row, however wide the
        // name.
        put_text(main_window, ui_prompt_row(), 0, prompt, 0, getmaxx(main_window));
    }

    if (show_board && info_window != nullptr)
        wnoutrefresh(info_window);
    wnoutrefresh(main_window);
    doupdate();
}

void ui_draw_screen_if_room(game_state* game) {
    if (ui_terminal_has_room())
        ui_draw_screen(game, no_actions, false, "");
}

int ui_draw_action_list(game_state*, const std::vector<action*>& actions, const std::string&, int column, int row) {
    wmove(main_window, row, column);
    wclrtobot(main_window);
    const int count = static_cast<int>(actions.size());
    const int area = action_area_height;
    const int screen_width = getmaxx(main_window);

    // Each entry's rows: its number, then its text broken at blanks to the
    // room after the number, the rows after the first indented as far.
    const auto number_text = [](int j) { return " " + std::to_string(j) + ") "; };
    const auto entry_rows = [&](int j) {
        const action* a = actions[static_cast<size_t>(j)];
        const int text_column = column + 1 + static_cast<int>(number_text(j).size());
        return wrap_words(a != nullptr ? a->to_string() : std::string(), screen_width - text_column);
    };

    // The furthest the list can be scrolled: from there on the entries fill
    // the area. A null action ends the list early, as it does below.
    int listed = 0;
    while (listed < count && actions[static_cast<size_t>(listed)] != nullptr)
        ++listed;
    int last_start = listed;
    for (int used = 0; last_start > 0;) {
        const int rows = static_cast<int>(entry_rows(last_start - 1).size());
        if (used + rows > area)
            break;
        used += rows;
        --last_start;
    }
    action_scroll = std::min(action_scroll, std::min(last_start, std::max(0, listed - 1)));
    if (action_scroll < 0)
        action_scroll = 0;

    int used = 0;
    int shown = 0;
    int last_shown = -1;
    for (int j = action_scroll; j < listed && used < area; ++j) {
        const std::vector<std::string> rows = entry_rows(j);
        // An entry that does not fit below the others waits for a scroll;
        // one taller than the whole area shows as much as fits.
        if (used > 0 && used + static_cast<int>(rows.size()) > area)
            break;
        const std::string number = number_text(j);
        put_text(main_window, row + used, column + 1, number, static_cast<int>(A_BOLD));
        const int text_column = column + 1 + static_cast<int>(number.size());
        for (const std::string& text : rows) {
            if (used >= area)
                break;
            put_text(main_window, row + used, text_column, text, 0, std::max(0, screen_width - text_column));
            ++used;
        }
        ++shown;
        last_shown = j;
    }

    if (shown < count) {
        for (int i = 0; i < area; ++i) {
            const char* marker = "|";
            if (i == 0)
                marker = action_scroll == 0 ? "-" : "^";
            else if (i == area - 1)
                marker = last_shown == count - 1 ? "-" : "v";
            put_text(main_window, row + i, column, marker, static_cast<int>(A_REVERSE));
        }
    }
    return shown;
}
