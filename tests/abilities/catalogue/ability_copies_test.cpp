// Copies of abilities for another piece, rebuilt from the argument records
// of their sources: the copy's owner, flags, player and shared objects, the
// conditions it takes over, the wrappers' nested copies, the types that
// cannot be copied, and the copies a game state keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/activated_combined_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/loader/ability_load_store.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/recording_abilities.h"
#include "support/test_game.h"

namespace ability_copies {

const std::string data = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// A piece file read quietly (what it prints and logs is not under test).
std::unique_ptr<piece> read_quietly(const std::string& path)
{
    init_name_tables();
    log_capture log;
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(parse_piece_file(path));
    testing::internal::GetCapturedStdout();
    return p;
}

ability* first_of_type(const piece& p, int type_id)
{
    for (ability* a : p.static_abilities)
        if (a->type_id == type_id)
            return a;
    for (ability* a : p.activated_abilities)
        if (a->type_id == type_id)
            return a;
    for (ability* a : p.triggered_abilities)
        if (a->type_id == type_id)
            return a;
    return nullptr;
}

std::vector<int> condition_types(const condition_list& list)
{
    std::vector<int> types;
    for (const condition* c : list)
        types.push_back(c->type_id);
    return types;
}

// A condition that a class's constructor puts first.
class constructor_condition : public condition {
public:
    constructor_condition() : condition("made by the constructor") { type_id = 9999; }
};

// What every copy is: a new object of the source's type for the new owner,
// marked as a copy, acting for the source's player with no previous one.
void expect_copy_of(const ability* source, const ability* copy, const piece* owner)
{
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(source, copy);
    EXPECT_EQ(source->type_id, copy->type_id);
    EXPECT_EQ(source->style, copy->style);
    EXPECT_EQ(owner, copy->owner);
    EXPECT_TRUE(copy->is_copy);
    EXPECT_EQ(source->player, copy->player);
    EXPECT_EQ(nullptr, copy->previous_player);
}

// Abilities of a piece file copied for a piece of the other side: the same
// record (shared conditions, calculations and follow-up), the source's
// conditions behind the constructor's, a fresh activation condition list,
// a copied triggered ability listening at once; a type that cannot be
// copied gives null with its message.
TEST(AbilityCopies, FixtureAbilitiesAreCopiedForAnotherPiece)
{
    constructor_condition made;
    scoped_recording_class ambush(ABILITY_TYPE_AMBUSH, ABILITY_STYLE_TRIGGERED, &made);
    scoped_recording_class feed(ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED, ABILITY_STYLE_ACTIVATED, &made);
    scoped_recording_class pyre(ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY, ABILITY_STYLE_ACTIVATED, &made);
    scoped_recording_class cleave(ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED, ABILITY_STYLE_ACTIVATED, &made);
    scoped_recording_class tribute(ABILITY_TYPE_ACTION_AND_VICTORY_POINTS, ABILITY_STYLE_ACTIVATED);
    std::unique_ptr<piece> keeper = read_quietly(data + "/loader/record_keeper.qpd");
    ASSERT_NE(nullptr, keeper);
    test_game t;
    // As the main game, which reports what it cannot copy.
    t.game.is_primary = true;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");

    ability* feed_source = first_of_type(*keeper, ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED);
    ASSERT_NE(nullptr, feed_source);
    feed_source->player = &t.silver;
    feed_source->previous_player = &t.gold;
    constructor_condition extra;
    feed_source->conditions.push_back(&extra);
    static_cast<activated_ability*>(feed_source)->add_activation_condition(&extra);

    testing::internal::CaptureStdout();
    ability* feed_copy = clone_ability(&t.game, feed_source, thief);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    expect_copy_of(feed_source, feed_copy, thief);
    const ability_record& source_record = *kept_record(feed_source);
    const ability_record& copy_record = *kept_record(feed_copy);
    EXPECT_EQ(record_text(source_record), record_text(copy_record));
    EXPECT_EQ(source_record.calc(0), copy_record.calc(0));
    EXPECT_EQ(source_record.conditions(4), copy_record.conditions(4));
    EXPECT_EQ((std::vector<const condition*>{&made, &extra}),
              std::vector<const condition*>(feed_source->conditions.begin(), feed_source->conditions.end()));
    EXPECT_EQ((std::vector<const condition*>{&made, &made, &extra}),
              std::vector<const condition*>(feed_copy->conditions.begin(), feed_copy->conditions.end()));
    EXPECT_EQ(2u, static_cast<activated_ability*>(feed_source)->activation_conditions.size());
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IN_PLAY}),
              condition_types(static_cast<activated_ability*>(feed_copy)->activation_conditions));

    // Each call makes another copy; a copy of a copy is built from the
    // copy's record.
    ability* second = clone_ability(&t.game, feed_source, thief);
    EXPECT_NE(feed_copy, second);
    ability* copy_of_copy = clone_ability(&t.game, feed_copy, keeper.get());
    expect_copy_of(feed_copy, copy_of_copy, keeper.get());
    EXPECT_EQ(record_text(source_record), record_text(*kept_record(copy_of_copy)));

    // The follow-up of a piece action is shared, not copied.
    ability* pyre_source = first_of_type(*keeper, ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY);
    ability* pyre_copy = clone_ability(&t.game, pyre_source, thief);
    expect_copy_of(pyre_source, pyre_copy, thief);
    EXPECT_EQ(kept_record(pyre_source)->nested(3), kept_record(pyre_copy)->nested(3));
    EXPECT_EQ(keeper.get(), kept_record(pyre_copy)->nested(3)->owner);

    // A copied triggered ability listens for its event from the start.
    triggered_ability* ambush_source =
        static_cast<triggered_ability*>(first_of_type(*keeper, ABILITY_TYPE_AMBUSH));
    triggered_ability* ambush_copy = static_cast<triggered_ability*>(clone_ability(&t.game, ambush_source, thief));
    expect_copy_of(ambush_source, ambush_copy, thief);
    ASSERT_EQ(1u, t.game.listeners.count(ambush_copy->trigger_event));
    const std::vector<event_listener*>& heard = *t.game.listeners.at(ambush_copy->trigger_event);
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), &ambush_copy->trigger_callback));
    EXPECT_EQ(heard.end(), std::find(heard.begin(), heard.end(), &ambush_source->trigger_callback));

    // A type the table does not mark for copying.
    ability* tribute_source = first_of_type(*keeper, ABILITY_TYPE_ACTION_AND_VICTORY_POINTS);
    ASSERT_NE(nullptr, tribute_source);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&t.game, tribute_source, thief));
    EXPECT_EQ("No ability matches up to ID 10034 for Tribute\n", testing::internal::GetCapturedStdout());
    // A worker copy, which plays the same pieces, stays quiet.
    t.game.is_primary = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&t.game, tribute_source, thief));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

