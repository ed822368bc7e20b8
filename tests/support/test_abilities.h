#pragma once

// Hand-built abilities for tests, one of each base class, whose rules are
// small enough to read at a glance. Each type id is a test value of its own.

#include <functional>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "conditions/condition.h"
#include "journal/hooks/hook_types.h"

// The end step of the test abilities' resolutions.
const int test_ability_done = 99;

// "Mark a piece": step 1 offers every enemy creature on the board as a
// piece choice (and, when optional, a pass); the chosen piece becomes the
// context piece. Step 2 marks it with one bonus conquest point for the
// acting player and reports the piece. With single_step the choice ends
// the resolution: the mark is made when the choice is heard.
class test_mark_piece_ability : public activated_ability {
public:
    static constexpr int test_type_id = 19001;

    bool optional;
    bool single_step;
    // Pieces the ability may choose from; the game's pieces by default.
    const std::vector<piece*>* candidates;
    std::vector<std::string>* expiry_log;
    int resolve_calls;

    test_mark_piece_ability(piece* owner, int activation_type, int activation_cost);
    bool resolve(game_state* game) override;
    void reset(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

private:
    void mark(game_state* game);
};

// A plain activated ability whose one step does nothing and ends.
class test_activated_ability : public activated_ability {
public:
    static constexpr int test_type_id = 19002;

    // What resolve answers, and whether it was called.
    bool answer;
    int resolve_calls;

    test_activated_ability(piece* owner, int activation_type, int activation_cost);
    bool resolve(game_state* game) override;
};

// "Make an effect": one resolve step that runs the test's creation with the
// game and the ability itself, the way an ability takes its effects from the
// pools, initialises, runs and files them.
class test_effect_creator_ability : public activated_ability {
public:
    static constexpr int test_type_id = 19006;

    std::function<void(game_state*, test_effect_creator_ability*)> creation;

    test_effect_creator_ability(piece* owner, const std::string& short_name);
    bool resolve(game_state* game) override;
};

// "When <event>, gain a spawn point": resolves in one step by adding one
// bonus spawn point to its acting player. Optionally offers its own choice
// of the owner instead, to show a queued group of alternatives.
class test_triggered_ability : public triggered_ability {
public:
    static constexpr int test_type_id = 19003;

    int resets;
    int resolve_calls;

    test_triggered_ability(piece* owner, int trigger_event);
    test_triggered_ability(piece* owner, int trigger_event, const condition_list& trigger_conditions);
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};

// "+1 power to its piece": one layer-1 hook in the power list while applied.
class test_static_ability : public static_ability {
public:
    static constexpr int test_type_id = 19004;

    int_piece_hook power_hook;

    explicit test_static_ability(piece* owner);
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;
};

// A situation condition with a fixed answer, for deciding whether an
// ability may be used or resolved.
class fixed_situation : public condition {
public:
    bool answer;
    explicit fixed_situation(bool answer_) : condition("fixed situation"), answer(answer_) {}
    bool test_situation(game_state*, ability*) override { return answer; }
};
