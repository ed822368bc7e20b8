#pragma once

// Pieces a person could write whose abilities set each other off without
// end. Restless: whenever any creature enters a cell, it moves to a cell
// beside it, and so enters a cell. Tidecaller: every piece in play has
// Pull, "whenever a piece moves, move an enemy creature beside this one",
// so each move sets off one Pull, and one decision, per piece.
const char restless_abilities[] =
    "<triggered_abilities><triggered_ability><type>ABILITY_TYPE_MOVE_SINGLE_TRIGGERED</type>"
    "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ABILITY_OWNER</id></condition></piece_conditions>"
    "<dest_zone_conditions><condition><id>CONDITION_TYPE_ZONE_IS_ADJACENT_TO_TARGET</id></condition>"
    "</dest_zone_conditions><trigger_id>EVENT_ID_PIECE_ENTERED_CELL</trigger_id><trigger_conditions><condition>"
    "<id>CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH</id><piece_conditions><condition>"
    "<id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions></condition></trigger_conditions>"
    "<desc>Wander</desc><is_may_ability>false</is_may_ability>"
    "<desc_long>Whenever a creature enters a cell, this one moves to a cell beside it.</desc_long>"
    "<ability_category_type>ABILITY_TYPE_LEAP</ability_category_type>"
    "</triggered_ability></triggered_abilities>";
const char tidecaller_abilities[] =
    "<static_abilities><static_ability><type>ABILITY_TYPE_GRANT_ABILITY</type>"
    "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions>"
    "<desc>Undertow</desc><desc_long>Every piece in play has Pull.</desc_long>"
    "<ability><type>ABILITY_TYPE_MOVE_SINGLE_TRIGGERED</type><piece_conditions>"
    "<condition><id>CONDITION_TYPE_PIECE_IS_ENEMY</id></condition>"
    "<condition><id>CONDITION_TYPE_PIECE_IS_CREATURE</id></condition>"
    "<condition><id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions>"
    "<dest_zone_conditions><condition><id>CONDITION_TYPE_ZONE_IS_LOCAL_OR_ADJACENT_TO_REFERENCE</id></condition>"
    "</dest_zone_conditions><trigger_id>EVENT_ID_PIECE_MOVED</trigger_id><trigger_conditions><condition>"
    "<id>CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH</id><piece_conditions><condition>"
    "<id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions></condition></trigger_conditions>"
    "<desc>Pull</desc><is_may_ability>false</is_may_ability>"
    "<desc_long>Whenever a piece moves, move an enemy creature beside this one.</desc_long>"
    "<ability_category_type>ABILITY_TYPE_LEAP</ability_category_type>"
    "</ability></static_ability></static_abilities>";
