// The search temporaries of a game state: pooled actions and effects, action
// groups and text buffers, handed out per search depth and taken back
// together, so that a warm search step allocates nothing.

#include <algorithm>
#include <cassert>

#include "actions/action.h"
#include "effects/effect.h"
#include "effects/effect_type_ids.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "journal/list_append.h"

namespace {

// Room reserved in every depth list, so that a step does not grow it.
const std::size_t depth_list_room = 1000;
const std::size_t temp_buffer_size = 256;

// Whether the resolution stack or the trigger queue holds the group.
bool group_is_pending(const game_state& game, const action_group* group) {
    for (const action_group* queued : game.triggered_queue) {
        if (queued == group) return true;
    }
    for (const action_group_list* entry : game.resolution_stack) {
        for (const action_group* stacked : *entry) {
            if (stacked == group) return true;
        }
    }
    return false;
}

// Whether a group on the resolution stack or in the trigger queue offers
// the action.
bool action_is_pending(const game_state& game, const action* a) {
    for (const action_group* queued : game.triggered_queue) {
        for (const action* offered : *queued) {
            if (offered == a) return true;
        }
    }
    for (const action_group_list* entry : game.resolution_stack) {
        for (const action_group* stacked : *entry) {
            for (const action* offered : *stacked) {
                if (offered == a) return true;
            }
        }
    }
    return false;
}

// Puts a pooled action or effect back on its type id's stack; any other
// type id is ignored. Inlined into the loops that give back many objects.
[[gnu::always_inline]] inline void give_back_object(game_state& game, action* object) {
    const int slot = game_state::object_pool_slot(object->type_id);
    if (slot >= 0) append_to_list(game.free_objects[slot], object);
}

}  // namespace

void game_state::ensure_depth_lists(int count) {
    while (static_cast<int>(depth_objects.size()) < count) {
        std::vector<action*>* objects = new std::vector<action*>();
        objects->reserve(depth_list_room);
        depth_objects.push_back(objects);
        std::vector<action_group*>* groups = new std::vector<action_group*>();
        groups->reserve(depth_list_room);
        depth_action_groups.push_back(groups);
    }
}

void game_state::init_depth_pools(int max_depth) {
    if (max_depth > 0) ensure_depth_lists(4 * max_depth);
}

void game_state::list_depth() {
    const int depth = std::max(search_depth, 0);
    if (static_cast<std::size_t>(depth) >= depth_objects.size()) ensure_depth_lists(depth + 1);
    listed_search_depth = search_depth;
    listed_objects = depth_objects[static_cast<std::size_t>(depth)];
    listed_groups = depth_action_groups[static_cast<std::size_t>(depth)];
}

action_group* game_state::take_action_group(std::size_t size) {
    const bool small = size <= small_group_room;
    std::vector<action_group*>& spare = small ? free_action_groups : free_large_action_groups;
    if (spare.empty()) {
        action_group* group = new action_group();
        group->reserve(small ? small_group_room : size);
        return group;
    }
    action_group* group = spare.back();
    spare.pop_back();
    return group;
}

void game_state::give_back_action_group(action_group* group) {
    append_to_list(group->capacity() <= small_group_room ? free_action_groups : free_large_action_groups, group);
}

action_group* game_state::make_action_group(const std::vector<action*>& actions) {
    action_group* group = take_action_group(actions.size());
    group->assign(actions.begin(), actions.end());
    append_to_list(current_depth_groups(), group);
    return group;
}

action_group* game_state::make_single_action_group(action* a) {
    action_group* group = take_action_group(1);
    group->assign(1, a);
    append_to_list(current_depth_groups(), group);
    return group;
}

char* game_state::get_temp_buffer() {
    char* buffer;
    if (free_temp_buffers.empty()) {
        buffer = new char[temp_buffer_size];
    } else {
        buffer = free_temp_buffers.back();
        free_temp_buffers.pop_back();
    }
    append_to_list(temp_buffers_in_use, buffer);
    return buffer;
}

void game_state::recycle_object(action* object) { give_back_object(*this, object); }

bool game_state::is_in_force(const action* object) const {
    if (object->holds > 0) return true;
    if (object->type_id < 5000 || object->type_id > 5999) return false;
    for (const std::vector<effect*>* filed : expiry_lists) {
        for (const effect* e : *filed) {
            if (static_cast<const action*>(e) == object) return true;
        }
    }
    return false;
}

void game_state::hold_object(action* object) { journal_set_int(&object->holds, object->holds + 1); }

