#include "effects/effect_move_pieces.h"

#include <cstddef>
#include <string>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

effect_move_pieces::effect_move_pieces() : destination(nullptr) { type_id = class_type_id; }

void effect_move_pieces::init(::player* controller, action* source_, const std::vector<piece*>& pieces_,
                              zone* destination_) {
    init_base(controller, source_);
    // Copied into the storage the object already has.
    pieces.assign(pieces_.begin(), pieces_.end());
    destination = destination_;
    incarnations.clear();
    description.assign("Move ");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        incarnations.push_back(pieces[i]->incarnation);
        if (i > 0) description.append(", ");
        description.append(pieces[i]->display_name);
    }
    description.append(" to [");
    description.append(destination->name);
    description.append("]");
}

bool effect_move_pieces::execute(game_state* game, action_group_list&) {
    for (piece* p : pieces) {
        if (p->zone == destination) continue;
        if (game->anyone_searching() || source == nullptr) {
            game->move_piece(p, p->zone, destination, false, nullptr);
        } else {
            // Taken afresh for every move: the moves before may have changed
            // what the source says.
            const std::string reason = source->to_string();
            game->move_piece(p, p->zone, destination, false, reason.c_str());
        }
    }
    return false;
}

bool effect_move_pieces::equals(const action& other) const {
    const effect_move_pieces* that = dynamic_cast<const effect_move_pieces*>(&other);
    if (that == nullptr) return effect::equals(other);
    // Every pair of a piece of the other list and a piece of this one that
    // is the same piece counts once against this list's length.
    long unmatched = static_cast<long>(pieces.size());
    for (std::size_t t = 0; t < that->pieces.size(); ++t) {
        for (std::size_t o = 0; o < pieces.size(); ++o) {
            if (that->pieces[t]->display_name == pieces[o]->display_name &&
                that->incarnations[t] == incarnations[o]) {
                --unmatched;
            }
        }
    }
    if (unmatched != 0 || destination->id != that->destination->id) return false;
    return effect::equals(other);
}
