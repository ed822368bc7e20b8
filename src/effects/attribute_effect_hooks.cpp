/*
 * Maps a list of PIECE_ATTRIBUTE_* values onto what an additive attribute effect needs: a word for
 * its description, and a hook registered in, or removed from, the matching hook list of the game.
 * All three functions walk the list in order with the same switch, so a value other than power,
 * defense or life is skipped by each of them alike. A register call followed by an unregister call
 * with the same arguments therefore touches the same lists the same number of times.
 */
#include "effects/attribute_effect_hooks.h"

#include <cstddef>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

// Each name brings its own leading space, so appending power then life to "Gain +2" gives "Gain +2
// Power Life".
void append_attribute_names(std::string& text, const std::vector<int>& attribute_types) {
    for (std::size_t i = 0; i < attribute_types.size(); ++i) {
        switch (attribute_types[i]) {
            case PIECE_ATTRIBUTE_POWER: text.append(" Power"); break;
            case PIECE_ATTRIBUTE_DEFENSE: text.append(" Defense"); break;
            case PIECE_ATTRIBUTE_LIFE: text.append(" Life"); break;
            default: break;
        }
    }
}

void register_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, int layer,
                              int_piece_hook* power, int_piece_hook* defense, int_piece_hook* life, action* owner) {
    for (std::size_t i = 0; i < attribute_types.size(); ++i) {
        switch (attribute_types[i]) {
            // Only the hook pointer of the chosen attribute is read in each case, so the other two
            // pointers matter only when their own attribute is in the list.
            case PIECE_ATTRIBUTE_POWER: register_hook(game, game->power_modifiers, layer, power, owner); break;
            case PIECE_ATTRIBUTE_DEFENSE: register_hook(game, game->defense_modifiers, layer, defense, owner); break;
            case PIECE_ATTRIBUTE_LIFE: register_hook(game, game->life_modifiers, layer, life, owner); break;
            default: break;
        }
    }
}

void unregister_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, int layer,
                                int_piece_hook* power, int_piece_hook* defense, int_piece_hook* life,
                                action* owner) {
    for (std::size_t i = 0; i < attribute_types.size(); ++i) {
        switch (attribute_types[i]) {
            case PIECE_ATTRIBUTE_POWER: unregister_hook(game, game->power_modifiers, layer, power, owner); break;
            case PIECE_ATTRIBUTE_DEFENSE:
                unregister_hook(game, game->defense_modifiers, layer, defense, owner);
                break;
            case PIECE_ATTRIBUTE_LIFE: unregister_hook(game, game->life_modifiers, layer, life, owner); break;
            default: break;
        }
    }
}
