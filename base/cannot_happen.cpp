#include "base/cannot_happen.h"

#include <cstdio>
#include <cstdlib>

namespace mireltest {

namespace {

// Process-wide, like std::set_terminate's handler: the one place a fault
// deep in a table access can reach without a context.
fault_reaction test_reaction = nullptr;

}  // namespace

void cannot_happen(const char* what) {
    if (test_reaction) test_reaction(what);
    std::fprintf(stderr, "mireltest: internal fault, stopped: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

fault_reaction set_fault_reaction(fault_reaction reaction) {
    const fault_reaction before = test_reaction;
    test_reaction = reaction;
    return before;
}

}  // namespace mireltest
