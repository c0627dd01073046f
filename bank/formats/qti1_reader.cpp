/*
 * Reads QTI 1.2 items from a qti_xml stream into a qti_bank. container descends through the root,
 * assessments, sections and object banks to each item. Each item is first gathered whole into a
 * qti1_item: its metadata, its question text and responses, its response conditions and its
 * feedback. Only then does add judge it. add settles the kind from the platform's metadata, or
 * else from the shape of the one response, and works out which choices are right from the scores
 * the conditions give. Items it cannot ask are listed as unasked, and items whose shape
 * contradicts their named kind become faults; reading stops once the bank says it is done.
 */
#include "bank/formats/qti1_reader.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace mireltest {

namespace {

// A choice's ident is what the conditions' varequal values name, so it links the choice to its
// score and feedback.
struct qti1_choice {
    QString ident;
    source_place place;
    QStringList lines;
};

struct qti1_response {
    QString element;  // response_lid, response_str, ...
    QString ident;
    QString cardinality;
    QString render;  // render_choice, render_fib, ...
    source_place place;
    std::vector<qti1_choice> choices;
};

// One condition of the response processing: the values it asks for, what
// it does to the score and the feedback it shows.
struct qti1_condition {
    std::vector<std::pair<QString, QString>> asked;  // respident and value of each varequal not negated
    int negated = 0;                                 // varequal under a <not>
    std::optional<double> score;                     // set or added; infinity for "SCORE.max"
    QStringList feedback;                            // linkrefid of each displayfeedback
};

struct qti1_feedback {
    QStringList lines;
    source_place place;
};

// Everything one item holds, kept until the item has been read to its end, because its conditions
// and feedback come after the responses they judge.
struct qti1_item {
    source_place place;
    QString title;
    // The first entry for a label wins; later ones are ignored.
    QHash<QString, QString> metadata;  // field label, folded, to its entry
    QStringList question;
    std::vector<picture_reference> pictures;        // of the question's own text
    std::vector<picture_reference> other_pictures;  // of choices and feedback: left out
    std::vector<qti1_response> responses;
    std::vector<qti1_condition> conditions;
    QHash<QString, qti1_feedback> feedback;  // by ident
};

// structure means no askable kind is named: the response's shape decides, unless an unasked name
// has already been given.
enum class asked_kind { structure, single, multi, true_false, typed };

struct kind_of_item {
    asked_kind kind = asked_kind::structure;
    QString unasked;  // the kind as a person names it, when the program cannot ask it
};

struct named_kind {
    QStringView name;
    asked_kind kind;
};

// Canvas's question_type.
constexpr named_kind canvas_kinds[] = {
    {u"multiple_choice_question", asked_kind::single},
    {u"multiple_answers_question", asked_kind::multi},
    {u"true_false_question", asked_kind::true_false},
    {u"short_answer_question", asked_kind::typed},
};
// The names shown for Canvas types that cannot be asked.
constexpr std::pair<QStringView, QStringView> canvas_unasked[] = {
    {u"essay_question", u"essay"},
    {u"matching_question", u"matching"},
    {u"numerical_question", u"numeric"},
    {u"calculated_question", u"calculated"},
    {u"fill_in_multiple_blanks_question", u"fill in multiple blanks"},
    {u"multiple_dropdowns_question", u"multiple dropdowns"},
    {u"file_upload_question", u"file upload"},
    {u"text_only_question", u"text only"},
};
// Blackboard's bbmd_questiontype, D2L's and Respondus's qmd_questiontype, folded.
constexpr named_kind platform_kinds[] = {
    {u"multiple choice", asked_kind::single},  {u"multiple-choice", asked_kind::single},
    {u"either/or", asked_kind::single},        {u"multiple answer", asked_kind::multi},
    {u"multi-select", asked_kind::multi},      {u"multiple response", asked_kind::multi},
    {u"multiple-response", asked_kind::multi}, {u"true/false", asked_kind::true_false},
    {u"true-false", asked_kind::true_false},   {u"fill in the blank", asked_kind::typed},
    {u"fill-in-blank", asked_kind::typed},     {u"fill in the blanks", asked_kind::typed},
    {u"short answer", asked_kind::typed},
};

// Known askable types map to a kind. Any other type is named by dropping "_question" (nine
// characters) and turning underscores into spaces, so "hot_spot_question" gives "hot spot".
kind_of_item canvas_kind(const QString& type) {
    for (const named_kind& k : canvas_kinds)
        if (type == k.name) return {k.kind, {}};
    for (const auto& [name, kind] : canvas_unasked)
        if (type == name) return {asked_kind::structure, kind.toString()};
    QString name = type;
    if (name.endsWith(QStringLiteral("_question"))) name.chop(9);
    return {asked_kind::structure, name.replace(u'_', u' ')};
}

kind_of_item platform_kind(const QString& type) {
    // Compared simplified and case-folded, so " True/False " matches "true/false"; an unknown type
    // becomes the unasked name as folded.
    const QString folded = type.simplified().toCaseFolded();
    for (const named_kind& k : platform_kinds)
        if (folded == k.name) return {k.kind, {}};
    return {asked_kind::structure, folded};
}

// The kind the platform's metadata names; `structure` where it names none.
kind_of_item kind_by_metadata(const qti1_item& item, qti_bank& bank) {
    // The fields are tried in a fixed order and the first found decides, even when an item carries
    // several; the keys are folded, as metadata stores them.
    if (const auto type = item.metadata.constFind(QStringLiteral("question_type")); type != item.metadata.constEnd()) {
        bank.seen_platform(QStringLiteral("Canvas"));
        return canvas_kind(type->trimmed());
    }
    if (const auto type = item.metadata.constFind(QStringLiteral("bbmd_questiontype"));
        type != item.metadata.constEnd()) {
        bank.seen_platform(QStringLiteral("Blackboard"));
        return platform_kind(*type);
    }
    if (const auto type = item.metadata.constFind(QStringLiteral("qmd_questiontype"));
        type != item.metadata.constEnd()) {
        // D2L's items are named QUES_...; Respondus writes the same fields.
        if (!bank.platforms.contains(QStringLiteral("D2L"))) bank.seen_platform(QStringLiteral("Respondus"));
        return platform_kind(*type);
    }
    if (const auto type = item.metadata.constFind(QStringLiteral("qmd_itemtype")); type != item.metadata.constEnd()) {
        // Respondus's item types name the response, not the question: a
        // logical identifier is a choice, a string a typed answer.
        const QString folded = type->simplified().toCaseFolded();
        // An empty result names no unasked kind, so the response's shape decides.
        if (folded == u"logical identifier" || folded == u"string") return {};
        return {asked_kind::structure, folded};
    }
    return {};
}

// What the structure of an item the program cannot ask shows it to be.
QString unasked_by_structure(const qti1_response& r) {
    if (r.element == u"response_num") return QStringLiteral("numeric");
    if (r.element == u"response_xy") return QStringLiteral("hotspot");
    if (r.element == u"response_grp") return QStringLiteral("matching");
    // A choice list with ordered cardinality asks for an order.
    if (r.element == u"response_lid" && r.cardinality.compare(u"Ordered", Qt::CaseInsensitive) == 0)
        return QStringLiteral("ordering");
    // A string response with any rendering but a blank to fill is taken for an essay.
    if (r.element == u"response_str" && r.render != u"render_fib") return QStringLiteral("essay");
    // Any other shape is named by its element and rendering, such as "response_lid with no
    // rendering".
    return r.element + QStringLiteral(" with ") + (r.render.isEmpty() ? QStringLiteral("no rendering") : r.render);
}

// The score a <setvar> gives: positive for one that earns marks. Blackboard
// writes the item's full marks as "SCORE.max".
std::optional<double> score_of(const QString& action, const QString& value) {
    const QString act = action.trimmed().toCaseFolded();
    // An empty action, Set or Add gives a score; any other action gives none.
    if (!act.isEmpty() && act != u"set" && act != u"add") return std::nullopt;
    const QString v = value.trimmed();
    // Any value ending in ".max" counts as infinity, so it outranks every numeric score in the max
    // taken later.
    if (v.endsWith(QStringLiteral(".max"), Qt::CaseInsensitive)) return std::numeric_limits<double>::infinity();
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that is not a number, and infinite or NaN values, give no score.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

bool is_general_feedback(const QString& ident) {
    const QString folded = ident.toCaseFolded();
    return folded == u"general_fb" || folded == u"general" || folded == u"solution";
}

bool is_outcome_feedback(const QString& ident) {
    const QString folded = ident.toCaseFolded();
    return folded == u"correct_fb" || folded == u"correct" || folded == u"general_incorrect_fb" ||
           folded == u"incorrect";
}

class qti1_reader {
public:
    qti1_reader(qti_xml& xml, qti_bank& bank) : xml_(xml), bank_(bank) {}

    void container(int level);

private:
    void item();
    void bank_metadata();
    void metadata(qti1_item& item);
    void presentation(qti1_item& item);
    void response(qti1_item& item, qti1_response& response);
    void choice(qti1_item& item, qti1_response& response);
    void material(QStringList& lines, std::vector<picture_reference>& pictures);
    void materials_within(QStringList& lines, std::vector<picture_reference>& pictures);
    void resprocessing(qti1_item& item);
    void condition_values(qti1_condition& condition, bool negated);
    void itemfeedback(qti1_item& item);
    void add(qti1_item& item, int faults_before);

    qti_xml& xml_;
    qti_bank& bank_;
};

// The containers of items: the root, an assessment, its sections, an object
// bank. The first assessment's title names the test.
void qti1_reader::container(int level) {
    // Items, containers and metadata may sit at any depth; every other element is skipped whole.
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"item") {
            item();
            // Each level returns as soon as the bank stops reading, so the stop passes up through
            // every recursion.
            if (bank_.bank.reading_done()) return;
        } else if (name == u"assessment" || name == u"section" || name == u"objectbank") {
            // Only the first titled assessment, or an earlier bank_title, names the test; later
            // titles are ignored.
            if (name == u"assessment" && !bank_.bank.test_name) {
                const QString title = xml_.attribute(QLatin1StringView("title")).simplified();
                if (!title.isEmpty()) bank_.bank.test_name = title;
            }
            container(level + 1);
            if (bank_.bank.reading_done()) return;
        } else if (name == u"qtimetadata") {
            bank_metadata();
        } else {
            xml_.skip();
        }
    }
}

