#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

class activated_ability;

// "Copy Enemies": while its owner stands in a cell beside enemy creatures,
// the owner also has the blade abilities of those enemies. The hook sits in
// the grant layer of the activated-abilities list, so every query of the
// owner's activated abilities (blade offers, the console's display) lists
// the copies after the owner's own.
//
// Each copy is made once, by the cloner, per source ability and owner, and
// the game state keeps it: the same object is listed whenever its source is
// local again, and no later query makes another. Copies are never copied
// again, and shield and spawn abilities are never copied.
class copy_enemies : public static_ability {
public:
    static const int class_type_id = ABILITY_TYPE_COPY_ENEMIES;

    // The callable of the hook, named so that a walk over the hook list can
    // tell it from the others: it only ever adds to its owner's list.
    struct hook_call {
        copy_enemies* copier;
        bool operator()(std::vector<activated_ability*>& abilities, game_state* game, piece* asked) const {
            return copier->hook(abilities, game, asked);
        }
    };

    // The hook bound to this ability; filled by bind.
    activated_list_piece_hook hook_callback;
    // True only while the hook is collecting the enemies' abilities, so that
    // the nested query through the same list adds nothing.
    bool busy;

    explicit copy_enemies(piece* owner);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // For the owner on a cell: appends the copies of the local enemy
    // creatures' blade abilities, enemy by enemy in cell order; answers
    // whether it added one.
    bool hook(std::vector<activated_ability*>& abilities, game_state* game, piece* asked);

private:
    // One enemy's abilities at a time; reused, so a warm query allocates
    // nothing.
    std::vector<activated_ability*> enemy_abilities_;
};
