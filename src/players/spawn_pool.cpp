#include "players/spawn_pool.h"

#include <algorithm>
#include <cstdio>

#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/hooks/aspect_question_pass.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/state_change.h"
#include "players/encumbered_spawn_points.h"
#include "players/player.h"

static_assert(sizeof(shown_aspect_counts::count) / sizeof(int) == ASPECT_PASSION + 1,
              "one count per aspect value");

namespace {

// The event id of the pool's announcements; it has no EVENT_ID_ name.
const int spawn_points_added_event = 603;

// Counts one shown aspect; values outside the four aspects count nothing.
inline void count_shown(int aspect, shown_aspect_counts& shown) {
    if (aspect >= ASPECT_VALOR && aspect <= ASPECT_PASSION)
        ++shown.count[aspect];
}

bool anyone_searching(const game_state* game) {
    return (game->silver_player != nullptr && game->silver_player->is_searching) ||
           (game->gold_player != nullptr && game->gold_player->is_searching);
}

} // namespace

spawn_pool::spawn_pool(const std::string& name_) : points(0), name(name_) {}

spawn_pool::~spawn_pool() {
    for (encumbered_spawn_points* batch : spare_batches_)
        delete batch;
}

void spawn_pool::give_back_batch(encumbered_spawn_points* batch) {
    if (batch != nullptr)
        spare_batches_.push_back(batch);
}

void spawn_pool::announce(game_state* game, const char* before, int amount, const char* after) {
    if (anyone_searching(game))
        return;
    char number[32];
    std::snprintf(number, sizeof number, "%d", amount);
    event_entity::raise_event(spawn_points_added_event, game, before + std::string(number) + after + name, nullptr);
}

void spawn_pool::add_points(game_state* game, int n, bool notify) {
    game->journal_set_int(&points, add_clamped(points, n));
    if (notify)
        announce(game, "Adding ", n, " spawn point(s) to pool ");
}

void spawn_pool::add_encumbered_points(game_state* game, int amount,
                                       const std::vector<spawn_point_condition*>& restriction, bool one_shot,
                                       bool notify) {
    encumbered_spawn_points* batch = nullptr;
    if (spare_batches_.empty()) {
        batch = new encumbered_spawn_points(amount, restriction, one_shot);
    } else {
        batch = spare_batches_.back();
        spare_batches_.pop_back();
        // Assigned in place: the restriction list keeps its storage.
        batch->amount = amount;
        batch->restriction.assign(restriction.begin(), restriction.end());
        batch->one_shot = one_shot;
    }
    game->journal_spawn_pool_entry(STATE_CHANGE_OP_ADD, this, batch);
    if (notify)
        announce(game, "Adding ", amount, " encumbered spawn point(s) to pool ");
}

void spawn_pool::spend_points(game_state* game, int n) {
    if (n > 0)
        game->journal_set_int(&points, subtract_clamped(points, n));
}

void spawn_pool::deduct_points(game_state* game, int n) {
    game->journal_set_int(&points, subtract_clamped(points, n));
}

void spawn_pool::clear(game_state* game) {
    game->journal_set_int(&points, 0);
    if (!encumbered.empty())
        game->journal_clear_spawn_pool(this);
}

int spawn_pool::total_points() const {
    long long total = points;
    for (const encumbered_spawn_points* batch : encumbered)
        total += batch->amount;
    return clamp_to_int(total);
}

bool spawn_pool::is_empty() const {
    return encumbered.empty() && points == 0;
}

