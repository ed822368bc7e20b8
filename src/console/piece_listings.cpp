#include "console/piece_listings.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "conditions/condition.h"
#include "conditions/condition_text.h"
#include "console/run_options.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "game/piece_listing.h"

namespace {

// Builds the primary game state the full listings need: its constructor
// indexes the piece files and builds the name tables and the configuration
// that reading a piece file relies on. No log file is open yet, so its log
// lines would land in the listing: they are silenced while it is built.
void build_listing_game() {
    log_quiet = true;
    current_game = new game_state(false);
}

}  // namespace

void print_piece_names() {
    for (const std::string& name : list_piece_names())
        std::printf("%s\n", name.c_str());
    std::fflush(stdout);
}

void print_all_pieces() {
    build_listing_game();
    log_quiet = false;
    for (const std::string& name : list_piece_names()) {
        const std::unique_ptr<piece> p(load_piece_by_name(name));
        if (p == nullptr) {
            std::printf("Lookup of %s failed...\n", name.c_str());
        } else {
            print_piece(p.get());
            std::printf("\n");
        }
        std::fflush(stdout);
    }
}

// The conditions of the expression, kept until the program ends (the list
// is never destroyed, so neither are they).
condition_list* listing_conditions = nullptr;

namespace {

// Lists every known piece that passes all the conditions of the expression,
// tested in order without an ability: by name alone, or in full with an
// empty line after each.
void print_matching(const char* condition_text, bool in_full) {
    build_listing_game();
    const std::string expression = condition_text != nullptr ? condition_text : "";
    listing_conditions = new condition_list(parse_condition_string(expression));
    const condition_list& conditions = *listing_conditions;
    if (conditions.empty()) {
        std::printf("No valid conditions specified in %s\n", expression.c_str());
        std::fflush(stdout);
        return;
    }
    log_quiet = false;
    for (const std::string& name : list_piece_names()) {
        const std::unique_ptr<piece> p(load_piece_by_name(name));
        if (p == nullptr) {
            std::printf("Lookup of %s failed...\n", name.c_str());
            continue;
        }
        // As a warband does, so that the aspect conditions see the piece's
        // aspects.
        p->build_aspects();
        if (!piece_conditions_met(conditions, current_game, nullptr, p.get())) continue;
        if (in_full) {
            print_piece(p.get());
            std::printf("\n");
        } else {
            std::printf("%s\n", name.c_str());
        }
    }
    std::fflush(stdout);
}

}  // namespace

void print_matching_piece_names(const char* condition_text) { print_matching(condition_text, false); }

void print_matching_pieces(const char* condition_text) { print_matching(condition_text, true); }
