#include "bank/formats/moodle_xml_reader.h"

#include "bank/formats/imported_question.h"

#include "base/conversions.h"
#include "base/xml_scan.h"

#include "bank/formats/html_text.h"
#include "bank/formats/picture_shelf.h"
#include "bank/model/bank_limits.h"
#include "bank/model/source_place.h"
#include "bank/model/text_rules.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace mireltest {

namespace {

// base64 takes four characters for three bytes, and an export may break it into lines.
constexpr qsizetype longest_picture_text = 2 * largest_held_picture_bytes;

enum class text_form { html, auto_format, plain };

struct moodle_text {
    text_form form = text_form::html;
    QString value;
};

struct moodle_answer {
    source_place place;
    std::optional<double> fraction;  // in percent, as the file writes it; none when unreadable
    moodle_text text;
    moodle_text feedback;
};

// Moodle takes a missing or unknown format for HTML, as it does here.
text_form form_of(QStringView format) {
    format = format.trimmed();
    if (format == u"moodle_auto_format") return text_form::auto_format;
    if (format == u"plain_text" || format == u"markdown") return text_form::plain;
    return text_form::html;
}

// The HTML Moodle shows of a text not written plain.
QString html_of(const moodle_text& text) {
    if (text.form == text_form::auto_format)
        // Moodle shows the line ends of its auto format as breaks; HTML would run the lines together.
        return QString(text.value).replace(u'\n', QStringLiteral("<br>"));
    return text.value;
}

QStringList lines_of(const moodle_text& text) {
    if (text.form == text_form::plain) return plain_lines(text.value);
    return html_lines(html_of(text));
}

QString line_of(const moodle_text& text) { return lines_of(text).join(u' '); }

struct kind_name {
    QStringView type;
    QStringView kind;
};

// The kinds the program cannot ask, as a person names them.
constexpr kind_name unsupported_kinds[] = {
    {u"numerical", u"numeric"},
    {u"matching", u"matching"},
    {u"essay", u"essay"},
    {u"multianswer", u"cloze"},
    {u"cloze", u"cloze"},
    {u"calculated", u"calculated"},
    {u"calculatedsimple", u"calculated"},
    {u"calculatedmulti", u"calculated"},
    {u"ddwtos", u"drag-and-drop"},
    {u"ddimageortext", u"drag-and-drop"},
    {u"ddmarker", u"drag-and-drop"},
    {u"gapselect", u"drag-and-drop"},
    {u"description", u"description"},
    {u"randomsamatch", u"random matching"},
};

QString unsupported_kind(const QString& type) {
    for (const kind_name& k : unsupported_kinds)
        if (type == k.type) return k.kind.toString();
    return type;
}

class moodle_reader {
public:
    explicit moodle_reader(QByteArrayView bytes)
        : bytes_(bytes), xml_(QByteArray::fromRawData(bytes.data(), bytes.size())) {}

    bank_model read();

private:
    QXmlStreamReader::TokenType next();
    bool next_child();
    void skip();
    std::optional<QString> element_text(qsizetype longest);
    QString text_value();
    enum class text_role { question, other };
    bool text_part(moodle_text& into, imported_question& question, text_role role);
    moodle_text text_holder(imported_question& question, text_role role);
    moodle_answer answer(imported_question& question);
    void file(imported_question& question);
    void question();
    void category();
    void asked_question(const QString& type, const source_place& place);
    void xml_fault();
    void fault(const source_place& place, QString what) {
        ++faults_found_;
        bank_.add_fault(place, std::move(what));
    }
    void refuse(const source_place& place, const QString& what);
    void budget_html(const source_place& place, moodle_text& text);
    bank_model take();

