#pragma once

namespace mireltest {

class question_bank;
struct bank_content;

// Writes the content fields of every compiled question into its slot and sets
// the test-level values. Run state is left alone, so a refill puts the choices
// back in content order without touching marks or verdicts.
void populate_bank(question_bank& bank);
void populate_bank(question_bank& bank, const bank_content& content);

}  // namespace mireltest
