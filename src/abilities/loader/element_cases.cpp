/*
 * Gathers the element-case tables of all type-id ranges into one map by type id the first time any
 * lookup is made, then answers every lookup from that map.
 */
#include "abilities/loader/element_cases.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

typedef element_case_list (*element_case_range)();

// The order of the ranges does not affect lookups, because a duplicate id aborts instead of one
// row shadowing another.
const element_case_range element_case_ranges[] = {
    element_cases_10002_to_10036, element_cases_10037_to_10122, element_cases_10123_to_10228,
    element_cases_10229_to_10342, element_cases_10343_to_10615, element_cases_10616_to_10631,
    element_cases_10807_to_11215, element_cases_11216_to_11304, element_cases_11509_to_11725,
    element_cases_11726_to_11843, element_cases_11844_to_20000,
};

// Every case by type id, gathered on first use (on the main thread, which
// alone loads piece files).
const std::map<int, const element_case*>& cases_by_type_id() {
    // A function-local static, built once on first call.
    static const std::map<int, const element_case*> cases = [] {
        std::map<int, const element_case*> gathered;
        for (element_case_range range : element_case_ranges) {
            for (const element_case& c : range()) {
                // emplace fails when the id is already present. Two rows for one id therefore
                // abort the program rather than one of them being picked.
                if (!gathered.emplace(c.type_id, &c).second) {
                    std::fprintf(stderr, "Two element cases for ability type %d\n", c.type_id);
                    std::abort();
                }
            }
        }
        return gathered;
    }();
    return cases;
}

}  // namespace

const element_case* find_element_case(int type_id) {
    const std::map<int, const element_case*>& cases = cases_by_type_id();
    const auto found = cases.find(type_id);
    return found == cases.end() ? nullptr : found->second;
}

// Forces the gathering too, so a duplicate aborts even here.
std::size_t element_case_count() { return cases_by_type_id().size(); }
