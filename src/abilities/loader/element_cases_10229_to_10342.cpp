// The element cases of the ability types from 10229 to 10342.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_10229_to_10342() { return element_case_list(); }
