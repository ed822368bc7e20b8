// The element cases of the ability types from 11726 to 11843.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_11726_to_11843() { return element_case_list(); }