// The wrappers copy their nested abilities for the new owner, in order,
// and leave the source's alone; a static wrapper whose nested ability
// cannot be copied gives null, a combined ability leaves such parts out.
TEST(AbilityCopies, WrappersCopyTheirNestedAbilities)
{
    scoped_recording_class wrapper(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, ABILITY_STYLE_ACTIVATED);
    scoped_recording_class claim(ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED, ABILITY_STYLE_STATIC);
    scoped_recording_class arch(ABILITY_TYPE_HOLLOW_GATE_ARCH_ABILITY, ABILITY_STYLE_STATIC);
    scoped_recording_class trample(ABILITY_TYPE_TRAMPLE, ABILITY_STYLE_ACTIVATED);
    scoped_recording_class turbo(ABILITY_TYPE_TURBO, ABILITY_STYLE_ACTIVATED);
    scoped_recording_class wish(ABILITY_TYPE_WISH, ABILITY_STYLE_ACTIVATED);
    std::unique_ptr<piece> source_piece = read_quietly(data + "/11726_to_20000/copy_source.qpd");
    ASSERT_NE(nullptr, source_piece);
    ASSERT_EQ(3u, source_piece->activated_abilities.size());
    test_game t;
    // As the main game, which reports what it cannot copy.
    t.game.is_primary = true;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");

    ability* granting = source_piece->activated_abilities[0];
    ability* granted = kept_record(granting)->nested(0);
    ability* granting_copy = clone_ability(&t.game, granting, thief);
    expect_copy_of(granting, granting_copy, thief);
    ability* granted_copy = kept_record(granting_copy)->nested(0);
    expect_copy_of(granted, granted_copy, thief);
    EXPECT_EQ(kept_record(granted)->calc(0), kept_record(granted_copy)->calc(0));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_IN_COMBAT}), condition_types(granted_copy->conditions));
    EXPECT_EQ(granted, kept_record(granting)->nested(0));
    EXPECT_EQ(source_piece.get(), granted->owner);
    EXPECT_FALSE(granted->is_copy);

    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&t.game, source_piece->activated_abilities[1], thief));
    ability* combined = source_piece->activated_abilities[2];
    auto* combined_copy = dynamic_cast<activated_combined_ability*>(clone_ability(&t.game, combined, thief));
    EXPECT_EQ("No ability matches up to ID 11915 for \nNo ability matches up to ID 11917 for \n",
              testing::internal::GetCapturedStdout());
    expect_copy_of(combined, combined_copy, thief);
    const std::vector<activated_ability*>& parts = static_cast<activated_combined_ability*>(combined)->parts;
    ASSERT_EQ(3u, parts.size());
    ASSERT_EQ(2u, combined_copy->parts.size());
    EXPECT_EQ("Stampede", combined_copy->desc);
    EXPECT_TRUE(combined_copy->any_order);
    for (std::size_t i = 0; i < 2; ++i) {
        const ability* part_source = parts[i == 0 ? 0 : 2];
        expect_copy_of(part_source, combined_copy->parts[i], thief);
        EXPECT_EQ(combined_copy, combined_copy->parts[i]->parent_ability);
        EXPECT_EQ(combined, part_source->parent_ability);
        EXPECT_EQ(source_piece.get(), part_source->owner);
    }
}

