// A search step that brings every kind of rule modifier into play, asks each
// rule it changes, and takes them out of play again: undone exactly and,
// once warm, without allocating.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/rule_modifiers/energy_feed.h"
#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace rule_modifier_search_step {

// Order matters: pieces[i] is moved to cell_names[i] in the step, and index 6 must stay Die Shaper
// because the attack uses it.
const char* const modifiers[] = {"Phase Warden", "Feeder",      "Gate Warden", "Fence Keeper", "Rift Binder",
                                 "Rift Opener",  "Die Shaper",  "Dice Lord",   "Claim Breaker", "Quick Mind",
                                 "Tax One",      "Tax Two"};

struct modifier_step_game {
    // Silver holds the twelve modifiers and a Spawn Caster in A2; Gold has only the Grub in D4,
    // which each rule is asked about.
    fixture_piece_game f{std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Phase Warden\nFeeder\nGate Warden\nFence Keeper\nRift Binder\nRift Opener\nDie Shaper\n"
                         "Dice Lord\nClaim Breaker\nQuick Mind\nTax One\nTax Two\nSpawn Caster % ZONE_A2\n",
                         "Rule Grub % ZONE_D4\n"};
    game_state* g = f.game.get();
    std::vector<piece*> pieces;
    piece* grub = nullptr;
    // The attack and the cell list are members built once, so that a warm step reuses them instead
    // of creating them.
    action_regular_attack attack;
    zone_list cells;
    // What the rules answered inside the step.
    struct answers {
        bool silver_spawns = false;
        bool grub_may_enter = true;
        bool grub_may_shift = true;
        std::size_t disrupt_cells = 0;
        std::string faces;
        int dice = 0;
        bool grub_claims = true;
        int initiative = 0;
        int cost = 0;
    } seen;

    modifier_step_game() {
        for (const char* name : modifiers) pieces.push_back(f.find(name));
        grub = f.find("Rule Grub");
        // Capacity is reserved before searching starts, so that adding cells during a measured
        // step need not grow the buffer.
        cells.reserve(32);
        // Die Shaper attacks.
        attack.init(g->silver_player, g->silver_player, f.at("C3"), f.at("C3"), 3, {pieces[6]}, {});
        // Fixed rolls, so that the initiative answer and Energy Feed's outcome do not depend on a
        // fresh roll.
        g->initiative_rolls[0] = 1;
        g->initiative_rolls[1] = 4;
        // Searching begins only after all setup, so the construction above is not part of what the
        // steps undo or count.
        begin_searching(*g, *g->silver_player);
    }

    // The test compares a dump taken before the step with one taken after, so every change
    // play_step makes must be reversed.
    void step() { undone_step(*g, [this] { play_step(); }); }
    void play_step() {
        // Twelve cells for the twelve modifiers; the loop indexes this array by the position in
        // pieces, so the two must stay the same length.
        const char* cell_names[] = {"A3", "B3", "C3", "D3", "E3", "A4", "B4", "C4", "D4", "E4", "A5", "B5"};
        for (std::size_t i = 0; i < pieces.size(); ++i)
            g->move_piece(pieces[i], pieces[i]->zone, f.at(cell_names[i]), false, "Step");
        // Raised after the moves so that Energy Feed is on the board and can act before the spawn
        // phase is checked.
        event_entity::raise_event(energy_feed::initiative_resolved_event, g, "", nullptr);

        seen.silver_spawns = run_gets_spawn_phase_checks(g->gets_spawn_phase_checks, g, g->silver_player);
        seen.grub_may_enter =
            run_can_enter_zone_checks(g->can_enter_zone_checks, g, f.at("C2"), grub, grub->controller, false, false);
        seen.grub_may_shift = run_can_shift_to_cell_checks(g->can_shift_to_cell_checks, g, f.at("C2"), grub);
        run_disrupt_cells_modifiers(g->disrupt_cells_modifiers, g, g->silver_player, grub, cells);
        seen.disrupt_cells = cells.size();
        // Both '1' faces become '3' under Die Shaper, giving "3B3M"; the blades and the other face
        // are left as they are.
        std::string faces = "1B1M";
        seen.faces = run_attack_dice_modifiers(g->attack_dice_modifiers, g, faces, &attack);
        seen.dice = run_num_attack_dice_modifiers(g->num_attack_dice_modifiers, g, &attack);
        seen.grub_claims = run_can_claim_checks(g->can_claim_checks, g, grub);
        seen.initiative = run_initiative_value_modifiers(g->initiative_value_modifiers, g, g->silver_player);
        // Asked from a base cost of 0; both taxes stay in play at this point and stack to the
        // expected 4.
        seen.cost = run_activation_cost_modifiers(g->activation_cost_modifiers, g,
                                                  f.find("Spawn Caster")->activated_abilities.at(0), 0);

        // Every modifier leaves play again inside the step, so its hooks are gone before the step
        // is undone.
        for (piece* p : pieces) g->move_piece(p, p->zone, g->silver_player->graveyard, false, "Step");
    }
};

TEST(RuleModifierSearchStep, EveryModifierActsInTheStepWhichIsUndoneExactlyAndAllocatesNothingOnceWarm) {
    modifier_step_game s;
    ASSERT_TRUE(s.f.ready) << s.f.message;
    const std::string before = dump_state(*s.g);
    s.step();
    EXPECT_EQ(before, dump_state(*s.g));
    // The grant and Energy Feed keep Silver's phase in a turn with a 1.
    EXPECT_TRUE(s.seen.silver_spawns);
    EXPECT_FALSE(s.seen.grub_may_enter);
    EXPECT_FALSE(s.seen.grub_may_shift);
    EXPECT_EQ("3B3M", s.seen.faces);
    EXPECT_EQ(5, s.seen.dice);
    EXPECT_FALSE(s.seen.grub_claims);
    EXPECT_EQ(2, s.seen.initiative);
    EXPECT_EQ(4, s.seen.cost);

    // Without counting, the answer and undo checks above still run; only the allocation check is
    // skipped.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Zero allocations are expected over the warm steps, and the state must still match the first
    // dump after all those repeats.
    EXPECT_EQ(0, warm_allocations_of(30, 20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(*s.g));
}

}  // namespace rule_modifier_search_step
