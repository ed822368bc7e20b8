#include "abilities/catalogue/ability_cloning.h"

#include <cstdio>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_clone_store.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/ability.h"
#include "foundation/logging.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {

ability_clone_store& clone_store_of(game_state* game) {
    if (game->clone_store == nullptr) game->clone_store = new ability_clone_store();
    return *game->clone_store;
}

bool type_is_clonable(int type_id) {
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        if (ability_type_entries[i].id == type_id) return ability_type_entries[i].use == ability_type_use::cloned;
    }
    return false;
}

// The worker copies play the same pieces as the main game and stay quiet.
// A search is not play: what it meets reaches the log only when play meets
// it too, at the same point of the game whether the search ran on the main
// game or on a worker copy. So a search on the main game holds the notices
// of a kept copy it makes until play first asks for that copy, and drops
// any other.
void report_not_clonable(game_state* game, const ability& source) {
    if (!game->is_primary) return;
    if (game->anyone_searching()) {
        ability_clone_store& store = clone_store_of(game);
        if (store.holding_notices()) {
            store.hold_notice("No ability matches up to ID " + std::to_string(source.type_id) + " for " +
                              source.desc);
        }
        return;
    }
    notice_printf("No ability matches up to ID %d for %s\n", source.type_id, source.desc.c_str());
}

// The record the source was built from: by the loader, for an ability of a
// piece file, or kept by the game state, for a copy or an ability a rule
// made for a piece.
const ability_record* source_record(game_state* game, const ability& source) {
    if (game != nullptr && game->clone_store != nullptr) {
        if (const ability_record* kept = game->clone_store->record_of(&source)) return kept;
    }
    if (source.owner != nullptr && source.owner->load_store)
        return source.owner->load_store->record_of(&source);
    return nullptr;
}

// Whether the type's nested abilities are copied for the new owner rather
// than shared with the source.
bool copies_nested_abilities(int type_id) {
    return type_id == ABILITY_TYPE_ACTIVATED_STATIC_ABILITY || type_id == ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY;
}

// Replaces the nested abilities of the record by copies for the new owner:
// false when a single nested ability cannot be copied; a list leaves out
// what cannot be.
ability* clone_unbound(game_state* game, ability* source, piece* new_owner);

// The nested copies are left unbound: the wrapper's own binding binds them,
// so each is bound once.
bool copy_nested_abilities(game_state* game, ability_record& record, piece* new_owner) {
    for (ability_argument& argument : record.arguments) {
        if (ability** nested = std::get_if<ability*>(&argument.value)) {
            *nested = clone_unbound(game, *nested, new_owner);
            if (*nested == nullptr) return false;
        } else if (std::vector<ability*>* list = std::get_if<std::vector<ability*>>(&argument.value)) {
            std::vector<ability*> copies;
            copies.reserve(list->size());
            for (ability* part : *list) {
                if (ability* copy = clone_unbound(game, part, new_owner)) copies.push_back(copy);
            }
            *list = copies;
        }
    }
    return true;
}

// The copy with everything but the binding.
ability* clone_unbound(game_state* game, ability* source, piece* new_owner) {
    const ability_record* from = type_is_clonable(source->type_id) ? source_record(game, *source) : nullptr;
    const ability_builder* builder = from != nullptr ? find_ability_builder(source->type_id) : nullptr;
    if (builder == nullptr) {
        report_not_clonable(game, *source);
        return nullptr;
    }

    ability_clone_store& store = clone_store_of(game);
    ability_record* record = store.new_record();
    *record = *from;
    if (copies_nested_abilities(source->type_id) && !copy_nested_abilities(game, *record, new_owner)) return nullptr;

    std::string refusal;
    ability* copy = (*builder)(*record, new_owner, refusal);
    if (copy == nullptr) {
        report_not_clonable(game, *source);
        return nullptr;
    }
    store.keep(copy, record);
    for (condition* c : source->conditions) copy->conditions.push_back(c);
    copy->is_copy = true;
    copy->player = source->player;
    copy->previous_player = nullptr;
    return copy;
}

// The nesting of wrappers is bounded by the loader; the depth only guards a
// record that refers back to itself.
bool can_clone(game_state* game, const ability* source, int depth) {
    if (source == nullptr || depth > 16 || !type_is_clonable(source->type_id)) return false;
    const ability_record* from = source_record(game, *source);
    if (from == nullptr || find_ability_builder(source->type_id) == nullptr) return false;
    if (!copies_nested_abilities(source->type_id)) return true;
    for (const ability_argument& argument : from->arguments) {
        if (ability* const* nested = std::get_if<ability*>(&argument.value)) {
            if (!can_clone(game, *nested, depth + 1)) return false;
        }
    }
    return true;
}

}  // namespace

bool ability_can_be_cloned(game_state* game, const ability* source) { return can_clone(game, source, 0); }

ability* clone_ability(game_state* game, ability* source, piece* new_owner) {
    if (game == nullptr || source == nullptr) return nullptr;
    ability* copy = clone_unbound(game, source, new_owner);
    if (copy != nullptr) copy->bind(game, game->all_pieces);
    return copy;
}

ability* kept_clone(game_state* game, ability* source, piece* new_owner) {
    if (game == nullptr || source == nullptr) return nullptr;
    ability_clone_store& store = clone_store_of(game);
    bool found = false;
    ability* kept = store.kept_copy(source, new_owner, found);
    if (found) {
        // Play asks for a copy first made for a search: now its notices
        // are due.
        if (store.has_held_notices() && !game->anyone_searching()) {
            for (const std::string& notice : store.take_held_notices(source, new_owner))
                notice_printf("%s\n", notice.c_str());
        }
        return kept;
    }
    // The kept copy lives as long as the game state, so its binding (the
    // listeners or hooks it registers) must too: a search's undo must not
    // take it back while the store still hands the copy out.
    const std::size_t open_before = game->open_change_count();
    const bool for_search = game->is_primary && game->anyone_searching();
    if (for_search) store.hold_notices(source, new_owner);
    kept = clone_ability(game, source, new_owner);
    if (for_search) store.stop_holding_notices();
    game->keep_open_changes_after(open_before);
    // The copy is made the first time it is asked for, in play or in any
    // search of this game state or of a worker copy, and no undo takes it
    // back; so it starts out the same whenever that is. A source that is a
    // kept copy itself acts for whoever last activated it, and that may be
    // an activation in the search that asks: the new copy acts for the
    // player of the chain's origin instead, whose player no such activation
    // changes.
    if (kept != nullptr) kept->player = store.kept_origin(source)->player;
    store.keep_copy(source, new_owner, kept);
    return kept;
}

ability* build_kept_ability(game_state* game, const ability_record& record, piece* owner) {
    if (game == nullptr) return nullptr;
    const ability_builder* builder = find_ability_builder(record.type_id);
    if (builder == nullptr) return nullptr;
    ability_clone_store& store = clone_store_of(game);
    ability_record* kept = store.new_record();
    *kept = record;
    std::string refusal;
    ability* made = (*builder)(*kept, owner, refusal);
    store.keep(made, kept);
    return made;
}
