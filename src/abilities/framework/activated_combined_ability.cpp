/*
 * Drives one use of a combined ability through its parts. reset marks every part as not run and
 * picks the first part, or none with any_order. resolve then either offers the choice of the next
 * part or runs one step of the current part and passes on that part's alternatives.
 * on_sub_action_done turns a chosen part into the current one. The used map and current change
 * only through the journal, and a use reports its resolution once first_not_run finds no part
 * left.
 */
#include "abilities/framework/activated_combined_ability.h"

#include "actions/action_choose_ability.h"
#include "game/game_state.h"

activated_combined_ability::activated_combined_ability(piece* owner_, const std::vector<activated_ability*>& parts_,
                                                       bool any_order_, const std::string& desc_,
                                                       const std::string& desc_long_, int activation_type_,
                                                       int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      any_order(any_order_),
      current(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    parts.reserve(parts_.size());
    for (activated_ability* part : parts_) {
        if (part == nullptr) continue;
        parts.push_back(part);
        part->parent_ability = this;
        // Every kept part gets an entry here, which the lookups by at() rely on. A part listed
        // twice is kept twice but shares one entry, so it still runs once per use.
        used[part] = false;
    }
}

// The parts are not this ability's to destroy.
activated_combined_ability::~activated_combined_ability() {}

void activated_combined_ability::on_sub_action_done(game_state* game, action* child, bool) {
    // The chosen ability can only be a part, since offer_part_choices puts only parts into the
    // choices, so the downcast below holds.
    if (child->type_id != action_choose_ability::class_type_id) return;
    ::ability* chosen = static_cast<action_choose_ability*>(child)->ability;
    set_current(game, static_cast<activated_ability*>(chosen));
}

void activated_combined_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    for (activated_ability* part : parts) part->bind(game, all_pieces);
}

bool activated_combined_ability::has_valid_target(game_state* game) {
    bool all = true;
    for (activated_ability* part : parts) {
        if (!part->has_valid_target(game)) all = false;
    }
    return all;
}

void activated_combined_ability::reset(game_state* game) {
    for (activated_ability* part : parts) {
        game->journal_set_map_ptr_bool(&used, part, false, false);
        part->reset(game);
    }
    // Example: with parts A and B in order, current becomes A. With any_order it becomes null, and
    // the first resolve offers A and B.
    set_current(game, any_order ? nullptr : first_not_run());
}

bool activated_combined_ability::resolve(game_state* game) {
    if (current == nullptr) {
        // In order, the next part is the first not yet run; there is none
        // only once every part has run (or when there are no parts).
        if (!any_order && first_not_run() != nullptr) {
            set_current(game, first_not_run());
        } else {
            // Choices are missing only when no part is left, which includes an empty parts list,
            // so the use ends here.
            if (offer_part_choices(game)) return true;
            raise_resolved(game, resolved_targets, type_id);
            return false;
        }
    }

    activated_ability* part = current;
    // Cleared first, so that only this step's alternatives are copied into this ability's list.
    part->pending_actions.clear();
    // The part acts for this ability's player and under its parent, not under whatever an earlier
    // use left set.
    part->set_player(game, player);
    part->set_parent(game, parent);
    const bool more = part->resolve(game);
    // The part's alternatives are offered as this ability's; their parent is
    // the part, which hears of the one chosen.
    pending_actions.assign(part->pending_actions.begin(), part->pending_actions.end());
    if (more) return true;

    // The part's step ended without more, so it counts as run. Example with any_order and parts A,
    // B, C: after A, true is returned with current null, and the next resolve offers B and C.
    game->journal_set_map_ptr_bool(&used, part, true, false);
    if (any_order) {
        set_current(game, nullptr);
        if (first_not_run() != nullptr) return true;
    } else {
        set_current(game, first_not_run());
        if (current != nullptr) return true;
    }
    raise_resolved(game, resolved_targets, type_id);
    return false;
}

activated_ability* activated_combined_ability::first_not_run() const {
    for (activated_ability* part : parts) {
        if (!used.at(part)) return part;
    }
    return nullptr;
}

void activated_combined_ability::set_current(game_state* game, activated_ability* part) {
    // An unchanged part writes no journal entry.
    if (current == part) return;
    game->journal_set_ptr(reinterpret_cast<void**>(&current), part);
}

bool activated_combined_ability::offer_part_choices(game_state* game) {
    bool offered = false;
    for (activated_ability* part : parts) {
        if (used.at(part)) continue;
        action_choose_ability* choice = game->take_pooled<action_choose_ability>();
        choice->init(player, part, desc);
        offer_alternative(game, choice);
        offered = true;
    }
    return offered;
}
