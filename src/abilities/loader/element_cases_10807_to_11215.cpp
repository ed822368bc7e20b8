// The element cases of the ability types from 10807 to 11215.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_10807_to_11215() { return element_case_list(); }
