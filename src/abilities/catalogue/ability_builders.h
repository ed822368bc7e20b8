#pragma once

#include <functional>
#include <string>

#include "abilities/catalogue/ability_record.h"

class ability;
class piece;

// The builders of the ability classes, by ability type id. A builder makes
// one new ability of its class from an argument record, for the given
// owner: the loader calls it with the record it read from a piece file, and
// copying an ability for another piece calls it again with the source's
// record and the new owner.
//
// A builder may refuse a record it cannot use (a single condition the class
// needs is missing, say): it returns null and sets refusal to a short reason,
// such as "trigger_condition missing or unusable"; the loader prints it as
// "FILE: PATH: <refusal>, ability skipped".
//
// A builder never takes ownership of what the record points to: the
// conditions, calculations and nested abilities belong to the load store of
// the piece file they were read from, and the class must not delete them.
typedef std::function<ability*(const ability_record& record, piece* owner, std::string& refusal)> ability_builder;

// How the classes' builders are registered: each family of ability classes
// (a subfolder of the ability library) has one function that adds the
// builders of its classes to the registrar it is given, e.g.
//
//     ability* build_ambush(const ability_record& r, piece* owner, std::string&) {
//         return new ambush(owner, r.calc(0), r.conditions(1), r.text(2), r.text(3));
//     }
//     void register_ambush_family(ability_builder_registrar& registrar) {
//         registrar.add(ABILITY_TYPE_AMBUSH, build_ambush);
//     }
//
// and register_ability_classes (ability_class_registrations.cpp) calls every
// family's function by name. The registry is filled by that call the first
// time it is used, so registration never depends on objects that make
// themselves while the program starts: the engine is a static library, and
// the linker drops the objects of a library that nothing refers to.
//
// An id registered twice is a fault: it is reported on standard error and
// the program aborts.
class ability_builder_registrar {
public:
    virtual ~ability_builder_registrar() {}
    virtual void add(int type_id, ability_builder builder) = 0;
};

// Adds the builders of every ability class of the library; called once,
// when the registry is first used.
void register_ability_classes(ability_builder_registrar& registrar);

// The composite abilities of the framework (abilities that act through a
// nested ability or on several pieces at once).
void register_framework_abilities(ability_builder_registrar& registrar);

// The wrappers that hold other abilities and grant or combine them.
void register_wrapper_abilities(ability_builder_registrar& registrar);

// The special attacks: on one chosen piece, on several chosen pieces, by
// piece attribute, on several pieces of a chosen cell, and the keyword
// attacks Spur, Strikeback, Splat and the two Warpstrikes.
void register_special_attack_abilities(ability_builder_registrar& registrar);

// The static rule modifiers: spawn phases, warband limits, dice, claims,
// initiative, ability costs, zone entry and disruption cells; choosing who
// acts first in the action phases; locking a cell against moving when
// shifting.
void register_rule_modifier_abilities(ability_builder_registrar& registrar);

// Disrupting a chosen piece, activated and triggered, and handing the choice
// of a disrupted piece's cell to a piece's controller.
void register_disruption_choice_abilities(ability_builder_registrar& registrar);

// The static and activated abilities that change power, defense and life.
void register_attribute_abilities(ability_builder_registrar& registrar);

// The abilities that banish or destroy a chosen piece.
void register_removal_abilities(ability_builder_registrar& registrar);

// The abilities that move one piece or several pieces.
void register_move_abilities(ability_builder_registrar& registrar);

// The static vetoes that forbid or allow moving, shifting while engaged,
// being destroyed, being targeted, using abilities, or deathblows.
void register_permission_abilities(ability_builder_registrar& registrar);

// The abilities that keep pieces from being disrupted.
void register_disruption_abilities(ability_builder_registrar& registrar);

// The abilities that grant spawn points, restrict spawning, spawn at a
// discount, or change the rewards for destroyed pieces.
void register_spawn_point_abilities(ability_builder_registrar& registrar);

// The abilities that change the conquest scored for claiming cells.
void register_conquest_abilities(ability_builder_registrar& registrar);

// The abilities that add damage or blades to the running attack, sacrifice
// their owner when a combat ends, or deal damage to every matching piece.
void register_combat_damage_abilities(ability_builder_registrar& registrar);

// The abilities whose trigger makes their owner attack: ambush, charge and
// deathblast.
void register_triggered_attack_abilities(ability_builder_registrar& registrar);

// The venom abilities: venom on one chosen piece, Venom Cloud, venom on
// several chosen pieces, and moving the event at which venom clears.
void register_venom_abilities(ability_builder_registrar& registrar);

// Wail and Wish.
void register_wail_wish_abilities(ability_builder_registrar& registrar);

// The gambits: a victory point for the opponent buys a benefit.
void register_gambit_abilities(ability_builder_registrar& registrar);

