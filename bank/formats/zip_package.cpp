/*
 * Opens a zip archive held in memory through libzip and reads its entries under fixed budgets.
 * open checks the archive's size, its entry count, and each entry's name, encryption and link
 * type, and fills index_ with names and their archive indexes; it stops at the first fault. read
 * needs a successful open. It finds an entry through index_, inflates it in 64 KiB chunks, and
 * caches the result, bytes or fault, in read_. inflated_ adds up the bytes of every read and is
 * never reset.
 */
#include "bank/formats/zip_package.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"
#include "base/conversions.h"

#include <zip.h>

#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace mireltest {

// Keeps the libzip handle out of the header, which names no libzip type; zip_discard drops the
// handle without writing anything.
struct zip_package::archive {
    zip_t* zip = nullptr;
    ~archive() {
        if (zip) zip_discard(zip);  // read only: never writes the archive back
    }
};

namespace {

QString libzip_words(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

}  // namespace

// The checks run in order and the first one that matches gives the message, so "../a\\b" is
// reported for its backslash, not for its "..". Empty parts, as in "a//b", pass.
std::optional<QString> entry_name_fault(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("an entry without a name");
    const QString quoted = quoted_value(name);
    if (name.contains(u'\\'))
        return QStringLiteral("the entry %1 is named with a backslash; zip names use \"/\"").arg(quoted);
    if (name.startsWith(u'/')) return QStringLiteral("the entry %1 is named by an absolute path").arg(quoted);
    // Matches a letter and a colon only at the start of the name, such as "C:x".
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.contains(drive)) return QStringLiteral("the entry %1 is named with a drive letter").arg(quoted);
    for (const QStringView part : QStringView(name).split(u'/'))
        if (part == u"..") return QStringLiteral("the entry %1 leads out of the package with \"..\"").arg(quoted);
    // Only code points below 0x20 and DEL are refused; every other character passes.
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("the entry %1 is named with a control character").arg(quoted);
    return std::nullopt;
}

zip_package::zip_package() : archive_(std::make_unique<archive>()) {}
zip_package::~zip_package() = default;

