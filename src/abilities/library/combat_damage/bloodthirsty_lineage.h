#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// Bloodthirsty with a lineage: as bloodthirsty, except that the owner is not
// sacrificed while its controller has another piece of the lineage, in any
// zone. Its rules text names the lineage.
class bloodthirsty_lineage : public triggered_ability {
public:
    static const int class_type_id = 10108;

    event_listener listener_callback;
    bool enemy_destroyed;
    bool listening;
    // A LINEAGE_* value.
    int lineage;

    bloodthirsty_lineage(piece* owner, int lineage, const std::string& desc);
    ~bloodthirsty_lineage() override;

    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

    void listener(int event_id, game_state* game, const std::string& text, void* event_data);
};
