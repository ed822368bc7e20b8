#include "abilities/library/grants/activated_grant_scan.h"

#include <algorithm>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/copies/copy_enemies.h"
#include "abilities/library/grants/grant_ability.h"
#include "abilities/library/grants/lose_abilities.h"
#include "effects/effect_gain_activated_abilities.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

activated_grant_scan::activated_grant_scan() : type_a_(-1), type_b_(-1), any_piece_(true) {
    named_.reserve(8);
    grant_layer_.reserve(16);
    unasked_.reserve(16);
    only_for_.reserve(16);
}

void activated_grant_scan::scan(game_state* game, int type_a, int type_b) {
    type_a_ = type_a;
    type_b_ = type_b;
    any_piece_ = false;
    named_.clear();
    grant_layer_.clear();
    unasked_.clear();
    only_for_.clear();
    const auto of_types = [type_a, type_b](const activated_ability* a) {
        return a != nullptr && (a->activation_type == type_a || a->activation_type == type_b);
    };
    bool all_known = true;
    const hook_list<activated_list_piece_hook>& list = game->activated_abilities_modifiers;
    // The runner visits the grant layer and the final layer only.
    for (const activated_list_piece_hook* hook : list.layers[HOOK_LAYER_MODIFY]) {
        bool unasked = false;
        const piece* only_for = nullptr;
        if (const grant_ability::activated_call* call = hook->target<grant_ability::activated_call>()) {
            const ability* granted = call->grant->prototype;
            if (granted != nullptr && granted->style == ABILITY_STYLE_ACTIVATED &&
                of_types(static_cast<const activated_ability*>(granted))) {
                any_piece_ = true;
            } else {
                unasked = true;
            }
        } else if (const effect_gain_activated_abilities::hook_call* gain =
                       hook->target<effect_gain_activated_abilities::hook_call>()) {
            const std::vector<activated_ability*>& gained = gain->effect->abilities;
            if (std::any_of(gained.begin(), gained.end(), of_types)) {
                named_.push_back(gain->effect->piece);
                only_for = gain->effect->piece;
            } else {
                unasked = true;
            }
        } else if (const copy_enemies::hook_call* copier = hook->target<copy_enemies::hook_call>()) {
            named_.push_back(copier->copier->owner);
            only_for = copier->copier->owner;
        } else {
            all_known = false;
        }
        grant_layer_.push_back(hook);
        unasked_.push_back(unasked ? 1 : 0);
        only_for_.push_back(only_for);
    }
    for (const activated_list_piece_hook* hook : list.layers[HOOK_LAYER_FINAL]) {
        if (hook->target<lose_abilities::activated_call>() == nullptr) all_known = false;
    }
    if (!all_known) {
        any_piece_ = true;
        std::fill(unasked_.begin(), unasked_.end(), 0);
        std::fill(only_for_.begin(), only_for_.end(), nullptr);
    }
}

void activated_grant_scan::abilities_of_types(game_state* game, piece* p,
                                              std::vector<activated_ability*>& out) const {
    out.assign(p->activated_abilities.begin(), p->activated_abilities.end());
    // The layers as the runner walks them, by position, their sizes read
    // afresh; no hook changes a layer. A hook is passed over only where the
    // scan found it at the same position.
    const hook_list<activated_list_piece_hook>& list = game->activated_abilities_modifiers;
    const std::vector<activated_list_piece_hook*>& grants = list.layers[HOOK_LAYER_MODIFY];
    for (std::size_t i = 0; i < grants.size(); ++i) {
        if (i < grant_layer_.size() && grant_layer_[i] == grants[i] &&
            (unasked_[i] || (only_for_[i] != nullptr && only_for_[i] != p))) {
            continue;
        }
        (*grants[i])(out, game, p);
    }
    const std::vector<activated_list_piece_hook*>& finals = list.layers[HOOK_LAYER_FINAL];
    for (std::size_t i = 0; i < finals.size(); ++i) (*finals[i])(out, game, p);
    const int type_a = type_a_;
    const int type_b = type_b_;
    out.erase(std::remove_if(out.begin(), out.end(),
                             [type_a, type_b](const activated_ability* a) {
                                 return a->activation_type != type_a && a->activation_type != type_b;
                             }),
              out.end());
}
