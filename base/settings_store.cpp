#include "base/settings_store.h"

#include <QSettings>
#include <QStringList>

namespace mireltest {

namespace {
const QString application = QStringLiteral("mireltest");
}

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
    const QVariant value = settings_->value(section + u'/' + key);
    // A hand-edited INI value such as "1, 2" comes back as a list: read it as
    // the text that was written.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void settings_store::write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + u'/' + key, value);
}

bool settings_store::save() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString settings_store::location() const { return settings_->fileName(); }

}  // namespace mireltest
