#pragma once

#include <vector>

#include "abilities/framework/ability.h"
#include "journal/hooks/hook_list.h"

class game_state;
class zone;

// A continuous ability: a rule that holds while its piece is in play (or, for
// a persistent one, for the whole game) through one hook callable it keeps in
// one layer of one of the game state's rule hook lists.
//
// A concrete static ability keeps its callable as a member, fills it in bind
// with its hook function bound to itself, and registers it in apply and
// removes it in unapply through add_hook and remove_hook; both are journal
// records, so searches and undo restore the hook lists exactly. Its hook
// function asks is_active (after its cheap tests) before it answers, so a
// hook still listed after its ability was taken from the piece stays silent.
class static_ability : public ability {
public:
    // Entering and leaving play neither applies nor unapplies the ability:
    // it puts its rule in force itself, in bind.
    bool persistent;

    static_ability(int type_id, piece* owner);
    ~static_ability() override;

    // The ability is among the owner's current static abilities.
    bool is_active(game_state* game) override;

    // The piece has come from an off-board zone into a cell: unless
    // persistent, apply.
    virtual void enable(game_state* game, ::zone* from, ::zone* to, bool spawned);
    // The piece has left the board from the zone: unless persistent, unapply.
    virtual void disable(game_state* game, ::zone* from);
    // Puts the rule's hook into its list (journaled); nothing in the base.
    virtual void apply(game_state* game);
    // Takes the rule's hook out again (journaled); nothing in the base.
    virtual void unapply(game_state* game);

protected:
    // Journaled registration of the member callable as the last entry of
    // the layer, and removal of its first registration. Abilities are never
    // pooled, so the registration does not need to hold the ability.
    template <typename Hook>
    void add_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook);
    template <typename Hook>
    void remove_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook);

private:
    // Scratch list of is_active, and whether it is in use.
    std::vector<static_ability*> current_abilities;
    bool asking_current;
};

#include "journal/hooks/hook_registration.h"

template <typename Hook>
void static_ability::add_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook) {
    register_hook(game, list, layer, hook);
    note_hook_owner(game, hook, type_id);
}

template <typename Hook>
void static_ability::remove_hook(game_state* game, hook_list<Hook>& list, int layer, Hook* hook) {
    unregister_hook(game, list, layer, hook);
}