void game_state::drop_hold(action* object) {
    if (object->holds > 0) journal_set_int(&object->holds, object->holds - 1);
}

void game_state::release_temporaries() {
    // Most steps of a search hand out no buffer; an empty list is not walked.
    if (!temp_buffers_in_use.empty()) {
        free_temp_buffers.insert(free_temp_buffers.end(), temp_buffers_in_use.begin(), temp_buffers_in_use.end());
        temp_buffers_in_use.clear();
    }

    // At the game's own depth (and the first depth of a search, whose steps
    // the game may still rely on) objects handed out earlier can still be
    // pending: on the resolution stack, or the source of an effect that
    // waits for its event. Then nothing of the depth is taken back yet. An
    // effect that waits has its own place kept (it is in force, below); one
    // whose source is an ability or another object that is never pooled
    // refers to nothing that could go back to a pool, and does not hold the
    // depth up, so that a game in which some effect is always waiting still
    // reuses its objects.
    if (search_depth <= 1) {
        if (!resolution_stack.empty()) return;
        for (std::map<int, std::vector<effect*>*>::const_iterator it = expiring_effects.begin();
             it != expiring_effects.end(); ++it) {
            if (!expiry_listener_hears(it->first) || it->second == nullptr) continue;
            for (const effect* waiting : *it->second) {
                if (waiting->source != nullptr && object_pool_slot(waiting->source->type_id) >= 0) return;
            }
        }
    }

    std::vector<action*>& objects = current_depth_objects();
    // Objects still in force keep their place, in order; the others go back
    // to their pools.
    action** const filed = objects.data();
    const std::size_t count = objects.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        action* object = filed[i];
        if (is_in_force(object)) {
            filed[kept++] = object;
        } else {
            give_back_object(*this, object);
        }
    }
    objects.resize(kept);

    std::vector<action_group*>& groups = current_depth_groups();
    if (!groups.empty()) {
        for (action_group* group : groups) give_back_action_group(group);
        groups.clear();
    }
}

void game_state::release_unexecuted_offer(const temporaries_mark& before_build, const temporaries_mark& after_build,
                                          const action* executed) {
    // The offered actions are matched in the order they were filed, which
    // is the order the build offers them in; an object filed out of that
    // order (or not offered: what a rule made while the build looked at the
    // game) is kept, as anything the build or the executed action may have
    // handed on is.
    std::vector<action*>& objects = current_depth_objects();
    action** const filed = objects.data();
    action* const* const offered = legal_actions.data();
    const std::size_t offered_count = legal_actions.size();
    std::size_t kept = before_build.objects;
    std::size_t next_offered = 0;
    for (std::size_t i = before_build.objects; i < after_build.objects; ++i) {
        action* object = filed[i];
        if (next_offered < offered_count && offered[next_offered] == object) {
            ++next_offered;
            if (object != executed && !is_in_force(object)) {
                give_back_object(*this, object);
                continue;
            }
        }
        filed[kept++] = object;
    }
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(kept),
                  objects.begin() + static_cast<std::ptrdiff_t>(after_build.objects));

    std::vector<action_group*>& groups = current_depth_groups();
    std::size_t kept_groups = before_build.groups;
    for (std::size_t i = before_build.groups; i < after_build.groups; ++i) {
        action_group* group = groups[i];
        if (group_is_pending(*this, group)) {
            groups[kept_groups++] = group;
        } else {
            give_back_action_group(group);
        }
    }
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(kept_groups),
                 groups.begin() + static_cast<std::ptrdiff_t>(after_build.groups));
}

std::size_t game_state::release_unpicked_alternatives(std::size_t first, std::size_t end, const action* executed) {
    std::vector<action*>& objects = current_depth_objects();
    if (end > objects.size()) end = objects.size();
    if (first >= end) return 0;
    std::size_t kept = first;
    for (std::size_t i = first; i < end; ++i) {
        action* object = objects[i];
        const bool alternative = object != executed && object->parent != nullptr &&
                                 object_pool_slot(object->parent->type_id) < 0 &&
                                 std::find(legal_actions.begin(), legal_actions.end(), object) != legal_actions.end();
        if (alternative && !is_in_force(object) && !action_is_pending(*this, object)) {
            give_back_object(*this, object);
        } else {
            objects[kept++] = object;
        }
    }
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(kept), objects.begin() + static_cast<std::ptrdiff_t>(end));
    return end - kept;
}
