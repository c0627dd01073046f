/*
 * Picks a QTI reader by the root element of one XML file and names the format that was read.
 * read_qti_file opens the bytes with qti_xml, hands a <questestinterop> root to read_qti1 and an
 * <assessmentItem> to read_qti2_item, and refuses a lone test or any other root. read_qti_xml
 * wraps it for a file of its own, and the package reader calls it once for each file it chooses.
 * is_qti_xml and is_package look only at the first bytes, so a caller can choose a reader before
 * anything is parsed.
 */
#include "bank/formats/qti_reader.h"

#include "bank/formats/qti1_reader.h"
#include "bank/formats/qti2_reader.h"
#include "bank/formats/qti_bank.h"
#include "bank/formats/qti_xml.h"
#include "bank/model/text_rules.h"

namespace mireltest {

namespace {

// The local name of the first element: what follows the first "<" that
// begins neither a declaration, a comment nor an instruction.
QByteArray root_name(QByteArrayView bytes) {
    // Only the first 64 KiB after any byte order mark are scanned, so a huge file costs little to
    // sniff.
    bytes = without_byte_order_mark(bytes);
    bytes = bytes.first(std::min<qsizetype>(bytes.size(), qsizetype{64} * 1024));
    // The loop ends when a "<" is the last byte, since no name can follow it.
    for (qsizetype at = bytes.indexOf('<'); at >= 0 && at + 1 < bytes.size(); at = bytes.indexOf('<', at + 1)) {
        const char c = bytes[at + 1];
        // "<?" opens the XML declaration or an instruction and "<!" opens a comment or DOCTYPE;
        // neither is the root.
        if (c == '?' || c == '!') continue;
        qsizetype end = at + 1;
        while (end < bytes.size() && !QByteArrayView(" \t\r\n/>").contains(bytes[end])) ++end;
        QByteArrayView name = bytes.sliced(at + 1, end - at - 1);
        if (const qsizetype colon = name.lastIndexOf(':'); colon >= 0) name = name.sliced(colon + 1);
        return name.toByteArray();
    }
    // With no element found the name is empty, and that matches none of QTI's roots.
    return {};
}

}  // namespace

QString qti_format_name(const qti_bank& bank, bool package) {
    // An empty version is named 1.2; for example version "2.1" read from a package by two
    // platforms gives "QTI 2.1 package (A, B)".
    QString name = QStringLiteral("QTI ") + (bank.version.isEmpty() ? QStringLiteral("1.2") : bank.version);
    if (package) name += QStringLiteral(" package");
    if (!bank.platforms.isEmpty()) name += QStringLiteral(" (%1)").arg(bank.platforms.join(QStringLiteral(", ")));
    return name;
}

void read_qti_file(qti_bank& bank, QByteArrayView bytes, const QString& file) {
    qti_xml xml(bytes, file, bank.bank);
    if (!xml.open()) return;
    const QStringView root = xml.name();
    if (root == u"questestinterop") {
        read_qti1(xml, bank);
    } else if (root == u"assessmentItem") {
        read_qti2_item(xml, bank);
    } else if (root == u"assessmentTest") {
        // The test is still read, so its own faults are reported, before the file as a whole is
        // refused.
        read_qti2_test(xml, bank);
        xml.fault(xml.place(), QStringLiteral("a test names its items in files of their own: read the package that "
                                              "holds them (a .zip with imsmanifest.xml)"));
        bank.bank.unreadable = true;
        return;
    } else {
        // The fault points at column 0 of the root's line, naming the file.
        xml.fault(source_place{xml.place().line, 0, file},
                  QStringLiteral("the file's root element is <%1>; a QTI file's is <questestinterop>, "
                                 "<assessmentItem> or <assessmentTest>")
                      .arg(root));
        bank.bank.unreadable = true;
        return;
    }
    // Once the bank has read enough, the rest of the file is not parsed.
    if (!bank.bank.reading_done()) xml.finish();
}

bool is_qti_xml(QByteArrayView bytes) {
    const QByteArray root = root_name(bytes);
    return root == "questestinterop" || root == "assessmentItem" || root == "assessmentTest";
}

bool is_package(QByteArrayView bytes) { return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"); }

qti_reading read_qti_xml(QByteArrayView bytes) {
    qti_bank bank;
    // An empty file name, so places carry only a line and a column.
    read_qti_file(bank, bytes, QString());
    // Pictures gathered on the shelf while reading go into the bank before it is moved out.
    bank.bank.pictures = bank.shelf.take();
    qti_reading reading;
    reading.format = qti_format_name(bank, false);
    reading.bank = std::move(bank.bank);
    return reading;
}

}  // namespace mireltest
