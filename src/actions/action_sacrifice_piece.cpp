#include "actions/action_sacrifice_piece.h"

#include "game/piece.h"

action_sacrifice_piece::action_sacrifice_piece()
    : piece(nullptr), sacrificed_from(nullptr), sacrificed(false) {
    type_id = class_type_id;
}

void action_sacrifice_piece::init(::player* acting, ::piece* target, const std::string& text) {
    player = acting;
    piece = target;
    parent = nullptr;
    sacrificed = false;
    sacrificed_from = nullptr;
    source_text = text;
}

bool action_sacrifice_piece::equals(const action& other) const {
    const action_sacrifice_piece* that = dynamic_cast<const action_sacrifice_piece*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece == nullptr || that->piece == nullptr) {
        if (piece != that->piece) return false;
    } else if (piece->name != that->piece->name) {
        return false;
    }
    if (source_text != that->source_text) return false;
    return action::equals(other);
}

std::string action_sacrifice_piece::to_string() const {
    const std::string& name = piece->display_name;
    if (piece->controller == player) return source_text + ": Sacrifice piece " + name;
    return source_text + ": Choose to sacrifice piece " + name;
}