// A question bank's export names the bank in its metadata (Canvas's bank_title).
void qti1_reader::bank_metadata() {
    // A throwaway item collects the fields, so metadata() serves for both the bank and its items.
    qti1_item fields;
    metadata(fields);
    const QString title = fields.metadata.value(QStringLiteral("bank_title")).simplified();
    if (!title.isEmpty() && !bank_.bank.test_name) bank_.bank.test_name = title;
}

void qti1_reader::item() {
    // Counted now so that add can tell whether this item's reading added faults.
    const int faults_before = xml_.faults_found();
    qti1_item item;
    item.place = xml_.place();
    item.title = xml_.attribute(QLatin1StringView("title"));
    if (xml_.attribute(QLatin1StringView("ident")).startsWith(QStringLiteral("QUES_")))
        bank_.seen_platform(QStringLiteral("D2L"));
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"itemmetadata")
            metadata(item);
        else if (name == u"presentation")
            presentation(item);
        else if (name == u"resprocessing")
            resprocessing(item);
        else if (name == u"itemfeedback")
            itemfeedback(item);
        else
            xml_.skip();
    }
    // After an XML failure the half-read item is dropped.
    if (xml_.failed()) return;
    add(item, faults_before);
}

// Fields as label and entry (qtimetadatafield, D2L's qti_metadatafield), and
// Blackboard's and Respondus's fields as elements of their own.
void qti1_reader::metadata(qti1_item& item) {
    QString label;
    while (xml_.next_child()) {
        const QString name = xml_.name().toString();
        if (name == u"fieldlabel") {
            // The label waits for its entry and is cleared after it, so an entry with no label
            // before it is lost.
            label = xml_.text_value().trimmed().toCaseFolded();
        } else if (name == u"fieldentry") {
            const QString entry = xml_.text_value();
            if (!label.isEmpty() && !item.metadata.contains(label)) item.metadata.insert(label, entry);
            label.clear();
        } else if (name.startsWith(QStringLiteral("bbmd_")) || name.startsWith(QStringLiteral("qmd_"))) {
            const QString entry = xml_.text_value();
            // The element's name, folded, is the key, as in "bbmd_questiontype".
            if (!item.metadata.contains(name.toCaseFolded())) item.metadata.insert(name.toCaseFolded(), entry);
        } else {
            // Wrappers such as qtimetadata and field elements are read through for the fields
            // inside them.
            metadata(item);
        }
    }
}

