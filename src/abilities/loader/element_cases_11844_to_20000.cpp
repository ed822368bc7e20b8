// The element cases of the ability types from 11844 to 20000.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_11844_to_20000() { return element_case_list(); }
