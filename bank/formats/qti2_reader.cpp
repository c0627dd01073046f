/*
 * Reads a QTI 2.x item or test into the shared bank. qti2_reader::item walks the item's children
 * and fills one qti2_item: response declarations by identifier, the body as HTML, and modal
 * feedback. While markup builds the body, its `taken` hook cuts each interaction out into a
 * qti2_interaction record. add then turns the item into one question only when it has a single
 * choiceInteraction or textEntryInteraction with a non-empty set of right answers; otherwise it
 * records the item as unasked, naming its kind. Every function expects `xml` to stand at the start
 * of the element it reads.
 */
#include "bank/formats/qti2_reader.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace mireltest {

namespace {

// One simpleChoice; its identifier is matched against the correct responses and against modal
// feedback identifiers.
struct qti2_choice {
    QString identifier;
    QString html;
    QString feedback_html;  // a feedbackInline within it
    source_place place;
};

// max_choices is 1 when maxChoices is absent; any other value, including the 0 that toInt gives
// for an unreadable attribute, makes a multi-answer question in add.
struct qti2_interaction {
    QString element;
    QString response;  // responseIdentifier
    int max_choices = 1;
    source_place place;
    std::vector<qti2_choice> choices;
};

struct qti2_declaration {
    QStringList correct;                             // values of correctResponse
    std::vector<std::pair<QString, double>> mapped;  // mapKey, mappedValue
};

// body_place and feedback_place are where the body and the first modalFeedback start; faults and
// pictures of their HTML are reported there.
struct qti2_item {
    source_place place;
    QString body_html;
    source_place body_place;
    std::vector<qti2_interaction> interactions;
    QHash<QString, qti2_declaration> declarations;
    std::vector<std::pair<QString, QString>> modal_feedback;  // identifier, HTML
    source_place feedback_place;
};

// "gapMatchInteraction" as a person names it: "gap match".
QString kind_name(QStringView element) {
    // Each capital after the first letter starts a new word, so "textEntryInteraction" becomes
    // "text entry".
    QStringView name = element;
    if (name.endsWith(u"Interaction")) name.chop(11);
    QString out;
    for (const QChar c : name) {
        if (c.isUpper() && !out.isEmpty()) out += u' ';
        out += c.toLower();
    }
    return out;
}

// What a text entry's blank shows in the text.
const QString blank_shown = QStringLiteral("_____");

// markup skips these elements whole, so nothing inside them reaches the question's text.
bool holds_text_only(QStringView name) {
    return name == u"feedbackInline" || name == u"feedbackBlock" || name == u"rubricBlock" ||
           name == u"templateInline" || name == u"templateBlock" || name == u"printedVariable" || name == u"stylesheet";
}

class qti2_reader {
public:
    // The reader keeps references only; `xml` and `bank` must outlive it.
    qti2_reader(qti_xml& xml, qti_bank& bank) : xml_(xml), bank_(bank) {}

    void item();

private:
    void declaration(qti2_item& item);
    void markup(QString& html, const std::function<bool()>& taken);
    void body(qti2_item& item);
    void choices(qti2_interaction& interaction, QString& html);
    void add(qti2_item& item, int faults_before);
    void add_tag(QString& html);

