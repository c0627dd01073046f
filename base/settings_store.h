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
    // Written values are held until save().
    void write(const QString& section, const QString& key, const QString& value);
    // Writes every value written since the last save in one go: the store
    // replaces its file whole (a new file renamed over the old), so a save
    // cut short leaves the old file or the new one, never a mix. False when
    // the store could not be written.
    bool save();
    // Where the store keeps its values, to tell the user.
    QString location() const;

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace mireltest