// Every type marked for copying is rebuilt through its registered class;
// every other type gives null with its message, even with a class.
TEST(AbilityCopies, OnlyTheNinetyMarkedTypesAreCopied)
{
    test_game t;
    // As the main game, which reports what it cannot copy.
    t.game.is_primary = true;
    piece* source_owner = t.add_piece(&t.silver, "Source", "ZONE_B2");
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    source_owner->load_store.reset(new ability_load_store());
    std::size_t copied = 0;
    std::size_t refused = 0;
    testing::internal::CaptureStdout();
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        scoped_recording_class registered(entry.id, ABILITY_STYLE_ACTIVATED);
        ability_record* record = source_owner->load_store->new_record();
        record->type_id = entry.id;
        record->arguments.push_back(ability_argument{"desc", std::string(entry.name)});
        std::string refusal;
        ability* source = (*find_ability_builder(entry.id))(*record, source_owner, refusal);
        source_owner->load_store->keep(source, record);
        ability* copy = clone_ability(&t.game, source, thief);
        EXPECT_EQ(entry.use == ability_type_use::cloned, copy != nullptr) << entry.name;
        if (copy != nullptr) {
            ++copied;
            EXPECT_EQ(thief, copy->owner);
            EXPECT_EQ(std::string(entry.name), copy->desc);
        } else {
            ++refused;
        }
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(90u, copied);
    EXPECT_EQ(ability_type_count - 90u, refused);
    EXPECT_EQ(refused, static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\n')));
    EXPECT_NE(std::string::npos, printed.find("No ability matches up to ID 10000 for ABILITY_TYPE_ADVANCE\n"));
    EXPECT_NE(std::string::npos,
              printed.find("No ability matches up to ID 17500 for ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY\n"));
}

// The copy a game state keeps for a source and owner is made once and then
// handed out again without allocating; a copy that cannot be made is asked
// for once too.
TEST(AbilityCopies, KeptCopiesAreMadeOnce)
{
    scoped_recording_class trample(ABILITY_TYPE_TRAMPLE, ABILITY_STYLE_ACTIVATED);
    scoped_recording_class turbo(ABILITY_TYPE_TURBO, ABILITY_STYLE_ACTIVATED);
    std::unique_ptr<piece> keeper = read_quietly(data + "/11726_to_20000/venom_keeper.qpd");
    ASSERT_NE(nullptr, keeper);
    test_game t;
    // As the main game, which reports what it cannot copy.
    t.game.is_primary = true;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    ability* blade = first_of_type(*keeper, ABILITY_TYPE_TRAMPLE);
    ability* uncopyable = first_of_type(*keeper, ABILITY_TYPE_TURBO);
    ASSERT_NE(nullptr, blade);
    ASSERT_NE(nullptr, uncopyable);

    ability* kept = kept_clone(&t.game, blade, thief);
    expect_copy_of(blade, kept, thief);
    EXPECT_NE(kept, kept_clone(&t.game, blade, keeper.get()));
    EXPECT_NE(kept, clone_ability(&t.game, blade, thief));
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, kept_clone(&t.game, uncopyable, thief));
    EXPECT_EQ("No ability matches up to ID 11917 for \n", testing::internal::GetCapturedStdout());

    if (!allocation_counting_available())
        return;
    testing::internal::CaptureStdout();
    start_counting_allocations();
    ability* again = nullptr;
    ability* refused_again = blade;
    for (int i = 0; i < 10; ++i) {
        again = kept_clone(&t.game, blade, thief);
        refused_again = kept_clone(&t.game, uncopyable, thief);
    }
    const long allocated = stop_counting_allocations();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(kept, again);
    EXPECT_EQ(nullptr, refused_again);
}

