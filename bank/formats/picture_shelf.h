#pragma once
// The pictures a bank file holds, each under a name the bank can use: a plain
// file name (the folder a file came from is dropped) that stands for one
// picture only. A file with no usable name gets a made-up one; a second,
// different picture under a name already taken gets a numbered one
// ("net.png", then "net-2.png"); the same picture under the same name again
// is held once. Names are told apart without regard to case, since the
// pictures may be written to a disk that does not tell them apart.

#include "bank/model/bank_model.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace mireltest {

// Whether `bytes` are a picture the diagram viewer can show (PNG, JPEG, GIF,
// BMP, ICO, TIFF, WebP, SVG), told by the first bytes, as the kind of file
// is told; an attachment of another kind (a sound, a text) is none.
bool is_picture(const QByteArray& bytes, const QString& name);

class picture_shelf {
public:
    // Holds the picture the file names `file_name` and says the name it has in the bank.
    QString put(const QString& file_name, const QByteArray& bytes);

    std::vector<held_picture> take() { return std::move(pictures_); }

private:
    void add(const QString& name, const QByteArray& bytes);

    std::vector<held_picture> pictures_;
    QHash<QString, qsizetype> index_of_;                    // by folded name
    QHash<QString, int> next_number_;                       // by folded wanted name: the number to try first
    QHash<std::pair<QString, QByteArray>, QString> given_;  // folded wanted name and bytes: the name given
};

}  // namespace mireltest
