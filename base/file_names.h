#pragma once
// Which files a bank file may name for its exhibits and diagrams: only files
// in its own folder and below it. A bank from someone else must not be able to
// put any file the user can read on the screen (a key, another program's
// settings, /proc/self/environ), so a name that leaves the folder is refused
// when the bank is read, and the file found under a name is checked again
// when it is opened, after every symbolic link on the way has been followed.
// QtCore only: the bank checker, the viewers and an SVG's own references
// share these rules.

#include <QString>

#include <optional>

namespace mireltest {

// What is wrong with a name as written, or nothing: an absolute name, or one
// with a ".." part, may lead anywhere. An empty name (no file) is fine.
std::optional<QString> file_name_fault(const QString& name);

enum class file_place {
    inside,   // the file exists and, every link followed, lies in the folder or below it
    outside,  // the file exists, but every link followed, somewhere else
    missing,  // no file of that name (or a link that leads nowhere)
};

// Where the file at `path` really lies with respect to `folder`.
file_place place_of(const QString& path, const QString& folder);

}  // namespace mireltest
