// The element cases of the ability types from 11509 to 11725.

#include "abilities/loader/element_cases.h"

element_case_list element_cases_11509_to_11725() { return element_case_list(); }
