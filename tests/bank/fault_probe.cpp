// Asks the compiled bank for a slot past its end with the program's own
// reaction to a fault, as a slip in the program would; the question bank
// test runs it and expects it to stop with the fault named.
#include "bank/question_bank.h"

#include <cstdio>

int main() {
    const auto bank = mireltest::question_bank::compiled();
    std::printf("%d\n", bank->question_in_slot(1001).slot);  // never reached
    return 0;
}
