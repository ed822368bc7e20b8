// The element cases of the ability types from 10037 to 10122.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_10037_to_10122() { return element_case_list(); }
