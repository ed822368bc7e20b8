/*
 * Precomputes, for a pair of activation types, which activated-ability list hooks can be skipped
 * when building a piece's list of abilities of those types. scan walks the grant and final layers
 * once, flagging each hook that cannot matter for the types or matters only for one named piece.
 * abilities_of_types then runs the layers as the runner would, unless lists_as_printed settles the
 * piece. It skips only hooks that scan flagged, and filters the result to the two types. An
 * unrecognised hook in either layer clears every skip flag.
 */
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

// Until scan runs, the types are -1, any_piece_ is true and printed_unless_named_ is false; the
// reserves only size the buffers.
activated_grant_scan::activated_grant_scan()
    : type_a_(-1),
      type_b_(-1),
      any_piece_(true),
      finals_unasked_(false),
      printed_unless_named_(false),
      grant_source_(nullptr),
      final_source_(nullptr) {
    named_.reserve(8);
    grant_layer_.reserve(16);
    unasked_.reserve(16);
    only_for_.reserve(16);
    final_layer_.reserve(16);
    final_unasked_.reserve(16);
}

void activated_grant_scan::scan(game_state* game, int type_a, int type_b) {
    type_a_ = type_a;
    type_b_ = type_b;
    // any_piece_ turns true only when some grant could give an ability of the types to any piece,
    // or when a hook is unrecognised.
    any_piece_ = false;
    named_.clear();
    grant_layer_.clear();
    unasked_.clear();
    only_for_.clear();
    final_layer_.clear();
    final_unasked_.clear();
    const auto of_types = [type_a, type_b](const activated_ability* a) {
        return a != nullptr && (a->activation_type == type_a || a->activation_type == type_b);
    };
    bool all_known = true;
    const hook_list<activated_list_piece_hook>& list = game->activated_abilities_modifiers;
    // The runner visits the grant layer and the final layer only.
    for (const activated_list_piece_hook* hook : list.layers[HOOK_LAYER_MODIFY]) {
        bool unasked = false;
        const piece* only_for = nullptr;
        // A grant whose prototype is an activated ability of the types may reach any piece; any
        // other grant is flagged as skippable.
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
            // A gain effect that includes an ability of the types is asked only for its own piece,
            // which is also recorded in named_.
            const std::vector<activated_ability*>& gained = gain->effect->abilities;
            if (std::any_of(gained.begin(), gained.end(), of_types)) {
                named_.push_back(gain->effect->piece);
                only_for = gain->effect->piece;
            } else {
                unasked = true;
            }
        } else if (const copy_enemies::hook_call* copier = hook->target<copy_enemies::hook_call>()) {
            // A copier is tied to its owner whatever it could copy.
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
        bool unasked = false;
        if (const lose_abilities::activated_call* loss = hook->target<lose_abilities::activated_call>()) {
            const std::vector<int>& lost = loss->loss->activation_types;
            // A loss is skippable only when neither type is among the activation types it removes.
            unasked = std::find(lost.begin(), lost.end(), type_a) == lost.end() &&
                      std::find(lost.begin(), lost.end(), type_b) == lost.end();
        } else {
            all_known = false;
        }
        final_layer_.push_back(hook);
        final_unasked_.push_back(unasked ? 1 : 0);
    }
    // One unrecognised hook clears every flag, so abilities_of_types asks each hook it reaches.
    if (!all_known) {
        any_piece_ = true;
        std::fill(unasked_.begin(), unasked_.end(), 0);
        std::fill(only_for_.begin(), only_for_.end(), nullptr);
        std::fill(final_unasked_.begin(), final_unasked_.end(), 0);
    }
    // This is also true for an empty final layer; printed_unless_named_ then also needs that no
    // grant reaches any piece.
    finals_unasked_ = std::find(final_unasked_.begin(), final_unasked_.end(), 0) == final_unasked_.end();
    printed_unless_named_ = !any_piece_ && finals_unasked_;
    grant_source_ = &list.layers[HOOK_LAYER_MODIFY];
    final_source_ = &list.layers[HOOK_LAYER_FINAL];
}

void activated_grant_scan::abilities_of_types(game_state* game, piece* p,
                                              std::vector<activated_ability*>& out) const {
    // The layers as the runner walks them, by position, their sizes read
    // afresh; no hook changes a layer. A hook is passed over only where the
    // scan found it at the same position.
    const hook_list<activated_list_piece_hook>& list = game->activated_abilities_modifiers;
    const std::vector<activated_list_piece_hook*>& grants = list.layers[HOOK_LAYER_MODIFY];
    const std::vector<activated_list_piece_hook*>& finals = list.layers[HOOK_LAYER_FINAL];
    // Example: scan saw [G0, G1]. If the layer is now [G0, X, G1], X at index 1 differs and G1 at
    // index 2 lies past the scan, so both are asked. A hook tied to another piece is skipped for
    // p; one tied to p is asked.
    const auto grant_unasked = [&](std::size_t i) {
        return i < grant_layer_.size() && grant_layer_[i] == grants[i] &&
               (unasked_[i] || (only_for_[i] != nullptr && only_for_[i] != p));
    };
    const auto final_unasked = [&](std::size_t i) {
        return i < final_layer_.size() && final_layer_[i] == finals[i] && final_unasked_[i];
    };
    const int type_a = type_a_;
    const int type_b = type_b_;
    const auto of_types = [type_a, type_b](const activated_ability* a) {
        return a->activation_type == type_a || a->activation_type == type_b;
    };
    // Where no hook is to be asked for the piece, its list is what it
    // prints: its printed abilities of the types, in their order.
    bool any_asked = !lists_as_printed(p);
    // When lists_as_printed does not settle it, the fast path still holds if every grant and final
    // hook can be skipped for p.
    if (any_asked) {
        any_asked = false;
        for (std::size_t i = 0; !any_asked && i < grants.size(); ++i) any_asked = !grant_unasked(i);
        for (std::size_t i = 0; !any_asked && i < finals.size(); ++i) any_asked = !final_unasked(i);
    }
    out.clear();
    if (!any_asked) {
        for (activated_ability* a : p->activated_abilities) {
            if (of_types(a)) out.push_back(a);
        }
        return;
    }
    // The slow path starts from all printed abilities, not only those of the types, and filters
    // only after the last hook, so each asked hook receives the list as the runner builds it.
    out.assign(p->activated_abilities.begin(), p->activated_abilities.end());
    for (std::size_t i = 0; i < grants.size(); ++i) {
        if (grant_unasked(i)) continue;
        (*grants[i])(out, game, p);
    }
    for (std::size_t i = 0; i < finals.size(); ++i) {
        if (final_unasked(i)) continue;
        (*finals[i])(out, game, p);
    }
    // remove_if keeps the remaining abilities in their list order.
    out.erase(std::remove_if(out.begin(), out.end(), [&of_types](const activated_ability* a) { return !of_types(a); }),
              out.end());
}
