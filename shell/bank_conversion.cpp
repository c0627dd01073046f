#include "shell/bank_conversion.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"
#include "bank/writers/bank_writer.h"
#include "base/bounded_read.h"
#include "base/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace mireltest {

namespace {

void say(const QString& line) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(line));
}

// The files a bank names, as the program shows them: a picture the bank file
// holds, or a file in its folder that stays there.
named_file_reader files_of(const bank_file& bank) {
    return [&bank](const QString& name) -> std::optional<QByteArray> {
        if (const auto held = bank.pictures->find(name); held != bank.pictures->end()) return held->second;
        if (name.isEmpty() || file_name_fault(name)) return std::nullopt;
        const QString path = QDir(bank.folder).filePath(name);
        if (place_of(path, bank.folder) != file_place::inside) return std::nullopt;
        bounded_bytes read = read_at_most(path, largest_held_picture_bytes);
        if (read.outcome != read_outcome::read) return std::nullopt;
        return std::move(read.bytes);
    };
}

bool same_file(const QString& a, const QString& b) {
    const QFileInfo one(a);
    const QFileInfo other(b);
    return one.exists() && other.exists() && one.canonicalFilePath() == other.canonicalFilePath();
}

// Writes `bytes` to `path` whole or not at all; says why not.
bool write_whole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    say(QStringLiteral("%1 cannot be written: %2").arg(escaped_controls(path), file.errorString()));
    return false;
}

// Where a file the bank names goes beside `output`, or nothing (and why)
// when it may not go there: its name leaves the folder, or a file of
// other content is there already. `same` is set when that very file is there.
std::optional<QString> place_beside(const QString& folder, const QString& name, const QByteArray& bytes, bool& same) {
    same = false;
    if (file_name_fault(name)) {
        say(QStringLiteral("%1 names a file outside the folder it is written to").arg(quoted_value(name)));
        return std::nullopt;
    }
    const QString path = QDir(folder).filePath(name);
    const QFileInfo there(path);
    if (there.exists() || there.isSymLink()) {
        const bounded_bytes found = read_at_most(path, bytes.size());
        same = found.outcome == read_outcome::read && found.bytes == bytes;
        if (!same) {
            say(QStringLiteral("%1 is there already and holds something else; it is not written over")
                    .arg(escaped_controls(path)));
            return std::nullopt;
        }
    }
    return path;
}

bool write_beside(const QString& output, const std::map<QString, QByteArray>& files) {
    const QString folder = QFileInfo(output).absolutePath();
    std::vector<std::pair<QString, const QByteArray*>> to_write;
    bool placed = true;
    for (const auto& [name, bytes] : files) {
        bool same = false;
        const std::optional<QString> path = place_beside(folder, name, bytes, same);
        if (!path) placed = false;
        if (path && !same) to_write.emplace_back(*path, &bytes);
    }
    if (!placed) return false;
    for (const auto& [path, bytes] : to_write) {
        const QString into = QFileInfo(path).absolutePath();
        // A folder the name gives is made in the output's folder, and must stay there.
        if (!QDir().mkpath(into) || place_of(into, folder) != file_place::inside) {
            say(QStringLiteral("%1 cannot be written in the folder %2")
                    .arg(escaped_controls(path), escaped_controls(folder)));
            return false;
        }
        if (!write_whole(path, *bytes)) return false;
    }
    return true;
}

}  // namespace

int convert_bank(const command_line& asked, const bank_file& bank) {
    const QString path = escaped_controls(asked.bank_file);
    const written_bank written = write_bank(asked.to, bank.content, files_of(bank), asked.skip_unsupported);
    for (const QString& notice : written.notices) say(path + QStringLiteral(": ") + notice);
    if (!written.refusals.isEmpty()) {
        for (const QString& refusal : written.refusals) say(path + QStringLiteral(": ") + refusal);
        say(QStringLiteral("nothing is written; --skip-unsupported leaves out the questions %1 cannot hold")
                .arg(written_format_title(asked.to)));
        return 1;
    }
    if (asked.output.isEmpty()) {
        // Standard output holds one file: the pictures the bank file holds
        // in itself have nowhere to go.
        QStringList unwritten;
        for (const auto& [name, bytes] : written.beside)
            if (bank.pictures->count(name)) unwritten << name;
        if (!unwritten.isEmpty())
            say(QStringLiteral("%1: holds %2 pictures, named as diagram files in the JSON form and not written; "
                               "--output FILE writes them beside FILE: %3")
                    .arg(path)
                    .arg(unwritten.size())
                    .arg(unwritten.join(QStringLiteral(", "))));
        std::fwrite(written.file.constData(), 1, static_cast<std::size_t>(written.file.size()), stdout);
        return 0;
    }
    if (same_file(asked.output, asked.bank_file)) {
        say(QStringLiteral("--output names the bank file read; it is never written over"));
        return 1;
    }
    // The files the bank names go first: a bank file is there only once
    // everything it names is.
    if (!write_beside(asked.output, written.beside)) {
        say(QStringLiteral("%1 is not written").arg(escaped_controls(asked.output)));
        return 1;
    }
    return write_whole(asked.output, written.file) ? 0 : 1;
}

}  // namespace mireltest
