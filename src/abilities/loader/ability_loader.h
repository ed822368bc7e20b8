#pragma once

class TiXmlElement;
class ability;
class piece;

// Builds the ability of the given type id from its element of a piece file,
// for that owner; the caller owns the result. Null for a type id that has no
// case (nothing is read or printed then).
ability* create_ability_of_type(int type_id, const TiXmlElement* element, piece* owner);
