/*
 * Implements the test abilities. The mark ability keeps its step in state: 1 offers choices, 2
 * marks the chosen piece, and a pass or a piece choice comes back through on_sub_action_done. Each
 * ability changes state only through journal_set_int, so undoing a frame restores the step, while
 * resolve_calls and resets are plain counters that an undo leaves as they are. The static ability
 * builds its power hook in bind and registers or removes it by address in apply and unapply, so
 * bind must run before apply.
 */
#include "support/test_abilities.h"

#include "actions/action_choose_piece.h"
#include "actions/action_pass_on_may.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "support/test_effect.h"

test_mark_piece_ability::test_mark_piece_ability(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(test_type_id, owner_, activation_type_, activation_cost_),
      optional(false),
      single_step(false),
      candidates(nullptr),
      expiry_log(nullptr),
      resolve_calls(0) {
    desc = "Mark";
    desc_long = "Mark an enemy creature.";
}

void test_mark_piece_ability::reset(game_state* game) {
    // The base reset runs first, and then the step goes back to 1 through the journal.
    activated_ability::reset(game);
    game->journal_set_int(&state, 1);
}

// Answers true only when step 1 offered at least one piece and moved the state to 2. For example,
// with two eligible enemy creatures and optional set, three alternatives are offered (two choices
// and a pass), state becomes 2 and resolve answers true.
bool test_mark_piece_ability::resolve(game_state* game) {
    ++resolve_calls;
    if (state == 1) {
        const std::vector<piece*>& pieces = candidates != nullptr ? *candidates : game->all_pieces;
        for (piece* p : pieces) {
            // Skips pieces in zones whose id is 5 or less, and pieces that are not enemy creatures
            // of the acting player.
            if (p->zone->id <= 5 || !game->is_enemy_creature(player, p)) continue;
            action_choose_piece* choice = game->take_pooled<action_choose_piece>();
            choice->init(player, p, desc);
            offer_alternative(game, choice);
        }
        // With nothing to choose, the resolution ends at once, untargeted, and no pass is offered.
        if (pending_actions.empty()) {
            game->journal_set_int(&state, test_ability_done);
            raise_resolved_untargeted(game);
            return false;
        }
        // The pass is offered only after at least one piece choice, and it comes after them.
        if (optional) {
            action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
            pass->init(player, player, owner, desc);
            offer_alternative(game, pass);
        }
        // With single_step the state stays 1; the mark is made in on_sub_action_done, not in step
        // 2.
        if (single_step) return false;
        game->journal_set_int(&state, 2);
        return true;
    }
    // Step 2 marks the context piece set when the choice was heard; in any other state resolve
    // does nothing and answers false.
    if (state == 2) mark(game);
    return false;
}

// A pass ends the resolution with no mark. A piece choice becomes the context piece and, with
// single_step, is marked at once. Children of any other type are ignored.
void test_mark_piece_ability::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, test_ability_done);
        raise_resolved_untargeted(game);
        return;
    }
    if (child->type_id == action_choose_piece::class_type_id) {
        set_context_piece(game, static_cast<action_choose_piece*>(child)->piece);
        if (single_step) mark(game);
    }
}

// When expiry_log is set, a pooled test_effect is applied and filed to end on EVENT_ID_TURN_ENDED;
// on expiry it adds desc to that log.
void test_mark_piece_ability::mark(game_state* game) {
    game->add_bonus_conquest(player, 1);
    if (expiry_log != nullptr) {
        test_effect* lasting = game->take_pooled<test_effect>();
        lasting->init(player, desc, expiry_log);
        lasting->source = this;
        lasting->apply(game);
        game->add_effect_until(EVENT_ID_TURN_ENDED, lasting);
    }
    game->journal_set_int(&state, test_ability_done);
    raise_resolved_for_piece(game, context_piece);
}

test_activated_ability::test_activated_ability(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(test_type_id, owner_, activation_type_, activation_cost_), answer(false), resolve_calls(0) {}

// The counter changes outside the journal, so it counts calls made across undos as well.
bool test_activated_ability::resolve(game_state*) {
    ++resolve_calls;
    return answer;
}

test_effect_creator_ability::test_effect_creator_ability(piece* owner_, const std::string& short_name)
    : activated_ability(test_type_id, owner_, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0) {
    desc = short_name;
}

// With no creation set, the step does nothing and ends.
bool test_effect_creator_ability::resolve(game_state* game) {
    if (creation) creation(game, this);
    return false;
}

test_triggered_ability::test_triggered_ability(piece* owner_, int trigger_event_)
    : triggered_ability(test_type_id, owner_, trigger_event_), resets(0), resolve_calls(0) {
    desc = "Windfall";
}

test_triggered_ability::test_triggered_ability(piece* owner_, int trigger_event_,
                                               const condition_list& trigger_conditions_)
    : triggered_ability(test_type_id, owner_, trigger_event_, trigger_conditions_), resets(0), resolve_calls(0) {
    desc = "Windfall";
}

// The event data is ignored; resets counts every call.
void test_triggered_ability::reset(game_state* game, void*) {
    ++resets;
    game->journal_set_int(&state, 1);
}

bool test_triggered_ability::resolve(game_state* game) {
    ++resolve_calls;
    game->add_bonus_spawn_points(player, 1);
    game->journal_set_int(&state, test_ability_done);
    raise_resolved_untargeted(game);
    return false;
}

test_static_ability::test_static_ability(piece* owner_) : static_ability(test_type_id, owner_) {
    desc = "Might";
}

// The lambda captures this, so the hook reads owner and the active test each time it runs: it adds
// 1 to the owner's power only, and only while the ability is active.
void test_static_ability::bind(game_state*, const std::vector<piece*>&) {
    power_hook = [this](int* power, game_state* game, piece* p) {
        if (p != owner || !is_active(game)) return false;
        *power += 1;
        return true;
    };
}

// The hook is registered by the address of power_hook, and unapply must remove it from the same
// list and layer.
void test_static_ability::apply(game_state* game) {
    add_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &power_hook);
}

void test_static_ability::unapply(game_state* game) {
    remove_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &power_hook);
}
