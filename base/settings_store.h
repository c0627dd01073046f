#pragma once
// The per-user store of saved options: text values addressed by application
// ("mireltest"), section and key. A missing key reads as the empty text.

#include <QString>

#include <map>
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
    // Values written and never saved are dropped, never written.
    ~settings_store();

    // The value saved, or written since the last save.
    QString read(const QString& section, const QString& key) const;
    // Held here, not in QSettings, until save(). QSettings writes its file
    // whenever it gets the chance: from the event loop soon after a change,
    // and from its destructor. Given the values one at a time, it could write
    // a half-set of options should anything run the event loop between two of
    // them (a message box, a test waiting); held here, it is given them all at
    // once, inside save(), and writes them at once.
    void write(const QString& section, const QString& key, const QString& value);
    // Writes every value written since the last save in one go: the store
    // replaces its file whole (a new file renamed over the old), so a save
    // cut short leaves the old file or the new one, never a mix. A file that
    // was damaged (a line without "=", bytes that are no text) is read for
    // what can be read, and the save replaces it with a clean one. False only
    // when the file could not be written.
    bool save();
    // Where the store keeps its values, to tell the user.
    QString location() const;

private:
    std::unique_ptr<QSettings> settings_;
    std::map<QString, QString> pending_;  // "section/key" to value, unsaved
};

}  // namespace mireltest
