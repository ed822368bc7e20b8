/*
 * Implements an activated ability whose player picks a piece, which then gains its own copy of a
 * static ability until an event. bind clones the granted ability once per game piece, in slots
 * that match piece indexes, and puts each persistent copy's rule in force. resolve offers a
 * choose-piece action for every eligible piece that has a copy. on_sub_action_done takes the
 * picked piece's copy and starts a grant of it. bind must run before resolve; otherwise copy_of
 * finds no copies and nothing is offered.
 */
#include "abilities/framework/gain_static_ability_activated.h"

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/grant_support.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "conditions/condition.h"
#include "conditions/piece_in_play.h"
#include "effects/effect_gain_static_abilities.h"
#include "game/piece.h"

gain_static_ability_activated::gain_static_ability_activated(piece* owner_, static_ability* granted_ability_,
                                                             int expire_id_, const condition_list& piece_conditions_,
                                                             int activation_type_, int activation_cost_,
                                                             const std::string& desc_,
                                                             const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      expire_id(expire_id_),
      granted_ability(granted_ability_) {
    granted_ability->parent_ability = this;
    desc = desc_;
    desc_long = desc_long_;
}

// The copies belong to the game state that made them.
gain_static_ability_activated::~gain_static_ability_activated() {}

void gain_static_ability_activated::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // On a second call the method returns here, so each piece keeps the copy made first.
    if (!piece_copies.empty()) return;  // the copies are made once
    piece_copies.reserve(all_pieces.size());
    for (piece* p : all_pieces) {
        // The mark is taken before cloning, so put_persistent_rule_in_force can tell whether the
        // clone's own bind already registered a hook.
        const std::size_t mark = open_records_mark(game);
        ability* made = clone_ability(game, granted_ability, p);
        if (made == nullptr) {
            // The null placeholder keeps every later copy at its piece's slot. For example, if
            // piece 2's clone fails, piece 3's copy still sits at slot 3.
            piece_copies.push_back(nullptr);
            continue;
        }
        // A copy is of its source's class; should one not be static, the
        // piece gets no copy and is never offered.
        static_ability* copy = dynamic_cast<static_ability*>(made);
        if (copy == nullptr) {
            piece_copies.push_back(nullptr);
            continue;
        }
        // Only a persistent copy is affected here, and it gets its hook once for the whole game;
        // other copies are left untouched.
        put_persistent_rule_in_force(game, copy, mark);
        copy->parent_ability = this;
        piece_copies.push_back(copy);
    }
}

static_ability* gain_static_ability_activated::copy_of(const piece* p) const {
    // A null piece, a negative index or an index beyond the copies all give null, so a piece with
    // no slot is never offered.
    if (p == nullptr || p->index < 0 || static_cast<std::size_t>(p->index) >= piece_copies.size()) return nullptr;
    return piece_copies[p->index];
}

bool gain_static_ability_activated::resolve(game_state* game) {
    if (grant_can_end_at(expire_id)) {
        // This is decided once per resolution. When it holds, pieces not in play are dropped
        // before the full condition list is run.
        const bool board_only = filter_skips_off_board(piece_conditions, game);
        for (piece* p : game->all_pieces) {
            if (copy_of(p) == nullptr) continue;
            if (board_only && !piece_in_play::holds(p)) continue;
            if (!piece_conditions_met(piece_conditions, game, this, p)) continue;
            offer_piece_choice(this, game, player, p, desc);
        }
    }
    // When nothing was offered, because no piece is eligible or expire_id cannot be filed, the
    // resolution is reported now with no target. Otherwise the report waits for the pick.
    if (pending_actions.empty()) raise_resolved(game, resolved_targets, type_id);
    return false;
}

void gain_static_ability_activated::on_sub_action_done(game_state* game, action* child, bool) {
    // Any other kind of finished sub-action is ignored.
    if (child->type_id != action_choose_piece::class_type_id) return;
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    static_ability* copy = copy_of(chosen);
    if (copy == nullptr) return;
    // The copy acts for the chosen piece's controller, while the grant itself is started for this
    // ability's player.
    copy->set_player(game, chosen->controller);
    start_grant<effect_gain_static_abilities>(game, player, this, copy, chosen, expire_id);
    raise_resolved_for_piece(game, chosen, type_id);
}