void spawn_pool::count_shown_aspects(game_state* game, player* pl, shown_aspect_counts& shown) {
    // Each aspect that the player's pieces show in a graveyard or on the
    // board counts once per piece; the reserves and out of play give
    // nothing.
    for (int& n : shown.count)
        n = 0;
    // Nothing changes the game while the pieces are asked: a hook whose
    // answer is the same for every piece may give it again.
    const aspect_question_pass pass(game);
    // Where the aspect list only adds the same grants to every piece, the
    // grants are asked once, at the first piece counted, and each piece
    // shows its own aspects and the granted ones it lacks.
    bool asked = false;
    bool uniform = false;
    for (piece* own : pl->pieces) {
        if (own->zone == nullptr || own->zone->id <= ZONE_GOLD_OUT_OF_PLAY)
            continue;
        if (!asked) {
            asked = true;
            uniform = run_uniform_aspect_grants(game->aspect_modifiers, game, own, granted_scratch);
        }
        if (uniform) {
            for (int aspect : own->aspects)
                count_shown(aspect, shown);
            for (int aspect : granted_scratch) {
                if (std::find(own->aspects.begin(), own->aspects.end(), aspect) == own->aspects.end())
                    count_shown(aspect, shown);
            }
            continue;
        }
        aspect_scratch.clear();
        run_aspect_modifiers(game->aspect_modifiers, game, own, aspect_scratch);
        for (int aspect : aspect_scratch)
            count_shown(aspect, shown);
    }
    aspect_scratch.clear();
    granted_scratch.clear();
    shown.counted = true;
}

void spawn_pool::take_shown_aspects(game_state* game, player* pl, shown_aspect_counts& shown) {
    // The count reads only journaled state, which has a name only while no
    // record is open and some frame is committed (see
    // game_state::journal_reshapes).
    const bool keep = game->changes.empty() && !game->frames.empty() && anyone_searching(game);
    if (!keep) {
        count_shown_aspects(game, pl, shown);
        return;
    }
    const frame_number frame = game->frames.back().number;
    const std::uint64_t reshapes = game->journal_reshapes;
    if (kept_shown_.counted && kept_shown_player_ == pl && kept_shown_frame_ == frame &&
        kept_shown_reshapes_ == reshapes) {
        shown = kept_shown_;
        return;
    }
    // Asking the aspect rules changes nothing, but a hook may still record
    // and take back a change of its own: the name was read before.
    count_shown_aspects(game, pl, shown);
    kept_shown_ = shown;
    kept_shown_player_ = pl;
    kept_shown_frame_ = frame;
    kept_shown_reshapes_ = reshapes;
}

void spawn_pool::aspect_cost_after_discounts(game_state* game, piece* p, zone* z, player* pl, int& spawn_cost,
                                             int& aspect_cost) {
    shown_aspect_counts shown;
    aspect_cost_after_discounts(game, p, z, pl, shown, spawn_cost, aspect_cost);
}

void spawn_pool::aspect_cost_after_discounts(game_state* game, piece* p, zone* z, player* pl,
                                             shown_aspect_counts& shown, int& spawn_cost, int& aspect_cost) {
    int cost = 0, fear = 0, valor = 0, madness = 0, passion = 0;
    game->get_spawn_costs(p, z, cost, fear, valor, madness, passion);
    spawn_cost = cost;
    aspect_cost = 0;
    // Each aspect cost is discounted down to 0 at most: costs of 0 or less
    // come to 0 whatever the player shows.
    if (valor <= 0 && fear <= 0 && madness <= 0 && passion <= 0)
        return;
    if (!shown.counted)
        take_shown_aspects(game, pl, shown);
    const int* count = shown.count;
    aspect_cost = std::max(0, valor - count[ASPECT_VALOR]) + std::max(0, fear - count[ASPECT_FEAR]) +
                  std::max(0, madness - count[ASPECT_MADNESS]) + std::max(0, passion - count[ASPECT_PASSION]);
}

bool spawn_pool::can_afford(game_state* game, piece* p, zone* z, player* pl) {
    shown_aspect_counts shown;
    return can_afford(game, p, z, pl, shown);
}