    QByteArrayView bytes_;
    QXmlStreamReader xml_;
    html_budget html_budget_;
    bool refused_ = false;  // a fault of the file's form ended the reading
    source_place start_;    // of the token read last
    QXmlStreamReader::TokenType last_ = QXmlStreamReader::NoToken;
    bool last_cdata_ = false;
    int depth_ = 0;  // elements open
    bool category_read_ = false;
    bank_model bank_;
    picture_shelf shelf_;
    int faults_found_ = 0;
};

// Reads a token and notes where it began. Text ends where the reader has
// taken the "<" after it; markup and CDATA end just past their ">".
QXmlStreamReader::TokenType moodle_reader::next() {
    const auto line = xml_.lineNumber();
    const auto column = xml_.columnNumber();  // counted from 0
    const bool took_bracket = last_ == QXmlStreamReader::Characters && !last_cdata_;
    last_ = xml_.readNext();
    last_cdata_ = xml_.isCDATA();
    start_ = source_place{static_cast<int>(line), static_cast<int>(took_bracket ? column : column + 1)};
    if (last_ == QXmlStreamReader::StartElement && ++depth_ > deepest_xml_nesting) {
        // Qt's reader keeps every element left open, and the readers over it
        // a frame each: a million nested elements took hundreds of megabytes.
        refuse(
            start_,
            QStringLiteral("elements nested deeper than %1; a Moodle XML file nests a few").arg(deepest_xml_nesting));
        last_ = QXmlStreamReader::Invalid;
    } else if (last_ == QXmlStreamReader::EndElement) {
        --depth_;
    } else if (last_ == QXmlStreamReader::DTD && !xml_.entityDeclarations().isEmpty()) {
        // Qt's XML reader limits each entity's expansion, not the document's:
        // one entity of 4,000 characters named a million times is gigabytes.
        // The line it ends on: the reader does not tell of blanks before it.
        refuse(source_place{static_cast<int>(xml_.lineNumber()), 0},
               QStringLiteral("declares entities in a document type; Moodle XML files carry none"));
        last_ = QXmlStreamReader::Invalid;
    } else if (last_ == QXmlStreamReader::EntityReference) {
        // An entity of an outside document type, which is never read: its
        // text would be left out without a word.
        fault(start_, QStringLiteral("the entity reference %1 names an entity declared outside the file, which is "
                                     "not read; Moodle writes characters as they are or as &#...; references")
                          .arg(quoted_value(QString(u'&' + xml_.name().toString() + u';'))));
    }
    return last_;
}

// Moves to the next child of the element begun last; false at its end, and
// at a fault in the XML.
bool moodle_reader::next_child() {
    for (;;) {
        switch (next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
        }
    }
}

// Passes over the rest of the element begun last.
void moodle_reader::skip() {
    for (int depth = 1; depth > 0;) {
        switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return;
            default:
                break;
        }
    }
}

// The text of the element begun last; nothing when it is longer than
// `longest` (the rest is passed over, not kept) or the XML is faulty.
std::optional<QString> moodle_reader::element_text(qsizetype longest) {
    QString text;
    bool too_long = false;
    for (;;) {
        switch (next()) {
            case QXmlStreamReader::Characters:
                if (too_long) break;
                if (text.size() + xml_.text().size() > longest) {
                    too_long = true;
                    text = QString();
                } else {
                    text += xml_.text();
                }
                break;
            case QXmlStreamReader::StartElement:
                // Moodle writes HTML in CDATA or with its "<" as "&lt;": markup
                // here is HTML an editor wrote into the file as it stands.
                fault(start_, QStringLiteral("<%1> within a text; HTML in a Moodle file is written in CDATA or "
                                             "with \"&lt;\" for \"<\"")
                                  .arg(xml_.name()));
                skip();
                break;
            case QXmlStreamReader::EndElement:
                if (too_long) return std::nullopt;
                return text;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return std::nullopt;
            default:
                break;
        }
    }
}

QString moodle_reader::text_value() {
    const source_place place = start_;
    const std::optional<QString> text = element_text(longest_source_text);
    if (!text && !xml_.hasError())
        fault(place, QStringLiteral("a text longer than %1 characters is not read").arg(longest_source_text));
    return text.value_or(QString());
}

// One part of an element that holds a text: the text, or a file it shows.
// Only the question's own text shows pictures, as its diagrams: a file of an
// answer or of feedback is left out, and the bank says so.
bool moodle_reader::text_part(moodle_text& into, imported_question& question, text_role role) {
    if (xml_.name() == u"text") {
        const source_place place = start_;
        into.value = text_value();
        if (into.form != text_form::plain) budget_html(place, into);
        return true;
    }
    if (xml_.name() != u"file") return false;
    if (role == text_role::question) {
        file(question);
    } else {
        bank_.notices.push_back(
            {start_, QStringLiteral("the file %1 of an answer or feedback is left out; only a question's own text "
                                    "shows pictures")
                         .arg(quoted_value(xml_.attributes().value(QLatin1String("name"))))});
        skip();
    }
    return true;
}

moodle_text moodle_reader::text_holder(imported_question& question, text_role role) {
    moodle_text text;
    text.form = form_of(xml_.attributes().value(QLatin1String("format")));
    while (next_child())
        if (!text_part(text, question, role)) skip();
    return text;
}

moodle_answer moodle_reader::answer(imported_question& question) {
    moodle_answer answer;
    answer.place = start_;
    const QXmlStreamAttributes attributes = xml_.attributes();
    answer.text.form = form_of(attributes.value(QLatin1String("format")));
    if (!attributes.hasAttribute(QLatin1String("fraction"))) {
        fault(answer.place, QStringLiteral("an answer without a fraction"));
    } else {
        const QStringView given = attributes.value(QLatin1String("fraction"));
        bool ok = false;
        const double fraction = given.toDouble(&ok);
        if (ok && std::isfinite(fraction))
            answer.fraction = fraction;
        else
            fault(answer.place, QStringLiteral("the answer's fraction %1 is not a number").arg(quoted_value(given)));
    }
    while (next_child()) {
        if (text_part(answer.text, question, text_role::other)) continue;
        if (xml_.name() == u"feedback")
            answer.feedback = text_holder(question, text_role::other);
        else
            skip();
    }
    return answer;
}

