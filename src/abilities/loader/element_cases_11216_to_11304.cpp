// The element cases of the ability types from 11216 to 11304: the moves of
// several pieces and the moves joined to piece actions, the changes to
// attack dice, claiming, spawn costs and initiative, nitro and the cells
// where no damage can be assigned.

#include <cstdio>
#include <variant>

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "foundation/logging.h"

namespace {

// Activated. num_spaces_to_move defaults to one cell; a missing or empty
// post_action_type names no action kind and gives -1 (no post action).
void read_move_multiple_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("dest_zone_conditions");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    // may_at_start_only is optional and false when absent; only the activated form reads it, so
    // the triggered form's constructor list has no slot for it.
    r.flag("may_at_start_only", false);
    r.named("ability_category_type", name_kind::ability_type);
    r.calc("num_to_move_calculation");
    r.integer("num_spaces_to_move", 1);
    r.named("post_action_type", name_kind::piece_action, -1);
    // post_action_piece_conditions is read even when post_action_type stays at -1, so an element
    // may carry these conditions without naming an action kind.
    r.conditions("post_action_piece_conditions");
    // This list is the constructor's parameter order, not the read order above: the activation
    // pair, read first, leads the list, while the destination conditions, read before the piece
    // conditions, are handed over after them.
    r.construct_with({"act_type", "act_cost", "num_to_move_calculation", "num_spaces_to_move", "piece_conditions",
                      "dest_zone_conditions", "post_action_type", "post_action_piece_conditions",
                      "ability_category_type", "is_may_ability", "may_at_start_only", "desc", "desc_long"});
}

// Triggered; as the activated form, but without may_at_start_only.
void read_move_multiple_triggered(ability_element_reader& r) {
    r.conditions("dest_zone_conditions");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    // The trigger pair is read after the category here, where the activated form begins with its
    // activation pair; the count, cell number and post action then follow in the same order and
    // with the same defaults.
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.calc("num_to_move_calculation");
    r.integer("num_spaces_to_move", 1);
    r.named("post_action_type", name_kind::piece_action, -1);
    r.conditions("post_action_piece_conditions");
    // The trigger pair takes the place the activation pair had in the activated form's list,
    // placed after the post action rather than first.
    r.construct_with({"num_to_move_calculation", "num_spaces_to_move", "piece_conditions", "dest_zone_conditions",
                      "post_action_type", "post_action_piece_conditions", "trigger_id", "trigger_conditions",
                      "ability_category_type", "is_may_ability", "desc", "desc_long"});
}

// Triggered; the action kind is required here.
void read_move_or_action(ability_element_reader& r) {
    r.conditions("piece_conditions");
    // desc is read between the piece and destination conditions, and desc_long after them; both
    // still go last to the constructor.
    r.text("desc");
    r.conditions("dest_zone_conditions");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.named("action_type", name_kind::piece_action);
    r.integer("amount");
    // move_all_at_once is optional and false when absent, while amount and action_type are given
    // no default.
    r.flag("move_all_at_once", false);
    r.construct_with({"amount", "action_type", "trigger_id", "trigger_conditions", "piece_conditions",
                      "dest_zone_conditions", "move_all_at_once", "desc", "desc_long"});
}

// Static.
void read_modify_num_attack_dice(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.calc("power_calculation");
    r.conditions("attackers_conditions");
    r.conditions("attack_cell_conditions");
    // Each "type" child of attack_types is looked up as an attack type name, and the list is
    // handed over between the calculation and the attacker conditions.
    r.name_list("attack_types", "type", name_kind::attack_type);
    r.construct_with({"power_calculation", "attack_types", "attackers_conditions", "attack_cell_conditions", "desc",
                      "desc_long"});
}

// Static.
void read_modify_can_claim(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    // can_claim is read without a default, unlike the optional flags elsewhere that pass false.
    r.flag("can_claim");
    r.construct_with({"piece_conditions", "can_claim", "desc", "desc_long"});
}

