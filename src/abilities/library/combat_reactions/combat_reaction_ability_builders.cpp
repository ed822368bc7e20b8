// The builders of the reactions to an attack in a combat. None reads an
// element of its own.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_reactions/phantom.h"
#include "abilities/library/combat_reactions/rage_of_one.h"
#include "abilities/library/combat_reactions/rampage.h"
#include "abilities/library/combat_reactions/relentless.h"

namespace combat_reaction_builders {

// Each builder ignores the record and the error text and constructs its ability from the owner
// alone.
ability* build_phantom(const ability_record&, piece* owner, std::string&) { return new phantom(owner); }

ability* build_relentless(const ability_record&, piece* owner, std::string&) { return new relentless(owner); }

ability* build_rampage(const ability_record&, piece* owner, std::string&) { return new rampage(owner); }

ability* build_rage_of_one(const ability_record&, piece* owner, std::string&) { return new rage_of_one(owner); }

}  // namespace combat_reaction_builders

// Maps each type id to its builder; registering the same id twice is left to the registrar.
void register_combat_reaction_abilities(ability_builder_registrar& registrar) {
    using namespace combat_reaction_builders;
    registrar.add(ABILITY_TYPE_PHANTOM, build_phantom);
    registrar.add(ABILITY_TYPE_RELENTLESS, build_relentless);
    registrar.add(ABILITY_TYPE_RAMPAGE, build_rampage);
    registrar.add(ABILITY_TYPE_RAGE_OF_ONE, build_rage_of_one);
}
