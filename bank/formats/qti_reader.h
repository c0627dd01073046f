#pragma once
// A bank in IMS QTI, the interchange form of the learning platforms: one
// XML file (QTI 1.2 <questestinterop> as Canvas, Blackboard, D2L and
// Respondus export it; a QTI 2.1 or 2.2 <assessmentItem>), or an export
// package, a zip of such files with its manifest and pictures.

#include "bank/model/bank_model.h"

#include <QByteArrayView>
#include <QString>

namespace mireltest {

struct qti_reading {
    bank_model bank;
    QString format;  // as --check names it: "QTI 1.2 (Canvas)", "QTI 2.1 package"
};

// Whether the XML file's root element is one of QTI's.
bool is_qti_xml(QByteArrayView bytes);
// Whether the bytes are a zip archive.
bool is_package(QByteArrayView bytes);

qti_reading read_qti_xml(QByteArrayView bytes);
qti_reading read_qti_package(QByteArrayView bytes);

}  // namespace mireltest