std::optional<QString> zip_package::open(QByteArrayView bytes) {
    // The size is checked before libzip sees any byte.
    if (bytes.size() > largest_package_bytes)
        return QStringLiteral("is %1 bytes; an export package may have at most %2")
            .arg(bytes.size())
            .arg(size_text(largest_package_bytes));
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 keeps libzip from freeing the buffer, which the source points into; this is why
    // the bytes must outlive the package.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (!source) {
        const QString words = libzip_words(&error);
        zip_error_fini(&error);
        return QStringLiteral("cannot be opened as a zip archive: %1").arg(words);
    }
    // The consistency check compares each entry's local header with the
    // central directory, which refuses most archives that lie about sizes.
    archive_->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_->zip) {
        // The source is freed here only because opening failed; when the open succeeds, the
        // archive owns the source and frees it with itself.
        zip_source_free(source);
        const QString words = libzip_words(&error);
        zip_error_fini(&error);
        return QStringLiteral("is not a zip archive that can be read: %1").arg(words);
    }
    zip_error_fini(&error);

    const zip_int64_t entries = zip_get_num_entries(archive_->zip, 0);
    if (entries > most_package_entries)
        return QStringLiteral("holds %1 entries; an export package may hold at most %2")
            .arg(entries)
            .arg(most_package_entries);
    // Case-folded names seen so far, so "A.txt" after "a.txt" is refused.
    QSet<QString> folded;
    for (zip_int64_t k = 0; k < entries; ++k) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(k), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return QStringLiteral("entry %1 cannot be read: %2")
                .arg(k + 1)
                .arg(QString::fromUtf8(zip_strerror(archive_->zip)));
        const QString name = QString::fromUtf8(stat.name);
        if (const std::optional<QString> fault = entry_name_fault(name)) return *fault;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return QStringLiteral("the entry %1 is encrypted; an export package is not").arg(quoted_value(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For Unix entries, the file mode sits in the high 16 bits of the external attributes.
        // Entries made on other systems, or whose attributes cannot be read, are not tested for
        // links.
        if (zip_file_get_external_attributes(archive_->zip, static_cast<zip_uint64_t>(k), 0, &system, &attributes) ==
                0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            return QStringLiteral("the entry %1 is a symbolic link; an export package holds files only")
                .arg(quoted_value(name));
        // An exact duplicate is caught here, before the case-fold test, so it gets the "twice"
        // message.
        if (index_.contains(name))
            return QStringLiteral("the entry %1 is in the package twice").arg(quoted_value(name));
        const QString fold = name.toCaseFolded();
        if (folded.contains(fold))
            return QStringLiteral(
                       "the entry %1 differs from another only in case; a disk that does not tell "
                       "case apart would hold one of them")
                .arg(quoted_value(name));
        folded.insert(fold);
        // An open refused partway leaves index_ holding the entries accepted before the fault.
        index_.insert(name, k);
    }
    return std::nullopt;
}

package_entry zip_package::read(const QString& name, qint64 limit) {
    // A cached entry is returned as it is, faults included, so a later call with a larger limit
    // still gets the first refusal.
    if (const auto done = read_.constFind(name); done != read_.constEnd()) return *done;
    package_entry entry;
    // Every refusal is cached under the name before it is returned.
    const auto refuse = [&](QString what) {
        entry.fault = std::move(what);
        read_.insert(name, entry);
        return entry;
    };
    const auto at = index_.constFind(name);
    if (at == index_.constEnd()) return refuse(QStringLiteral("the package holds no file %1").arg(quoted_value(name)));
    zip_file_t* file = zip_fopen_index(archive_->zip, static_cast<zip_uint64_t>(*at), 0);
    if (!file)
        return refuse(QStringLiteral("the file %1 cannot be read from the package: %2")
                          .arg(quoted_value(name), QString::fromUtf8(zip_strerror(archive_->zip))));
    QByteArray bytes;
    // The size the archive gives is only room made ahead (growing the bytes
    // as they come copied them again and again); what is read is counted.
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The reservation is capped at limit, so a header that claims a huge size cannot cause a large
    // allocation.
    if (zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(*at), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        bytes.reserve(static_cast<qsizetype>(std::min<zip_uint64_t>(stat.size, static_cast<zip_uint64_t>(limit))));
    std::array<char, std::size_t{64} * 1024> buffer{};
    std::optional<QString> fault;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
        if (got < 0) {
            fault = QStringLiteral("the file %1 cannot be read from the package: %2")
                        .arg(quoted_value(name), QString::fromUtf8(zip_file_strerror(file)));
            break;
        }
        if (got == 0) break;
        // The chunk counts toward the package budget before either check. When both budgets are
        // passed at once, the package budget is reported and budget_spent is set.
        inflated_ += got;
        if (inflated_ > most_inflated_bytes) {
            entry.budget_spent = true;
            fault = QStringLiteral(
                        "the package inflates to more than %1 (at the file %2); an export package "
                        "inflates to at most that")
                        .arg(size_text(most_inflated_bytes), quoted_value(name));
            break;
        }
        // Checked before appending: with a limit of 100000, a first chunk of 65536 is kept and the
        // second (131072 in all) refuses the file.
        if (bytes.size() + got > limit) {
            fault = QStringLiteral("the file %1 inflates to more than %2").arg(quoted_value(name), size_text(limit));
            break;
        }
        bytes.append(buffer.data(), static_cast<qsizetype>(got));
    }
    // Runs after every way out of the loop, so the file is closed after success, a read error and
    // either budget.
    zip_fclose(file);
    if (fault) return refuse(*fault);
    entry.bytes = std::move(bytes);
    read_.insert(name, entry);
    return entry;
}

}  // namespace mireltest
