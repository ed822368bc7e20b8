// Destroying ability objects: a copy rebuilt for another piece refers to its
// source's conditions and calculations and frees only what it holds by
// value, so it can go in any order without touching the source or the game.
// Whole seeded games with every kind of ability of the test pieces end with
// nothing left over.

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "calculations/calculation.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace ability_destruction_tests {

const std::string destruction_piece_root = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// The test pieces that together carry every ability class from
// add_blades_to_combat to gain_conquest_points that a piece file can name,
// in warbands of at most sixteen.
const char* const every_class_pieces[] = {
    "Copy Source", "Loose Ends", "Blade Caller", "Combat Shy", "Humble Herald", "Shield Bearer", "Stone Skin",
    "Giant Maker", "Grub Mother", "Rally Banner", "Fleeting Shaper", "Dice Hoarder", "Grave Broker", "Gorehound",
    "Orvith Zealot", "Powderkeg", "Ravager", "Warcaller", "Basin of Echoes", "Carnage Splitter", "Fading Wisp",
    "Glory Reaver", "Melee Captain", "Rider Captain", "Action Keeper", "Bestow Keeper", "Bloom Keeper",
    "Muster Keeper", "Restraint Keeper", "Vengeance Keeper", "Settler", "War Horn", "Blade Brute", "Mirror Fiend",
    "Kin Totem", "Swarmling", "Broken Warden", "Disruption Trap", "Disruptor", "Tempest Warden", "Doom Crier",
    "Stone Caller", "Swarm Mother", "Changeling", "Chaos Runner", "Gambit Herald", "Gambit Keeper",
    "Charge Captain", "Echo Seer", "Harvest Priest", "Kessel Warden", "Reaper Banner", "Cairn Keeper",
    "Cairn Warden", "Silence Warden", "Skirmish Warden", "Stillness Warden", "Dread Herald", "Gloom Caller",
    "Exile Warden", "Headsman", "Tide Caller", "Feeder", "Herald of Haste", "Phase Warden", "Rift Binder",
    "Fluctuating Idol", "Oskel Lord Mire", "Stakes Bearer", "Thornwarren", "Tribute Banner", "Blood Urn",
    "Bounty Board", "Brute Fund", "Conquest Gate", "Lighthouse", "Marked Prey", "Supressor", "War Trophy",
    "Wellspring", "Cinderling", "Trapper", "Valor Herald", "Null Warden", "Hollow Silencer", "War Standard",
};
const std::size_t every_class_count = sizeof(every_class_pieces) / sizeof(every_class_pieces[0]);

// Warband texts of up to sixteen of the pieces from first on.
std::string warband_from(std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < first + 16 && i < every_class_count; ++i) text += std::string(every_class_pieces[i]) + "\n";
    return text;
}

std::vector<ability*> abilities_of(const piece* p) {
    std::vector<ability*> out(p->static_abilities.begin(), p->static_abilities.end());
    out.insert(out.end(), p->activated_abilities.begin(), p->activated_abilities.end());
    out.insert(out.end(), p->triggered_abilities.begin(), p->triggered_abilities.end());
    return out;
}

// Exercises what the ability refers to: its situation conditions and the
// calculations of its record.
void use_shared_objects(game_state* g, ability* a, const ability_record& record) {
    a->conditions_met(g);
    for (const ability_argument& argument : record.arguments) {
        if (calculation* const* calc = std::get_if<calculation*>(&argument.value)) {
            if (*calc != nullptr) (*calc)->evaluate(g, a, calculation_extra::none());
        }
    }
}

TEST(AbilityDestruction, CopiesOfEveryCopyableClassGoInAnyOrderLeavingSourceAndGameAlone) {
    std::set<int> classes;
    for (std::size_t first = 0; first < every_class_count; first += 32) {
        fixture_piece_game f(destruction_piece_root, warband_from(first), warband_from(first + 16));
        ASSERT_TRUE(f.ready) << f.message;
        game_state* g = f.game.get();
        event_recorder heard(*g, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_DESTROYED});
        g->commit_frame(nullptr);
        const std::string before = dump_state(*g);
        const std::size_t open_before = g->open_change_count();
        for (piece* p : g->all_pieces) {
            for (ability* source : abilities_of(p)) {
                if (!ability_can_be_cloned(g, source)) continue;
                const ability_record* record = p->load_store ? p->load_store->record_of(source) : nullptr;
                const ability_builder* builder = find_ability_builder(source->type_id);
                ASSERT_NE(nullptr, record);
                ASSERT_NE(nullptr, builder);
                // Copies for two other pieces, rebuilt as the cloner builds
                // them; destroyed first-made first for one parity of the
                // class, last-made first for the other.
                std::string refusal;
                ability* one = (*builder)(*record, g->all_pieces.front(), refusal);
                ability* two = (*builder)(*record, g->all_pieces.back(), refusal);
                ASSERT_NE(nullptr, one) << source->type_id << " " << refusal;
                ASSERT_NE(nullptr, two) << source->type_id << " " << refusal;
                if (source->type_id % 2 == 0) {
                    delete one;
                    delete two;
                } else {
                    delete two;
                    delete one;
                }
                use_shared_objects(g, source, *record);
                classes.insert(source->type_id);
            }
        }
        EXPECT_EQ(open_before, g->open_change_count());
        EXPECT_TRUE(heard.heard.empty());
        EXPECT_EQ(before, dump_state(*g));
    }
    EXPECT_GE(classes.size(), 40u);
}

TEST(AbilityDestruction, AWarbandLimitContributionStaysRegisteredThroughPlay) {
    fixture_piece_game f(destruction_piece_root, "Swarmling % ZONE_C3\nSwarmling\n", "Stakes Bearer\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    const auto& layer = g->warband_total_limit_modifiers.layers[HOOK_LAYER_REPLACE];
    const std::size_t registered = layer.size();
    EXPECT_GE(registered, 2u);
    const std::size_t open_before = g->open_change_count();
    f.move(f.find("Swarmling", 1), "C2");
    f.move(f.find("Swarmling", 0), "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(registered, layer.size());
    g->undo_open_changes_to(open_before);
    EXPECT_EQ(registered, layer.size());
}

// Every piece of the list plays in some seeded game, which ends with every
// object freed (the leak check of the sanitizer build sees to that).
TEST(AbilityDestruction, SeededGamesWithEveryClassEndClean) {
    for (std::size_t first = 0; first < every_class_count; first += 32) {
        played_fixture_game played =
            play_fixture_piece_game(warband_from(first), warband_from(first + 16), 5, {EVENT_ID_PIECE_DESTROYED}, true);
        EXPECT_FALSE(played.dump.empty()) << first;
    }
}

}  // namespace ability_destruction_tests
