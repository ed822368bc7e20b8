// The pieces' tags as the board cells and the player panels show them.

#include <algorithm>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "console/console_screen.h"
#include "console/console_state.h"
#include "game/piece.h"

// With a positive cost in exactly one aspect the tag takes that aspect's colour pair; with none it
// takes the no-aspect pair.
int ui_piece_tag_attribute(const piece* p, bool selected) {
    int count = 0;
    int attribute = selected ? attr_no_aspect_selected : attr_no_aspect;
    if (p->aspect_cost_valor > 0) {
        ++count;
        attribute = selected ? attr_valor_selected : attr_valor;
    }
    if (p->aspect_cost_fear > 0) {
        ++count;
        attribute = selected ? attr_fear_selected : attr_fear;
    }
    if (p->aspect_cost_passion > 0) {
        ++count;
        attribute = selected ? attr_passion_selected : attr_passion;
    }
    if (p->aspect_cost_madness > 0) {
        ++count;
        attribute = selected ? attr_madness_selected : attr_madness;
    }
    // Two or more aspects override whichever single colour was set last. For example, fear 1 and
    // madness 2 give a count of 2, so the multi-aspect pair is used.
    if (count > 1)
        attribute = selected ? attr_multi_aspect_selected : attr_multi_aspect;
    // The underline is added to the colour, so a location keeps its aspect colour.
    if (p->is_location)
        attribute |= static_cast<int>(A_UNDERLINE);
    return attribute;
}

void ui_draw_piece_tags(int row, int column, int width, const std::vector<piece*>& pieces, WINDOW* window,
                        bool centre) {
    if (window == nullptr)
        return;
    // Sorted by the stable index, so that tags keep their places whatever
    // order the zone's list has; the caller's list is not touched.
    std::vector<piece*> sorted(pieces);
    std::stable_sort(sorted.begin(), sorted.end(), [](const piece* a, const piece* b) { return a->index < b->index; });

    const int count = static_cast<int>(sorted.size());
    // Each tag takes two columns. For example, 3 tags in a width of 10 take 6 columns, which
    // shifts the start right by 2.
    if (centre && 2 * count < width)
        column += (width - 2 * count) / 2;

    int line = 0;
    int next_slot = 0;
    for (const piece* p : sorted) {
        int slot = next_slot;
        // A slot is used only while room remains after it. With a width of 10, slots 0, 2, 4 and 6
        // fill a row, and the fifth tag wraps, since 8 + 2 is not below 10.
        if (next_slot + 2 < width) {
            next_slot += 2;
        } else {
            ++line;
            slot = 0;
            next_slot = 2;
        }
        const int attribute = ui_piece_tag_attribute(p, p == selected_piece);
        wattron(window, attribute);
        // The + 1 steps past the window's left border.
        mvwaddstr(window, row + line, column + 1 + slot, p->tag.c_str());
        wattroff(window, attribute);
    }
}
