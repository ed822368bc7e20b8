/*
 * Runs the lineage form of Bloodthirsty, which sacrifices its attacking owner at combat end unless
 * an enemy creature was destroyed during that combat or its controller holds another piece of the
 * given lineage. Triggering and watching follow bloodthirsty: a declaration in a running attack
 * triggers it while it is not listening, resolve starts the watch, and the listener handles
 * destructions and the combat end. The long description names the lineage through a table lookup.
 */
#include "abilities/library/combat_damage/bloodthirsty_lineage.h"

#include "abilities/library/combat_damage/bloodthirsty_watch.h"
#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

namespace {

// An index outside the name table gives an empty name instead of reading past it.
std::string bloodthirsty_lineage_name(int lineage) {
    if (lineage < 0 || static_cast<std::size_t>(lineage) >= lineage_display_names.size()) return "";
    return lineage_display_names[static_cast<std::size_t>(lineage)];
}

}  // namespace

bloodthirsty_lineage::bloodthirsty_lineage(piece* owner_, int lineage_, const std::string& desc_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS),
      enemy_destroyed(false),
      listening(false),
      lineage(lineage_) {
    desc = desc_;
    // The description is built once, from the lineage passed in.
    desc_long = "When this piece attacks, it is sacrificed at the end of the combat unless an enemy creature was "
                "destroyed during that combat or its controller has another " +
                bloodthirsty_lineage_name(lineage) + " piece.";
    queue_on_trigger = false;
    listener_callback = [this](int id, game_state* game, const std::string& text, void* data) {
        listener(id, game, text, data);
    };
}

bloodthirsty_lineage::~bloodthirsty_lineage() {}

bool bloodthirsty_lineage::should_trigger(game_state* game, void* event_data, bool*) {
    return !listening && owner_declared_in_running_attack(game, owner, event_data);
}

// Only `enemy_destroyed` is cleared here; `listening` is left for end_combat_watch to clear.
void bloodthirsty_lineage::reset(game_state* game, void*) { game->journal_set_bool(&enemy_destroyed, false); }

bool bloodthirsty_lineage::resolve(game_state* game) {
    start_combat_watch(game, &listener_callback, &listening);
    return false;
}

void bloodthirsty_lineage::listener(int event_id, game_state* game, const std::string&, void* event_data) {
    // When the helper reports it handled the event, nothing more is done for it.
    if (note_enemy_destroyed(game, owner, event_id, event_data, &enemy_destroyed)) return;
    if (event_id != EVENT_ID_COMBAT_ENDED) return;
    // The kin check runs only when the sacrifice would otherwise happen.
    if (!enemy_destroyed && piece_stands_in_cell(owner)) {
        bool kin_remains = false;
        if (owner->controller != nullptr) {
            // Any other piece of the controller with the lineage saves the owner; the scan stops
            // at the first one found.
            for (piece* other : owner->controller->pieces) {
                if (other != owner && game->piece_has_lineage(other, lineage)) {
                    kin_remains = true;
                    break;
                }
            }
        }
        // With no controller, nothing counts as kin, so the owner is sacrificed.
        if (!kin_remains) game->sacrifice_piece(owner, player, desc);
    }
    // The watch ends at every combat end, whether or not the owner was saved.
    end_combat_watch(game, &listener_callback, &listening);
}
