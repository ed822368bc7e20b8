// The element cases of the ability types from 11216 to 11304.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_11216_to_11304() { return element_case_list(); }
