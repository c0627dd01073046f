#pragma once
// An export package (a zip archive) read in memory through libzip, under
// the budgets a stranger's archive is held to: the archive's size, its
// entries, their names, and the bytes actually inflated from them, counted
// as they come, whatever the headers say. Nothing of it is written
// anywhere; an entry is read only when asked for, at most once.
//
// A package is refused whole for an entry name no export writes: an
// absolute path, a drive letter, a ".." part, a backslash, a name given
// twice or twice but for case, a symbolic link, an encrypted entry.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace mireltest {

struct package_entry {
    std::optional<QByteArray> bytes;  // present when read
    std::optional<QString> fault;     // why not, when not
    bool budget_spent = false;        // the package's inflated bytes are spent: nothing more is read
};

class zip_package {
public:
    zip_package();
    ~zip_package();
    zip_package(const zip_package&) = delete;
    zip_package& operator=(const zip_package&) = delete;

    // Opens the archive `bytes` (which must outlive this object): nothing
    // when it can be read, else the one fault that refuses it.
    std::optional<QString> open(QByteArrayView bytes);

    bool contains(const QString& name) const { return index_.contains(name); }
    // The entry `name` whole, refused when it inflates to more than `limit`
    // bytes or past what is left of the package's budget.
    package_entry read(const QString& name, qint64 limit);
    qint64 inflated() const { return inflated_; }

private:
    struct archive;
    std::unique_ptr<archive> archive_;
    QHash<QString, qint64> index_;  // entry names to their index in the archive
    QHash<QString, package_entry> read_;
    qint64 inflated_ = 0;
};

// Why an entry's name refuses its package, or nothing.
std::optional<QString> entry_name_fault(const QString& name);

}  // namespace mireltest
