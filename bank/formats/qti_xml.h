#pragma once
// One XML file of a QTI bank read token by token, as every QTI reader reads
// it: each token's place (the file inside a package, its line and column),
// the rules every imported XML file is held to (no entity declarations, a
// bounded number of attributes to an element and of elements within one
// another, UTF-8 named where it breaks), and the texts of its elements,
// plain or as the HTML they hold.

#include "bank/model/bank_model.h"

#include <QByteArrayView>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

namespace mireltest {

class qti_xml {
public:
    // `file` names the file inside a package, empty for a file of its own;
    // faults go to `bank`.
    qti_xml(QByteArrayView bytes, QString file, bank_model& bank);

    // Checks what must be checked before the XML reader is given the file
    // and moves to the root element: false, with the fault said, when the
    // file cannot be read.
    bool open();
    // Reads to the end, so what follows the root is judged too.
    void finish();

    QXmlStreamReader::TokenType next();
    // Moves to the next child of the element begun last; false at its end,
    // and at a fault in the XML.
    bool next_child();
    // Passes over the rest of the element begun last.
    void skip();
    // The characters within the element begun last, those of the elements
    // inside it too; nothing when longer than `longest` or faulty.
    std::optional<QString> text(qsizetype longest);
    // What the element begun last holds, elements written back as markup:
    // HTML whether a file writes it as markup or escaped.
    std::optional<QString> markup(qsizetype longest);
    // As text(longest_source_text), with a fault where it is too long.
    QString text_value();
    QString markup_value();

    QStringView name() const { return xml_.name(); }
    QStringView namespace_uri() const { return xml_.namespaceUri(); }
    QStringView text_of_token() const { return xml_.text(); }
    QString attribute(QLatin1StringView name) const { return xml_.attributes().value(name).toString(); }
    // The attribute of that local name, whatever its namespace prefix (bb:file, d2l_2p0:material_type).
    QString attribute_named(QStringView name) const;
    source_place place() const { return start_; }  // of the token read last
    const QString& file() const { return file_; }
    bool failed() const { return xml_.hasError(); }
    int faults_found() const { return faults_found_; }

    void fault(const source_place& place, QString what);
    // A fault that ends the reading of the file.
    void refuse(const source_place& place, const QString& what);

private:
    source_place at(qint64 line, qint64 column) const;
    void xml_fault();

    QByteArrayView bytes_;
    QXmlStreamReader xml_;
    QString file_;
    bank_model& bank_;
    source_place start_;
    QXmlStreamReader::TokenType last_ = QXmlStreamReader::NoToken;
    bool last_cdata_ = false;
    bool refused_ = false;
    int depth_ = 0;
    int faults_found_ = 0;
};

}  // namespace mireltest