// A kept copy is made the first time it is asked for, in play or inside a
// search. A kept copy of a kept copy acts for the player of the chain's
// origin, not for whoever activated its source last: an activation in the
// search that asks first must not decide it.
TEST(AbilityCopies, AKeptCopyOfAKeptCopyActsForTheOriginsPlayer)
{
    scoped_recording_class trample(ABILITY_TYPE_TRAMPLE, ABILITY_STYLE_ACTIVATED);
    std::unique_ptr<piece> keeper = read_quietly(data + "/11726_to_20000/venom_keeper.qpd");
    ASSERT_NE(nullptr, keeper);
    ability* blade = first_of_type(*keeper, ABILITY_TYPE_TRAMPLE);
    ASSERT_NE(nullptr, blade);

    for (const bool activated_first : {false, true}) {
        SCOPED_TRACE(activated_first ? "the first copy activated for Silver" : "the first copy as made");
        test_game t;
        blade->player = &t.gold;
        piece* seer = t.add_piece(&t.silver, "Seer", "ZONE_C3");
        ability* lent = kept_clone(&t.game, blade, seer);
        ASSERT_NE(nullptr, lent);
        EXPECT_EQ(&t.gold, lent->player);
        if (activated_first) {
            // As an activation for the seer's side does, in a search.
            lent->restore_player(&t.game);
            lent->set_player(&t.game, &t.silver);
        }
        ability* borrowed = kept_clone(&t.game, lent, seer);
        ASSERT_NE(nullptr, borrowed);
        EXPECT_EQ(&t.gold, borrowed->player);
        EXPECT_EQ(nullptr, borrowed->previous_player);
        // The search is taken back: the copies stand as they would have
        // had they been made in play.
        t.game.undo_open_changes();
        EXPECT_EQ(&t.gold, lent->player);
        EXPECT_EQ(borrowed, kept_clone(&t.game, lent, seer));
        EXPECT_EQ(&t.gold, borrowed->player);
    }
}

}  // namespace ability_copies
