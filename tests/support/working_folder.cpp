#include "support/working_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace mireltest::testing {

working_folder::working_folder() : previous_(QDir::currentPath()) {
    ready_ = folder_.isValid() && QDir::setCurrent(folder_.path());
}

working_folder::~working_folder() { QDir::setCurrent(previous_); }

void write_file(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace mireltest::testing
