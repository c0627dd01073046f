// An export package followed as its manifest lays it out: which of its
// files are the bank, in which order, and the pictures the questions show.

#include "bank/formats/qti2_reader.h"
#include "bank/formats/qti_bank.h"
#include "bank/formats/qti_reader.h"
#include "bank/formats/qti_xml.h"
#include "bank/formats/zip_package.h"
#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"
#include "base/conversions.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace mireltest {

namespace {

// The manifest is looked for only at the package's root; read() refuses a package without it
// there.
const QString manifest_name = QStringLiteral("imsmanifest.xml");

// One <resource> as read_manifest gathers it. read() sorts it into file lists by type and
// material_type, and also scans its href and files for XML paths. The type and material type are
// case-folded, so they match the lowercase prefixes whatever their spelling.
struct manifest_resource {
    QString type;           // folded
    QString href;           // as written
    QString bb_file;        // Blackboard's bb:file
    QString material_type;  // D2L's d2l_2p0:material_type
    QStringList files;      // the href of each <file>
    // Where the <resource> start tag stood, named when its path leads outside the package.
    source_place place;
};

// The folder of a file inside the package, with its "/", or nothing at the root.
QString folder_of(const QString& file) { return file.left(file.lastIndexOf(u'/') + 1); }

// `reference` read from the folder of `from`: its path inside the package,
// or nothing when it leads out of it.
std::optional<QString> resolved(const QString& from, const QString& reference) {
    // An absolute path or a drive letter such as "C:" is refused before the walk, since joining it
    // to a folder would hide where it points.
    if (reference.startsWith(u'/') || reference.contains(QRegularExpression(QStringLiteral("^[A-Za-z]:"))))
        return std::nullopt;
    QStringList parts;
    const QString path = folder_of(from) + reference;
    // For example, from "quiz/a.xml" the reference "../img/p.png" gives "quiz/../img/p.png", which
    // becomes "img/p.png". Empty and "." segments, as in "a//./b", are dropped.
    for (const QString& part : path.split(u'/')) {
        if (part.isEmpty() || part == u".") continue;
        if (part == u"..") {
            // A ".." with no folder left to climb would leave the package, as "../../x" does from
            // "quiz/a.xml".
            if (parts.isEmpty()) return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts << part;
    }
    // An empty reference from the root gives an empty path rather than nothing; callers such as
    // add_once skip it.
    return parts.join(u'/');
}

// A reference as a file names it in a URL: without a query or fragment,
// percent-escapes decoded.
QString url_path(QString reference) {
    reference = reference.trimmed();
    // The cut comes before decoding, so an escaped "%3F" stays part of the name; for example
    // "img/a%20b.png?v=2" becomes "img/a b.png".
    if (const qsizetype cut = reference.indexOf(QRegularExpression(QStringLiteral("[?#]"))); cut >= 0)
        reference.truncate(cut);
    return QUrl::fromPercentEncoding(reference.toUtf8());
}

bool has_scheme(const QString& reference) {
    // A scheme needs two or more characters before the colon, so "C:/x" is not one: it goes on to
    // resolved, which refuses it as leading outside.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return reference.contains(scheme);
}

// Reads one package once. read() opens the zip, reads the manifest, chooses the bank's files and
// reads them into bank_, and take() hands over the result. picture() is set as bank_.find_picture,
// so the QTI readers take pictures from the same zip. read_files_ keeps each file to one reading
// across tests, items and lists.
class package_reader {
public:
    explicit package_reader(QByteArrayView bytes) : bytes_(bytes) {}

    qti_reading read();

private:
    bool read_manifest(std::vector<manifest_resource>& resources);
    void read_file(const QString& file);
    void read_test(const QString& file);
    std::optional<QByteArray> entry(const QString& file, const source_place& named_at);
    picture_found picture(const QString& from, const QString& reference);
    // Only records the fault; the reading goes on.
    void fault(const source_place& place, const QString& what) { bank_.bank.add_fault(place, what); }
    // A fault that stops the reading: what was read of the package is not judged.
    void refuse(const source_place& place, const QString& what) {
        fault(place, what);
        bank_.bank.unreadable = true;
        refused_ = true;
    }
    // Loops stop when the bank is marked unreadable or its own reading_done holds.
    bool done() { return bank_.bank.unreadable || bank_.bank.reading_done(); }
    qti_reading take();

    QByteArrayView bytes_;
    zip_package zip_;
    qti_bank bank_;
    // Files already given to a reader, by their path in the package. The check comes before the
    // read, so a file named by two resources or two tests is read once.
    QSet<QString> read_files_;
    bool refused_ = false;
    // Only reads that go through entry() add to it; sniffed files and pictures are not counted.
    qint64 xml_bytes_ = 0;  // of the manifest and the QTI files read
};

// Called once, on each way out of read(); after it bank_.bank is moved from.
qti_reading package_reader::take() {
    if (refused_) {
        // One message says why: the questions read before it would each add their own.
        bank_.bank.questions.clear();
        bank_.bank.unasked.clear();
        bank_.bank.notices.clear();
    }
    // Pictures held on the shelf are attached after a refusal too.
    bank_.bank.pictures = bank_.shelf.take();
    qti_reading reading;
    reading.format = qti_format_name(bank_, true);
    reading.bank = std::move(bank_.bank);
    return reading;
}

// The entry `file`, which the manifest or a test names at `named_at`.
std::optional<QByteArray> package_reader::entry(const QString& file, const source_place& named_at) {
    // A file the zip lacks refuses the whole package, not only this file.
    if (!zip_.contains(file)) {
        refuse(named_at, QStringLiteral("names the file %1, which the package lacks").arg(quoted_value(file)));
        return std::nullopt;
    }
    // Each entry is capped on its own at largest_bank_file_bytes before the running total is
    // checked.
    package_entry read = zip_.read(file, largest_bank_file_bytes);
    // A spent budget is refused with no place, as no single file is to blame; other read faults
    // are placed at the file.
    if (read.budget_spent) {
        refuse({}, *read.fault);
        return std::nullopt;
    }
    if (read.fault) {
        refuse(source_place{0, 0, file}, *read.fault);
        return std::nullopt;
    }
    // The XML of a package is read as a bank file's is: together within the
    // same limit, since the time the XML reader takes grows with it.
    xml_bytes_ += read.bytes->size();
    // For example, with a limit L, a manifest of 0.4L and a first QTI file of 0.7L come to 1.1L:
    // the QTI file is named and the package refused.
    if (xml_bytes_ > largest_bank_file_bytes) {
        refuse(source_place{0, 0, file},
               QStringLiteral("the package's manifest and QTI files come to more than %1 at this file; a bank's "
                              "files come to at most that")
                   .arg(size_text(largest_bank_file_bytes)));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// Called by the QTI readers through find_picture, with the file that names the picture. It answers
// with a notice, a fault, or the bytes and their path; only a spent budget refuses the package,
// and every other problem stays with this one picture.
picture_found package_reader::picture(const QString& from, const QString& reference) {
    picture_found found;
    if (refused_) return found;  // the package is refused: nothing more of it is read
    QString path = reference.trimmed();
    QString base = from;
    // The marker is taken literally or percent-escaped, in any case, and makes the path start at
    // the package's root: "$IMS-CC-FILEBASE$/img/a.png" becomes "web_resources/img/a.png" with no
    // base folder.
    for (const QString& filebase : {QStringLiteral("$IMS-CC-FILEBASE$"), QStringLiteral("%24IMS-CC-FILEBASE%24")}) {
        if (path.startsWith(filebase, Qt::CaseInsensitive)) {
            // Canvas's files live in the package's web_resources folder.
            path = QStringLiteral("web_resources") + path.mid(filebase.size());
            base = QString();
        }
    }
    // The scheme is checked after the marker is replaced and before escapes are decoded.
    if (has_scheme(path)) {
        found.notice = QStringLiteral(
                           "the picture %1 is left out: a picture from outside the package is never "
                           "fetched")
                           .arg(quoted_value(reference));
        return found;
    }
    // Query and fragment are dropped and escapes decoded before the path is placed in the folder
    // of base.
    std::optional<QString> file = resolved(base, url_path(path));
    if (!file) {
        found.fault = QStringLiteral("the picture %1 leads outside the package").arg(quoted_value(reference));
        return found;
    }
    if (!zip_.contains(*file) && file->startsWith(u"web_resources/")) {
        // A quiz exported alone may keep its files at the package's root.
        if (const QString at_root = file->mid(14); zip_.contains(at_root)) *file = at_root;
    }
    if (!zip_.contains(*file)) {
        found.fault = QStringLiteral("the picture %1 is not in the package (no file %2)")
                          .arg(quoted_value(reference), quoted_value(*file));
        return found;
    }
    // A picture is capped at largest_held_picture_bytes; a fault in reading it goes back in
    // found.fault for the reader to report, not as a refusal.
    package_entry read = zip_.read(*file, largest_held_picture_bytes);
    if (read.budget_spent) {
        refuse({}, *read.fault);
        return found;
    }
    found.fault = std::move(read.fault);
    found.bytes = std::move(read.bytes);
    found.file = *file;
    return found;
}

// Collects each <resource> inside any <resources> child of <manifest>; every other element is
// passed over. It returns false on a refusal or an XML fault.
bool package_reader::read_manifest(std::vector<manifest_resource>& resources) {
    const std::optional<QByteArray> bytes = entry(manifest_name, {});
    if (!bytes) return false;
    qti_xml xml(*bytes, manifest_name, bank_.bank);
    if (!xml.open()) return false;
    if (xml.name() != u"manifest") {
        refuse(xml.place(), QStringLiteral("the root element is <%1>; a manifest's is <manifest>").arg(xml.name()));
        return false;
    }
    while (xml.next_child()) {
        if (xml.name() != u"resources") {
            xml.skip();
            continue;
        }
        while (xml.next_child()) {
            if (xml.name() != u"resource") {
                xml.skip();
                continue;
            }
            // The cap is checked before each new resource, so at most most_package_resources are
            // kept before the package is refused.
            if (std::ssize(resources) >= most_package_resources) {
                refuse(xml.place(), QStringLiteral("a manifest of more than %1 resources; a bank holds at most %2 "
                                                   "questions")
                                        .arg(most_package_resources)
                                        .arg(largest_own_bank));
                return false;
            }
            manifest_resource r;
            r.place = xml.place();
            r.type = xml.attribute_named(u"type").trimmed().toCaseFolded();
            r.href = xml.attribute_named(u"href").trimmed();
            r.bb_file = xml.attribute_named(u"file").trimmed();
            r.material_type = xml.attribute_named(u"material_type").trimmed().toCaseFolded();
            while (xml.next_child()) {
                if (xml.name() == u"file" && r.files.size() < most_package_resources)
                    r.files << xml.attribute_named(u"href").trimmed();
                xml.skip();
            }
            resources.push_back(std::move(r));
        }
    }
    // Reading to the end lets a fault after </manifest> count too.
    xml.finish();
    return !bank_.bank.unreadable && !xml.failed();
}

// The file goes to read_qti_file, which picks its reader by root element. It is marked read before
// the read, so a file that fails is not tried again.
void package_reader::read_file(const QString& file) {
    if (read_files_.contains(file)) return;
    read_files_.insert(file);
    // The place names the manifest, as the manifest named the file.
    if (const std::optional<QByteArray> bytes = entry(file, {0, 0, manifest_name})) read_qti_file(bank_, *bytes, file);
}

// A test's items in its order, each once. An item is never a test: a test
// naming a test (itself too) is a fault, and nothing is read twice.
void package_reader::read_test(const QString& file) {
    if (read_files_.contains(file)) return;
    read_files_.insert(file);
    const std::optional<QByteArray> bytes = entry(file, {0, 0, manifest_name});
    if (!bytes) return;
    qti_xml xml(*bytes, file, bank_.bank);
    if (!xml.open()) return;
    if (xml.name() != u"assessmentTest") {
        fault(xml.place(),
              QStringLiteral("the manifest names this file as a test, but its root element is <%1>").arg(xml.name()));
        return;
    }
    // The test is read whole before any item is opened, since each item gets a qti_xml of its own.
    const std::vector<item_reference> items = read_qti2_test(xml, bank_);
    xml.finish();
    for (const item_reference& item : items) {
        // Checked before each item, so the loop stops as soon as the bank is unreadable or has
        // read enough.
        if (done()) return;
        // An item's href is read from the folder of the test file.
        const std::optional<QString> path = resolved(file, url_path(item.href));
        if (!path) {
            fault(item.place, QStringLiteral("the item %1 leads outside the package").arg(quoted_value(item.href)));
            continue;
        }
        if (*path == file) {
            fault(item.place, QStringLiteral("the test names itself as an item"));
            continue;
        }
        // An item named by two tests, or twice by one, is read once.
        if (read_files_.contains(*path)) continue;
        const std::optional<QByteArray> item_bytes = entry(*path, item.place);
        if (!item_bytes) continue;
        // A failed entry() has already refused the package, so the next done() ends the loop.
        read_files_.insert(*path);
        qti_xml item_xml(*item_bytes, *path, bank_.bank);
        if (!item_xml.open()) continue;
        if (item_xml.name() != u"assessmentItem") {
            fault(item.place, QStringLiteral("names %1 as an item, but its root element is <%2>")
                                  .arg(quoted_value(*path), item_xml.name()));
            continue;
        }
        read_qti2_item(item_xml, bank_);
        // Once the bank has read enough, the rest of the item is not parsed.
        if (!bank_.bank.reading_done()) item_xml.finish();
    }
}

qti_reading package_reader::read() {
    // open() answers with the reason when the bytes cannot be opened as a zip.
    if (const std::optional<QString> refused = zip_.open(bytes_)) {
        refuse({}, *refused);
        return take();
    }
    if (!zip_.contains(manifest_name)) {
        refuse({}, QStringLiteral("holds no imsmanifest.xml at its root; an export package lists its files there"));
        return take();
    }
    // From here on, every picture a QTI reader meets is looked up in this zip through picture().
    bank_.find_picture = [this](const QString& from, const QString& reference) { return picture(from, reference); };
    std::vector<manifest_resource> resources;
    // The manifest can fail on an XML fault that leaves unreadable unset, so it is set here.
    if (!read_manifest(resources)) {
        bank_.bank.unreadable = true;
        return take();
    }

    // The files of the bank by what the manifest says they are, in its order.
    QStringList tests, items, qti1, non_cc, d2l_quizzes, d2l_library, other_xml;
    // Keeps the manifest's order and skips nothing, empty paths and files already listed.
    const auto add_once = [](QStringList& list, const std::optional<QString>& file) {
        if (file && !file->isEmpty() && !list.contains(*file)) list << *file;
    };
    for (const manifest_resource& r : resources) {
        const QString href = r.href.isEmpty() && !r.files.isEmpty() ? r.files.front() : r.href;
        const std::optional<QString> main = resolved(QString(), url_path(href));
        // Any resource whose path leads outside refuses the package, even one of a type that is
        // not read.
        if (!main) {
            refuse(r.place, QStringLiteral("the resource %1 leads outside the package").arg(quoted_value(href)));
            return take();
        }
        // The first matching prefix wins. A Blackboard assessment is found by its bb:file rather
        // than its href, and a type holding "survey" is left out.
        if (r.type.startsWith(u"imsqti_test_xmlv2"))
            add_once(tests, main);
        else if (r.type.startsWith(u"imsqti_item_xmlv2"))
            add_once(items, main);
        else if (r.type.startsWith(u"imsqti_xmlv1p2"))
            add_once(qti1, main);
        else if (r.type.startsWith(u"assessment/x-bb-qti") && !r.type.contains(u"survey"))
            add_once(qti1, resolved(QString(), url_path(r.bb_file)));
        else if (r.material_type == u"d2lquiz")
            add_once(d2l_quizzes, main);
        else if (r.material_type == u"d2lquestionlibrary")
            add_once(d2l_library, main);
        QStringList named = r.files;
        named << r.href;
        for (const QString& f : named) {
            const std::optional<QString> file = resolved(QString(), url_path(f));
            if (!file) continue;
            if (file->startsWith(u"non_cc_assessments/") &&
                (file->endsWith(u".qti", Qt::CaseInsensitive) || file->endsWith(u".xml", Qt::CaseInsensitive)))
                add_once(non_cc, file);
            else if (file->endsWith(u".xml", Qt::CaseInsensitive))
                add_once(other_xml, file);
        }
    }
    // QTI 2 tests come first, then lone QTI 2 items, then the QTI 1.2 and platform lists; other
    // XML is sniffed only when all of those are empty.
    if (!tests.isEmpty()) {
        for (const QString& t : tests) {
            read_test(t);
            if (done()) break;
        }
    } else if (!items.isEmpty()) {
        for (const QString& i : items) {
            read_file(i);
            if (done()) break;
        }
    } else {
        // Canvas's own copies of its quizzes and banks are the fuller ones.
        QStringList files = non_cc.isEmpty() ? qti1 : non_cc;
        files << (d2l_quizzes.isEmpty() ? d2l_library : d2l_quizzes);
        if (files.isEmpty()) {
            for (const QString& f : other_xml) {
                if (!zip_.contains(f)) continue;
                // Sniffing reads each candidate straight from the zip, outside entry(): its bytes
                // are not added to xml_bytes_, and a missing or faulty file is passed over. Only a
                // spent budget refuses.
                const package_entry sniffed = zip_.read(f, largest_bank_file_bytes);
                if (sniffed.bytes && is_qti_xml(*sniffed.bytes)) files << f;
                if (sniffed.budget_spent) {
                    refuse({}, *sniffed.fault);
                    return take();
                }
            }
        }
        // After a refusal the list is empty, so the loop below reads nothing.
        if (files.isEmpty()) refuse({0, 0, manifest_name}, QStringLiteral("names no QTI file"));
        for (const QString& f : files) {
            read_file(f);
            if (done()) break;
        }
    }
    return take();
}

}  // namespace

// One reader for each call; the viewed bytes must outlive it.
qti_reading read_qti_package(QByteArrayView bytes) { return package_reader(bytes).read(); }

}  // namespace mireltest
