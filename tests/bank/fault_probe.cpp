// Reads a bank slot past the table's end with the program's own reaction to
// a fault, as a slip in the program would; the question bank test runs it
// and expects it to stop with the fault named.
#include "bank/question_bank.h"

#include <cstdio>

int main() {
    const mireltest::question_bank bank;
    std::printf("%d\n", bank.slot(1001).question_id);  // never reached
    return 0;
}
