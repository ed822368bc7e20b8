// The marks that damage leaves on pieces: which pieces are disrupted and
// which destroyed once damage has been assigned, in combat or outside it,
// and the lists of the marked pieces.

#include <algorithm>
#include <vector>

#include "actions/action_mark_for_destruction.h"
#include "actions/action_mark_for_disruption.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

void game_state::mark_damaged_pieces(std::vector<piece*>* handled, std::vector<action*>& choices) {
    choices.clear();
    // The map is ordered by piece index, so the walk replays identically.
    // Marking changes only the mark lists and the handled list, never the
    // map, so the walk is not disturbed.
    for (ptr_int_map::const_iterator it = damage.begin(); it != damage.end(); ++it) {
        piece* p = it->first;
        const int amount = it->second;
        if (std::find(handled->begin(), handled->end(), p) != handled->end()) continue;
        // Only a piece in a cell can be disrupted or destroyed; damage left
        // on a piece that has left the board would otherwise mark it again
        // after every resolution and the handling would never end.
        if (p->zone == nullptr || p->zone->id <= ZONE_GOLD_GRAVEYARD) continue;

        // Both thresholds first, defense before life, then the checks, each
        // asked only when its threshold is reached.
        const int defense = run_defense_modifiers(defense_modifiers, this, p);
        const int life = run_life_modifiers(life_modifiers, this, p);
        const bool may_disrupt = amount >= defense && run_can_be_disrupted_checks(can_be_disrupted_checks, this, p);
        const bool may_destroy = amount >= life && run_can_be_destroyed_checks(can_be_destroyed_checks, this, p);
        player* chooser = p->controller->opponent;

        if (may_disrupt && may_destroy) {
            // The chosen action marks the piece and adds it to handled.
            action_mark_for_disruption* disrupt = take_pooled<action_mark_for_disruption>();
            action_mark_for_destruction* destroy = take_pooled<action_mark_for_destruction>();
            disrupt->init(chooser, p, handled);
            destroy->init(chooser, p, chooser, handled);
            choices.push_back(disrupt);
            choices.push_back(destroy);
        } else if (may_disrupt) {
            mark_for_disruption(p);
            journal_piece_list(STATE_CHANGE_OP_ADD, handled, p);
        } else if (may_destroy) {
            mark_for_destruction(p, chooser);
            journal_piece_list(STATE_CHANGE_OP_ADD, handled, p);
        }
        // Neither: the piece stays unhandled and is measured again next time.
    }
}

std::vector<piece*> game_state::get_pieces_marked_for_disruption(player* pl) {
    std::vector<piece*> result;
    for (piece* p : marked_for_disruption) {
        if (pl == nullptr || p->controller == pl) result.push_back(p);
    }
    return result;
}

std::vector<piece*> game_state::get_pieces_marked_for_destruction(player* pl) {
    // Filtered by controller, not by the player credited with the destruction.
    std::vector<piece*> result;
    for (int side = 0; side < 2; ++side) {
        for (piece* p : marked_for_destruction[side]) {
            if (pl == nullptr || p->controller == pl) result.push_back(p);
        }
    }
    return result;
}
