// The element cases of the ability types from 10343 to 10615: disrupting a
// piece, exchanging two pieces, the keyword abilities of the energize, fade
// and glory families, the gambits, the location abilities of the basin of
// echoes and the thornwarren, granting a lineage, and the two types that
// nest a whole ability element (fewer attack dice, then an activated
// ability; granting an ability to matching pieces).
//
// Keyword abilities make their own name and rules text: their cases read
// neither desc nor desc_long, so an element may carry them without effect.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"

namespace {

// Keyword abilities that read nothing from their element: energy feed is
// static, the other three triggered on an event their class fixes.
void read_energy_feed(ability_element_reader& r) { r.construct_with({}); }
void read_fade(ability_element_reader& r) { r.construct_with({}); }
void read_basin_of_echoes_ability(ability_element_reader& r) { r.construct_with({}); }
void read_grand_melee(ability_element_reader& r) { r.construct_with({}); }

// Activated.
void read_disrupt_piece(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("is_may_ability");
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "is_may_ability", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_disrupt_piece_triggered(ability_element_reader& r) {
    r.flag("is_may_ability");
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with(
        {"piece_conditions", "is_may_ability", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Activated.
void read_exchange_pieces_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_one_conditions");
    r.conditions("piece_two_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.construct_with({"act_type", "act_cost", "piece_one_conditions", "piece_two_conditions",
                      "ability_category_type", "is_may_ability", "desc", "desc_long"});
}

// Triggered.
void read_exchange_pieces_triggered(ability_element_reader& r) {
    r.conditions("piece_one_conditions");
    r.conditions("piece_two_conditions");
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.construct_with({"piece_one_conditions", "piece_two_conditions", "trigger_id", "trigger_conditions",
                      "ability_category_type", "is_may_ability", "desc", "desc_long"});
}

// Activated. Its triggered twin has no case.
void read_exchange_pieces_choose_cells_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_one_conditions");
    r.conditions("piece_two_conditions");
    r.conditions("zone_one_conditions");
    r.conditions("zone_two_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.construct_with({"act_type", "act_cost", "piece_one_conditions", "piece_two_conditions", "zone_one_conditions",
                      "zone_two_conditions", "ability_category_type", "is_may_ability", "desc", "desc_long"});
}

// Triggered on the declaration of attackers, set by the class. The nested
// ability, read with everything it reads itself before the outer texts,
// must be an activated one: the class runs it as one. Without a usable one
// the texts are still read (a missing one ends the program), then the
// ability is skipped. So it is without a usable number of dice: rolling 0
// fewer dice would run the nested ability for nothing.
void read_fewer_attack_dice_and_activated_ability(ability_element_reader& r) {
    r.needed_calc("num_dice_calculation");
    r.nested("activated_ability");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"num_dice_calculation", "activated_ability", "desc", "desc_long"});
}

// Triggered on declared attackers, set by the class; damage, then conquest.
void read_glory_bloody(ability_element_reader& r) {
    r.integer("damage");
    r.integer("conquest");
    r.construct_with({"damage", "conquest"});
}

// Triggered.
void read_gloom(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Static; the lineage comes before the texts.
void read_grant_lineage(ability_element_reader& r) {
    r.lineage();
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.construct_with({"lineage", "piece_conditions", "desc", "desc_long"});
}

// Static. The granted ability may be of any kind; without one that loads
// the ability is skipped.
void read_grant_ability(ability_element_reader& r) {
    r.conditions("owner_conditions");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.nested("ability");
    r.construct_with({"ability", "owner_conditions", "piece_conditions", "desc", "desc_long"});
}

const element_case cases_10343_to_10615[] = {
    {ABILITY_TYPE_DISRUPT_PIECE, read_disrupt_piece},
    {ABILITY_TYPE_DISRUPT_PIECE_TRIGGERED, read_disrupt_piece_triggered},
    {ABILITY_TYPE_ENERGIZE_CARNAGE, shared_element_reads::activation},
    {ABILITY_TYPE_ENERGY_FEED, read_energy_feed},
    {ABILITY_TYPE_EXILE, shared_element_reads::activation},
    {ABILITY_TYPE_EXCHANGE_PIECES_ACTIVATED, read_exchange_pieces_activated},
    {ABILITY_TYPE_EXCHANGE_PIECES_TRIGGERED, read_exchange_pieces_triggered},
    {ABILITY_TYPE_EXCHANGE_PIECES_CHOOSE_CELLS_ACTIVATED, read_exchange_pieces_choose_cells_activated},
    {ABILITY_TYPE_FADE, read_fade},
    {ABILITY_TYPE_FRACTURE, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_BASIN_OF_ECHOES_ABILITY, read_basin_of_echoes_ability},
    {ABILITY_TYPE_FEROCITY, shared_element_reads::activation},
    {ABILITY_TYPE_FLUCTUATE, shared_element_reads::activation},
    {ABILITY_TYPE_FRIGHTWAVE, shared_element_reads::activation},
    {ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY, read_fewer_attack_dice_and_activated_ability},
    {ABILITY_TYPE_GLORY_LETHAL, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_GLORY_BLOODY, read_glory_bloody},
    {ABILITY_TYPE_GLOOM, read_gloom},
    {ABILITY_TYPE_GRAND_MELEE, read_grand_melee},
    {ABILITY_TYPE_GAMBIT_ENERGY, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_GAMBIT_HASTE, shared_element_reads::trigger_and_amount},
    {ABILITY_TYPE_GAMBIT_HAUNT, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_GAMBIT_WHISPER, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_THORNWARREN_ABILITY, shared_element_reads::activation},
    {ABILITY_TYPE_GRANT_LINEAGE, read_grant_lineage},
    {ABILITY_TYPE_GRANT_ABILITY, read_grant_ability},
};

}  // namespace

element_case_list element_cases_10343_to_10615() { return element_case_list(cases_10343_to_10615); }
