/*
 * Builds a QTI content package as a zip archive held in memory. manifest(), test() and item() each
 * produce one XML document through xml_file, which starts the document when built and ends it in
 * done(). zip_writer keeps these bytes and the picture bytes until bytes() closes the archive and
 * reads it back. Items, the test and the manifest are tied together by item_identifier() and
 * item_file(), which derive the same padded names from a question's slot, so all three must keep
 * using those helpers. Pictures sit under pictures/, and each item reaches them by a path relative
 * to items/.
 */
#include "bank/writers/qti_writer.h"

#include "bank/writers/kept_blanks.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include <zip.h>

#include <memory>
#include <utility>
#include <vector>

namespace mireltest {

namespace {

const QString qti_namespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");
const QString schema_instance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// schemaLocation pairs the namespace with the schema file that describes it, separated by a blank.
const QString qti_schema = QStringLiteral(
    "http://www.imsglobal.org/xsd/imsqti_v2p1 http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1p2.xsd");

// The slot is padded to at least three digits: slot 7 gives "items/q007.xml", slot 1234 gives
// "items/q1234.xml"; two questions with the same slot would share a file name.
QString item_file(const bank_question& q) {
    return QStringLiteral("items/q%1.xml").arg(q.slot, 3, 10, QLatin1Char('0'));
}
// Same padded form as item_file, so slot 7 is "q007" in the item, the test's item reference and
// the manifest alike.
QString item_identifier(const bank_question& q) { return QStringLiteral("q%1").arg(q.slot, 3, 10, QLatin1Char('0')); }
// The name is appended unchanged; it is the zip entry name and the manifest href, and is
// percent-encoded only where an item's img points at it.
QString picture_file(const QString& name) { return QStringLiteral("pictures/") + name; }
// Choices are named by position: k 0 gives "A", k 2 gives "C"; correctResponse and simpleChoice
// use the same call, so they agree.
QString choice_identifier(std::size_t k) { return {QChar(static_cast<char16_t>(u'A' + k))}; }

// One XML document written into its own byte array: started when built, ended and handed out by
// done().
class xml_file {
public:
    xml_file() : xml_(&bytes_) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
        xml_.writeStartDocument();
    }
    QXmlStreamWriter& operator*() { return xml_; }
    QXmlStreamWriter* operator->() { return &xml_; }
    // Ends the document and moves the bytes out, so it is called once, after the last element.
    QByteArray done() {
        xml_.writeEndDocument();
        return std::move(bytes_);
    }

private:
    // Declared before xml_ so it is already built when xml_ is constructed with its address;
    // swapping the two members would hand the writer an array not yet constructed.
    QByteArray bytes_;
    QXmlStreamWriter xml_;
};

// The root element of a QTI file, in QTI's namespace, naming its schema.
void qti_root(QXmlStreamWriter& xml, const QString& element) {
    // The default namespace is declared before the root starts so its declaration lands on the
    // root; later elements written without a namespace inherit it.
    xml.writeDefaultNamespace(qti_namespace);
    xml.writeStartElement(qti_namespace, element);
    xml.writeNamespace(schema_instance, QStringLiteral("xsi"));
    xml.writeAttribute(schema_instance, QStringLiteral("schemaLocation"), qti_schema);
}

// Each line becomes a <p> whose text the writer escapes, with leading, trailing and repeated
// blanks kept.
void paragraphs(QXmlStreamWriter& xml, const QStringList& lines) {
    for (const QString& line : lines) xml.writeTextElement(QStringLiteral("p"), with_blanks_kept(line));
}

// Declares RESPONSE: multiple cardinality only for multi_answer, string values for a typed answer
// and choice identifiers otherwise; right choices 2 and 4 give the values "B" and "D", and a typed
// question lists only its first accepted answer, or an empty value when it accepts none.
void response_declaration(QXmlStreamWriter& xml, const bank_question& q) {
    const bool typed = q.kind == question_kind::typed_answer;
    xml.writeStartElement(QStringLiteral("responseDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
    xml.writeAttribute(QStringLiteral("cardinality"),
                       q.kind == question_kind::multi_answer ? QStringLiteral("multiple") : QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), typed ? QStringLiteral("string") : QStringLiteral("identifier"));
    xml.writeStartElement(QStringLiteral("correctResponse"));
    if (typed) {
        xml.writeTextElement(QStringLiteral("value"), q.accepted_answers.value(0));
    } else {
        for (std::size_t k = 0; k < q.choices.size(); ++k)
            if (q.choices[k].correct.value_or(false))
                xml.writeTextElement(QStringLiteral("value"), choice_identifier(k));
    }
    xml.writeEndElement();
    if (typed) {
        // Every answer it accepts earns the mark, the first as well as the others.
        xml.writeStartElement(QStringLiteral("mapping"));
        xml.writeAttribute(QStringLiteral("defaultValue"), QStringLiteral("0"));
        for (const QString& answer : q.accepted_answers) {
            xml.writeEmptyElement(QStringLiteral("mapEntry"));
            xml.writeAttribute(QStringLiteral("mapKey"), answer);
            xml.writeAttribute(QStringLiteral("mappedValue"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// An outcome variable with one value of the given base type.
void outcome(QXmlStreamWriter& xml, const QString& identifier, const QString& base_type) {
    xml.writeEmptyElement(QStringLiteral("outcomeDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), base_type);
}

// Writes one assessmentItem in the order QTI's schema sets: response and outcome declarations,
// body, response processing, then feedback.
QByteArray item(const bank_question& q) {
    xml_file file;
    QXmlStreamWriter& xml = *file;
    qti_root(xml, QStringLiteral("assessmentItem"));
    xml.writeAttribute(QStringLiteral("identifier"), item_identifier(q));
    xml.writeAttribute(QStringLiteral("title"), QStringLiteral("Question %1").arg(q.slot));
    xml.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
    xml.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));
    response_declaration(xml, q);
    // SCORE is the float the response processing template sets; FEEDBACK is the identifier the
    // modal feedback is shown or hidden by.
    outcome(xml, QStringLiteral("SCORE"), QStringLiteral("float"));
    outcome(xml, QStringLiteral("FEEDBACK"), QStringLiteral("identifier"));

    xml.writeStartElement(QStringLiteral("itemBody"));
    paragraphs(xml, q.question);
    // Each picture gets its own paragraph after the question lines; its src climbs out of items/
    // into pictures/, so "a b.png" becomes "../pictures/a%20b.png", with "/" left unencoded.
    for (const QString& name : q.diagram_files) {
        xml.writeStartElement(QStringLiteral("p"));
        xml.writeEmptyElement(QStringLiteral("img"));
        xml.writeAttribute(QStringLiteral("src"), QStringLiteral("../") + QString::fromLatin1(QUrl::toPercentEncoding(
                                                                              picture_file(name), "/")));
        xml.writeAttribute(QStringLiteral("alt"), name);
        xml.writeEndElement();
    }
    if (q.kind == question_kind::typed_answer) {
        // The blank alone on the last line: where to type, and no more.
        xml.writeStartElement(QStringLiteral("p"));
        xml.writeEmptyElement(QStringLiteral("textEntryInteraction"));
        xml.writeAttribute(QStringLiteral("responseIdentifier"), QStringLiteral("RESPONSE"));
        xml.writeAttribute(QStringLiteral("expectedLength"), QStringLiteral("20"));
        xml.writeEndElement();
    } else {
        xml.writeStartElement(QStringLiteral("choiceInteraction"));
        xml.writeAttribute(QStringLiteral("responseIdentifier"), QStringLiteral("RESPONSE"));
        xml.writeAttribute(QStringLiteral("shuffle"), QStringLiteral("true"));
        // maxChoices 0 lets any number of choices be taken; 1 limits the answer to one.
        xml.writeAttribute(QStringLiteral("maxChoices"),
                           q.kind == question_kind::multi_answer ? QStringLiteral("0") : QStringLiteral("1"));
        for (std::size_t k = 0; k < q.choices.size(); ++k) {
            xml.writeStartElement(QStringLiteral("simpleChoice"));
            xml.writeAttribute(QStringLiteral("identifier"), choice_identifier(k));
            // The writer escapes the choice text; blanks are kept as in paragraphs.
            xml.writeCharacters(with_blanks_kept(q.choices[k].text));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEmptyElement(QStringLiteral("responseProcessing"));
    // map_response sums the mapping, so any accepted answer scores 1; match_correct scores 1 only
    // when the response equals correctResponse exactly, all right choices and no others.
    xml.writeAttribute(QStringLiteral("template"),
                       q.kind == question_kind::typed_answer
                           ? QStringLiteral("http://www.imsglobal.org/question/qti_v2p1/rptemplates/map_response")
                           : QStringLiteral("http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"));
    // Questions with no explanation get no modalFeedback at all.
    if (!q.explanation.isEmpty()) {
        // Hidden only when FEEDBACK says "NONE", which nothing sets: shown after every answer.
        xml.writeStartElement(QStringLiteral("modalFeedback"));
        xml.writeAttribute(QStringLiteral("outcomeIdentifier"), QStringLiteral("FEEDBACK"));
        xml.writeAttribute(QStringLiteral("showHide"), QStringLiteral("hide"));
        xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("NONE"));
        paragraphs(xml, q.explanation);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return file.done();
}

// One test part holding one visible section that refers to every item in bank order, by the same
// identifier and file the manifest uses; an unnamed test gets empty titles.
QByteArray test(const bank_model& bank) {
    xml_file file;
    QXmlStreamWriter& xml = *file;
    qti_root(xml, QStringLiteral("assessmentTest"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("test"));
    xml.writeAttribute(QStringLiteral("title"), bank.test_name.value_or(QString()));
    xml.writeStartElement(QStringLiteral("testPart"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("part"));
    // nonlinear lets a candidate move among items freely; individual submits each item on its own.
    xml.writeAttribute(QStringLiteral("navigationMode"), QStringLiteral("nonlinear"));
    xml.writeAttribute(QStringLiteral("submissionMode"), QStringLiteral("individual"));
    xml.writeStartElement(QStringLiteral("assessmentSection"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("section"));
    xml.writeAttribute(QStringLiteral("title"), bank.test_name.value_or(QString()));
    xml.writeAttribute(QStringLiteral("visible"), QStringLiteral("true"));
    for (const bank_question& q : bank.questions) {
        xml.writeEmptyElement(QStringLiteral("assessmentItemRef"));
        xml.writeAttribute(QStringLiteral("identifier"), item_identifier(q));
        xml.writeAttribute(QStringLiteral("href"), item_file(q));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    return file.done();
}

// One manifest resource: its href only when given, a file element per file and a dependency per
// identifier it needs.
void resource(QXmlStreamWriter& xml, const QString& identifier, const QString& type, const QString& href,
              const QStringList& files, const QStringList& depends_on) {
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("type"), type);
    if (!href.isEmpty()) xml.writeAttribute(QStringLiteral("href"), href);
    for (const QString& f : files) {
        xml.writeEmptyElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("href"), f);
    }
    for (const QString& d : depends_on) {
        xml.writeEmptyElement(QStringLiteral("dependency"));
        xml.writeAttribute(QStringLiteral("identifierref"), d);
    }
    xml.writeEndElement();
}

// The test resource depends on every item and lists test.xml; each item resource lists its own
// file and the pictures it shows, so a picture shared by two questions appears under both.
// organizations stays empty.
QByteArray manifest(const bank_model& bank) {
    const QString content_packaging = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");
    xml_file file;
    QXmlStreamWriter& xml = *file;
    xml.writeDefaultNamespace(content_packaging);
    xml.writeStartElement(content_packaging, QStringLiteral("manifest"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("manifest"));
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("QTIv2.1 Package"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.0.0"));
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("organizations"));
    xml.writeStartElement(QStringLiteral("resources"));
    QStringList items;
    for (const bank_question& q : bank.questions) items << item_identifier(q);
    resource(xml, QStringLiteral("test"), QStringLiteral("imsqti_test_xmlv2p1"), QStringLiteral("test.xml"),
             {QStringLiteral("test.xml")}, items);
    for (const bank_question& q : bank.questions) {
        QStringList files{item_file(q)};
        for (const QString& name : q.diagram_files) files << picture_file(name);
        resource(xml, item_identifier(q), QStringLiteral("imsqti_item_xmlv2p1"), item_file(q), files, {});
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return file.done();
}

// A zip archive in memory, through libzip: its entries are kept until the
// archive is closed, then the archive's bytes are read out of its source.
class zip_writer {
public:
    // Any failure leaves archive_ null, so add() does nothing and bytes() returns an empty array.
    // zip_source_keep adds a reference so the source survives zip_close, which would otherwise
    // free it before bytes() reads it.
    zip_writer() {
        zip_error_init(&error_);
        source_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
        if (source_) archive_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error_);
        if (archive_) zip_source_keep(source_);
    }
    // discard only runs when bytes() never closed the archive; the source is freed for the
    // reference kept in the constructor.
    ~zip_writer() {
        if (archive_) zip_discard(archive_);
        if (source_) zip_source_free(source_);
        zip_error_fini(&error_);
    }
    zip_writer(const zip_writer&) = delete;
    zip_writer& operator=(const zip_writer&) = delete;

    // libzip reads an entry's bytes only when the archive is closed and does not copy them here,
    // so each array is kept in entries_ behind its own pointer until then.
    void add(const QString& name, QByteArray bytes) {
        if (!archive_) return;
        entries_.push_back(std::make_unique<QByteArray>(std::move(bytes)));
        const QByteArray& kept = *entries_.back();
        zip_source_t* entry = zip_source_buffer(archive_, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
        if (!entry) return;
        // Names go in as UTF-8; a name already in the archive makes zip_file_add fail, and that
        // entry is left out.
        const zip_int64_t index = zip_file_add(archive_, name.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A failed add leaves the source with the caller, so it is freed here.
            zip_source_free(entry);
            return;
        }
        // A fixed time: the same bank makes the same archive.
        zip_file_set_mtime(archive_, static_cast<zip_uint64_t>(index), 315532800, 0);
    }

    // Closing writes the whole archive into the source, which is then read back in 64 KiB pieces;
    // any failure gives an empty array. It is meant to be called once, and the null archive_ keeps
    // the destructor from discarding a closed archive.
    QByteArray bytes() {
        if (!archive_) return {};
        const int closed = zip_close(archive_);
        archive_ = nullptr;
        if (closed != 0 || zip_source_open(source_) != 0) return {};
        QByteArray out;
        char buffer[65536];
        zip_int64_t got = 0;
        // A read of 0 ends the loop; a negative one marks an error and discards what was read.
        while ((got = zip_source_read(source_, buffer, sizeof buffer)) > 0)
            out.append(buffer, static_cast<qsizetype>(got));
        zip_source_close(source_);
        return got < 0 ? QByteArray() : out;
    }

private:
    zip_error_t error_{};
    zip_source_t* source_ = nullptr;
    zip_t* archive_ = nullptr;
    std::vector<std::unique_ptr<QByteArray>> entries_;
};

}  // namespace

// The manifest and test come first, then items in bank order, then pictures in name order, since
// std::map keeps its keys sorted; with the fixed entry time, the same bank and pictures give the
// same archive.
QByteArray write_qti_package(const bank_model& bank, const std::map<QString, QByteArray>& pictures) {
    zip_writer zip;
    zip.add(QStringLiteral("imsmanifest.xml"), manifest(bank));
    zip.add(QStringLiteral("test.xml"), test(bank));
    for (const bank_question& q : bank.questions) zip.add(item_file(q), item(q));
    for (const auto& [name, bytes] : pictures) zip.add(picture_file(name), bytes);
    return zip.bytes();
}

}  // namespace mireltest
