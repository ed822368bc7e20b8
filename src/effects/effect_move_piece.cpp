#include "effects/effect_move_piece.h"

#include <cstring>
#include <string>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

effect_move_piece::effect_move_piece() : piece(nullptr), destination(nullptr), incarnation(0) {
    type_id = class_type_id;
}

void effect_move_piece::init(::player* controller, action* source_, ::piece* piece_, zone* destination_) {
    init_base(controller, source_);
    piece = piece_;
    destination = destination_;
    incarnation = piece->incarnation;
    // Built in place, so that a reused object keeps its text's storage: sized
    // once, then the five parts copied in, which costs one string call
    // instead of one per part (gambits build a move per adjacent cell).
    const std::string& name = piece->display_name;
    const std::string& cell = destination->name;
    const std::size_t head = sizeof("Move ") - 1;
    const std::size_t middle = sizeof(" to [") - 1;
    description.resize(head + name.size() + middle + cell.size() + 1);
    char* out = &description[0];
    std::memcpy(out, "Move ", head);
    out += head;
    std::memcpy(out, name.data(), name.size());
    out += name.size();
    std::memcpy(out, " to [", middle);
    out += middle;
    std::memcpy(out, cell.data(), cell.size());
    out += cell.size();
    *out = ']';
}

bool effect_move_piece::execute(game_state* game, action_group_list&) {
    if (piece->zone == destination) return false;
    // The source's text labels the line of the move, which only a game that
    // nobody searches shows.
    if (game->anyone_searching() || source == nullptr) {
        game->move_piece(piece, piece->zone, destination, false, nullptr);
    } else {
        const std::string reason = source->to_string();
        game->move_piece(piece, piece->zone, destination, false, reason.c_str());
    }
    return false;
}

bool effect_move_piece::equals(const action& other) const {
    const effect_move_piece* that = dynamic_cast<const effect_move_piece*>(&other);
    if (that == nullptr) return effect::equals(other);
    // A piece is the same by its shown name and its stay in play, never by
    // its address.
    if (piece->display_name != that->piece->display_name) return false;
    if (incarnation != that->incarnation) return false;
    if (destination->id != that->destination->id) return false;
    return effect::equals(other);
}
