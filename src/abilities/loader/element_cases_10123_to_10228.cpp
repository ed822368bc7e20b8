// The element cases of the ability types from 10123 to 10228.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_10123_to_10228() { return element_case_list(); }