    qti_xml& xml_;
    qti_bank& bank_;
};

// Writes the start tag only; markup writes the matching end tag after reading the element's
// content. Attribute values are HTML-escaped.
void qti2_reader::add_tag(QString& html) {
    html += u'<' + xml_.name().toString();
    // Only what the text and its pictures need: where a picture comes from.
    for (const char* attribute : {"src", "data", "type"}) {
        const QString value = xml_.attribute(QLatin1StringView(attribute));
        if (!value.isEmpty())
            html += u' ' + QLatin1StringView(attribute) + QStringLiteral("=\"") + value.toHtmlEscaped() + u'"';
    }
    html += u'>';
}

void qti2_reader::item() {
    // Faults counted here let add mark the question form_faulty if reading this item raised any.
    const int faults_before = xml_.faults_found();
    qti2_item item;
    item.place = xml_.place();
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"responseDeclaration") {
            declaration(item);
        } else if (name == u"itemBody") {
            item.body_place = xml_.place();
            body(item);
        } else if (name == u"modalFeedback") {
            // Every modalFeedback is later judged at the first one's place.
            if (item.modal_feedback.empty()) item.feedback_place = xml_.place();
            const QString identifier = xml_.attribute(QLatin1StringView("identifier"));
            item.modal_feedback.emplace_back(identifier, xml_.markup_value());
        } else {
            xml_.skip();
        }
        // The check runs after each child: a body that is too long is faulted and dropped, and the
        // item goes on with no body text.
        if (item.body_html.size() > longest_source_text) {
            xml_.fault(item.body_place,
                       QStringLiteral("a text longer than %1 characters is not read").arg(longest_source_text));
            item.body_html.clear();
        }
    }
    // An item whose reading failed or was refused is not added at all.
    if (xml_.failed()) return;
    add(item, faults_before);
}

// Each list keeps at most most_package_resources entries; values beyond that are skipped unread.
void qti2_reader::declaration(qti2_item& item) {
    const QString identifier = xml_.attribute(QLatin1StringView("identifier"));
    qti2_declaration declared;
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"correctResponse") {
            while (xml_.next_child()) {
                if (xml_.name() == u"value" && declared.correct.size() < most_package_resources)
                    declared.correct << xml_.text_value().trimmed();
                else
                    xml_.skip();
            }
        } else if (name == u"mapping") {
            while (xml_.next_child()) {
                // Entries are read from their attributes alone. A mappedValue that is not a number
                // counts as 0, so it never makes its key right in add.
                if (xml_.name() == u"mapEntry" && std::ssize(declared.mapped) < most_package_resources) {
                    bool ok = false;
                    const double value = xml_.attribute(QLatin1StringView("mappedValue")).toDouble(&ok);
                    declared.mapped.emplace_back(xml_.attribute(QLatin1StringView("mapKey")).trimmed(),
                                                 ok ? value : 0.0);
                }
                // Skipping every child, mapEntry or not, moves past the element's content.
                xml_.skip();
            }
        } else {
            xml_.skip();
        }
    }
    // When an identifier is declared twice, the first declaration is kept.
    if (!item.declarations.contains(identifier)) item.declarations.insert(identifier, declared);
}

// An element's content as HTML: its text escaped, its elements kept with
// only the attributes a picture needs, those that hold no text to show left
// out. `taken` may claim a start element (an interaction, a choice's own
// feedback) and read it itself.
void qti2_reader::markup(QString& html, const std::function<bool()>& taken) {
    // Reads tokens until the end of the element it started inside. A nested element's recursive
    // call consumes its content up to that element's EndElement.
    while (!xml_.failed()) {
        switch (xml_.next()) {
            case QXmlStreamReader::Characters:
                html += xml_.text_of_token().toString().toHtmlEscaped();
                break;
            case QXmlStreamReader::StartElement:
                // A claimed element was read by `taken` itself, so it leaves no tag here.
                if (taken()) break;
                if (holds_text_only(xml_.name())) {
                    xml_.skip();
                } else {
                    add_tag(html);
                    markup(html, taken);
                    // After the recursive call, name() is that of the EndElement just reached, so
                    // it matches the start tag written above.
                    html += QStringLiteral("</") + xml_.name().toString() + u'>';
                }
                break;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return;
            default:
                break;
        }
    }
}

