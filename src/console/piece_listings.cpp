#include "console/piece_listings.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// The condition text form is read by the condition parser, which the engine
// does not provide yet; until it does these listings print nothing.

void print_matching_piece_names(const char*) { std::fflush(stdout); }

void print_matching_pieces(const char*) { std::fflush(stdout); }