// Activated; this constructor takes the activation last, after the texts.
void read_move_if_selected_destroyed(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("is_may_ability");
    r.text("desc");
    r.text("desc_long");
    // Four condition sets follow in the same order the constructor takes them, ahead of the cost
    // calculation.
    r.conditions("destroy_piece_conditions");
    r.conditions("move_piece_conditions");
    r.conditions("src_zone_conditions");
    r.conditions("dest_zone_conditions");
    r.calc("cost_calculation");
    // The activation pair, read first, is handed over last, after both texts.
    r.construct_with({"destroy_piece_conditions", "move_piece_conditions", "src_zone_conditions",
                      "dest_zone_conditions", "cost_calculation", "is_may_ability", "desc", "desc_long", "act_type",
                      "act_cost"});
}

// Static.
void read_modify_spawn_ability_cost(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    // The amount calculation is handed over before the piece conditions, although it is read after
    // the texts.
    r.calc("amount_calculation");
    r.conditions("piece_conditions");
    r.construct_with({"amount_calculation", "piece_conditions", "desc", "desc_long"});
}

// Static.
void read_modify_initiative_roll(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    // Only the calculation and the two texts are read, with no conditions, so the change applies
    // without a piece or player filter from the element.
    r.calc("amount_calculation");
    r.construct_with({"amount_calculation", "desc", "desc_long"});
}

// Reads the two faces of an attack-dice change and warns about a question
// mark in either, which is no face of the attack die. The warning changes
// nothing: the ability is built with the characters as written.
void read_attack_dice_faces(ability_element_reader& r, const char* type_name) {
    r.character("val_to_replace");
    r.character("replacement_val");
    // std::get<char> relies on the two character() calls above having stored a char under each
    // name, so those reads must stay before this loop.
    for (const char* name : {"val_to_replace", "replacement_val"}) {
        // Only a question mark is checked; any other character passes without a notice.
        if (std::get<char>(r.value(name)) == '?')
            notice_printf("%s: Invalid character specified in XML file for '%s'\n", type_name, name);
    }
    // stdout is flushed whether or not a notice was printed.
    std::fflush(stdout);
}

