#pragma once

class action;
class action_attack;
class event_info_damage_assigned;
class piece;

// What a caller hands a calculation besides the game and the ability: the
// object its rule is about, or nothing. The pointer travels with its kind,
// so a calculation reads it only as what it is: asked for another kind (or
// given nothing) a reader answers null and the calculation gives 0, whatever
// a piece file pairs it with.
//
// A null pointer always makes an extra of kind none.
class calculation_extra {
public:
    enum extra_kind {
        NONE,             // nothing handed in
        PIECE,            // a piece
        ATTACK,           // an attack (action_attack)
        DAMAGE_ASSIGNED,  // the data record of EVENT_ID_DAMAGE_ASSIGNED
        EVENT_DATA,       // the data of any other event, of unknown type
        ACTION            // an action that is not an attack
    };

    // Nothing.
    calculation_extra();

    static calculation_extra none();
    static calculation_extra of_piece(piece* p);
    static calculation_extra of_attack(action_attack* attack);
    static calculation_extra of_damage_assigned(event_info_damage_assigned* info);
    // An action; an attack is recognised as such and becomes kind ATTACK.
    static calculation_extra of_action(action* a);
    // The data of a raised event: EVENT_ID_DAMAGE_ASSIGNED carries its own
    // record type and gives kind DAMAGE_ASSIGNED, every other event id kind
    // EVENT_DATA.
    static calculation_extra of_event(int event_id, void* data);

    extra_kind kind() const { return kind_; }
    bool is_none() const { return kind_ == NONE; }

    // The pointer as the kind asked for, or null when it is of another kind.
    piece* as_piece() const;
    action_attack* as_attack() const;
    event_info_damage_assigned* as_damage_assigned() const;
    // An action of kind ACTION or ATTACK.
    action* as_action() const;
    // The data of kind EVENT_DATA or DAMAGE_ASSIGNED, untyped.
    void* as_event_data() const;

private:
    calculation_extra(extra_kind kind, void* pointer);

    extra_kind kind_;
    void* pointer_;
};
