#include "abilities/library/combat_reactions/rage_of_one.h"

#include <algorithm>

#include "abilities/library/combat_riders/ferocity.h"
#include "effects/effect_gain_activated_abilities.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"

rage_of_one::rage_of_one(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS), attacker(nullptr) {
    queue_on_trigger = false;
    desc = "Rage of One";
    desc_long = "When another friendly creature in this cell or an adjacent cell attacks alone, it gains "
                "\"Ferocity\" this combat.";
}

rage_of_one::~rage_of_one() { free_ferocities(); }

void rage_of_one::free_ferocities() {
    for (activated_ability* a : ferocities) delete a;
    ferocities.clear();
}

void rage_of_one::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // Bound again (another game's pieces), the earlier set is replaced.
    free_ferocities();
    ferocities.reserve(all_pieces.size());
    for (piece* p : all_pieces) {
        activated_ability* fury = new ferocity(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                               ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
        fury->player = player;
        fury->bind(game, all_pieces);
        ferocities.push_back(fury);
    }
    triggered_ability::bind(game, all_pieces);
}

bool rage_of_one::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    if (declared == nullptr || declared->attackers.size() != 1) return false;
    if (game->current_battle == nullptr) return false;
    if (declared->attack_type != ATTACK_TYPE_REGULAR && declared->attack_type != ATTACK_TYPE_DEATHBLOW) return false;
    piece* lone = declared->attackers[0];
    if (!game->is_other_friendly_creature(owner->controller, owner, lone)) return false;
    if (lone->zone == nullptr || owner->zone == nullptr) return false;
    if (lone->zone == owner->zone) return true;
    const std::vector<zone*>& beside = owner->zone->adjacent;
    return std::find(beside.begin(), beside.end(), lone->zone) != beside.end();
}

void rage_of_one::reset(game_state* game, void* event_data) {
    game->journal_set_piece(&attacker, static_cast<const event_info_declared_attackers*>(event_data)->attackers[0]);
}

bool rage_of_one::resolve(game_state* game) {
    if (attacker == nullptr || attacker->index < 0 || attacker->index >= static_cast<int>(ferocities.size()))
        return false;
    activated_ability* fury = ferocities[attacker->index];
    if (fury->owner != attacker) return false;
    fury->set_player(game, attacker->controller);
    effect_gain_activated_abilities* lent = game->take_pooled<effect_gain_activated_abilities>();
    lent->init(player, this, fury, attacker, false);
    lent->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, lent);
    return false;
}
