/*
 * Turns a name a question gives into a path to read, a refusal for a name that leads out of the
 * bank's folder, or the bytes of a picture held in memory. Pictures are looked up among the held
 * ones first and fall back to the file lookup.
 */
#include "bank/reference_file.h"

#include "bank/question_bank.h"
#include "base/file_names.h"

#include <QDir>

namespace mireltest {

reference_file reference_file_for(const question_bank& bank, const QString& name) {
    // An empty name is returned unchanged.
    if (bank.content_folder().isEmpty() || name.isEmpty()) return {name, false};
    if (file_name_fault(name)) return {{}, true};
    const QString path = QDir(bank.content_folder()).filePath(name);
    if (place_of(path, bank.content_folder()) == file_place::outside) return {{}, true};
    return {path, false};
}

reference_file reference_picture_for(const question_bank& bank, const QString& name) {
    if (bank.pictures() && !name.isEmpty()) {
        // The pointer points into the map the bank shares. It stays valid while the bank holds it.
        if (const auto held = bank.pictures()->find(name); held != bank.pictures()->end())
            return {{}, false, &held->second};
    }
    return reference_file_for(bank, name);
}

QString reference_root(const question_bank& bank) {
    return bank.content_folder().isEmpty() ? QDir::currentPath() : bank.content_folder();
}

}  // namespace mireltest
