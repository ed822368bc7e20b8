// The detail window of a piece: everything about it as the rules give it
// now, drawn over the board.

#include <string>
#include <vector>

#include <curses.h>

#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/venom_mechanic.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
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

// Writes an ability's label from (row, 1), letting it run on over the next
// rows; answers the row after the label and one empty row.
int put_ability(WINDOW* window, int row, int columns, ability* a) {
    const std::string label = ability_label(a, true, false);
    mvwaddstr(window, row, 1, label.c_str());
    return row + static_cast<int>(label.size()) / columns + 2;
}

}  // namespace

WINDOW* ui_draw_piece_details(game_state* game, piece* p) {
    const int columns = 3 * static_cast<int>(p->name.size()) + 4;
    const int rows = 5 * (cell_height + 1) + action_area_height - 3;
    WINDOW* window = newwin(rows, columns, 2, (7 * cell_width - columns) / 2);
    if (window == nullptr)
        return nullptr;
    box(window, 0, 0);

    const int name_attribute = ui_piece_tag_attribute(p, p == selected_piece) | static_cast<int>(A_BOLD);
    wattron(window, name_attribute);
    mvwaddstr(window, 1, (columns - static_cast<int>(p->name.size())) / 2, p->name.c_str());
    wattroff(window, name_attribute);

    int r = 3;
    if (p->is_location) {
        mvwaddstr(window, 3, 1, "Location");
        r = 4;
    }
    if (p->is_creature) {
        const int power = run_power_modifiers(game->power_modifiers, game, p);
        const int defense = run_defense_modifiers(game->defense_modifiers, game, p);
        const int life = run_life_modifiers(game->life_modifiers, game, p);
        mvwaddstr(window, r, 1, "Creature");
        mvwaddstr(window, r + 1, 1, std::to_string(power).c_str());
        mvwaddstr(window, r + 2, 1, (std::to_string(defense) + "/" + std::to_string(life)).c_str());
        r += 3;
    }
    mvwaddstr(window, r, 1, piece_cost_string(p).c_str());

    int q = r + 1;
    if (p->rarity != 0) {
        q = r + 2;
        mvwaddstr(window, q, 1, vocabulary_text(rarity_display_names, p->rarity).c_str());
    }
    if (p->set != 0) {
        ++q;
        mvwaddstr(window, q, 1, vocabulary_text(set_display_names, p->set).c_str());
    }
    if (p->number > 0) {
        ++q;
        mvwaddstr(window, q, 1, ("#" + std::to_string(p->number)).c_str());
    }
    if (p->is_unique) {
        ++q;
        mvwaddstr(window, q, 1, ("Unique " + p->unique_name).c_str());
    }

    std::vector<int> aspects;
    run_aspect_modifiers(game->aspect_modifiers, game, p, aspects);
    mvwaddstr(window, q + 1, 1, vocabulary_texts(aspect_display_names, aspects).c_str());
    std::vector<int> lineages;
    run_lineage_modifiers(game->lineage_modifiers, game, p, lineages);
    mvwaddstr(window, q + 2, 1, vocabulary_texts(lineage_display_names, lineages).c_str());

    int t = q + 4;
    std::vector<static_ability*> statics;
    run_static_abilities_modifiers(game->static_abilities_modifiers, game, p, statics);
    for (static_ability* a : statics)
        t = put_ability(window, t, columns, a);
    std::vector<activated_ability*> activated;
    run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, p, activated);
    for (activated_ability* a : activated)
        t = put_ability(window, t, columns, a);
    std::vector<triggered_ability*> triggered;
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, triggered);
    for (triggered_ability* a : triggered)
        t = put_ability(window, t, columns, a);

    mvwaddstr(window, t + 2, 1, p->flavor_text.c_str());
    const int f = t + 2 + static_cast<int>(p->flavor_text.size()) / columns;
    if (p->is_creature) {
        mvwaddstr(window, f + 1, 1, ("Current damage: " + std::to_string(game->get_damage(p))).c_str());
        mvwaddstr(window, f + 2, 1,
                  ("Current venom:  " + std::to_string(venom_mechanic::get_venom_points(game, p))).c_str());
    }
    wrefresh(window);
    return window;
}
