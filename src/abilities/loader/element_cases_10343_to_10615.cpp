// The element cases of the ability types from 10343 to 10615.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_10343_to_10615() { return element_case_list(); }