// The question's text is every material outside the responses; the
// responses hold the choices. Blocks (flow) hold either.
void qti1_reader::presentation(qti1_item& item) {
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"material") {
            // Material anywhere outside a response is question text; any other element, such as a
            // flow, is read through.
            material(item.question, item.pictures);
        } else if (name.startsWith(u"response_")) {
            qti1_response r;
            r.element = name.toString();
            r.place = xml_.place();
            r.ident = xml_.attribute(QLatin1StringView("ident"));
            r.cardinality = xml_.attribute(QLatin1StringView("rcardinality"));
            response(item, r);
            item.responses.push_back(std::move(r));
        } else {
            presentation(item);
        }
    }
}

void qti1_reader::response(qti1_item& item, qti1_response& r) {
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"material") {
            // Material inside a response but outside its labels is a prompt, so it joins the
            // question text.
            material(item.question, item.pictures);  // a prompt before the choices
        } else if (name == u"response_label") {
            choice(item, r);
        } else {
            // The first render_ element names the rendering. Labels are read inside it, so a
            // label's choice() already sees it.
            if (name.startsWith(u"render_") && r.render.isEmpty()) r.render = name.toString();
            response(item, r);
        }
    }
}

void qti1_reader::choice(qti1_item& item, qti1_response& r) {
    qti1_choice c;
    c.ident = xml_.attribute(QLatin1StringView("ident"));
    c.place = xml_.place();
    // A choice's pictures go to other_pictures, which add reports as left out.
    materials_within(c.lines, item.other_pictures);
    // A blank to type into is a label without a text: no choice.
    if (r.render == u"render_choice" || !c.lines.isEmpty()) r.choices.push_back(std::move(c));
}

