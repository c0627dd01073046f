#pragma once
// The per-user store of saved options: text values addressed by application
// ("mireltest"), section and key. A missing key reads as the empty text.

#include <QString>

#include <memory>

class QSettings;

namespace mireltest {

class settings_store {
public:
    // The user's own store: the platform's native settings, user scope.
    static std::unique_ptr<settings_store> for_user();
    // A store in an INI file of its own (tests, and anyone wanting a portable copy).
    static std::unique_ptr<settings_store> in_file(const QString& path);

    explicit settings_store(std::unique_ptr<QSettings> settings);
    ~settings_store();

    QString read(const QString& section, const QString& key) const;
    void write(const QString& section, const QString& key, const QString& value);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace mireltest
