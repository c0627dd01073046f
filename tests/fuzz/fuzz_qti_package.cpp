// Feeds arbitrary bytes to the export package reader, as a .zip bank file
// given at start-up is fed: libzip, the manifest, the QTI files it names and
// the pictures they show, all in memory. Whatever the input, the draft must
// keep what the reader promises: no more questions than one past the
// largest bank, at most three pictures a question, each held under a plain
// name no other picture has, and every fault saying something.
//
// Longer by hand: build/test/tests/fuzz_qti_package -max_len=16384
//   -dict=tests/fuzz/qti.dict tests/fuzz/qti_package_seeds
#include "bank/formats/qti_reader.h"
#include "read_bank_checks.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    mireltest::fuzzing::start_offscreen_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const mireltest::qti_reading reading = mireltest::read_qti_package(bytes);
    const mireltest::bank_model& bank = reading.bank;
    if (bank.questions_read() > mireltest::largest_own_bank + 1) std::abort();
    const QSet<QString> held = mireltest::fuzzing::checked_pictures(bank);
    for (const mireltest::bank_question& q : bank.questions) {
        if (q.place.file.isEmpty()) std::abort();  // every question is named by its file in the package
        if (q.diagram_files.size() > mireltest::pictures_shown) std::abort();
        for (const QString& name : q.diagram_files)
            if (!held.contains(name.toCaseFolded())) std::abort();
    }
    for (const mireltest::bank_fault& f : bank.faults)
        if (f.what.isEmpty()) std::abort();
    return 0;
}
