// The element cases of the ability types from 10807 to 11215: the
// insubordination keywords, inter, lead, legendary, mimic, mindstrike and
// mindthief, the abilities that take abilities away or limit shifting,
// attacking and entering zones, and the moves of single pieces.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"
#include "abilities/loader/keyword_element_cases.h"

namespace {

// Activated. The class cannot lead without the single piece condition (no
// list), so an element without a usable one is skipped after reading.
void read_lead(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.needed_condition("piece_condition");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_condition", "act_type", "act_cost", "desc", "desc_long"});
}

// Static; name is the miniature limited to one per warband, from which the
// class builds its name and rules text.
void read_legendary(ability_element_reader& r) {
    r.text("name");
    r.construct_with({"name"});
}

// Static. A style or activation type the tables do not hold reads as the
// first of its table (STATIC, BLADE_COMBAT), with a notice naming it.
void read_lose_abilities(ability_element_reader& r) {
    r.name_list_or_first("ability_styles", "style", name_kind::ability_style);
    r.name_list_or_first("activation_types", "type", name_kind::activation_type);
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"ability_styles", "activation_types", "piece_conditions", "desc", "desc_long"});
}

// Static.
void read_limit_can_shift(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.conditions("zone_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "zone_conditions", "desc", "desc_long"});
}

// Activated; the activation comes last in the constructor.
void read_limit_can_shift_and_or_attack(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("limit_attack");
    r.flag("limit_shift");
    r.flag("is_may_ability");
    r.flag("player_chooses");
    r.named("expire_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "limit_attack", "limit_shift", "is_may_ability", "player_chooses",
                      "expire_id", "desc", "desc_long", "act_type", "act_cost"});
}

// Static.
void read_limit_can_enter_zone(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.conditions("src_zone_conditions");
    r.conditions("dest_zone_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "src_zone_conditions", "dest_zone_conditions", "desc", "desc_long"});
}

// Activated. The destination conditions are read before the piece
// conditions but handed over after them; the two control flags are
// optional.
void read_move_single_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("dest_zone_conditions");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.flag("opponent_controls", false);
    r.flag("active_player_controls", false);
    r.construct_with({"act_type", "act_cost", "piece_conditions", "dest_zone_conditions", "ability_category_type",
                      "is_may_ability", "opponent_controls", "active_player_controls", "desc", "desc_long"});
}

// Triggered; the same order swap and optional flags as the activated form.
void read_move_single_triggered(ability_element_reader& r) {
    r.conditions("dest_zone_conditions");
    r.conditions("piece_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.flag("opponent_controls", false);
    r.flag("active_player_controls", false);
    r.construct_with({"piece_conditions", "dest_zone_conditions", "trigger_id", "trigger_conditions",
                      "ability_category_type", "is_may_ability", "opponent_controls", "active_player_controls",
                      "desc", "desc_long"});
}

const element_case cases_10807_to_11215[] = {
    {ABILITY_TYPE_INSUBORDINATION_ENTRY, read_keyword_on_trigger},
    {ABILITY_TYPE_INSUBORDINATION_ASSEMBLY, read_keyword_on_trigger},
    {ABILITY_TYPE_INSUBORDINATION_REINFORCEMENT, read_keyword_on_trigger},
    {ABILITY_TYPE_INSUBORDINATION_ENERGY, shared_element_reads::trigger_and_amount},
    {ABILITY_TYPE_INTER, read_keyword_activation},
    {ABILITY_TYPE_LEAD, read_lead},
    {ABILITY_TYPE_LEGENDARY, read_legendary},
    {ABILITY_TYPE_LOSE_ABILITIES, read_lose_abilities},
    {ABILITY_TYPE_LIMIT_CAN_SHIFT, read_limit_can_shift},
    {ABILITY_TYPE_LIMIT_CAN_SHIFT_AND_OR_ATTACK, read_limit_can_shift_and_or_attack},
    {ABILITY_TYPE_LIMIT_CAN_ENTER_ZONE, read_limit_can_enter_zone},
    {ABILITY_TYPE_MIMIC, read_keyword_without_elements},
    {ABILITY_TYPE_MINDSTRIKE, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_MINDTHIEF, read_keyword_activation},
    {ABILITY_TYPE_MOVE_AFTER_SPAWNING, shared_element_reads::texts_and_piece_conditions},
    {ABILITY_TYPE_MOVE_SINGLE_ACTIVATED, read_move_single_activated},
    {ABILITY_TYPE_MOVE_SINGLE_TRIGGERED, read_move_single_triggered},
};

}  // namespace

element_case_list element_cases_10807_to_11215() { return element_case_list(cases_10807_to_11215); }
