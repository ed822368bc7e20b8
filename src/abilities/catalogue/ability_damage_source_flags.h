#pragma once

class ability;

// The DAMAGE_TYPE_* bits that damage dealt by the ability carries:
// DAMAGE_TYPE_CREATURE when its owner is a creature, DAMAGE_TYPE_LOCATION
// when the owner is a location (both when it is both), and DAMAGE_TYPE_BLADE
// when it is an activated ability of one of the two blade activation types.
// The can-assign-damage rules read these bits to decide whether damage from
// such a source may land on a piece.
int ability_damage_source_flags(const ability* a);
