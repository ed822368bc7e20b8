#include "journal/hooks/piece_destruction.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

namespace {

// The disruptions running on this thread, innermost first. Each call of
// resolve_piece_disruption links a node on its own stack for its duration,
// so a nested call for the same piece of the same game can tell that an
// outer call will tell the layer-2 hooks. Each game state belongs to one
// thread, so a per-thread chain sees every nesting of its games.
struct running_disruption {
    const game_state* game;
    const piece* disrupted;
    const running_disruption* outer;
};

thread_local const running_disruption* innermost_disruption = nullptr;

bool already_disrupting(const game_state* game, const piece* p) {
    for (const running_disruption* d = innermost_disruption; d != nullptr; d = d->outer) {
        if (d->game == game && d->disrupted == p) return true;
    }
    return false;
}

// Links the node on entry and unlinks it on every exit, a thrown one too.
class disruption_scope {
public:
    disruption_scope(const game_state* game, const piece* p) : node_{game, p, innermost_disruption} {
        innermost_disruption = &node_;
    }
    ~disruption_scope() { innermost_disruption = node_.outer; }
    disruption_scope(const disruption_scope&) = delete;
    disruption_scope& operator=(const disruption_scope&) = delete;

private:
    running_disruption node_;
};

// The texts of the destruction and disruption events, which are raised in a
// search too. Each is written into a string kept per thread and per nesting
// level, so that a warm search builds them without allocating, and a
// destruction raised from a listener of another one leaves the text that
// the outer listeners are still reading alone. A deque keeps the outer
// strings in place when a deeper level is first reached.
class event_text_scope {
public:
    event_text_scope() : level_(depth()++) {
        if (texts().size() <= level_) texts().emplace_back();
        texts()[level_].clear();
    }
    ~event_text_scope() { --depth(); }
    event_text_scope(const event_text_scope&) = delete;
    event_text_scope& operator=(const event_text_scope&) = delete;

    std::string& text() { return texts()[level_]; }

private:
    static std::size_t& depth() {
        thread_local std::size_t level = 0;
        return level;
    }
    static std::deque<std::string>& texts() {
        thread_local std::deque<std::string> kept;
        return kept;
    }
    std::size_t level_;
};

}  // namespace

void resolve_piece_destruction(hook_list<destruction_replacement_hook>& list, game_state* game, piece* p,
                               action_destroy* act, player* destroyer) {
    // Every replacement is called, whatever the earlier ones did.
    bool replaced = false;
    ability* replacing_ability = nullptr;
    const std::vector<destruction_replacement_hook*>& replace = list.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < replace.size(); ++i) {
        if ((*replace[i])(game, false, p, destroyer, act, &replacing_ability)) {
            replaced = true;
            note_hook_answer(game, replace[i]);
        }
    }
    if (replaced) return;

    zone* from = p->zone;
    player* owner = p->owner;
    int spawn = run_spawn_for_destroyed_modifiers(game->spawn_for_destroyed_modifiers, game, p);
    // Destroying a piece of one's own control earns nobody conquest.
    int conquest = 0;
    if (p->controller != destroyer) {
        conquest = run_conquest_for_destroyed_modifiers(game->conquest_for_destroyed_modifiers, game, p);
    }
    if (spawn > 0) game->add_bonus_spawn_points(owner, spawn);
    if (conquest > 0) game->add_bonus_conquest(owner->opponent, conquest);
    game->move_piece_to_graveyard(p);

    event_info_piece_destroyed record(p, from, destroyer);
    event_text_scope scope;
    std::string& text = scope.text();
    text.append(p->display_name).append(" destroyed by ").append(destroyer->name);
    event_entity::raise_event(EVENT_ID_PIECE_DESTROYED, game, text, &record);
}

void resolve_piece_disruption(hook_list<piece_disrupted_hook>& list, game_state* game, piece* p,
                              zone* destination) {
    bool nested = already_disrupting(game, p);
    disruption_scope scope(game, p);

    bool taken_over = false;
    const std::vector<piece_disrupted_hook*>& replace = list.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < replace.size(); ++i) {
        if ((*replace[i])(game, p, destination)) {
            taken_over = true;
            note_hook_answer(game, replace[i]);
        }
    }

    if (!taken_over) {
        zone* from = p->zone;
        if (run_can_move_checks(game->can_move_checks, game, p->controller, p)) {
            game->move_piece(p, from, destination, false, nullptr);
            event_info_piece_disrupted record(p, from, destination, 0);
            event_text_scope scope;
            std::string& text = scope.text();
            text.append("Piece ").append(p->display_name).append(" disrupted to ").append(destination->name);
            event_entity::raise_event(EVENT_ID_PIECE_DISRUPTED_MOVED, game, text, &record);
        } else {
            event_info_piece_disrupted record(p, from, from, 0);
            event_text_scope scope;
            std::string& text = scope.text();
            text.append("Piece ").append(p->display_name).append(" disrupted but not moved");
            event_entity::raise_event(EVENT_ID_PIECE_DISRUPTED_NO_MOVE, game, text, &record);
        }
    }

    // The hooks that react to a disruption hear of it once, after the
    // outermost call has finished its work.
    if (nested) return;
    const std::vector<piece_disrupted_hook*>& react = list.layers[HOOK_LAYER_RESTRICT];
    for (std::size_t i = 0; i < react.size(); ++i) {
        if ((*react[i])(game, p, destination)) note_hook_answer(game, react[i]);
    }
}
