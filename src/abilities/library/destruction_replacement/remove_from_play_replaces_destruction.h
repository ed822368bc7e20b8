#pragma once

// Removal from the game in place of destruction: a static rule for every
// piece its conditions select, and an activated form that protects one
// chosen piece until the end of the combat.

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While in force, every selected piece that would be destroyed is removed
// from the game instead. always_on keeps the rule registered for the whole
// game, wherever the owner is; otherwise it holds while the owner is in play.
class remove_from_play_replaces_destruction : public static_hook_ability<destruction_replacement_hook> {
public:
    static const int class_type_id = ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION;

    remove_from_play_replaces_destruction(piece* owner, const condition_list& piece_conditions, bool always_on,
                                          const std::string& desc, const std::string& desc_long);
    ~remove_from_play_replaces_destruction() override;

    // Binds the hook; an always-on rule is applied at once.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // For a selected piece: asked, names this ability; told to act, removes
    // the piece from the game.
    bool hook(game_state* game, bool asking, piece* p, ::player* destroyer, action_destroy* destroy,
              ability** replacing);
};

// Activated: its player chooses one piece that matches the conditions (any
// side, any zone); until the end of the current (or next) combat that
// piece is removed from the game instead of being destroyed. A piece
// already so protected gets no second protection.
class remove_from_play_replaces_destruction_activated : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION_ACTIVATED;

    // Referred to, not owned.
    condition_list piece_conditions;
    // Kept and copied; no pass is offered either way.
    bool is_may;

    remove_from_play_replaces_destruction_activated(piece* owner, int activation_type, int activation_cost,
                                                    bool is_may, const condition_list& piece_conditions,
                                                    const std::string& desc, const std::string& desc_long);
    ~remove_from_play_replaces_destruction_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
