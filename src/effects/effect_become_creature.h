#pragma once

#include <string>

#include "effects/effect.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

class ability;
class calculation;
class piece;

// Makes one piece on the board (a location, say) a creature for a while:
// its creature flag is set, and hooks in layer 0 of the power, defense and
// life lists replace its printed values with three calculations, evaluated
// at every query with the source ability as context. The runners count from
// their own start values, so the piece's power is the power calculation's
// value but its defense and life are 1 more than theirs; two such effects on
// one piece add up.
//
// The effect covers the stay in play during which it was made: a piece that
// is off the board when the effect runs is left alone for good, and when the
// piece leaves play the effect ends at once (flag restored, hooks and
// listener removed), so that its expiry later does nothing. An expiry while
// the piece is still in that stay restores the flag; one that finds the
// piece off the board removes the hooks and the listener only.
//
// Creature effects on one piece overlap cleanly: a later one keeps the flag
// the first found, and the flag is restored only when the last of them
// ends, whatever their order.
class effect_become_creature : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_BECOME_CREATURE;

    // Bound once to on_piece_exited_play; registered while applied.
    event_listener exited_play_listener;
    // Bound once to power_hook, defense_hook and life_hook; registered in
    // layer 0 of their lists while applied.
    int_piece_hook power_hook_function;
    int_piece_hook defense_hook_function;
    int_piece_hook life_hook_function;
    // The piece that becomes a creature; borrowed.
    ::piece* piece;
    // The creator's calculations; borrowed.
    calculation* power_calculation;
    calculation* defense_calculation;
    calculation* life_calculation;
    // The piece's incarnation when init ran.
    int entry_count;
    // True (journaled) while the flag, the hooks and the listener are in
    // force.
    bool applied;
    // The piece's creature flag before execute set it (journaled).
    bool was_creature;

    effect_become_creature();

    void init(::player* controller, ability* source_, ::piece* piece_, calculation* power_calculation_,
              calculation* defense_calculation_, calculation* life_calculation_);

    // Same class: same piece name and incarnation, then the effect
    // equality.
    bool equals(const action& other) const override;
    // "Miniature is now a creature 'Name'"; the description alone without a
    // piece.
    std::string to_string() const override;
    // For the piece in the same stay on the board: announces "<ability>:
    // Name is a creature" (outside a search), keeps the old flag, sets the
    // flag, registers the three hooks and the listener and sets applied, all
    // journaled and on behalf of this effect. Otherwise nothing. Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Ends the effect while it is applied; see the class comment.
    void expire(game_state* game, int event_id) override;

    // For the piece in the remembered stay, add the calculation's value and
    // answer true; otherwise answer false.
    bool power_hook(int* value, game_state* game, ::piece* queried);
    bool defense_hook(int* value, game_state* game, ::piece* queried);
    bool life_hook(int* value, game_state* game, ::piece* queried);
    // Hears the piece leave play during the remembered stay: restores its
    // flag and removes the listener and the hooks, journaled.
    void on_piece_exited_play(int event_id, game_state* game, const std::string& text, void* data);

private:
    bool add_calculation(const calculation* c, int* value, game_state* game, ::piece* queried) const;
    void unregister_all(game_state* game);
    // Another creature effect applied to the piece in the same stay, or
    // null.
    const effect_become_creature* other_in_force(const game_state* game) const;

    // The source as the ability the calculations are evaluated with.
    ability* context_;
};
