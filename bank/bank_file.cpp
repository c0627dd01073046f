#include "bank/bank_file.h"

#include <QFileInfo>

namespace mireltest {

bank_file_reading read_bank_file(const QString& path) {
    bank_checker check(bank_rules::own_file_rules());
    check.add_file(path);
    bank_data content = check.finish();
    if (!check.faults().isEmpty()) return {std::nullopt, check.faults()};
    return {bank_file{std::move(content), QFileInfo(path).absolutePath()}, {}};
}

}  // namespace mireltest