void qti1_reader::materials_within(QStringList& lines, std::vector<picture_reference>& pictures) {
    while (xml_.next_child()) {
        if (xml_.name() == u"material")
            material(lines, pictures);
        else
            materials_within(lines, pictures);
    }
}

// A material's texts: plain or HTML, escaped or written as markup
// (mattext, Blackboard's mat_formattedtext), and its pictures (matimage).
void qti1_reader::material(QStringList& lines, std::vector<picture_reference>& pictures) {
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        const source_place place = xml_.place();
        if (name == u"mattext" || name == u"mat_formattedtext" || name == u"matemtext") {
            // Blackboard's element gives its kind in "type", the others in "texttype".
            const QString type = (name == u"mat_formattedtext" ? xml_.attribute(QLatin1StringView("type"))
                                                               : xml_.attribute(QLatin1StringView("texttype")))
                                     .trimmed()
                                     .toCaseFolded();
            // mat_formattedtext is HTML unless it says plain_text, even with no type at all; the
            // others are HTML only when they say text/html.
            const bool html = name == u"mat_formattedtext" ? type != u"plain_text" : type == u"text/html";
            if (html)
                lines << bank_.html_lines_of(xml_, place, xml_.markup_value(), &pictures);
            else
                lines << plain_lines(xml_.text_value());
        } else if (name == u"matimage") {
            const QString uri = xml_.attribute(QLatin1StringView("uri")).trimmed();
            // A matimage without a uri adds no picture.
            if (!uri.isEmpty()) pictures.push_back({uri, place});
            xml_.skip();
        } else if (name == u"mat_extension") {
            material(lines, pictures);
        } else {
            xml_.skip();
        }
        // Stops at the first XML failure instead of reading on.
        if (xml_.failed()) return;
    }
}

void qti1_reader::resprocessing(qti1_item& item) {
    while (xml_.next_child()) {
        if (xml_.name() != u"respcondition") {
            xml_.skip();
            continue;
        }
        qti1_condition condition;
        while (xml_.next_child()) {
            const QStringView name = xml_.name();
            if (name == u"conditionvar") {
                condition_values(condition, false);
            } else if (name == u"setvar") {
                const QString action = xml_.attribute(QLatin1StringView("action"));
                // Of several setvars, the highest score is kept: Set 0 then Add 1 gives 1.
                if (const std::optional<double> score = score_of(action, xml_.text_value()))
                    condition.score = std::max(condition.score.value_or(*score), *score);
            } else if (name == u"displayfeedback") {
                condition.feedback << xml_.attribute(QLatin1StringView("linkrefid"));
                xml_.skip();
            } else {
                xml_.skip();
            }
        }
        item.conditions.push_back(std::move(condition));
        // Past the limit the reader refuses the file and stops reading this item's conditions.
        if (std::ssize(item.conditions) > most_package_resources) {
            xml_.refuse(xml_.place(),
                        QStringLiteral("an item with more than %1 response conditions").arg(most_package_resources));
            return;
        }
    }
}

