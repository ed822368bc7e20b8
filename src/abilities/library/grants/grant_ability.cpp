/*
 * Gives each piece that matches the grant its own copy of the granted ability through a hook in
 * the modify layer of the ability list of the prototype's style. bind must run before apply: it
 * fills the hook functions whose addresses apply registers and makes the per-piece copies the
 * hooks hand out. For a static prototype, apply and unapply also apply and unapply each
 * non-persistent copy, besides the hook. matches tests the grant, the asked piece and the owner
 * under a re-entry guard, and copy_for turns a piece index into that piece's copy, or null when
 * there is none.
 */
#include "abilities/library/grants/grant_ability.h"

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/grants/re_entry_guard.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

grant_ability::grant_ability(piece* owner_, ability* prototype_, const condition_list& owner_conditions_,
                             const condition_list& piece_conditions_, const std::string& desc_,
                             const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      guard(false),
      prototype(prototype_),
      owner_conditions(owner_conditions_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
    // Copies made in bind are tied to this grant the same way.
    if (prototype != nullptr) prototype->parent_ability = this;
}

void grant_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // All three hook functions are filled whatever the prototype's style, so apply and unapply can
    // register whichever one the style needs. Only the activated one is a named type that a walk
    // over the activated list can recognize.
    activated_hook = activated_call{this};
    triggered_hook = [this](std::vector<triggered_ability*>& out, game_state* g, piece* asked) {
        return grant_triggered_hook(out, g, asked);
    };
    static_hook = [this](std::vector<static_ability*>& out, game_state* g, piece* asked) {
        return grant_static_hook(out, g, asked);
    };
    // With no prototype the hooks are filled but no copies are made; apply and unapply return
    // early too, so nothing is registered.
    if (prototype == nullptr) return;
    prototype->player = player;

    // One copy per piece, at its index. A piece for which no copy could be
    // made keeps a null entry, which the hooks never hand out.
    activated_copies.clear();
    triggered_copies.clear();
    static_copies.clear();
    // Every piece pushes an entry, even a null one, so each copy sits at its piece's index: with
    // three pieces whose second cannot be cloned the vector is {copy0, null, copy2}, and copy_for
    // for index 1 gives null. copy_for reads by piece->index, so all_pieces is expected in index
    // order.
    for (piece* p : all_pieces) {
        ability* copy = clone_ability(game, prototype, p);
        if (copy != nullptr) copy->parent_ability = this;
        // A style outside the three stores no copy, and apply and unapply do nothing for it
        // either.
        switch (prototype->style) {
        case ABILITY_STYLE_ACTIVATED:
            activated_copies.push_back(static_cast<activated_ability*>(copy));
            break;
        case ABILITY_STYLE_TRIGGERED:
            triggered_copies.push_back(static_cast<triggered_ability*>(copy));
            break;
        case ABILITY_STYLE_STATIC:
            static_copies.push_back(static_cast<static_ability*>(copy));
            break;
        default:
            break;
        }
    }
}

void grant_ability::apply(game_state* game) {
    if (prototype == nullptr) return;
    switch (prototype->style) {
    case ABILITY_STYLE_ACTIVATED:
        add_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_MODIFY, &activated_hook);
        break;
    case ABILITY_STYLE_TRIGGERED:
        add_hook(game, game->triggered_abilities_modifiers, HOOK_LAYER_MODIFY, &triggered_hook);
        break;
    case ABILITY_STYLE_STATIC:
        // Persistent copies are skipped here and in unapply alike.
        for (static_ability* copy : static_copies) {
            if (copy != nullptr && !copy->persistent) copy->apply(game);
        }
        add_hook(game, game->static_abilities_modifiers, HOOK_LAYER_MODIFY, &static_hook);
        break;
    default:
        break;
    }
}

void grant_ability::unapply(game_state* game) {
    if (prototype == nullptr) return;
    switch (prototype->style) {
    case ABILITY_STYLE_ACTIVATED:
        remove_hook(game, game->activated_abilities_modifiers, HOOK_LAYER_MODIFY, &activated_hook);
        break;
    case ABILITY_STYLE_TRIGGERED:
        remove_hook(game, game->triggered_abilities_modifiers, HOOK_LAYER_MODIFY, &triggered_hook);
        break;
    case ABILITY_STYLE_STATIC:
        // Mirrors apply, so the same copies are unapplied before the hook leaves the list.
        for (static_ability* copy : static_copies) {
            if (copy != nullptr && !copy->persistent) copy->unapply(game);
        }
        remove_hook(game, game->static_abilities_modifiers, HOOK_LAYER_MODIFY, &static_hook);
        break;
    default:
        break;
    }
}

bool grant_ability::matches(game_state* game, piece* asked) {
    // A query that comes back here while the test runs, for example through a condition, gets
    // false, so the grant hands out nothing inside its own test instead of recursing without end.
    if (guard) return false;
    // The guard is set from here until return, so it covers is_active and can_use as well as both
    // condition lists.
    const re_entry_guard scope(guard);
    if (!is_active(game) || !can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, asked)) return false;
    return piece_conditions_met(owner_conditions, game, this, owner);
}

template <typename Ability>
Ability* grant_ability::copy_for(const std::vector<Ability*>& copies, const piece* asked) {
    // Null for a null piece, a negative index, or an index past the end: with 5 copies, index 5
    // gives null.
    if (asked == nullptr || asked->index < 0 || static_cast<std::size_t>(asked->index) >= copies.size())
        return nullptr;
    return copies[static_cast<std::size_t>(asked->index)];
}

bool grant_ability::grant_activated_hook(std::vector<activated_ability*>& out, game_state* game, piece* asked) {
    // True means matched, even when the piece's entry is null and nothing is appended.
    if (!matches(game, asked)) return false;
    if (activated_ability* copy = copy_for(activated_copies, asked)) out.push_back(copy);
    return true;
}

bool grant_ability::grant_triggered_hook(std::vector<triggered_ability*>& out, game_state* game, piece* asked) {
    if (!matches(game, asked)) return false;
    if (triggered_ability* copy = copy_for(triggered_copies, asked)) out.push_back(copy);
    return true;
}

bool grant_ability::grant_static_hook(std::vector<static_ability*>& out, game_state* game, piece* asked) {
    if (!matches(game, asked)) return false;
    // If out already holds a non-stackable static ability of the granted type, the copy is
    // withheld but the hook still reports a match.
    for (const static_ability* held : out) {
        if (held->type_id == prototype->type_id && !held->stackable) return true;
    }
    static_ability* copy = copy_for(static_copies, asked);
    if (copy == nullptr) return true;
    // The copy's player follows the asked piece's current controller each time it is handed out.
    copy->set_player(game, asked->controller);
    out.push_back(copy);
    return true;
}