void moodle_reader::file(imported_question& question) {
    const source_place place = start_;
    const QXmlStreamAttributes attributes = xml_.attributes();
    const QString name = attributes.value(QLatin1String("name")).toString();
    const QString encoding = attributes.value(QLatin1String("encoding")).trimmed().toString();
    const std::optional<QString> text = element_text(longest_picture_text);
    if (xml_.hasError()) return;
    if (!encoding.isEmpty() && encoding != u"base64") {
        fault(place, QStringLiteral("the picture %1 is written in the encoding %2; Moodle writes base64")
                         .arg(quoted_value(name), quoted_value(encoding)));
        return;
    }
    const QString too_large = QStringLiteral("the picture %1 is larger than %2")
                                  .arg(quoted_value(name), size_text(largest_held_picture_bytes));
    if (!text) {
        fault(place, too_large);
        return;
    }
    QByteArray base64;
    base64.reserve(text->size());
    for (const QChar c : *text)
        if (!c.isSpace()) base64 += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\0';
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fault(place, QStringLiteral("the picture %1 is not valid base64").arg(quoted_value(name)));
        return;
    }
    if (decoded.decoded.size() > largest_held_picture_bytes) {
        fault(place, too_large);
        return;
    }
    if (!is_picture(*decoded, name)) {
        bank_.notices.push_back(
            {place, QStringLiteral("the file %1 is no picture and is left out").arg(quoted_value(name))});
        return;
    }
    const QString held = shelf_.put(name, *decoded);
    if (!question.pictures.contains(held)) question.pictures << held;
}

void moodle_reader::question() {
    const source_place place = start_;
    const QString type = xml_.attributes().value(QLatin1String("type")).trimmed().toString();
    if (type.isEmpty()) {
        fault(place, QStringLiteral("a question without a type"));
        skip();
    } else if (type == u"category") {
        category();
    } else if (type == u"multichoice" || type == u"truefalse" || type == u"shortanswer") {
        asked_question(type, place);
    } else {
        skip();
        if (!xml_.hasError()) bank_.unasked.push_back(unasked_question{place, unsupported_kind(type)});
    }
}

// Only the first category names the test: an export lists the category it
// was made from first, then any below it.
void moodle_reader::category() {
    QString path;
    while (next_child()) {
        if (xml_.name() != u"category") {
            skip();
            continue;
        }
        while (next_child())
            if (xml_.name() == u"text")
                path = text_value();
            else
                skip();
    }
    if (category_read_ || xml_.hasError()) return;
    category_read_ = true;
    if (const QString name = category_name(path); !name.isEmpty()) bank_.test_name = name;
}

void moodle_reader::asked_question(const QString& type, const source_place& place) {
    const int faults_before = faults_found_;
    imported_question question;
    question.place = place;
    moodle_text text;
    moodle_text general_feedback;
    std::vector<moodle_answer> answers;
    std::optional<QString> single;
    source_place single_place;
    while (next_child()) {
        const QStringView name = xml_.name();
        if (name == u"questiontext") {
            text = text_holder(question, text_role::question);
        } else if (name == u"generalfeedback") {
            general_feedback = text_holder(question, text_role::other);
        } else if (name == u"answer") {
            answers.push_back(answer(question));
        } else if (name == u"single" && type == u"multichoice") {
            single_place = start_;
            single = element_text(longest_source_text).value_or(QString());
        } else {
            skip();
        }
    }
    if (xml_.hasError()) return;
    question.question = lines_of(text);
    question.explanation = lines_of(general_feedback);

    if (type == u"multichoice") {
        bool one = true;  // Moodle's own default
        if (single) {
            const QString said = single->trimmed().toLower();
            if (said == u"false" || said == u"0")
                one = false;
            else if (said != u"true" && said != u"1")
                fault(single_place,
                      QStringLiteral("<single> reads %1; Moodle writes true or false").arg(quoted_value(said)));
        }
        question.kind = one ? question_kind::single_answer : question_kind::multi_answer;
        for (const moodle_answer& a : answers) {
            // With one answer to pick, the right one earns all the marks and a
            // partly right one is still not it. With several, each that earns
            // anything is one to pick.
            const bool correct = a.fraction && (one ? *a.fraction == 100 : *a.fraction > 0);
            question.choices.push_back(imported_choice{line_of(a.text), correct, line_of(a.feedback)});
        }
    } else if (type == u"truefalse") {
        question.kind = question_kind::true_false;
        question.choices = true_false_choices();
        for (const moodle_answer& a : answers) {
            const QString said = line_of(a.text).trimmed().toLower();
            imported_choice* choice = said == u"true"    ? &question.choices[0]
                                      : said == u"false" ? &question.choices[1]
                                                         : nullptr;
            if (!choice) {
                fault(a.place, QStringLiteral("a true/false answer reads %1; Moodle writes true or false")
                                   .arg(quoted_value(said)));
                continue;
            }
            choice->correct = a.fraction && *a.fraction == 100;
            choice->feedback = line_of(a.feedback);
        }
    } else {
        question.kind = question_kind::typed_answer;
        for (const moodle_answer& a : answers) {
            // The program takes a typed answer as right or wrong, nothing
            // between: accepting one the author gave part of the marks would
            // give it all of them.
            if (!a.fraction || *a.fraction != 100) continue;
            // Moodle compares what is typed with the answer as written, never as HTML.
            question.choices.push_back(
                imported_choice{plain_lines(a.text.value).join(u' ').trimmed(), true, line_of(a.feedback)});
        }
    }
    // A fault said of the question (a text refused, an answer unread) is
    // its one message: what is left of it is not judged again.
    question.form_faulty = faults_found_ != faults_before;
    add_imported(bank_, question);
}