// The item's body as HTML, its interactions taken apart: a choice
// interaction's prompt stays in the text and its choices become the
// question's; a blank to type in shows as a line.
void qti2_reader::body(qti2_item& item) {
    // Any element whose name ends in "Interaction" is claimed. A choice interaction leaves its
    // prompt in the text, a text entry leaves a blank, and any other interaction leaves nothing,
    // yet each is still recorded so add can name it.
    markup(item.body_html, [&] {
        const QStringView name = xml_.name();
        if (!name.endsWith(u"Interaction")) return false;
        qti2_interaction interaction;
        interaction.element = name.toString();
        interaction.place = xml_.place();
        interaction.response = xml_.attribute(QLatin1StringView("responseIdentifier"));
        const QString max = xml_.attribute(QLatin1StringView("maxChoices"));
        interaction.max_choices = max.isEmpty() ? 1 : max.toInt();
        if (interaction.element == u"choiceInteraction") {
            choices(interaction, item.body_html);
        } else {
            if (interaction.element == u"textEntryInteraction") item.body_html += u' ' + blank_shown + u' ';
            xml_.skip();
        }
        // At most 100 interactions are kept; even the truncated list still counts as several
        // interactions.
        if (item.interactions.size() < 100) item.interactions.push_back(std::move(interaction));
        return true;
    });
}

// Prompts go into the body HTML where the interaction stood, ahead of anything after it. A
// choice's own feedbackInline is claimed into feedback_html rather than its text. Other children
// are skipped, and at most 100 choices are kept.
void qti2_reader::choices(qti2_interaction& interaction, QString& html) {
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"prompt") {
            html += QStringLiteral("<p>") + xml_.markup_value() + QStringLiteral("</p>");
        } else if (name == u"simpleChoice") {
            qti2_choice choice;
            choice.identifier = xml_.attribute(QLatin1StringView("identifier")).trimmed();
            choice.place = xml_.place();
            markup(choice.html, [&] {
                if (xml_.name() != u"feedbackInline") return false;
                choice.feedback_html += xml_.markup_value();
                return true;
            });
            if (interaction.choices.size() < 100) interaction.choices.push_back(std::move(choice));
        } else {
            xml_.skip();
        }
    }
}

void qti2_reader::add(qti2_item& item, int faults_before) {
    const auto unasked = [&](const QString& kind) { bank_.bank.unasked.push_back(unasked_question{item.place, kind}); };
    // Kind names are listed once each: a text entry and two choice interactions give "several
    // interactions (text entry, choice)", in first-seen order.
    if (item.interactions.empty()) return unasked(QStringLiteral("no interaction"));
    if (item.interactions.size() > 1) {
        QStringList kinds;
        for (const qti2_interaction& i : item.interactions)
            if (!kinds.contains(kind_name(i.element))) kinds << kind_name(i.element);
        return unasked(QStringLiteral("several interactions (%1)").arg(kinds.join(QStringLiteral(", "))));
    }
    const qti2_interaction& interaction = item.interactions.front();
    const bool typed = interaction.element == u"textEntryInteraction";
    if (!typed && interaction.element != u"choiceInteraction") return unasked(kind_name(interaction.element));

    // An undeclared responseIdentifier yields an empty declaration, so the item ends up with no
    // correct response.
    const qti2_declaration declared = item.declarations.value(interaction.response);
    QStringList right = declared.correct;
    // Mapped keys with a positive value are right for a typed answer always, and for a choice only
    // when correctResponse is empty. With no correctResponse and A→1, B→0.5, C→-1, the right
    // answers are A and B.
    for (const auto& [key, value] : declared.mapped)
        if (value > 0 && !right.contains(key) && (typed || declared.correct.isEmpty())) right << key;
    // Empty values or keys never count as answers.
    right.removeAll(QString());
    if (right.isEmpty()) return unasked(kind_name(interaction.element) + QStringLiteral(" with no correct response"));

    imported_question question;
    question.place = item.place;
    std::vector<picture_reference> pictures;
    // Only the body's pictures go to the question; those of choices and feedback collect in
    // other_pictures and only raise notices.
    question.question = bank_.html_lines_of(xml_, item.body_place, item.body_html, &pictures);
    // A blank within a sentence says where the answer goes; one alone on the
    // last line says only that there is one, which the answer box shows.
    if (typed && !question.question.isEmpty() && question.question.constLast().trimmed() == blank_shown)
        question.question.removeLast();
    std::vector<picture_reference> other_pictures;
    QHash<QString, QString> choice_feedback;
    // Feedback whose identifier names a choice becomes that choice's feedback; a later one with
    // the same identifier replaces an earlier one. All other feedback adds lines to the
    // explanation.
    for (const auto& feedback : item.modal_feedback) {
        const QStringList lines = bank_.html_lines_of(xml_, item.feedback_place, feedback.second, &other_pictures);
        const bool of_a_choice = std::ranges::any_of(
            interaction.choices, [&](const qti2_choice& c) { return c.identifier == feedback.first; });
        if (of_a_choice)
            choice_feedback.insert(feedback.first, lines.join(u' '));
        else
            question.explanation << lines;
    }
    if (typed) {
        question.kind = question_kind::typed_answer;
        for (const QString& answer : right) question.choices.push_back(imported_choice{answer, true, {}});
    } else {
        question.kind = interaction.max_choices == 1 ? question_kind::single_answer : question_kind::multi_answer;
        for (const qti2_choice& c : interaction.choices) {
            QString feedback = choice_feedback.value(c.identifier);
            // A choice's inline feedback wins over modal feedback for the same choice.
            if (!c.feedback_html.isEmpty())
                feedback = bank_.html_lines_of(xml_, c.place, c.feedback_html, &other_pictures).join(u' ');
            question.choices.push_back(
                imported_choice{bank_.html_lines_of(xml_, c.place, c.html, &other_pictures).join(u' '),
                                right.contains(c.identifier), feedback});
        }
        if (question.kind == question_kind::single_answer) as_true_false(question);
    }
    for (const picture_reference& p : other_pictures)
        bank_.bank.notices.push_back({p.place, QStringLiteral("the picture %1 of a choice or feedback is left out; "
                                                              "only a question's own text shows pictures")
                                                   .arg(quoted_value(p.reference))});
    // Counts every fault since item() began, including those from html_lines_of above.
    question.form_faulty = xml_.faults_found() != faults_before;
    bank_.add(std::move(question), pictures);
}

