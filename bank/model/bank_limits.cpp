/*
 * Words the bank size range for messages, e.g. "4 to 300 questions".
 */
#include "bank/model/bank_limits.h"

namespace mireltest {

QString own_bank_sizes() { return QStringLiteral("%1 to %2 questions").arg(smallest_own_bank).arg(largest_own_bank); }

}  // namespace mireltest
