/*
 * Writes a bank as one Moodle XML document through a QXmlStreamWriter held by moodle_writer, which
 * fills the caller's byte array as it goes. bank() opens the quiz, adds a category question when
 * the test is named, then hands each question to question(). question() writes the name, the HTML
 * text with its embedded pictures, the general feedback, the grading fields and the answers for
 * its kind. The picture map is only looked up, by the names questions give as diagrams, and must
 * outlive the writer.
 */
#include "bank/writers/moodle_xml_writer.h"

#include "bank/model/text_rules.h"
#include "bank/writers/kept_blanks.h"

#include <QUrl>
#include <QXmlStreamWriter>

namespace mireltest {

namespace {

// One line as HTML: its markup characters escaped, its blanks kept.
QString html_line(const QString& line) { return with_blanks_kept(line).toHtmlEscaped(); }

// Each line becomes one <p> paragraph, in order; no lines gives an empty string, so an empty
// explanation still writes an empty generalfeedback text.
QString html_paragraphs(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) out += QStringLiteral("<p>") + html_line(line) + QStringLiteral("</p>");
    return out;
}

class moodle_writer {
public:
    moodle_writer(QByteArray& out, const std::map<QString, QByteArray>& pictures) : xml_(&out), pictures_(pictures) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    void bank(const bank_model& bank) {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("quiz"));
        // Only a named test gets the category question, and it is written before every real
        // question so those fall under it; its path comes from category_path.
        if (bank.test_name) {
            xml_.writeStartElement(QStringLiteral("question"));
            xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
            xml_.writeStartElement(QStringLiteral("category"));
            xml_.writeTextElement(QStringLiteral("text"), category_path(*bank.test_name));
            xml_.writeEndElement();
            xml_.writeEndElement();
        }
        for (const bank_question& q : bank.questions) question(q);
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    // Writes <element format=...><text>...</text></element>; the writer escapes the text, so HTML
    // in it is stored as character data and read back as markup by the importer.
    void text_of(const QString& element, const QString& format, const QString& text) {
        xml_.writeStartElement(element);
        xml_.writeAttribute(QStringLiteral("format"), format);
        xml_.writeTextElement(QStringLiteral("text"), text);
        xml_.writeEndElement();
    }

    // The question's paragraphs come first, then one paragraph per diagram whose img points at
    // @@PLUGINFILE@@/ plus the percent-encoded name ("a b.png" as "a%20b.png"); the file elements
    // follow the text inside questiontext, where Moodle pairs each src with its embedded file.
    void question_text(const bank_question& q) {
        QString html = html_paragraphs(q.question);
        for (const QString& name : q.diagram_files)
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\"></p>")
                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(name)), name.toHtmlEscaped());
        xml_.writeStartElement(QStringLiteral("questiontext"));
        xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml_.writeTextElement(QStringLiteral("text"), html);
        for (const QString& name : q.diagram_files) {
            const auto picture = pictures_.find(name);
            // A name with no bytes in pictures still has its img in the text but gets no file
            // element.
            if (picture == pictures_.end()) continue;
            xml_.writeStartElement(QStringLiteral("file"));
            xml_.writeAttribute(QStringLiteral("name"), name);
            xml_.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            xml_.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            xml_.writeCharacters(QString::fromLatin1(picture->second.toBase64()));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // Every answer carries an empty feedback element in the same format as its text.
    void answer(const QString& fraction, const QString& format, const QString& text) {
        xml_.writeStartElement(QStringLiteral("answer"));
        xml_.writeAttribute(QStringLiteral("fraction"), fraction);
        xml_.writeAttribute(QStringLiteral("format"), format);
        xml_.writeTextElement(QStringLiteral("text"), text);
        text_of(QStringLiteral("feedback"), format, QString());
        xml_.writeEndElement();
    }

    void question(const bank_question& q) {
        static const QString html = QStringLiteral("html");
        static const QString auto_format = QStringLiteral("moodle_auto_format");
        // Every kind but true_false and typed_answer is written as multichoice; the single element
        // below separates one right choice from several.
        const QString type = q.kind == question_kind::true_false     ? QStringLiteral("truefalse")
                             : q.kind == question_kind::typed_answer ? QStringLiteral("shortanswer")
                                                                     : QStringLiteral("multichoice");
        // The XML comment and the name both carry the slot: slot 4 gives " question: 4 " and
        // "Question 4".
        xml_.writeComment(QStringLiteral(" question: %1 ").arg(q.slot));
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), type);
        xml_.writeStartElement(QStringLiteral("name"));
        xml_.writeTextElement(QStringLiteral("text"), QStringLiteral("Question %1").arg(q.slot));
        xml_.writeEndElement();
        question_text(q);
        text_of(QStringLiteral("generalfeedback"), html, html_paragraphs(q.explanation));
        xml_.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
        xml_.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        xml_.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        switch (q.kind) {
            case question_kind::true_false: {
                // The first choice's mark decides the answer: marked right, "true" gets 100 and
                // "false" 0, otherwise the reverse; an unset mark counts as not right, and at()
                // throws when there are no choices.
                const bool is_true = q.choices.at(0).correct.value_or(false);
                answer(is_true ? QStringLiteral("100") : QStringLiteral("0"), auto_format, QStringLiteral("true"));
                answer(is_true ? QStringLiteral("0") : QStringLiteral("100"), auto_format, QStringLiteral("false"));
                break;
            }
            case question_kind::typed_answer:
                // usecase 0 has Moodle compare typed answers without regard to case; every
                // accepted answer is a full-mark answer, and a question accepting none gets no
                // answer elements.
                xml_.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
                for (const QString& accepted : q.accepted_answers) answer(QStringLiteral("100"), auto_format, accepted);
                break;
            case question_kind::single_answer:
            case question_kind::multi_answer: {
                const bool one = q.kind == question_kind::single_answer;
                // A multi_answer question with three right choices gives each "33.33333" and each
                // wrong one "-100"; a single_answer question gives its right choice "100" and the
                // others "0", whatever right_count returns.
                const int right = right_count(q.choices);
                // Several right: each earns an equal share, a wrong one takes it all away.
                const QString share = one ? QStringLiteral("100") : QString::number(100.0 / right, 'f', 5);
                xml_.writeTextElement(QStringLiteral("single"), one ? QStringLiteral("true") : QStringLiteral("false"));
                xml_.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
                xml_.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
                for (const bank_choice& c : q.choices) {
                    const bool is_right = c.correct.value_or(false);
                    // Choice texts are a single escaped HTML line with blanks kept, not wrapped in
                    // a paragraph.
                    answer(is_right ? share
                           : one    ? QStringLiteral("0")
                                    : QStringLiteral("-100"),
                           html, html_line(c.text));
                }
                break;
            }
        }
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    // Held by reference: the map must stay alive while the writer runs, as it does for the one
    // call inside write_moodle_xml.
    const std::map<QString, QByteArray>& pictures_;
};

}  // namespace

QByteArray write_moodle_xml(const bank_model& bank, const std::map<QString, QByteArray>& pictures) {
    QByteArray out;
    moodle_writer(out, pictures).bank(bank);
    return out;
}

}  // namespace mireltest
