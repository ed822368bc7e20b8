// The detail window of a piece: everything about it as the rules give it
// now, drawn over the board.

#include <algorithm>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/venom_mechanic.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/text_columns.h"
#include "console/text_wrapping.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

// The text a vocabulary table shows for a value; empty outside the table.
std::string vocabulary_text(const std::vector<std::string>& names, int value) {
    if (value < 0 || value >= static_cast<int>(names.size()))
        return std::string();
    return names[static_cast<size_t>(value)];
}

// Each value's vocabulary text followed by a space.
std::string vocabulary_texts(const std::vector<std::string>& names, const std::vector<int>& values) {
    std::string text;
    for (int value : values)
        text += vocabulary_text(names, value) + " ";
    return text;
}

// The detail window's texts, laid out for a window of the given columns:
// each text starts at column 1 and is broken at blanks to the window's
// inside, so that nothing runs over the border.
struct detail_layout {
    struct text_row {
        int row;
        std::string text;
    };
    int inside;
    std::vector<text_row> rows;

    explicit detail_layout(int columns) : inside(std::max(1, columns - 2)) {}

    // Writes the text from the row on; answers the number of rows it takes.
    int put(int row, const std::string& text) {
        const std::vector<std::string> lines = wrap_words(text, inside);
        for (size_t i = 0; i < lines.size(); ++i)
            rows.push_back({row + static_cast<int>(i), lines[i]});
        return static_cast<int>(lines.size());
    }

    int last_row() const { return rows.empty() ? 0 : rows.back().row; }
};

// Lays out everything below the name for a window of the given columns.
detail_layout lay_out_details(game_state* game, piece* p, int columns) {
    detail_layout layout(columns);
    int r = 3;
    if (p->is_location) {
        layout.put(3, "Location");
        r = 4;
    }
    if (p->is_creature) {
        const int power = run_power_modifiers(game->power_modifiers, game, p);
        const int defense = run_defense_modifiers(game->defense_modifiers, game, p);
        const int life = run_life_modifiers(game->life_modifiers, game, p);
        layout.put(r, "Creature");
        layout.put(r + 1, std::to_string(power));
        layout.put(r + 2, std::to_string(defense) + "/" + std::to_string(life));
        r += 3;
    }
    // One row left empty after the cost.
    int q = r + layout.put(r, piece_cost_string(p)) + 1;
    if (p->rarity != 0)
        q += layout.put(q, vocabulary_text(rarity_display_names, p->rarity));
    if (p->set != 0)
        q += layout.put(q, vocabulary_text(set_display_names, p->set));
    if (p->number > 0)
        q += layout.put(q, "#" + std::to_string(p->number));
    if (p->is_unique)
        q += layout.put(q, "Unique " + p->unique_name);

    std::vector<int> aspects;
    run_aspect_modifiers(game->aspect_modifiers, game, p, aspects);
    q += layout.put(q, vocabulary_texts(aspect_display_names, aspects));
    std::vector<int> lineages;
    run_lineage_modifiers(game->lineage_modifiers, game, p, lineages);
    q += layout.put(q, vocabulary_texts(lineage_display_names, lineages));

    // Each ability's label with its rules text, one empty row after each.
    int t = q + 1;
    const auto put_ability = [&](const ability* a) { t += layout.put(t, ability_label(a, true, false)) + 1; };
    std::vector<static_ability*> statics;
    run_static_abilities_modifiers(game->static_abilities_modifiers, game, p, statics);
    for (static_ability* a : statics)
        put_ability(a);
    std::vector<activated_ability*> activated;
    run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, p, activated);
    for (activated_ability* a : activated)
        put_ability(a);
    std::vector<triggered_ability*> triggered;
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, triggered);
    for (triggered_ability* a : triggered)
        put_ability(a);

    const int f = t + 2 + layout.put(t + 2, p->flavor_text) - 1;
    if (p->is_creature) {
        layout.put(f + 1, "Current damage: " + std::to_string(game->get_damage(p)));
        layout.put(f + 2, "Current venom:  " + std::to_string(venom_mechanic::get_venom_points(game, p)));
    }
    return layout;
}

}  // namespace

WINDOW* ui_draw_piece_details(game_state* game, piece* p) {
    // Without the board the screen may be lower than the window (-U on a
    // lower terminal): the window then ends at the screen's last row.
    const int screen_height = main_window != nullptr ? getmaxy(main_window) : screen_rows;
    const int rows = std::min(5 * (cell_height + 1) + action_area_height - 3, screen_height - 2);
    // The window is as wide as the screen allows with it centred over the
    // board: a long name (three times its length is the window's width)
    // narrows it to that, and a piece with more to say than the window holds
    // widens it up to that, so that nothing is lost at its bottom border.
    const int board_width = 7 * cell_width;
    const int widest = std::min({screen_columns, board_width, 2 * screen_columns - board_width});
    const int name_columns = text_columns(p->name);
    int columns = std::min(3 * name_columns + 4, widest);
    detail_layout layout = lay_out_details(game, p, columns);
    while (layout.last_row() > rows - 2 && columns < widest) {
        ++columns;
        layout = lay_out_details(game, p, columns);
    }
    WINDOW* window = newwin(rows, columns, 2, (board_width - columns) / 2);
    if (window == nullptr)
        return nullptr;
    box(window, 0, 0);

    const int name_attribute = ui_piece_tag_attribute(p, p == selected_piece) | static_cast<int>(A_BOLD);
    wattron(window, name_attribute);
    ui_put_text(window, 1, std::max(1, (columns - name_columns) / 2), p->name, columns - 2);
    wattroff(window, name_attribute);

    for (const detail_layout::text_row& text : layout.rows) {
        if (text.row <= rows - 2)
            ui_put_text(window, text.row, 1, text.text, columns - 2);
    }
    // What does not fit even so is cut; a reversed "v" in the last row's
    // corner says so.
    if (layout.last_row() > rows - 2) {
        wattron(window, A_REVERSE);
        mvwaddstr(window, rows - 2, columns - 2, "v");
        wattroff(window, A_REVERSE);
    }
    wrefresh(window);
    return window;
}
