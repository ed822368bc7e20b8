// Ability labels: condition tags, cost codes and the name or the full text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_labels.h"
#include "conditions/condition.h"
#include "conditions/trigger_piece_entered_play.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/test_abilities.h"

namespace {

// A condition that shows the tag in labels.
struct tagged_condition : condition {
    // The base name stays "tagged". Only the tag field reaches a label, as the static case with an
    // untagged condition between Night and Storm shows.
    explicit tagged_condition(const std::string& text) : condition("tagged") { tag = text; }
};

// Each case builds one activated ability with the given type and cost, plus the Night condition
// when tagged is set. The label reads tags, a comma, the bracketed cost code, a colon, then the
// name: a Night tag with no cost still keeps its comma, giving "Night,:Cleave", and a variable
// spawn cost of 2 gives "2,(X)".
TEST(AbilityLabels, ActivatedAbilitiesShowTheirCostCode) {
    piece owner("Hound");
    tagged_condition night("Night");
    struct label_case {
        int type;
        int cost;
        bool tagged;
        std::string label;
    };
    const label_case cases[] = {
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE, false,
         "(BB):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, false,
         "(B):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE, false,
         "(M):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE, false,
         "(MM):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE, false,
         "(BBB):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, false, "Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, true,
         "Night,:Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 3, false, "(3):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 0, false, "(X):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 2, false, "2,(X):Cleave"},
        {ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD, true,
         "Night,(Shield):Cleave"},
    };
    for (const label_case& c : cases) {
        test_activated_ability a(&owner, c.type, c.cost);
        a.desc = "Cleave";
        a.desc_long = "Deals 2 damage.";
        // night is declared before the loop, so the pointer outlives each ability built inside it.
        if (c.tagged)
            a.conditions.push_back(&night);
        // The first false asks for the short name, not the full text. The label also serves as the
        // failure message, so a failing case can be told apart.
        EXPECT_EQ(c.label, ability_label(&a, false, false)) << c.label;
    }
}

TEST(AbilityLabels, ComesIntoPlayAndStaticLabels) {
    piece owner("Hound");
    tagged_condition night("Night");
    tagged_condition storm("Storm");
    condition untagged("plain");
    condition owner_test("owner");
    owner_test.type_id = CONDITION_TYPE_PIECE_IS_ABILITY_OWNER;
    // Only this trigger's conditions require the piece to be the ability owner. That is what the
    // "(CiP)" label below depends on.
    trigger_piece_entered_play own_entry(false, condition_list{&owner_test});
    trigger_piece_entered_play any_entry(false, condition_list{&untagged});

    // cip holds both entry triggers, and because one of them checks the owner, is_cip holds.
    test_triggered_ability cip(&owner, EVENT_ID_PIECE_ENTERED_PLAY, condition_list{&any_entry, &own_entry});
    cip.desc = "Howl";
    cip.conditions = {&night};
    EXPECT_TRUE(cip.is_cip());
    EXPECT_EQ("Night,(CiP):Howl", ability_label(&cip, false, false));

    // With only the untagged any_entry trigger, the ability is not CiP and the label is the bare
    // name.
    test_triggered_ability other(&owner, EVENT_ID_PIECE_ENTERED_PLAY, condition_list{&any_entry});
    other.desc = "Howl";
    EXPECT_FALSE(other.is_cip());
    EXPECT_EQ("Howl", ability_label(&other, false, false));

    test_static_ability guard(&owner);
    guard.desc = "Guard";
    guard.desc_long = "Allies get +1 defense.";
    // The untagged condition drops out, and the tags are joined in order with no trailing comma
    // before the colon.
    guard.conditions = {&night, &untagged, &storm};
    EXPECT_EQ("Night,Storm:Guard", ability_label(&guard, false, false));
    guard.conditions.clear();
    EXPECT_EQ("Guard", ability_label(&guard, false, false));
    // With true, the label is the name, " - ", then the long text.
    EXPECT_EQ("Guard - Allies get +1 defense.", ability_label(&guard, true, false));

    // Without a name the short label is empty; the long one is the text.
    guard.desc = "";
    guard.conditions = {&night};
    EXPECT_EQ("", ability_label(&guard, false, false));
    // An empty name makes the long label the tags, a colon and the text, with no " - " separator.
    EXPECT_EQ("Night:Allies get +1 defense.", ability_label(&guard, true, false));
}

TEST(AbilityLabels, ListLabelJoinsStaticActivatedAndTriggeredLabels) {
    piece owner("Hound");
    // A piece with no abilities still yields a single leading space.
    EXPECT_EQ(" ", ability_list_label(&owner, false));

    test_static_ability first(&owner);
    first.desc = "A";
    test_static_ability unnamed(&owner);
    unnamed.desc = "";
    test_triggered_ability last(&owner, EVENT_ID_NEW_TURN);
    last.desc = "B";
    owner.triggered_abilities.push_back(&last);
    owner.static_abilities.push_back(&unnamed);
    owner.static_abilities.push_back(&first);
    // Static abilities come first in vector order, then triggered ones. The unnamed static adds
    // nothing and no extra comma.
    EXPECT_EQ(" A, B", ability_list_label(&owner, false));
    // The vectors hold pointers to locals that are destroyed before owner, so they are cleared
    // first.
    owner.static_abilities.clear();
    owner.triggered_abilities.clear();
}

}  // namespace