// Collects assessmentItemRef hrefs in document order, descending into nested testPart and
// assessmentSection elements.
void test_part(qti_xml& xml, std::vector<item_reference>& items) {
    while (xml.next_child()) {
        if (xml.name() == u"assessmentItemRef") {
            // The refusal returns only from this level of nesting.
            if (std::ssize(items) >= most_package_resources) {
                xml.refuse(xml.place(), QStringLiteral("a test naming more than %1 items; a bank holds at most %2 "
                                                       "questions")
                                            .arg(most_package_resources)
                                            .arg(largest_own_bank));
                return;
            }
            // The href is kept as written, trimmed, and is not resolved here.
            items.push_back({xml.attribute(QLatin1StringView("href")).trimmed(), xml.place()});
            xml.skip();
        } else if (xml.name() == u"testPart" || xml.name() == u"assessmentSection") {
            test_part(xml, items);
        } else {
            xml.skip();
        }
    }
}

}  // namespace

void read_qti2_item(qti_xml& xml, qti_bank& bank) {
    bank.version = qti2_version(xml);
    qti2_reader(xml, bank).item();
}

std::vector<item_reference> read_qti2_test(qti_xml& xml, qti_bank& bank) {
    bank.version = qti2_version(xml);
    const QString title = xml.attribute(QLatin1StringView("title")).simplified();
    // Only the first titled test names the bank, and only when nothing named it before.
    if (!title.isEmpty() && !bank.bank.test_name) bank.bank.test_name = title;
    std::vector<item_reference> items;
    test_part(xml, items);
    return items;
}

QString qti2_version(const qti_xml& xml) {
    // Any namespace without "v2p2", an unknown one included, is reported as 2.1.
    return xml.namespace_uri().contains(u"v2p2") ? QStringLiteral("2.2") : QStringLiteral("2.1");
}

}  // namespace mireltest
