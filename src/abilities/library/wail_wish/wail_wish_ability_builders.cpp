// The builders of Wail and Wish: each makes its class from the argument
// record the loader read (the activation type and cost).

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/library/wail_wish/wail.h"
#include "abilities/library/wail_wish/wish.h"

namespace wail_wish_builders {

ability* build_wail(const ability_record& r, piece* owner, std::string&) {
    return new wail(owner, r.integer(0), r.integer(1));
}

ability* build_wish(const ability_record& r, piece* owner, std::string&) {
    return new wish(owner, r.integer(0), r.integer(1));
}

}  // namespace wail_wish_builders

void register_wail_wish_abilities(ability_builder_registrar& registrar) {
    using namespace wail_wish_builders;
    registrar.add(wail::class_type_id, build_wail);
    registrar.add(wish::class_type_id, build_wish);
}
