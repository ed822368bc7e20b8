/*
 * Grants aspects to one piece for a while. init stores the piece, the piece's incarnation and a
 * copy of the aspects. execute registers hook_function in the modify layer of the game state's
 * aspect list, and expire unregisters it. While the hook is registered, it adds the aspects
 * whenever that piece is asked about during the same incarnation.
 */
#include "effects/effect_gain_aspects.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_gain_aspects::effect_gain_aspects() : piece(nullptr), incarnation(0) {
    type_id = class_type_id;
    description = "Gain aspect(s)";
    hook_function = [this](std::vector<int>& current, game_state* game, ::piece* p) {
        return hook(current, game, p);
    };
}

void effect_gain_aspects::init(::player* controller, action* source_, const std::vector<int>& aspects_,
                               ::piece* piece_) {
    init_base(controller, source_);
    piece = piece_;
    aspects.assign(aspects_.begin(), aspects_.end());
    incarnation = piece_->incarnation;
}

bool effect_gain_aspects::execute(game_state* game, action_group_list&) {
    register_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void effect_gain_aspects::expire(game_state* game, int) {
    unregister_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
}

std::string effect_gain_aspects::to_string() const { return "Resolve " + description; }

bool effect_gain_aspects::hook(std::vector<int>& current, game_state*, ::piece* p) {
    // Both the pointer and the incarnation must match. For example, if init saw incarnation 3 and
    // the piece has since re-entered play with 4, the hook adds nothing and answers false.
    if (p != piece || p->incarnation != incarnation) return false;
    bool added = false;
    for (int aspect : aspects) {
        // Aspects already in the list are skipped, so none is added twice. If every granted aspect
        // is present, added stays false.
        if (std::find(current.begin(), current.end(), aspect) != current.end()) continue;
        current.push_back(aspect);
        added = true;
    }
    return added;
}
