#pragma once

namespace mireltest {

class question_bank;
struct bank_content;
struct bank_file;

// Writes the content fields of every question into its slot and sets the
// test-level values. Run state is left alone, so a refill puts the choices
// back in content order without touching marks or verdicts.
void populate_bank(question_bank& bank);  // the compiled bank
void populate_bank(question_bank& bank, const bank_content& content);
void populate_bank(question_bank& bank, const bank_file& file);

}  // namespace mireltest
