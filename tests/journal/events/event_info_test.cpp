/*
 * Checks that each event_info record's constructor stores its arguments in the fields of the same
 * meaning, and that the fields are declared in a fixed order, which can differ from the parameter
 * order. Pointer arguments are fake addresses into a small buffer, one distinct address per slot,
 * so equality checks can tell them apart without real objects. Only the zone-change records get a
 * real piece, because they take its controller when they are built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/piece.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "journal/events/event_info_piece_banished.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/events/event_info_piece_entered_play.h"
#include "journal/events/event_info_piece_exited_play.h"
#include "journal/events/event_info_piece_removed_from_game.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "journal/events/event_info_piece_spawning.h"

namespace {

// Records only hold and compare these pointers; they never follow them.
char storage[8];
// Each slot index gives a distinct address in storage, so slots 0 to 7 act as eight different
// pointers of any type.
template <typename T>
T* fake(int slot)
{
    return reinterpret_cast<T*>(&storage[slot]);
}

// True when the fields lie in memory in the order given.
template <typename... Fields>
bool laid_out_in_order(const Fields&... fields)
{
    // Taking each field by reference gives the record members' own addresses, which are then
    // compared pairwise.
    const char* addresses[] = {reinterpret_cast<const char*>(&fields)...};
    // Each address must be strictly above the one before it; a single field passes trivially.
    for (std::size_t i = 1; i < sizeof...(fields); ++i)
        if (!(addresses[i - 1] < addresses[i]))
            return false;
    return true;
}

}  // namespace

TEST(EventInfo, ConstructorsFillTheFieldsTheirParametersName)
{
    piece* a = fake<piece>(0);
    piece* b = fake<piece>(1);
    zone* cell = fake<zone>(2);
    zone* graveyard = fake<zone>(3);
    player* silver = fake<player>(4);
    ability* source = fake<ability>(5);
    action_attack* attack = fake<action_attack>(6);
    action_spawn_piece* spawn = fake<action_spawn_piece>(7);

    std::vector<piece*> targets = {a, b};
    // The parameter order is type id, source, targets, flag, while the layout check below expects
    // untargeted to come first.
    event_info_ability_resolved resolved(10042, source, targets, false);
    // Clearing the caller's vector after construction shows that the record kept its own copy.
    targets.clear();
    EXPECT_FALSE(resolved.untargeted);
    EXPECT_EQ(resolved.ability_type_id, 10042);
    EXPECT_EQ(resolved.targets, (std::vector<piece*>{a, b}));  // a copy of its own
    EXPECT_EQ(resolved.source, source);
    // The text field starts empty, since no constructor argument sets it.
    EXPECT_TRUE(resolved.text.empty());
    EXPECT_TRUE(laid_out_in_order(resolved.untargeted, resolved.ability_type_id, resolved.targets, resolved.source));

    // Here the player comes before the face count among the parameters but after it among the
    // fields.
    event_info_attack_dice_roll roll(attack, "21B", silver, 6);
    EXPECT_EQ(roll.attack, attack);
    EXPECT_EQ(roll.dice, "21B");
    EXPECT_EQ(roll.face_count, 6);
    EXPECT_EQ(roll.player, silver);
    EXPECT_TRUE(laid_out_in_order(roll.attack, roll.dice, roll.face_count, roll.player));

    event_info_damage_assigned damage(silver, 2, DAMAGE_TYPE_REGULAR_ATTACK, a, attack);
    EXPECT_EQ(damage.player, silver);
    EXPECT_EQ(damage.amount, 2);
    EXPECT_EQ(damage.damage_flags, DAMAGE_TYPE_REGULAR_ATTACK);
    EXPECT_EQ(damage.piece, a);
    // The source is held as an untyped pointer, so the expected value is cast to match.
    EXPECT_EQ(damage.source, static_cast<void*>(attack));
    EXPECT_TRUE(laid_out_in_order(damage.player, damage.amount, damage.damage_flags, damage.piece, damage.source));

    std::vector<piece*> attackers = {b, a};
    event_info_declared_attackers declared(cell, attackers, ATTACK_TYPE_DEATHBLOW);
    // Growing the caller's vector after construction leaves the record's copy at two entries.
    attackers.push_back(b);
    EXPECT_EQ(declared.attack_type, ATTACK_TYPE_DEATHBLOW);
    EXPECT_EQ(declared.attackers, (std::vector<piece*>{b, a}));
    EXPECT_EQ(declared.origin, static_cast<void*>(cell));
    EXPECT_TRUE(laid_out_in_order(declared.attack_type, declared.attackers, declared.origin));

    event_info_initiative_dice_roll initiative(silver, 5);
    EXPECT_EQ(initiative.player, silver);
    EXPECT_EQ(initiative.roll, 5);
    EXPECT_TRUE(laid_out_in_order(initiative.player, initiative.roll));

    event_info_piece_banished banished(a, cell, 3);
    EXPECT_EQ(banished.piece, a);
    EXPECT_EQ(banished.zone, cell);
    EXPECT_EQ(banished.power, 3);
    EXPECT_TRUE(laid_out_in_order(banished.piece, banished.zone, banished.power));

    event_info_piece_destroyed destroyed(a, cell, silver);
    EXPECT_EQ(destroyed.piece, a);
    EXPECT_EQ(destroyed.zone, cell);
    EXPECT_EQ(destroyed.destroyer, silver);
    EXPECT_TRUE(laid_out_in_order(destroyed.piece, destroyed.zone, destroyed.destroyer));

    // The same cell is given as both ends of the disruption, and both fields hold it.
    event_info_piece_disrupted disrupted(a, cell, cell, 0);
    EXPECT_EQ(disrupted.piece, a);
    EXPECT_EQ(disrupted.from, cell);
    EXPECT_EQ(disrupted.to, cell);
    EXPECT_EQ(disrupted.word, 0);
    EXPECT_TRUE(laid_out_in_order(disrupted.piece, disrupted.from, disrupted.to, disrupted.word));

    // Moving from one fake zone to another with the flag set checks that the bool lands in
    // spawned, the last field.
    event_info_piece_entered_play entered(a, graveyard, cell, true);
    EXPECT_EQ(entered.piece, a);
    EXPECT_EQ(entered.from, graveyard);
    EXPECT_EQ(entered.to, cell);
    EXPECT_TRUE(entered.spawned);
    EXPECT_TRUE(laid_out_in_order(entered.piece, entered.from, entered.to, entered.spawned));

    event_info_piece_removed_from_game removed(b, cell, 4);
    EXPECT_EQ(removed.piece, b);
    EXPECT_EQ(removed.zone, cell);
    EXPECT_EQ(removed.power, 4);
    EXPECT_TRUE(laid_out_in_order(removed.piece, removed.zone, removed.power));

    // The sacrificing player comes last among the parameters but first among the fields.
    event_info_piece_sacrificed sacrificed(a, cell, 2, silver);
    EXPECT_EQ(sacrificed.player, silver);
    EXPECT_EQ(sacrificed.piece, a);
    EXPECT_EQ(sacrificed.zone, cell);
    EXPECT_EQ(sacrificed.power, 2);
    EXPECT_TRUE(laid_out_in_order(sacrificed.player, sacrificed.piece, sacrificed.zone, sacrificed.power));

    event_info_piece_spawning spawning(b, spawn);
    EXPECT_EQ(spawning.piece, b);
    EXPECT_EQ(spawning.spawn_action, spawn);
    EXPECT_TRUE(laid_out_in_order(spawning.piece, spawning.spawn_action));
}

TEST(EventInfo, ZoneChangeRecordsKeepTheControllerOfTheirMoment)
{
    // A real piece is needed here, because the records read its controller field when they are
    // built.
    piece moved("Ashen Warden");
    player* silver = fake<player>(4);
    player* gold = fake<player>(5);
    zone* b2 = fake<zone>(2);
    zone* graveyard = fake<zone>(3);
    moved.controller = silver;

    event_info_piece_changed_zone changed(&moved, b2, graveyard);
    event_info_piece_exited_play exited(&moved, b2, graveyard);
    // Changing the controller after both records exist must not reach them.
    moved.controller = gold;

    EXPECT_EQ(changed.piece, &moved);
    EXPECT_EQ(changed.from, b2);
    EXPECT_EQ(changed.to, graveyard);
    // Both records still report the controller they saw when they were built.
    EXPECT_EQ(changed.controller, silver);
    EXPECT_TRUE(laid_out_in_order(changed.piece, changed.from, changed.to, changed.controller));
    EXPECT_EQ(exited.piece, &moved);
    EXPECT_EQ(exited.from, b2);
    EXPECT_EQ(exited.to, graveyard);
    EXPECT_EQ(exited.controller, silver);
    EXPECT_TRUE(laid_out_in_order(exited.piece, exited.from, exited.to, exited.controller));
}
