#pragma once
// --convert: a sound bank written in the format asked, on standard output
// or into a file. What the format leaves behind is said on standard error, a
// line each; a question it cannot hold refuses the conversion (unless such
// questions may be left out), and nothing is written.
//
// A file is replaced whole or not at all (written beside it under another
// name, then renamed), the bank file read is never written over, and the
// files the JSON form names are written beside it only under names that stay
// in its folder, never over a file that holds something else.

#include "bank/bank_file.h"
#include "shell/command_line.h"

namespace mireltest {

// The exit status: 0 written, 1 refused or not written.
int convert_bank(const command_line& asked, const bank_file& bank);

}  // namespace mireltest
