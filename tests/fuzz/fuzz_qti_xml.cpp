// Feeds arbitrary bytes to the QTI readers as one XML file (QTI 1.2 of every
// platform's shape, QTI 2 items and tests), under a QGuiApplication as the
// program runs them. Whatever the input, the draft must keep what the
// readers promise: no more questions than one past the largest bank,
// question lines neither blank nor holding a line break, no picture held
// (a file read alone has none), and every fault placed on a line.
//
// Longer by hand: build/test/tests/fuzz_qti_xml -max_len=8192
//   -dict=tests/fuzz/qti.dict tests/bank/fixtures/qti tests/bank/fixtures/qti/v2
#include "bank/formats/qti_reader.h"
#include "read_bank_checks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    mireltest::fuzzing::start_offscreen_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const mireltest::qti_reading reading = mireltest::read_qti_xml(bytes);
    const mireltest::bank_model& bank = reading.bank;
    if (!reading.format.startsWith(QStringLiteral("QTI "))) std::abort();
    if (bank.questions_read() > mireltest::largest_own_bank + 1) std::abort();
    if (!bank.pictures.empty()) std::abort();
    for (const mireltest::bank_question& q : bank.questions) {
        if (q.place.line < 1 || !q.place.file.isEmpty()) std::abort();
        for (const QString& line : q.question + q.explanation)
            if (!mireltest::fuzzing::plain_line(line)) std::abort();
        for (const mireltest::bank_choice& c : q.choices)
            if (c.text.contains(u'\n')) std::abort();
        if (!q.diagram_files.isEmpty()) std::abort();
    }
    for (const mireltest::bank_fault& f : bank.faults)
        if (f.place.line < 1 || f.what.isEmpty()) std::abort();
    return 0;
}
