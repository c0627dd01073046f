// Feeds arbitrary bytes to the Moodle XML reader, as a bank file given at
// start-up is fed, under a QGuiApplication (the program with a display; the
// reader's tests run without one). Whatever the input, the draft must keep
// what the reader promises the one who turns it into a bank: no more
// questions than one past the largest bank, question lines neither blank nor
// holding a line break, every picture a question shows held under a plain
// name no other picture has, and every fault placed on a line.
#include "bank/formats/moodle_xml_reader.h"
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
    const mireltest::bank_model bank = mireltest::read_moodle_xml(bytes);
    if (bank.questions_read() > mireltest::largest_own_bank + 1) std::abort();
    const QSet<QString> held = mireltest::fuzzing::checked_pictures(bank);
    for (const mireltest::bank_question& q : bank.questions) {
        if (q.place.line < 1 || q.place.column < 1) std::abort();
        for (const QString& line : q.question + q.explanation)
            if (!mireltest::fuzzing::plain_line(line)) std::abort();
        for (const mireltest::bank_choice& c : q.choices)
            if (c.text.contains(u'\n')) std::abort();
        for (const QString& name : q.diagram_files)
            if (!held.contains(name.toCaseFolded())) std::abort();
    }
    for (const mireltest::bank_fault& f : bank.faults)
        if (f.place.line < 1 || f.what.isEmpty()) std::abort();
    return 0;
}
