#pragma once

class ability_element_reader;

// Reading functions that several ability types share, because their
// elements are read in the same order and passed to constructors of the
// same shape. A case table names one of these instead of a reading function
// of its own (see element_cases.h). The functions live in a namespace of
// their own so that no case file's local reading function can clash with
// them in the batched build.
namespace shared_element_reads {

// The activation type and cost: an activated ability whose class gives its
// own name and rules text.
void activation(ability_element_reader& r);

// The activation type and cost, then the amount: an activated ability whose
// class builds its name and rules text from the amount.
void activation_and_amount(ability_element_reader& r);

// The amount alone: a triggered ability that fixes its own trigger and
// builds its name and rules text from the amount.
void amount(ability_element_reader& r);

// The trigger conditions and the trigger event, for a triggered ability
// whose class gives its own name and rules text.
void trigger(ability_element_reader& r);

// The trigger conditions, the trigger event and the amount.
void trigger_and_amount(ability_element_reader& r);

// The piece conditions, then the two texts.
void piece_conditions_and_texts(ability_element_reader& r);

// The two texts, then the piece conditions (passed in the same order as
// piece_conditions_and_texts passes them).
void texts_and_piece_conditions(ability_element_reader& r);

// The piece conditions, the two texts, the calculation and the event that
// ends the effect, then the activation type and cost, read and passed last.
void conditions_calculation_expiry_activation(ability_element_reader& r);

}  // namespace shared_element_reads
