#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

class action_attack;

// Fade: when its owner attacked in a combat and is still on the board when
// that combat ends, it goes back to its owner's reserves.
//
// It hears the ends of attacks itself rather than through a trigger event:
// an attack other than a strike's regular one (a deathblow, say) that ends
// while a combat runs notes the owner's attack in a journaled flag; the end
// of the combat notes the regular attack too and, when the owner attacked,
// queues the banishment. The resolution is not announced as a trigger.
class fade : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_FADE;

    // on_attack_ended bound to this ability; the game's listener lists point
    // here, so the ability stays at one address.
    event_listener listener;
    // The owner attacked in the running combat (journaled).
    bool attacked;

    explicit fade(piece* owner);
    ~fade() override;

    // Listens, for the rest of the game, to the end of every attack and of
    // every combat (journaled).
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Banishes the owner when it still stands in a cell. Always false.
    bool resolve(game_state* game) override;

    void on_attack_ended(int event_id, game_state* game, const std::string& text, void* data);

private:
    bool owner_attacked_in(const action_attack* attack) const;
};