bool spawn_pool::can_afford(game_state* game, piece* p, zone* z, player* pl, shown_aspect_counts& shown) {
    int spawn_cost = 0, aspect_cost = 0;
    aspect_cost_after_discounts(game, p, z, pl, shown, spawn_cost, aspect_cost);
    long long available = points;
    for (const encumbered_spawn_points* batch : encumbered) {
        if (batch->usable_for_piece(game, p))
            available += batch->amount;
    }
    return static_cast<long long>(spawn_cost) + aspect_cost <= available;
}

bool spawn_pool::can_afford_printed_cost(game_state* game, piece* p, player* pl, shown_aspect_counts& shown) {
    long long available = points;
    for (const encumbered_spawn_points* batch : encumbered) {
        if (batch->usable_for_piece(game, p))
            available += batch->amount;
    }
    // What is left of the aspect costs is never below 0 nor above them.
    const long long spawn_cost = std::max(p->spawn_cost, 0);
    if (spawn_cost > available)
        return false;
    const int valor = p->aspect_cost_valor, fear = p->aspect_cost_fear, madness = p->aspect_cost_madness,
              passion = p->aspect_cost_passion;
    // Shown aspects only take from the aspect costs: when the points cover
    // them whole, or there are none, nothing needs counting.
    const long long most_aspect_cost = static_cast<long long>(std::max(valor, 0)) + std::max(fear, 0) +
                                       std::max(madness, 0) + std::max(passion, 0);
    if (spawn_cost + most_aspect_cost <= available)
        return true;
    if (!shown.counted)
        take_shown_aspects(game, pl, shown);
    const int* count = shown.count;
    const int aspect_cost = std::max(0, valor - count[ASPECT_VALOR]) + std::max(0, fear - count[ASPECT_FEAR]) +
                            std::max(0, madness - count[ASPECT_MADNESS]) +
                            std::max(0, passion - count[ASPECT_PASSION]);
    return spawn_cost + aspect_cost <= available;
}

bool spawn_pool::usable_points(game_state* game, ability* a, int amount) {
    long long available = points;
    for (const encumbered_spawn_points* batch : encumbered) {
        if (batch->usable_for_ability(game, a))
            available += batch->amount;
    }
    return amount <= available;
}

int spawn_pool::spend_encumbered_points(game_state* game, int amount, piece* p, ability* a) {
    if (amount <= 0)
        return amount;
    // Walks the live list by position instead of a copy, so that a search
    // paying costs allocates nothing: a batch removed by the journal is the
    // one at the current position, and the next batch moves into it.
    size_t i = 0;
    while (i < encumbered.size()) {
        if (amount == 0)
            break;
        encumbered_spawn_points* batch = encumbered[i];
        const bool usable = p != nullptr ? batch->usable_for_piece(game, p) : batch->usable_for_ability(game, a);
        if (!usable) {
            ++i;
            continue;
        }
        const int charge = std::min(amount, batch->amount);
        // A batch of negative points (a piece file may give one) adds to
        // what is left to pay.
        amount = subtract_clamped(amount, charge);
        if (batch->one_shot || charge == batch->amount) {
            game->journal_spawn_pool_entry(STATE_CHANGE_OP_REMOVE, this, batch);
        } else {
            game->journal_set_int(&batch->amount, batch->amount - charge);
            ++i;
        }
    }
    return amount;
}

void spawn_pool::pay_aspect_cost(game_state* game, piece* p, zone* z, player* pl) {
    int spawn_cost = 0, aspect_cost = 0;
    aspect_cost_after_discounts(game, p, z, pl, spawn_cost, aspect_cost);
    // The cost rules may have pushed the spawn cost to the int limits.
    const int rest = spend_encumbered_points(game, add_clamped(spawn_cost, aspect_cost), p, nullptr);
    spend_points(game, rest);
}

void spawn_pool::pay_cost(game_state* game, ability* a, int amount) {
    const int rest = spend_encumbered_points(game, amount, nullptr, a);
    spend_points(game, rest);
}
