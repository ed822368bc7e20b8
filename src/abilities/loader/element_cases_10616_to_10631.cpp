// The element cases of the ability types from 10616 to 10631.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_10616_to_10631() { return element_case_list(); }