// Static.
void read_modify_attack_dice_values(ability_element_reader& r) {
    // The type name goes into the notice text; a replacement_val of '?' prints the static type's
    // name followed by 'replacement_val'.
    read_attack_dice_faces(r, "ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"val_to_replace", "replacement_val", "desc", "desc_long"});
}

// Activated.
void read_modify_attack_dice_values_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    // The faces are read after the activation pair here, where the static form reads them first.
    read_attack_dice_faces(r, "ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"val_to_replace", "replacement_val", "act_type", "act_cost", "desc", "desc_long"});
}

// Activated.
void read_move_match_pieces_to_zone_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.conditions("zone_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    // Unlike the single-piece moves, this type reads no opponent_controls or
    // active_player_controls flags.
    r.named("ability_category_type", name_kind::ability_type);
    r.construct_with({"act_type", "act_cost", "piece_conditions", "zone_conditions", "ability_category_type",
                      "is_may_ability", "desc", "desc_long"});
}

// Activated; the action kind is required here.
void read_multiple_actions_and_move_single_x_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.conditions("action_piece_conditions");
    r.conditions("dest_zone_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    // action_type has no default here, unlike the triggered move-and-action type below, which
    // falls back to -1.
    r.named("action_type", name_kind::piece_action);
    // The number of pieces to act is a calculation, handed over after the action piece conditions.
    r.calc("num_to_action_calculation");
    r.construct_with({"act_type", "act_cost", "piece_conditions", "dest_zone_conditions", "action_type",
                      "action_piece_conditions", "num_to_action_calculation", "ability_category_type",
                      "is_may_ability", "desc", "desc_long"});
}

// Triggered; here the action kind may be left out (-1, the move alone).
void read_move_single_and_action_triggered(ability_element_reader& r) {
    r.conditions("dest_zone_conditions");
    r.conditions("piece_conditions");
    r.conditions("action_piece_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    // opponent_controls is optional and false when absent; there is no active_player_controls flag
    // in this type.
    r.flag("opponent_controls", false);
    // With no action_type element the value is -1, the move alone.
    r.named("action_type", name_kind::piece_action, -1);
    r.construct_with({"piece_conditions", "dest_zone_conditions", "trigger_id", "trigger_conditions", "action_type",
                      "action_piece_conditions", "ability_category_type", "is_may_ability", "opponent_controls",
                      "desc", "desc_long"});
}

// Triggered on the class's own fixed event; no trigger element is read.
void read_move_replaces_disruption(ability_element_reader& r) {
    // zone_conditions is read before piece_conditions but handed over after them.
    r.conditions("zone_conditions");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    // The only optional value is opponent_controls, false when absent.
    r.flag("opponent_controls", false);
    r.construct_with({"piece_conditions", "zone_conditions", "opponent_controls", "desc", "desc_long"});
}

// Activated; the activation is read after the texts and events.
void read_modify_venom_clear_event(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    // Two events are read, clear_id and expire_id, and go to the constructor in that order ahead
    // of the activation pair.
    r.named("clear_id", name_kind::event);
    r.named("expire_id", name_kind::event);
    // The activation pair is read after the texts and events; the constructor still takes it
    // before the texts.
    r.activation_type();
    r.activation_cost();
    r.construct_with({"clear_id", "expire_id", "act_type", "act_cost", "desc", "desc_long"});
}

// Static keyword; name and rules text are built from the number.
void read_nitro(ability_element_reader& r) {
    // number is the only value read, and no texts: the class makes the name and rules text from
    // it.
    r.integer("number");
    r.construct_with({"number"});
}

// Activated.
void read_no_damage_assign_in_cell_activated(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    // The texts are read before the activation pair here, yet handed over last.
    r.activation_type();
    r.activation_cost();
    // cell_conditions picks the cells, and expire_id names the event that ends the effect.
    r.conditions("cell_conditions");
    r.named("expire_id", name_kind::event);
    r.construct_with({"cell_conditions", "expire_id", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_no_damage_assign_in_cell_triggered(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    // The trigger pair is read between the texts and the cell conditions; the constructor takes
    // the cell conditions first.
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.conditions("cell_conditions");
    // expire_id is handed over after the trigger pair, just before the texts.
    r.named("expire_id", name_kind::event);
    r.construct_with({"cell_conditions", "trigger_id", "trigger_conditions", "expire_id", "desc", "desc_long"});
}

// Each entry pairs an ability type with the function that reads its element; none of the entries
// here uses the shared reads.
const element_case cases_11216_to_11304[] = {
    {ABILITY_TYPE_MOVE_MULTIPLE_ACTIVATED, read_move_multiple_activated},
    {ABILITY_TYPE_MOVE_MULTIPLE_TRIGGERED, read_move_multiple_triggered},
    {ABILITY_TYPE_MOVE_OR_ACTION, read_move_or_action},
    {ABILITY_TYPE_MODIFY_NUM_ATTACK_DICE, read_modify_num_attack_dice},
    {ABILITY_TYPE_MODIFY_CAN_CLAIM, read_modify_can_claim},
    {ABILITY_TYPE_MOVE_IF_SELECTED_DESTROYED, read_move_if_selected_destroyed},
    {ABILITY_TYPE_MODIFY_SPAWN_ABILITY_COST, read_modify_spawn_ability_cost},
    {ABILITY_TYPE_MODIFY_INITIATIVE_ROLL, read_modify_initiative_roll},
    {ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES, read_modify_attack_dice_values},
    {ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED, read_modify_attack_dice_values_activated},
    {ABILITY_TYPE_MOVE_MATCH_PIECES_TO_ZONE_ACTIVATED, read_move_match_pieces_to_zone_activated},
    {ABILITY_TYPE_MULTIPLE_ACTIONS_AND_MOVE_SINGLE_X_ACTIVATED, read_multiple_actions_and_move_single_x_activated},
    {ABILITY_TYPE_MOVE_SINGLE_AND_ACTION_TRIGGERED, read_move_single_and_action_triggered},
    {ABILITY_TYPE_MOVE_REPLACES_DISRUPTION, read_move_replaces_disruption},
    {ABILITY_TYPE_MODIFY_VENOM_CLEAR_EVENT, read_modify_venom_clear_event},
    {ABILITY_TYPE_NITRO, read_nitro},
    {ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_ACTIVATED, read_no_damage_assign_in_cell_activated},
    {ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_TRIGGERED, read_no_damage_assign_in_cell_triggered},
};

}  // namespace

// The array has static storage duration, so the list built over it stays valid after this call
// returns.
element_case_list element_cases_11216_to_11304() { return element_case_list(cases_11216_to_11304); }
