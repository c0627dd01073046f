#include "bank/model/bank_model.h"

namespace mireltest {

void bank_model::add_fault(source_place place, QString what) {
    if (faults_full()) {
        faults_cut = true;
        return;
    }
    faults.push_back({place, std::move(what)});
}

bool bank_model::reading_done() {
    if (past_the_largest_bank(questions_read())) cut_short = true;
    return cut_short || faults_full();
}

}  // namespace mireltest