void qti1_reader::condition_values(qti1_condition& condition, bool negated) {
    while (xml_.next_child()) {
        const QStringView name = xml_.name();
        if (name == u"varequal") {
            const QString respident = xml_.attribute(QLatin1StringView("respident"));
            const QString value = xml_.text_value().trimmed();
            // A negated value is only counted, never kept; kept values stop at the same limit as
            // the conditions.
            if (negated)
                ++condition.negated;
            else if (std::ssize(condition.asked) < most_package_resources)
                condition.asked.emplace_back(respident, value);
        } else if (name == u"not") {
            // A <not> flips the negation, so a value under two <not>s counts as asked.
            condition_values(condition, !negated);
        } else if (name == u"and" || name == u"or") {
            // And and or are not told apart: a condition of "A or B" asks for both values, as if
            // together.
            condition_values(condition, negated);
        } else {
            xml_.skip();
        }
    }
}

void qti1_reader::itemfeedback(qti1_item& item) {
    const QString ident = xml_.attribute(QLatin1StringView("ident"));
    qti1_feedback feedback;
    feedback.place = xml_.place();
    materials_within(feedback.lines, item.other_pictures);
    // The first feedback with a given ident wins.
    if (!item.feedback.contains(ident)) item.feedback.insert(ident, feedback);
}

