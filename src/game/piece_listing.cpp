/*
 * Prints a piece's card text to standard output, one item per line, in a fixed order. Lineage, set
 * and rarity are ints turned into display names through tables, with "Unknown" for a value outside
 * the table, so a bad value in a definition file still prints. Ability lines come from each
 * ability's long label.
 */
#include "game/piece_listing.h"

#include <cstdio>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "foundation/name_tables.h"
#include "game/piece.h"

namespace {

// The display text of a value, or "Unknown" for one the table does not hold.
const char* display_text(const std::vector<std::string>& table, int value)
{
    // Negative values are refused before the cast, which would otherwise turn them into huge
    // indexes; value 5 in a four-entry table gives "Unknown".
    if (value < 0 || static_cast<std::size_t>(value) >= table.size())
        return "Unknown";
    // The pointer stays valid only while the table's string is unchanged.
    return table[static_cast<std::size_t>(value)].c_str();
}

template <typename Kind>
void print_ability_labels(const std::vector<Kind*>& abilities)
{
    for (const Kind* a : abilities)
        std::printf("%s\n", ability_label(a, true, false).c_str());
}

} // namespace

void print_piece(const piece* p)
{
    std::printf("%s\n", p->name.c_str());
    if (p->is_unique)
        std::printf("Unique %s\n", p->unique_name.c_str());
    for (int lineage : p->lineages)
        std::printf("%s\n", display_text(lineage_display_names, lineage));
    std::printf("%s\n", piece_cost_string(p).c_str());
    // Power 3, defense 2 and life 4 print "3 2|4"; a non-creature gets no stats line.
    if (p->is_creature)
        std::printf("%d %d|%d\n", p->power, p->defense, p->life);
    // The two flags are tested apart, so a piece with both set prints both lines.
    if (p->is_location)
        std::printf("Location\n");
    // The long label of each ability: static, then activated, then
    // triggered, each list in order.
    print_ability_labels(p->static_abilities);
    print_ability_labels(p->activated_abilities);
    print_ability_labels(p->triggered_abilities);
    if (!p->flavor_text.empty())
        std::printf("%s\n", p->flavor_text.c_str());
    std::printf("%s\n", display_text(set_display_names, p->set));
    std::printf("%s\n", display_text(rarity_display_names, p->rarity));
    // Flushes so the listing is out at once even when stdout is buffered.
    std::fflush(stdout);
}
