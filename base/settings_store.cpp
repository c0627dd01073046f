#include "base/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <optional>

#include <sys/stat.h>

namespace mireltest {

namespace {

const QString application = QStringLiteral("mireltest");

// Which file a name stands for now, links followed: a file renamed over it
// is another file, whatever it holds.
struct file_identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const file_identity&) const = default;
};

std::optional<file_identity> identity_of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return file_identity{status.st_dev, status.st_ino};
}

}  // namespace

std::unique_ptr<settings_store> settings_store::for_user() {
    return std::make_unique<settings_store>(
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application, application));
}

std::unique_ptr<settings_store> settings_store::in_file(const QString& path) {
    return std::make_unique<settings_store>(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

settings_store::settings_store(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}
settings_store::~settings_store() = default;

QString settings_store::read(const QString& section, const QString& key) const {
    if (const auto held = pending_.find(section + u'/' + key); held != pending_.end()) return held->second;
    const QVariant value = settings_->value(section + u'/' + key);
    // A hand-edited INI value such as "1, 2" comes back as a list: read it as
    // the text that was written.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void settings_store::write(const QString& section, const QString& key, const QString& value) {
    pending_[section + u'/' + key] = value;
}

bool settings_store::save() {
    if (pending_.empty()) return true;
    const QString file = location();
    const std::optional<file_identity> before = identity_of(file);
    // No event loop runs between these calls and sync(), so QSettings has no
    // chance to write before it holds every value.
    for (const auto& [key, value] : pending_) settings_->setValue(key, value);
    pending_.clear();
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return true;
    // QSettings keeps the first fault it met: a format fault from reading a
    // damaged file stays after the save that replaced the file with a clean
    // one, and would hide a write that failed later. What happened to the
    // file tells: a save that wrote it renamed a new file over it.
    const std::optional<file_identity> after = identity_of(file);
    return after && after != before;
}

QString settings_store::location() const { return settings_->fileName(); }

}  // namespace mireltest