// Disarm, exile and ferocity: a chosen local enemy is held back for the
// rest of the combat.
void register_combat_rider_abilities(ability_builder_registrar& registrar);

// The abilities that act on how a combat turns out: Fade, Carnage Energize,
// Fracture, Bloody and Lethal Glory, Grand Melee, Inter, Mimic and the
// location rule of Basin of Echoes.
void register_combat_outcome_abilities(ability_builder_registrar& registrar);

// The rules of named location pieces: Mistlock Sanctum, Spire of Restless
// Cinders and Hollow Gate Arch.
void register_location_abilities(ability_builder_registrar& registrar);

// The spawning abilities: free spawns, Splinter, spawnable cells, spawn cost
// modifiers, Spark and the two synergies.
void register_spawning_abilities(ability_builder_registrar& registrar);

// The attack and damage rules: attacker and damage-assignment legality,
// the victory-point veto, dice damage and assigned damage.
void register_attack_rule_abilities(ability_builder_registrar& registrar);

// The combat choices: Dicestrike, Deathboon, Death Cycle, Blackmail and Daze.
void register_combat_choice_abilities(ability_builder_registrar& registrar);

// Taking control of a chosen piece, at once or if it is disrupted.
void register_control_abilities(ability_builder_registrar& registrar);

// Abilities that move pieces by force: Unearth, Toss, Trample, Turbo,
// Vortex and War Cry.
void register_forced_move_abilities(ability_builder_registrar& registrar);

// Exchanging two pieces, exchanging the pieces of two cells, and Chaos
// Drive.
void register_exchange_abilities(ability_builder_registrar& registrar);

// The abilities that push or pull pieces: Frightwave, Gloom, the
// Insubordination abilities and Lead.
void register_push_pull_abilities(ability_builder_registrar& registrar);

// The abilities aimed at a chosen piece: an attribute change, a chosen
// aspect, shift and attack limits, Mindstrike and Mindthief.
void register_chosen_piece_abilities(ability_builder_registrar& registrar);

// Sacrificing a chosen piece, and the attacks made when the owner is
// disrupted out of its cell (Parting Shot) or sacrificed (Sacrificial
// Strike).
void register_sacrifice_abilities(ability_builder_registrar& registrar);

// The reactions to their owner's or an ally's attack in a combat: Phantom,
// Relentless, Rampage and Rage of One.
void register_combat_reaction_abilities(ability_builder_registrar& registrar);

// The scoring abilities: Oskel Lord, Double Stakes, Fluctuate, bonus
// conquest while conditions hold, conquest points now, and Thornwarren's
// spawning of Murrow pieces.
void register_scoring_abilities(ability_builder_registrar& registrar);

// Copying the blade abilities of local enemies.
void register_copy_abilities(ability_builder_registrar& registrar);

// Counting towards the warband's limit, and pairs and triples of pieces of
// other names.
void register_counting_abilities(ability_builder_registrar& registrar);

// Becoming a creature for a while, winning by an ability, and Deathswarm.
void register_ending_abilities(ability_builder_registrar& registrar);

// Destruction replaced by banishment or removal from the game (Regenerate,
// the static and activated removals), Reincarnate and Reward.
void register_destruction_replacement_abilities(ability_builder_registrar& registrar);

// Ripe, paying spawn points or suffering a piece action, putting several
// pieces into play within a budget, and Shapechange.
void register_spawn_payment_abilities(ability_builder_registrar& registrar);

// The reactive abilities (a nested activated ability resolved, or a nested
// static ability granted, when a listed kind of ability resolves with the
// owner among its targets) and Rip.
void register_reactive_abilities(ability_builder_registrar& registrar);

// The abilities that give pieces more aspects, another ability or another
// lineage while their owner is in play, and the one that takes abilities
// away.
void register_grant_abilities(ability_builder_registrar& registrar);

// Rerolling attack dice, Reckless Hunger, Rewind and Nitro.
void register_dice_abilities(ability_builder_registrar& registrar);

// Provoke, Shackle, and no damage assignment in a chosen cell.
void register_restriction_abilities(ability_builder_registrar& registrar);

// Registers the builder for the type id besides those of the library's
// classes (an id registered twice aborts, as above).
void register_ability_builder(int type_id, ability_builder builder);

// The builder registered for the type id, or null when no class has
// registered one.
const ability_builder* find_ability_builder(int type_id);

// For tests: the builder stands in for the type id's registered builder (or
// for none) while the object lives, an empty builder hiding the registered
// one; the previous state comes back when the object ends.
class scoped_ability_builder {
public:
    scoped_ability_builder(int type_id, ability_builder builder);
    ~scoped_ability_builder();
    scoped_ability_builder(const scoped_ability_builder&) = delete;
    scoped_ability_builder& operator=(const scoped_ability_builder&) = delete;

private:
    int type_id_;
    bool had_previous_;
    ability_builder previous_;
};
