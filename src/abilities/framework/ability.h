#pragma once

#include <string>
#include <vector>

#include "actions/action.h"
#include "conditions/condition.h"
#include "foundation/enumerations.h"
#include "journal/events/event_info_ability_resolved.h"

class game_state;
class piece;
class zone;

// The common root of every ability a piece carries: static, activated and
// triggered abilities and, through them, every concrete ability. An ability
// is an action: the engine executes it like any other, one resolve step per
// execution, and the choices it offers report back to it through
// on_sub_action_done.
//
// The resolve step is the action's state (-1 until a resolution has been
// prepared). It, the acting player, the parent link and the chosen piece and
// zone change only through the journal, so that a search can take a whole
// resolution back. The pending choices, the scratch target list and the
// texts are rebuilt each time they are used and are not journaled.
class ability : public action {
public:
    // The piece that carries the ability.
    piece* owner;
    // Short name of the ability; may be empty.
    std::string desc;
    // Rules text.
    std::string desc_long;
    // An ability_style value, given by the base class of the concrete one.
    int style;
    // Made by cloning another ability for a new owner.
    bool is_copy;
    // Whether a granted copy may be added to a piece that already has a
    // static ability of the same type.
    bool stackable;
    // The composite ability that encloses this one, or null.
    ability* parent_ability;
    // The alternatives offered by the current resolve step. Room for 128 is
    // reserved when built, and emptying keeps it.
    std::vector<action*> pending_actions;
    // Situation conditions, all of which must hold. The ability keeps the
    // pointers, never the conditions.
    condition_list conditions;
    // A target list for raise_resolved; nothing fills it.
    std::vector<piece*> resolved_targets;
    // Working list of raise_resolved_for_piece and raise_resolved_untargeted.
    std::vector<piece*> scratch_targets;
    // The piece and zone chosen during the running resolution (journaled).
    piece* context_piece;
    ::zone* context_zone;

    // Only the three base classes build abilities.
    ability(int style, int type_id, piece* owner);
    ~ability() override;

    // Equal abilities: same style, type id, desc, owner name, copy flag,
    // equal parent abilities when both have one, and the action equality.
    // Against an action that is not an ability, the action equality.
    bool equals(const action& other) const override;
    // desc, or the owner's name followed by "'s ability" when desc is empty.
    std::string to_string() const override;
    // Nothing to resolve in the base: returns false and offers nothing.
    bool execute(game_state* game, action_group_list& out) override;

    // desc_long, preceded by desc and " - " when desc is not empty.
    virtual std::string get_long_desc() const;
    // Called once when the warbands are loaded, right after the acting
    // player has been set. Abilities that listen for events or hold hook
    // callables prepare them here. Nothing in the base.
    virtual void bind(game_state* game, const std::vector<piece*>& all_pieces);
    // No hook of the can-use list forbids the use, and the situation
    // conditions hold. Both are always asked.
    virtual bool can_use(game_state* game);
    // Whether the ability is currently one of its owner's abilities.
    virtual bool is_active(game_state* game);
    // Every situation condition holds, asked in list order up to the first
    // that fails; true with no condition.
    virtual bool conditions_met(game_state* game);

    // Journaled setters of the chosen piece and zone; null clears them.
    void set_context_piece(game_state* game, piece* p);
    void set_context_zone(game_state* game, ::zone* z);

    // Report a finished resolution: EVENT_ID_ABILITY_RESOLVED to every
    // listener, with this ability as source and, as the reported id, the
    // given id or, for -1, the ability's own type id.
    void raise_resolved(game_state* game, const std::vector<piece*>& targets, int id = -1);
    // The same for one piece (none when null).
    void raise_resolved_for_piece(game_state* game, piece* target, int id = -1);
    // The same with no target and the untargeted flag set: the player
    // declined, or the resolution acted on no piece.
    void raise_resolved_untargeted(game_state* game, int id = -1);

    // The owner's shown name; empty for an ability without an owner.
    const std::string& owner_name() const;

    // Offers an alternative of the running resolve step: the alternative,
    // already initialised, gets this ability as its parent (journaled) and
    // joins pending_actions.
    void offer_alternative(game_state* game, action* alternative);

private:
    // Delivers one resolution report. The record is kept with the ability
    // and refilled for each report, so that a warm search reports without
    // allocating; a report made while one of this ability's reports is
    // being delivered gets a record of its own.
    void deliver_resolved(game_state* game, int id, const std::vector<piece*>& targets, bool untargeted);
    event_info_ability_resolved resolved_info;
    bool delivering_resolved;
};
