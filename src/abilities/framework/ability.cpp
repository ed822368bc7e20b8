/*
 * Shared behaviour of all abilities: defaults at construction, equality and text forms, the base
 * use check, journaled context setters and EVENT_ID_ABILITY_RESOLVED reports. Every report goes
 * through deliver_resolved, which reuses one record per ability unless a report is already being
 * delivered. Offered alternatives get this ability as their journaled parent before they join
 * pending_actions.
 */
#include "abilities/framework/ability.h"

#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {

// Enough for the widest set of choices a resolve step offers.
const std::size_t pending_room = 128;

}  // namespace

ability::ability(int style_, int type_id_, piece* owner_)
    : owner(owner_),
      desc("Unknown ability desc"),
      desc_long("Unknown ability long desc"),
      style(style_),
      is_copy(false),
      stackable(true),
      parent_ability(nullptr),
      context_piece(nullptr),
      context_zone(nullptr),
      resolved_info(type_id_, this, std::vector<piece*>(), false),
      delivering_resolved(false) {
    type_id = type_id_;
    // With this room reserved up front, a resolve step that offers up to 128 alternatives never
    // reallocates.
    pending_actions.reserve(pending_room);
}

// The lists and texts are the ability's own; the conditions, the pending
// alternatives (pooled temporaries), the owner and the parent are not.
ability::~ability() {}

bool ability::equals(const action& other) const {
    const ability* that = dynamic_cast<const ability*>(&other);
    if (that == nullptr) return action::equals(other);
    if (style != that->style) return false;
    if (type_id != that->type_id) return false;
    if (desc != that->desc) return false;
    // Owners are compared by shown name, not by pointer, so the same ability on two pieces with
    // the same name compares equal.
    if (owner_name() != that->owner_name()) return false;
    if (is_copy != that->is_copy) return false;
    // Parents count only when both sides have one; a missing parent on either side does not decide
    // equality.
    if (parent_ability != nullptr && that->parent_ability != nullptr &&
        !parent_ability->equals(*that->parent_ability)) {
        return false;
    }
    return action::equals(other);
}

std::string ability::to_string() const {
    if (!desc.empty()) return desc;
    return owner_name() + "'s ability";
}

bool ability::execute(game_state*, action_group_list&) { return false; }

std::string ability::get_long_desc() const {
    if (desc.empty()) return desc_long;
    return desc + " - " + desc_long;
}

void ability::bind(game_state*, const std::vector<piece*>&) {}

bool ability::can_use(game_state* game) {
    // Both results are computed before they are combined, so the conditions are evaluated even
    // when a hook refuses.
    bool allowed = run_can_use_ability_checks(game->can_use_ability_checks, game, owner, this);
    bool met = conditions_met(game);
    return allowed && met;
}

bool ability::is_active(game_state*) { return true; }

bool ability::conditions_met(game_state* game) { return situation_conditions_met(conditions, game, this); }

void ability::set_context_piece(game_state* game, piece* p) { game->journal_set_piece(&context_piece, p); }

void ability::set_context_zone(game_state* game, ::zone* z) { game->journal_set_zone(&context_zone, z); }

void ability::raise_resolved(game_state* game, const std::vector<piece*>& targets, int id) {
    deliver_resolved(game, id, targets, false);
}

void ability::raise_resolved_for_piece(game_state* game, piece* target, int id) {
    scratch_targets.clear();
    if (target != nullptr) scratch_targets.push_back(target);
    raise_resolved(game, scratch_targets, id);
}

void ability::raise_resolved_untargeted(game_state* game, int id) {
    scratch_targets.clear();
    deliver_resolved(game, id, scratch_targets, true);
}

void ability::deliver_resolved(game_state* game, int id, const std::vector<piece*>& targets, bool untargeted) {
    const int reported = id == -1 ? type_id : id;
    // The use is tallied under the ability's own type id even when a different id is reported.
    note_ability_use(game, type_id, ability_use_tally::resolved);
    // Re-entrant case: when a listener makes this ability report again, that report gets a record
    // on the stack, so the shared record being delivered is not overwritten.
    if (delivering_resolved) {
        event_info_ability_resolved nested(reported, this, targets, untargeted);
        event_entity::notify_event(EVENT_ID_ABILITY_RESOLVED, game, &nested);
        return;
    }
    resolved_info.untargeted = untargeted;
    resolved_info.ability_type_id = reported;
    resolved_info.targets.assign(targets.begin(), targets.end());
    resolved_info.source = this;
    delivering_resolved = true;
    event_entity::notify_event(EVENT_ID_ABILITY_RESOLVED, game, &resolved_info);
    // Clearing the flag and the targets afterwards readies the shared record for the next report,
    // and clear keeps the vector's capacity.
    delivering_resolved = false;
    resolved_info.targets.clear();
}

const std::string& ability::owner_name() const {
    static const std::string none;
    return owner != nullptr ? owner->display_name : none;
}

void ability::offer_alternative(game_state* game, action* alternative) {
    alternative->set_parent(game, this);
    pending_actions.push_back(alternative);
}
