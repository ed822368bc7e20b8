/*
 * Builds pieces with defaults that their definition files override, and gives the orderings and
 * cost text used for pieces. Sorting by name compares display names, while piece_index_less orders
 * by the stable index given at warband load.
 */
#include "game/piece.h"

#include <functional>

#include "foundation/enumerations.h"
#include "game/ability_load_store.h"
#include "game/aspect_letters.h"
#include "game/piece_index_less.h"

// A creature costing 1 with defense and life 1; index -1 marks a piece not yet placed in the
// warbands.
piece::piece(const std::string& name)
    : owner(nullptr),
      controller(nullptr),
      zone(nullptr),
      is_creature(true),
      is_location(false),
      spawn_cost(1),
      aspect_cost_passion(0),
      aspect_cost_valor(0),
      aspect_cost_madness(0),
      aspect_cost_fear(0),
      is_unique(false),
      power(0),
      defense(1),
      life(1),
      name(name),
      display_name(name),
      index(-1),
      incarnation(0),
      rarity(0),
      set(0),
      number(0) {}

piece::~piece() {}

void piece::set_name(const std::string& new_display_name) {
    display_name = new_display_name;
}

bool piece::has_several_aspects() const {
    // Each comparison adds 0 or 1; valor 2, fear 0, madness 1 and passion 0 add up to 2, so true.
    int non_zero = (aspect_cost_valor != 0) + (aspect_cost_fear != 0) +
                   (aspect_cost_madness != 0) + (aspect_cost_passion != 0);
    return non_zero >= 2;
}

void piece::build_aspects() {
    if (aspect_cost_valor > 0) aspects.push_back(ASPECT_VALOR);
    if (aspect_cost_fear > 0) aspects.push_back(ASPECT_FEAR);
    if (aspect_cost_madness > 0) aspects.push_back(ASPECT_MADNESS);
    if (aspect_cost_passion > 0) aspects.push_back(ASPECT_PASSION);
}

bool piece_name_less(const piece* a, const piece* b) {
    // std::string::compare uses char_traits<char>, which compares as
    // unsigned bytes and puts a prefix first.
    return a->display_name.compare(b->display_name) < 0;
}

std::string piece_cost_string(const piece* p) {
    std::string text;
    // Zero or any other negative cost writes no number, so a cost of 0 with one fear shows just
    // the letter.
    if (p->spawn_cost == -1) {
        text = "*";
    } else if (p->spawn_cost > 0) {
        text = std::to_string(p->spawn_cost);
    }
    text += aspect_letters(p->aspect_cost_valor, p->aspect_cost_fear,
                           p->aspect_cost_madness, p->aspect_cost_passion);
    return text;
}

bool piece_index_less::operator()(const piece* a, const piece* b) const {
    if (a == b) return false;
    // A null pointer sorts before every piece.
    if (a == nullptr || b == nullptr) return a == nullptr;
    if (a->index != b->index) return a->index < b->index;
    // Pieces with equal indexes, such as two at -1, fall back to std::less, which orders any two
    // pointers totally.
    return std::less<const piece*>()(a, b);
}