void qti1_reader::add(qti1_item& item, int faults_before) {
    kind_of_item kind = kind_by_metadata(item, bank_);
    const auto unasked = [&](const QString& name) { bank_.bank.unasked.push_back(unasked_question{item.place, name}); };
    // A kind named as unaskable, an item with no response, and an item with several responses are
    // each listed as unasked, before the shape is checked.
    if (!kind.unasked.isEmpty()) return unasked(kind.unasked);
    if (item.responses.empty()) return unasked(QStringLiteral("text only"));
    if (item.responses.size() > 1) {
        // Several blanks, or one list to match against another.
        return unasked(kind.kind == asked_kind::typed ? QStringLiteral("fill in several blanks")
                                                      : QStringLiteral("several responses in one item"));
    }
    const qti1_response& response = item.responses.front();
    const bool choices = response.element == u"response_lid" && response.render == u"render_choice";
    const bool typed = response.element == u"response_str" && response.render == u"render_fib";
    if (kind.kind == asked_kind::structure) {
        // From the shape alone: choices with Multiple cardinality are multi, choices with any
        // cardinality but Ordered are single, and a string with a blank to fill is typed.
        if (choices && response.cardinality.compare(u"Multiple", Qt::CaseInsensitive) == 0)
            kind.kind = asked_kind::multi;
        else if (choices && response.cardinality.compare(u"Ordered", Qt::CaseInsensitive) != 0)
            kind.kind = asked_kind::single;
        else if (typed)
            kind.kind = asked_kind::typed;
        else
            return unasked(unasked_by_structure(response));
    }
    const bool wants_typed = kind.kind == asked_kind::typed;
    // A named kind whose response has the wrong shape is a fault; the item becomes neither a
    // question nor an unasked entry. True/false needs choices.
    if (wants_typed ? !typed : !choices) {
        xml_.fault(response.place,
                   QStringLiteral("a question the file names as %1 whose response is %2")
                       .arg(wants_typed ? QStringLiteral("a typed answer") : QStringLiteral("one of choices"),
                            unasked_by_structure(response)));
        return;
    }

    // The score each value of this response earns where it is asked for alone
    // or with others; several right choices are asked for together.
    QHash<QString, double> earned;
    QHash<QString, QStringList> shown;  // feedback shown where a value is asked for alone
    bool scored = false;
    // If one condition asks for A alone scoring 1 and another asks for A and C together scoring
    // 100, A and C both earn 100.
    for (const qti1_condition& c : item.conditions) {
        std::vector<QString> values;
        for (const auto& [respident, value] : c.asked)
            if (respident.isEmpty() || respident == response.ident) values.push_back(value);
        // Feedback is tied to a value only where that value is asked for alone, with nothing
        // negated.
        if (values.size() == 1 && c.negated == 0) shown[values.front()] << c.feedback;
        // Conditions that score nothing or less count neither for earning nor toward scored.
        if (!c.score || *c.score <= 0) continue;
        scored = true;
        for (const QString& v : values) earned[v] = std::max(earned.value(v, 0.0), *c.score);
    }

    imported_question question;
    question.place = item.place;
    question.question = item.question;
    const auto feedback_lines = [&](const QString& ident) {
        const auto f = item.feedback.constFind(ident);
        return f == item.feedback.constEnd() ? QStringList() : f->lines;
    };
    // The explanation is the general feedback; only when there is none does the correct-answer
    // feedback stand in.
    for (auto f = item.feedback.cbegin(); f != item.feedback.cend(); ++f)
        if (is_general_feedback(f.key())) question.explanation << f->lines;
    if (question.explanation.isEmpty())
        for (auto f = item.feedback.cbegin(); f != item.feedback.cend(); ++f)
            if (f.key().compare(u"correct_fb", Qt::CaseInsensitive) == 0 ||
                f.key().compare(u"correct", Qt::CaseInsensitive) == 0)
                question.explanation << f->lines;

    if (wants_typed) {
        // A typed response that no condition scores has no right answer.
        if (!scored) return unasked(QStringLiteral("essay"));  // nothing typed is right: written to be marked by hand
        question.kind = question_kind::typed_answer;
        QStringList accepted;
        // Accepted answers follow the conditions' order, each value kept once.
        for (const qti1_condition& c : item.conditions) {
            if (!c.score || *c.score <= 0) continue;
            for (const auto& [respident, value] : c.asked)
                if ((respident.isEmpty() || respident == response.ident) && !accepted.contains(value))
                    accepted << value;
        }
        for (const QString& a : accepted) question.choices.push_back(imported_choice{a, true, {}});
    } else {
        // A true/false item is kept even when nothing is scored.
        if (!scored && kind.kind != asked_kind::true_false)
            return unasked(QStringLiteral("survey"));  // no choice is right
        // The highest score any choice earns; 0 when none earns anything.
        double best = 0;
        for (const qti1_choice& c : response.choices) best = std::max(best, earned.value(c.ident, 0.0));
        for (const qti1_choice& c : response.choices) {
            const double score = earned.value(c.ident, 0.0);
            // With one answer to pick, the one of the most marks is it; with
            // several, each that earns anything is one to pick.
            const bool right = kind.kind == asked_kind::multi ? score > 0 : score > 0 && score == best;
            QStringList feedback;
            // A choice's feedback comes from the conditions that ask for it alone, leaving out
            // general and right-or-wrong feedback; failing that, from feedback whose ident is the
            // choice's own.
            for (const QString& id : shown.value(c.ident))
                if (!is_general_feedback(id) && !is_outcome_feedback(id)) feedback << feedback_lines(id);
            if (feedback.isEmpty() && item.feedback.contains(c.ident)) feedback = feedback_lines(c.ident);
            question.choices.push_back(imported_choice{c.lines.join(u' '), right, feedback.join(u' ')});
        }
        question.kind = kind.kind == asked_kind::multi ? question_kind::multi_answer : question_kind::single_answer;
        as_true_false(question);
    }
    // Each left-out picture of a choice or feedback becomes a notice, and the question itself is
    // still added.
    for (const picture_reference& p : item.other_pictures)
        bank_.bank.notices.push_back({p.place, QStringLiteral("the picture %1 of a choice or feedback is left out; "
                                                              "only a question's own text shows pictures")
                                                   .arg(quoted_value(p.reference))});
    // The question is marked faulty when reading this item added any fault.
    question.form_faulty = xml_.faults_found() != faults_before;
    bank_.add(std::move(question), item.pictures);
}

}  // namespace

void read_qti1(qti_xml& xml, qti_bank& bank) {
    // Reading begins at the root, container level 0.
    bank.version = QStringLiteral("1.2");
    qti1_reader(xml, bank).container(0);
}

}  // namespace mireltest
