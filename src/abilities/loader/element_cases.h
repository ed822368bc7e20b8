#pragma once

#include <cstddef>

class ability_element_reader;

// The loader's cases: for each ability type id that piece files can build,
// the function that reads the type's elements into its argument record (see
// ability_element_reader). The cases are kept in one source file per range
// of type ids, element_cases_FIRST_to_LAST.cpp, each handing out its table
// through the function of the same name; find_element_case looks through
// all of them.
//
// Adding a case: write its reading function in the file of the range that
// holds its id (in an anonymous namespace, named after the type, e.g.
// read_ambush: the batched build compiles several files as one) and add a
// row {ABILITY_TYPE_..., read_...} to that file's table. A type whose
// elements are read and passed exactly as a shared reading function of
// shared_element_reads.h reads them names that function in its row instead.

typedef void (*element_case_reader)(ability_element_reader& reader);

struct element_case {
    int type_id;
    element_case_reader read;
};

// One range's table.
class element_case_list {
public:
    element_case_list() : cases_(nullptr), count_(0) {}
    template <std::size_t N>
    element_case_list(const element_case (&cases)[N]) : cases_(cases), count_(N) {}

    const element_case* begin() const { return cases_; }
    const element_case* end() const { return cases_ + count_; }
    std::size_t size() const { return count_; }

private:
    const element_case* cases_;
    std::size_t count_;
};

element_case_list element_cases_10002_to_10036();
element_case_list element_cases_10037_to_10122();
element_case_list element_cases_10123_to_10228();
element_case_list element_cases_10229_to_10342();
element_case_list element_cases_10343_to_10615();
element_case_list element_cases_10616_to_10631();
element_case_list element_cases_10807_to_11215();
element_case_list element_cases_11216_to_11304();
element_case_list element_cases_11509_to_11725();
element_case_list element_cases_11726_to_11843();
element_case_list element_cases_11844_to_20000();

// The case of the type id, or null when the type has none (its name is in
// the type table only). An id with a case in two tables is a fault: it is
// reported on standard error and the program aborts.
const element_case* find_element_case(int type_id);

// How many type ids have a case.
std::size_t element_case_count();
