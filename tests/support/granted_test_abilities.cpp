/*
 * Reads test abilities to grant through the real ability loader. scoped_granted_test_class
 * registers a builder for granted_test_type_id that makes a test_static_ability or a
 * self_applying_static_ability. load_granted_test_ability builds a piece file's static ability
 * element by hand and hands it to create_ability_of_type, so it relies on that registration being
 * in force. self_applying_static_ability counts its bindings and puts its own effect in force when
 * persistent.
 */
#include "support/granted_test_abilities.h"

#include <tinyxml.h>

#include "abilities/loader/ability_loader.h"
#include "foundation/name_tables.h"
#include "game/piece.h"

// The type id is set to test_type_id here; the builder below overwrites it with
// granted_test_type_id right after construction.
self_applying_static_ability::self_applying_static_ability(piece* owner_) : test_static_ability(owner_), binds(0) {
    type_id = test_type_id;
}

// The count rises before the base bind, so repeated binds each count; a persistent ability then
// applies itself straight after the base binding.
void self_applying_static_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    ++binds;
    test_static_ability::bind(game, all_pieces);
    if (persistent) apply(game);
}

namespace {

// The record of granted_test_type_id: (amount_calculation, piece_conditions,
// desc, desc_long).
template <typename Static>
ability_builder granted_test_builder(bool persistent, const std::string& refused_owner) {
    // The lambda keeps its own copies of persistent and refused_owner. A refusal fills the message
    // and answers null before anything is allocated; an empty refused_owner never refuses.
    return [persistent, refused_owner](const ability_record& r, piece* owner, std::string& refusal) -> ability* {
        if (!refused_owner.empty() && owner->name == refused_owner) {
            refusal = "refused for the test";
            return nullptr;
        }
        Static* made = new Static(owner);
        made->type_id = granted_test_type_id;
        // Texts 2 and 3 of the record are desc and desc_long; the amount calculation and piece
        // conditions (0 and 1) are not read.
        made->desc = r.text(2);
        made->desc_long = r.text(3);
        made->persistent = persistent;
        return made;
    };
}

}  // namespace

// The template argument chooses the class the builder makes; registration_ keeps the builder
// registered for this object's lifetime.
scoped_granted_test_class::scoped_granted_test_class(bool self_applying, bool persistent,
                                                     const std::string& refused_owner)
    : registration_(granted_test_type_id,
                    self_applying ? granted_test_builder<self_applying_static_ability>(persistent, refused_owner)
                                  : granted_test_builder<test_static_ability>(persistent, refused_owner)) {}

// The element copies a piece file's static ability: the type name, both texts and a discrete-value
// amount of 1.
static_ability* load_granted_test_ability(piece* owner, const std::string& desc, const std::string& desc_long) {
    init_name_tables();
    TiXmlElement element("static_ability");
    TiXmlElement type("type");
    type.InsertEndChild(TiXmlText("ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED"));
    element.InsertEndChild(type);
    TiXmlElement text("desc");
    text.InsertEndChild(TiXmlText(desc));
    element.InsertEndChild(text);
    TiXmlElement long_text("desc_long");
    long_text.InsertEndChild(TiXmlText(desc_long));
    element.InsertEndChild(long_text);
    TiXmlElement amount("amount_calculation");
    TiXmlElement id("id");
    id.InsertEndChild(TiXmlText("CALCULATION_TYPE_DISCRETE_VALUE"));
    amount.InsertEndChild(id);
    TiXmlElement val("val");
    val.InsertEndChild(TiXmlText("1"));
    amount.InsertEndChild(val);
    element.InsertEndChild(amount);
    // A loaded ability of another style is answered as null instead of being cast.
    ability* loaded = create_ability_of_type(granted_test_type_id, &element, owner);
    return loaded != nullptr && loaded->style == ABILITY_STYLE_STATIC ? static_cast<static_ability*>(loaded) : nullptr;
}
