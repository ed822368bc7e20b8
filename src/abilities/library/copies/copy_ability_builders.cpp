// The builder of the ability that copies the blade abilities of local
// enemies.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/copies/copy_enemies.h"

namespace copy_builders {

// Reads nothing: the class gives its own texts.
ability* build_copy_enemies(const ability_record&, piece* owner, std::string&) { return new copy_enemies(owner); }

}  // namespace copy_builders

void register_copy_abilities(ability_builder_registrar& registrar) {
    registrar.add(ABILITY_TYPE_COPY_ENEMIES, copy_builders::build_copy_enemies);
}
