/*
 * Sets up and drives a two-piece board for abilities that grant abilities. The constructor places
 * Keeper and Raider, gives each side its spawn pool and turn order, opens Silver's spawn phase as
 * the primary game and installs a listener that copies each ability-resolved report. Tests then
 * load and bind abilities and call start to close the first frame. They act through activate,
 * choose, resolve_queued, notify and move. The query helpers run the game's modifier hooks on a
 * piece, so they answer what the piece has once the hooks have had their say.
 */
#include "support/granting_board.h"

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "actions/action_activate_ability.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/spawn_pool.h"

granting_board::granting_board() : game(&g.game) {
    keeper = g.creature(&g.silver, "Keeper", "C3");
    keeper->set_name("Keeper (A)");
    keeper->power = 2;
    raider = g.creature(&g.gold, "Raider", "D4");
    raider->set_name("Raider (B)");
    raider->power = 1;
    // Silver takes pool 0 and Gold pool 1; the 3 points added below go to pool 0, Silver's.
    g.silver.spawn_pool = game->spawn_pools[0];
    g.gold.spawn_pool = game->spawn_pools[1];
    game->first_player = &g.silver;
    game->second_player = &g.gold;
    game->start_game_done = true;
    g.set_phase(PHASE_ID_SPAWN_P1);
    game->init_depth_pools(2);
    game->spawn_pools[0]->add_points(game, 3, false);
    game->is_primary = true;
    // The cast to the ability-resolved info holds because the listener is registered only for
    // EVENT_ID_ABILITY_RESOLVED; with record_reports cleared, reports are dropped.
    report_listener = [this](int, game_state*, const std::string&, void* data) {
        if (!record_reports) return;
        const event_info_ability_resolved* info = static_cast<const event_info_ability_resolved*>(data);
        reports.push_back(report{info->ability_type_id, info->source, info->targets, info->untargeted});
    };
    game->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &report_listener);
}

// The side comes from the owner's owner, not its controller, and the ability binds against every
// piece of the game.
void granting_board::load(ability* a) {
    a->player = a->owner->owner;
    a->bind(game, game->all_pieces);
}

// The committed set-up position becomes start_frame, the frame tests undo back to.
void granting_board::start() { start_frame = game->commit_frame(nullptr); }

// The activation gets a default payer, so nothing is paid. If afterwards the only legal action is
// the ability itself, it is executed as well, which is the second frame.
void granting_board::activate(activated_ability* a) {
    action_activate_ability* activation = game->take_pooled<action_activate_ability>();
    player* by = a->owner->controller;
    activation->init(by, by, a, 0, false, activation_payer());
    game->execute_action(activation);
    game->build_legal_actions();
    if (game->legal_actions.size() == 1 && game->legal_actions[0] == a) game->execute_action(a);
}

// Actions are rebuilt first, so the text is matched against the offers of the moment; when two
// offers share a text the first one wins.
bool granting_board::choose(const std::string& text) {
    game->build_legal_actions();
    for (action* a : game->legal_actions) {
        if (a->to_string() == text) {
            game->execute_action(a);
            return true;
        }
    }
    return false;
}

std::vector<std::string> granting_board::legal() {
    game->build_legal_actions();
    std::vector<std::string> texts;
    for (const action* a : game->legal_actions) texts.push_back(a->to_string());
    return texts;
}

// Nothing is stacked when the trigger queue is empty. The first legal action is always taken. The
// loop stops after 20 actions, or at once when nothing is offered, even if the stack still holds
// groups.
void granting_board::resolve_queued() {
    if (game->triggered_queue.empty()) return;
    game->push_queued_groups();
    for (int guard = 0; guard < 20 && !game->resolution_stack.empty(); ++guard) {
        game->build_legal_actions();
        if (game->legal_actions.empty()) break;
        game->execute_action(game->legal_actions.front());
    }
}

void granting_board::notify(int event_id) { event_entity::notify_event(event_id, game, nullptr); }

void granting_board::move(piece* p, const std::string& zone_name) {
    game->move_piece(p, p->zone, game->get_zone_by_name(zone_name), false, nullptr);
}

// Each query starts from an empty list and lets the game's modifier hooks fill it for the piece.
std::vector<static_ability*> granting_board::statics(piece* p) {
    std::vector<static_ability*> out;
    run_static_abilities_modifiers(game->static_abilities_modifiers, game, p, out);
    return out;
}

std::vector<triggered_ability*> granting_board::triggered(piece* p) {
    std::vector<triggered_ability*> out;
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, out);
    return out;
}

std::vector<activated_ability*> granting_board::activated(piece* p) {
    std::vector<activated_ability*> out;
    run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, p, out);
    return out;
}

// Power runs through the power modifiers, so the answer for Keeper can differ from its base 2 when
// a grant changes it.
int granting_board::power(piece* p) { return run_power_modifiers(game->power_modifiers, game, p); }

// The spawning phase object builds its actions directly, without touching the game's legal action
// list.
std::vector<std::string> granting_board::spawn_offers() {
    std::vector<std::string> texts;
    for (const action* a : *g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS)) texts.push_back(a->to_string());
    return texts;
}

// The frame commit closes the open records first. Undoing to frame + 1 keeps the state as it stood
// right after the given frame, so undo_after(start_frame) returns to the position start closed.
void granting_board::undo_after(int frame) {
    game->commit_frame(nullptr);
    game->undo_to_frame(frame + 1);
}
