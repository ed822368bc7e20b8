// A player's panel beside the board: name, victory, conquest and spawn
// points, and the pieces in the player's three off-board zones.

#include <algorithm>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "console/console_screen.h"
#include "console/console_state.h"
#include "console/text_columns.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

namespace {

int side_of(const game_state* game, const player* who) { return who == game->silver_player ? 0 : 1; }

// Writes the text from the column on, cut at the panel's right border and
// never left of its left one, so that a narrow panel keeps its frame.
void draw_inside(WINDOW* window, int row, int column, int width, const std::string& text) {
    column = std::max(1, column);
    const int room = width - 1 - column;
    if (room <= 0)
        return;
    ui_put_text(window, row, column, text, room);
}

// A header over a horizontal line, the text centred in the given column.
void draw_section_header(WINDOW* window, int row, int width, const char* text, int column) {
    mvwhline(window, row, 1, ACS_HLINE, width - 2);
    draw_inside(window, row, column, width, text);
}

// The row labels are cut to the inside of a narrow panel.
void draw_label(WINDOW* window, int row, int width, const std::string& text) {
    draw_inside(window, row, 1, width, text);
}

std::vector<piece*> pieces_of(const zone* z) { return z != nullptr ? z->pieces : std::vector<piece*>(); }

}  // namespace

int ui_panel_conquest_value(game_state* game, player* who) {
    // Cell values come from the rules file and may sit at the int limits:
    // summed wide, the shown value clamped.
    long long sum = 0;
    if (run_scores_conquest_for_claiming_checks(game->scores_conquest_for_claiming_checks, game, who)) {
        // A cell's own value counts once however many pieces hold it; the
        // claim bonus counts for every claiming piece.
        std::vector<const zone*> counted;
        for (piece* p : who->pieces) {
            zone* cell = p->zone;
            if (cell == nullptr || cell->id <= ZONE_GOLD_GRAVEYARD || !game->counts_for_conquest(cell, who))
                continue;
            if (!run_can_claim_checks(game->can_claim_checks, game, p))
                continue;
            sum += run_claim_conquest_bonus_modifiers(game->claim_conquest_bonus_modifiers, game, cell, p);
            bool seen = false;
            for (const zone* z : counted)
                seen = seen || z == cell;
            if (!seen) {
                counted.push_back(cell);
                sum += run_cell_conquest_modifiers(game->cell_conquest_modifiers, game, cell, who);
            }
        }
    }
    return clamp_to_int(sum + run_bonus_conquest_modifiers(game->bonus_conquest_modifiers, game, who));
}

void ui_draw_player_panel(WINDOW** slot, game_state* game, player* who, int column, int width, int height) {
    if (*slot == nullptr)
        *slot = newwin(height, width, 0, column);
    WINDOW* window = *slot;
    if (window == nullptr)
        return;
    wmove(window, 0, 0);
    wclrtobot(window);
    box(window, 0, 0);

    const int side = side_of(game, who);
    const int title = who->is_silver ? attr_silver_title : attr_gold_title;
    wattron(window, title);
    // A name wider than the panel's inside is cut there, between its
    // characters, not written over the border; it is centred by the columns
    // its characters take.
    const std::string name = cut_to_columns(who->name, std::max(0, width - 2));
    const int name_width = text_columns(name);
    ui_put_text(window, 1, std::max(1, width / 2 - name_width / 2), name, name_width);
    wattroff(window, title);
    mvwhline(window, 2, 1, ACS_HLINE, width - 2);

    draw_label(window, 3, width, "Victory");
    // Two digits end on the right border, as the row has always shown them.
    mvwaddstr(window, 3, std::max(1, width - 3), (" " + std::to_string(game->victory_points[side])).c_str());

    draw_label(window, 4, width, "Conquest");
    const int conquest = ui_panel_conquest_value(game, who);
    // A longer value (a negative one, or one of three digits) starts far
    // enough left to end inside the border.
    const std::string conquest_text = std::to_string(conquest);
    const int conquest_column =
        std::min(conquest < 10 ? width - 2 : width - 3, width - 1 - static_cast<int>(conquest_text.size()));
    draw_inside(window, 4, conquest_column, width, conquest_text);

    draw_label(window, 5, width, "Spawn");
    const std::string spawn =
        " " + std::to_string(who->spawn_pool != nullptr ? game->get_spawn_points(who) : 0) + "/" + std::to_string(game->bonus_spawn_points[side]);
    draw_inside(window, 5, width - 1 - static_cast<int>(spawn.size()), width, spawn);

    const int k = (height - 7) / 3;
    draw_section_header(window, 7, width, "Removed", (width - 7) / 2);
    ui_draw_piece_tags(8, 0, width, pieces_of(who->out_of_play), window, false);
    draw_section_header(window, k + 5, width, "Graveyard", (width - 9) / 2);
    ui_draw_piece_tags(k + 6, 0, width, pieces_of(who->graveyard), window, false);
    draw_section_header(window, 2 * k + 5, width, "Reserves", (width - 8) / 2);
    ui_draw_piece_tags(2 * k + 6, 0, width, pieces_of(who->reserves), window, false);

    wnoutrefresh(window);
}
