/*
 * Lets the player pick one local enemy creature that may be targeted, then files a watch effect
 * that lasts until the combat ends. resolve runs as a two-step machine on state. At step 1 it
 * offers each eligible enemy and returns true while there are choices. on_sub_action_done then
 * records the chosen piece and moves to step 2. The next resolve builds the watch from that piece
 * and reports it. reset puts target and step back to their start through the journal.
 */
#include "abilities/library/forced_moves/turbo.h"

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_move_creature_if_all_targets_destroyed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"

turbo::turbo(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), target(nullptr) {
    desc = "Turbo";
    desc_long = "If the target local enemy is destroyed this combat, this creature may move one cell.";
    state = 1;
    // One slot is enough, because step 2 hands the effect exactly one watched pair.
    watched_.reserve(1);
}

turbo::~turbo() {}

void turbo::reset(game_state* game) {
    game->journal_set_piece(&target, nullptr);
    game->journal_set_int(&state, 1);
}

bool turbo::resolve(game_state* game) {
    if (state == 1) {
        bool offered = false;
        for (piece* p : owner->zone->pieces) {
            if (!game->is_enemy_creature(owner->controller, p)) continue;
            if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
            offer_piece_choice(this, game, player, p, desc);
            offered = true;
        }
        // When no enemy is eligible nothing is offered, so control falls through with target still
        // null and the untargeted report is raised instead.
        if (offered) return true;
    } else if (state == 2) {
        // The list is cleared first so a second use of the ability does not also watch the
        // previous target.
        watched_.clear();
        watched_.emplace_back(target, target->incarnation);
        effect_move_creature_if_all_targets_destroyed* watch =
            game->take_pooled<effect_move_creature_if_all_targets_destroyed>();
        watch->init(player, this, game, owner, watched_, true);
        watch->apply(game);
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, watch);
    }
    if (target != nullptr) {
        raise_resolved_for_piece(game, target, type_id);
    } else {
        raise_resolved(game, resolved_targets, type_id);
    }
    return false;
}

void turbo::on_sub_action_done(game_state* game, action* child, bool) {
    // Only a piece choice advances the machine; any other finished child leaves target and step as
    // they were.
    if (child->type_id != action_choose_piece::class_type_id) return;
    game->journal_set_piece(&target, static_cast<action_choose_piece*>(child)->piece);
    game->journal_set_int(&state, 2);
}