// HTML past its limits is not read; past the file's, nor is the rest of the file.
void moodle_reader::budget_html(const source_place& place, moodle_text& text) {
    const std::optional<QString> refused = html_budget_.take(html_of(text));
    if (!refused) return;
    text.value.clear();
    if (html_budget_.spent())
        refuse(place, *refused);
    else
        fault(place, *refused);
}

// A fault that ends the reading: the XML reader is stopped where it stands.
void moodle_reader::refuse(const source_place& place, const QString& what) {
    fault(place, what);
    bank_.unreadable = true;
    refused_ = true;
    xml_.raiseError(what);
}

void moodle_reader::xml_fault() {
    if (refused_) return;
    fault(source_place{static_cast<int>(xml_.lineNumber()), static_cast<int>(std::max<qint64>(1, xml_.columnNumber()))},
          QStringLiteral("the XML is not well-formed: %1").arg(xml_.errorString()));
    // What was read before the fault is judged; the bank as a whole is not.
    bank_.unreadable = true;
}

bank_model moodle_reader::take() {
    bank_.pictures = shelf_.take();
    return std::move(bank_);
}

bank_model moodle_reader::read() {
    // The XML reader's time grows with the square of an element's attributes.
    if (const std::optional<qsizetype> crowded = first_crowded_start_tag(bytes_, most_xml_attributes)) {
        fault(place_of_offset(bytes_, *crowded),
              QStringLiteral("an element with more than %1 attributes; a Moodle XML element has a few")
                  .arg(most_xml_attributes));
        bank_.unreadable = true;
        return take();
    }
    while (!xml_.atEnd() && next() != QXmlStreamReader::StartElement) {
    }
    if (xml_.hasError()) {
        xml_fault();
        return take();
    }
    if (xml_.name() != u"quiz") {
        // The line the start tag ends on: what stood before it may be blanks the reader does not tell of.
        fault(source_place{static_cast<int>(xml_.lineNumber()), 0},
              QStringLiteral("the file's root element is <%1>; a Moodle XML file's is <quiz>").arg(xml_.name()));
        bank_.unreadable = true;
        return take();
    }
    while (next_child()) {
        if (xml_.name() != u"question") {
            skip();
            continue;
        }
        question();
        if (bank_.reading_done()) return take();
    }
    while (!xml_.atEnd()) next();  // what follows the root may still be malformed
    if (xml_.hasError()) xml_fault();
    return take();
}

// The encoding the XML declaration names; UTF-8 when it names none.
bool declared_utf8(QByteArrayView bytes) {
    static const QRegularExpression encoding(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QByteArrayView text = without_byte_order_mark(bytes);
    const QRegularExpressionMatch declared =
        encoding.match(QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 256))));
    if (!declared.hasMatch()) return true;
    const QString name = declared.captured(1).toLower();
    return name == u"utf-8" || name == u"utf8";
}

}  // namespace

bank_model read_moodle_xml(QByteArrayView bytes) {
    // A byte that is not UTF-8 is named where it stands; the XML reader
    // would name the end of the declaration.
    if (declared_utf8(bytes)) {
        if (const std::optional<source_place> bad = read_source_text(bytes).fault) {
            bank_model bank;
            bank.add_fault(*bad, not_utf8_fault());
            bank.unreadable = true;
            return bank;
        }
    }
    return moodle_reader(bytes).read();
}

}  // namespace mireltest
