// The score of a position for one player, asked at every leaf of the
// alpha-beta search. Every value in play is read through the rule hook
// lists, so abilities and effects change the estimate as they change the game.

#include "players/position_evaluation.h"

#include <cassert>

#include "actions/action_attack.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/standing_tally.h"

namespace {

int side_of(const player& p) { return p.is_silver ? 0 : 1; }

// Which of the conquest estimate's hook lists hold a hook, asked once per
// evaluation: nothing the evaluation does changes them. A list without one
// gives the rule's plain value, which the estimate then takes itself
// instead of calling a runner that would call nobody.
struct conquest_hooks {
    bool scores_for_claiming;
    bool claim_bonus;
    bool cell_conquest;
    bool bonus;

    explicit conquest_hooks(const game_state& game)
        : scores_for_claiming(!game.scores_conquest_for_claiming_checks.empty()),
          claim_bonus(!game.claim_conquest_bonus_modifiers.empty()),
          cell_conquest(!game.cell_conquest_modifiers.empty()),
          bonus(!game.bonus_conquest_modifiers.empty()) {}
};

// How many of the player's pieces stand on the cells of the mask: read from
// the standing tally a search keeps, -1 (not known) when none does.
int pieces_on_cells(const game_state& game, const player& p, unsigned mask) {
    const int t = game.standing.tally_of(&p);
    if (t < 0) return -1;
    const int count = game.standing.pieces_in(t, mask);
    assert(count == standing_tally::walk_count(p, mask));
    return count;
}

// The conquest points the player would score if conquest were counted now:
// the value of each of its scoring cells that one of its pieces may claim
// (once per cell), each claiming piece's claim bonus, and the player's bonus
// conquest of the turn. The set of counted cells is one bit per zone id.
// With add_standing, the same walk over the player's pieces adds each
// placed piece's standing_tally::worth to standing. Without it, when the
// tally tells how many of the player's pieces stand on the counted cells,
// the walk is skipped when none does and stops after the last one.
template <bool add_standing>
int conquest_estimate(game_state& game, player& p, const conquest_hooks& hooks, long long& standing) {
    const int side = side_of(p);
    const bool scores = !hooks.scores_for_claiming ||
                        run_scores_conquest_for_claiming_checks(game.scores_conquest_for_claiming_checks, &game, &p);
    // No cell counts for a player who does not score by claiming.
    const int scoring_mask = scores ? game.scoring_cell_masks[side] : 0;
    int left = add_standing || scoring_mask == 0 ? -1 : pieces_on_cells(game, p, static_cast<unsigned>(scoring_mask));

    // Cell values come from the rules file and may sit at the int limits:
    // summed wide, the estimate clamped.
    long long sum = 0;
    if (add_standing || (scoring_mask != 0 && left != 0)) {
        long long worth = 0;
        unsigned counted = 0;
        for (piece* pc : p.pieces) {
            zone* z = pc->zone;
            if (z == nullptr) continue;
            if (add_standing) worth += standing_tally::worth(pc, z, side);
            if ((z->mask & scoring_mask) == 0) continue;
            --left;
            if (run_can_claim_checks(game.can_claim_checks, &game, pc)) {
                if (hooks.claim_bonus) {
                    sum += run_claim_conquest_bonus_modifiers(game.claim_conquest_bonus_modifiers, &game, z, pc);
                }
                const unsigned bit = static_cast<unsigned>(z->mask);
                if ((counted & bit) == 0) {
                    counted |= bit;
                    // The rule's value of a cell is its conquest value for
                    // the side, never below 0.
                    sum += hooks.cell_conquest
                               ? run_cell_conquest_modifiers(game.cell_conquest_modifiers, &game, z, &p)
                               : (z->conquest_value[side] < 0 ? 0 : z->conquest_value[side]);
                }
            }
            if (left == 0) break;
        }
        if (add_standing) standing += worth;
    }
    const int bonus = hooks.bonus ? run_bonus_conquest_modifiers(game.bonus_conquest_modifiers, &game, &p)
                                  : game.bonus_conquest[side];
    return clamp_to_int(bonus + sum);
}

// The player's side of the game: its opponent, or, for a player that was
// never paired, the game's other side.
player* opponent_of(game_state& game, player& p) {
    if (p.opponent != nullptr) return p.opponent;
    return &p == game.silver_player ? game.gold_player : game.silver_player;
}

}  // namespace

int evaluate_position(game_state& game, player& evaluated) {
    if (game.is_game_over()) {
        return game.get_winner() == &evaluated ? won_position_value : beaten_position_value;
    }

    const int side = side_of(evaluated);
    // Summed wide: a victory-point lead of 21 or more would not fit in an int.
    long long result =
        (static_cast<long long>(game.victory_points[side]) - game.victory_points[1 - side]) * victory_point_weight;

    // Where the player's own pieces stand, wherever that is: a piece worth
    // something where it stands adds its aspect costs, a piece worth nothing
    // (or less) there subtracts them. Kept by the standing tally while a
    // search runs; otherwise summed by the walk over the player's pieces
    // that its conquest estimate makes anyway.
    long long standing = 0;
    player* opponent = opponent_of(game, evaluated);
    const conquest_hooks hooks(game);
    const int tally = game.standing.tally_of(&evaluated);
    int own_conquest;
    if (tally >= 0) {
        standing = game.standing.sum(tally);
        assert(standing == standing_tally::walk(evaluated));
        own_conquest = conquest_estimate<false>(game, evaluated, hooks, standing);
    } else {
        own_conquest = conquest_estimate<true>(game, evaluated, hooks, standing);
    }
    const int other_conquest =
        opponent != nullptr ? conquest_estimate<false>(game, *opponent, hooks, standing) : 0;
    if (own_conquest > other_conquest) {
        result += conquest_lead_value;
    } else if (own_conquest < other_conquest) {
        result -= conquest_lead_value;
    }
    result += standing;

    // The strike the player is making counts the power of its attackers.
    const action_attack* battle = static_cast<const action_attack*>(game.current_battle);
    if (battle != nullptr && battle->attacking_player == &evaluated) {
        long long power = 0;
        for (piece* attacker : battle->attackers) {
            power += run_power_modifiers(game.power_modifiers, &game, attacker);
        }
        result += power * attack_power_weight;
    }

    // A game still in play is worth less than a win and more than a loss,
    // however large the lead (a victory total above 10 allows leads of 10
    // and more, which the weights would put level with a win or past it):
    // such scores stay just inside the two, in order with every smaller
    // lead.
    if (result >= won_position_value) return won_position_value - 1;
    if (result <= beaten_position_value) return beaten_position_value + 1;
    return static_cast<int>(result);
}
